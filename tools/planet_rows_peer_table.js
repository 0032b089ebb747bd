#!/usr/bin/env node
// Independent figures for the planet rows' tests, computed once by a peer ephemeris.
// Run by hand with npm's astronomy-engine 2.1.19 installed beside it:
//     npm install astronomy-engine@2.1.19 && NODE_PATH=node_modules node tools/planet_rows_peer_table.js
// Columns: body, Julian day (TT), geocentric distance (AU), distance from the Sun (AU),
// illuminated fraction (percent).
const A = require('astronomy-engine');

const JD_J2000 = 2451545.0;
for (const jd of [2460310.5]) {
    const time = A.MakeTime(jd - JD_J2000).AddDays(0);
    // MakeTime counts universal days; shift so that the instant is the given dynamical time.
    const tt = A.MakeTime(jd - JD_J2000 - time.tt + time.ut);
    for (const body of [A.Body.Mars, A.Body.Jupiter]) {
        const geo = A.GeoVector(body, tt, true).Length();
        const helio = A.HelioDistance(body, tt);
        const lit = A.Illumination(body, tt).phase_fraction * 100.0;
        console.log([body, jd.toFixed(1), geo.toFixed(6), helio.toFixed(6), lit.toFixed(3)].join('\t'));
    }
}
