#!/usr/bin/env node
// Independent figures for the planner report's rows near Geneva (46.2° N, 6.15° E) on the night
// of 30-31 December 2026, computed once by a peer ephemeris.
// Run by hand with npm's astronomy-engine 2.1.19 installed beside it:
//     npm install astronomy-engine@2.1.19 && NODE_PATH=node_modules node tools/planner_rows_peer_table.js
// Lines: the event, its UT, and for the instants Saturn's apparent azimuth and altitude (degrees,
// with the standard refraction) and the Sun's altitude.
const A = require('astronomy-engine');

const obs = new A.Observer(46.2, 6.15, 0);
const from = A.MakeTime(new Date('2026-12-30T11:00:00Z'));
const clock = (t) => t.date.toISOString().substring(11, 19);
const saturnAt = (t) => {
    const eq = A.Equator(A.Body.Saturn, t, obs, true, true);
    const h = A.Horizon(t, obs, eq.ra, eq.dec, 'normal');
    const sunEq = A.Equator(A.Body.Sun, t, obs, true, true);
    const sun = A.Horizon(t, obs, sunEq.ra, sunEq.dec);
    return [h.azimuth.toFixed(3), h.altitude.toFixed(3), sun.altitude.toFixed(3)].join('\t');
};
const dark = A.SearchAltitude(A.Body.Sun, obs, -1, from, 1, -18);
console.log(['darkness begins', clock(dark), saturnAt(dark)].join('\t'));
console.log(['Saturn rises', clock(A.SearchRiseSet(A.Body.Saturn, obs, +1, from, 1))].join('\t'));
console.log(['Saturn sets', clock(A.SearchRiseSet(A.Body.Saturn, obs, -1, from, 1))].join('\t'));
console.log(['Saturn transits', clock(A.SearchHourAngle(A.Body.Saturn, obs, 0, from).time)].join('\t'));
const moonset = A.SearchRiseSet(A.Body.Moon, obs, -1, from, 1);
console.log(['Moon sets', moonset ? clock(moonset) : 'not in the day'].join('\t'));
