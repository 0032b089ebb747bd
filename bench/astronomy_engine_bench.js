// The 10 bodies x 10,000 instants of apparent_places.h through npm astronomy-engine 2.1.19:
// geocentric vectors with light time, no aberration, turned into the true equator and
// equinox of date once per instant; then each body asked alone at the same instants (its own
// rotation each instant), without and with aberration.
// Usage: node astronomy_engine_bench.js <package dir> [reps]
// Prints one JSON line: the microseconds per body-instant of every repetition, and per instant
// of each body alone ("alone": name -> {plain, aberration}, one value a repetition).
'use strict';
const path = require('path');
const Astronomy = require(path.resolve(process.argv[2], 'astronomy.js'));
const reps = Number(process.argv[3] || 5);

const kInstants = 10000;
const kFirstDay = 2415020.5;
const kLastDay = 2488069.5;
const B = Astronomy.Body;
const bodies = [B.Sun, B.Moon, B.Mercury, B.Venus, B.Mars, B.Jupiter, B.Saturn, B.Uranus, B.Neptune, B.Pluto];

function run(list = bodies, aberration = false) {
    let sum = 0;
    for (let i = 0; i < kInstants; ++i) {
        const day = kFirstDay + (kLastDay - kFirstDay) * i / (kInstants - 1);
        const time = Astronomy.AstroTime.FromTerrestrialTime(day - 2451545.0);
        const rotation = Astronomy.Rotation_EQJ_EQD(time);
        for (const body of list) {
            const v = Astronomy.RotateVector(rotation, Astronomy.GeoVector(body, time, aberration));
            sum += v.x;
        }
    }
    return sum;
}

function microsecondsPerInstant(list, aberration) {
    const start = process.hrtime.bigint();
    const value = run(list, aberration);
    return [Number(process.hrtime.bigint() - start) / 1000 / kInstants, value];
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
const alone = {};
for (const body of bodies) {
    alone[body] = { plain: [], aberration: [] };
    run([body], true);   // warm-up
    for (let r = 0; r < reps; ++r) {
        for (const kind of ['plain', 'aberration']) {
            const [us, value] = microsecondsPerInstant([body], kind === 'aberration');
            alone[body][kind].push(us);
            keep += value;
        }
    }
}
console.log(JSON.stringify({ us_per_body_instant: perBodyInstant, alone: alone, checksum: keep }));
