#!/usr/bin/env node
// Independent figures for the Moon's magnitude over a month, computed once by a peer ephemeris.
// Run by hand with npm's astronomy-engine 2.1.19 installed beside it:
//     npm install astronomy-engine@2.1.19 && NODE_PATH=node_modules node tools/moon_magnitude_peer_table.js
// Columns: Julian day (UT), phase angle (degrees), geocentric distance (AU), visual magnitude.
const A = require('astronomy-engine');

const JD_J2000 = 2451545.0;
const start = 2461404.5;   // 2026 December 30, 0h UT
for (let day = 0; day <= 28; day += 4) {
    const jd = start + day + 0.25;
    const info = A.Illumination(A.Body.Moon, A.MakeTime(jd - JD_J2000));
    console.log([jd.toFixed(2), info.phase_angle.toFixed(2), info.geo_dist.toFixed(7), info.mag.toFixed(3)].join('\t'));
}
