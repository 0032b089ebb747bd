// The peer of bench/graph_engine_bench.cpp: npm astronomy-engine 2.1.19 computing the
// altitudes a 1280-pixel graph plots (430 instants across the span) for the ten bodies it
// knows of the graph's twelve (the Sun, the Moon, Mercury to Pluto), seen from Greenwich,
// over 2 days and over 1000 years centred on 2024 June 20, 12:00 UT.
// Usage: node graph_altitudes_bench.js <package dir> [reps]
// Prints one JSON line: the microseconds per body-instant of every repetition, per span.
'use strict';
const path = require('path');
const Astronomy = require(path.resolve(process.argv[2], 'astronomy.js'));
const reps = Number(process.argv[3] || 5);

const kSamples = Math.floor(1280 / 3) + 4;
const kCentre = 2460482.0;
const observer = new Astronomy.Observer(51.4769, -0.0005, 0);
const B = Astronomy.Body;
const bodies = [B.Sun, B.Moon, B.Mercury, B.Venus, B.Mars, B.Jupiter, B.Saturn, B.Uranus, B.Neptune, B.Pluto];

function run(span) {
    let sum = 0;
    const step = span / (kSamples - 3);
    for (let i = 0; i < kSamples; ++i) {
        const time = Astronomy.MakeTime(kCentre - span / 2 - step + i * step - 2451545.0);
        for (const body of bodies) {
            const eq = Astronomy.Equator(body, time, observer, true, true);
            sum += Astronomy.Horizon(time, observer, eq.ra, eq.dec).altitude;
        }
    }
    return sum;
}

const result = {};
let keep = 0;
for (const span of [2, 365250]) {
    run(span);   // warm-up: the engine compiles the hot paths first
    const us = [];
    for (let r = 0; r < reps; ++r) {
        const start = process.hrtime.bigint();
        keep += run(span);
        us.push(Number(process.hrtime.bigint() - start) / 1000 / (kSamples * bodies.length));
    }
    result['span_' + span] = us;
}
result.checksum = keep;
console.log(JSON.stringify(result));
