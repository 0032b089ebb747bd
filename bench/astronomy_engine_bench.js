// The 10 bodies x 10,000 instants of apparent_places.h through npm astronomy-engine 2.1.19:
// geocentric vectors with light time, no aberration, turned into the true equator and
// equinox of date once per instant. Usage: node astronomy_engine_bench.js <package dir> [reps]
// Prints one JSON line: the microseconds per body-instant of every repetition.
'use strict';
const path = require('path');
const Astronomy = require(path.resolve(process.argv[2], 'astronomy.js'));
const reps = Number(process.argv[3] || 5);

const kInstants = 10000;
const kFirstDay = 2415020.5;
const kLastDay = 2488069.5;
const B = Astronomy.Body;
const bodies = [B.Sun, B.Moon, B.Mercury, B.Venus, B.Mars, B.Jupiter, B.Saturn, B.Uranus, B.Neptune, B.Pluto];

function run() {
    let sum = 0;
    for (let i = 0; i < kInstants; ++i) {
        const day = kFirstDay + (kLastDay - kFirstDay) * i / (kInstants - 1);
        const time = Astronomy.AstroTime.FromTerrestrialTime(day - 2451545.0);
        const rotation = Astronomy.Rotation_EQJ_EQD(time);
        for (const body of bodies) {
            const v = Astronomy.RotateVector(rotation, Astronomy.GeoVector(body, time, false));
            sum += v.x;
        }
    }
    return sum;
}

run();   // warm-up: the engine compiles the hot paths first
const perBodyInstant = [];
let keep = 0;
for (let r = 0; r < reps; ++r) {
    const start = process.hrtime.bigint();
    keep += run();
    const ns = Number(process.hrtime.bigint() - start);
    perBodyInstant.push(ns / 1000 / (kInstants * bodies.length));
}
console.log(JSON.stringify({ us_per_body_instant: perBodyInstant, checksum: keep }));
