#!/usr/bin/env node
// Independent figures for the graph engine's tests, computed once by a peer ephemeris.
// Run by hand (CI never runs it) with npm's astronomy-engine 2.1.19 installed beside it:
//     npm install astronomy-engine@2.1.19 && NODE_PATH=node_modules node tools/graph_peer_table.js > data/graph-peer-figures.tsv
// Rows: kind, body, UT instant (ISO), Julian day (UT), value.
//   alt   topocentric geometric altitude of the centre (no refraction), degrees
//   dist  topocentric distance, AU
//   sep   topocentric separation of Jupiter and Saturn, arcminutes
// Observer: Greenwich, latitude 51.4769 N, longitude 0.0005 W, sea level.
const A = require('astronomy-engine');

const observer = new A.Observer(51.4769, -0.0005, 0);
const JD_UNIX_EPOCH = 2440587.5;

function julianDay(date) { return date.getTime() / 86400000 + JD_UNIX_EPOCH; }

function topocentric(body, date) { return A.Equator(body, date, observer, true, true); }

function row(kind, body, date, value, digits) {
    console.log([kind, body, date.toISOString(), julianDay(date).toFixed(8), value.toFixed(digits)].join('\t'));
}

console.log('# Peer: astronomy-engine 2.1.19 (npm). Columns: kind, body, UT, Julian day UT, value.');
for (let hour = 0; hour <= 48; hour += 2) {
    const date = new Date(Date.UTC(2024, 5, 19, hour, 0, 0));
    for (const body of [A.Body.Sun, A.Body.Moon]) {
        const eq = topocentric(body, date);
        const hor = A.Horizon(date, observer, eq.ra, eq.dec, null);
        row('alt', body, date, hor.altitude, 5);
    }
}
for (const [y, m, d] of [[2024, 0, 25], [2024, 3, 8], [2024, 5, 20], [2024, 9, 17]]) {
    const date = new Date(Date.UTC(y, m, d, 12, 0, 0));
    row('dist', 'Moon', date, topocentric(A.Body.Moon, date).dist, 9);
}
for (let minute = 16 * 60; minute <= 21 * 60; minute += 10) {
    const date = new Date(Date.UTC(2020, 11, 21, 0, minute, 0));
    const j = topocentric(A.Body.Jupiter, date).vec;
    const s = topocentric(A.Body.Saturn, date).vec;
    row('sep', 'Jupiter-Saturn', date, A.AngleBetween(j, s) * 60, 4);
}
