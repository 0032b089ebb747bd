#!/usr/bin/env node
// Independent instants for the event files' test, computed once by a peer ephemeris over
// 1900-2100. Run by hand (CI never runs it) with npm's astronomy-engine 2.1.19 beside it:
//     npm install astronomy-engine@2.1.19 && NODE_PATH=node_modules node tools/events_peer_table.js > data/events-peer.tsv
// Rows: the event kind as the event files number it, the Julian day (UT), the UT instant.
//   0-3      equinoxes and solstices
//   100-103  the Moon's phases (new, first quarter, full, last quarter)
//   104/105  total and partial lunar eclipses, at their peak
//   4/400/5  total, annular and partial solar eclipses, at their peak (the peer names no
//            hybrid eclipses: those come as total or annular)
//   201/202  greatest elongations of Mercury and Venus
//   205-210  oppositions of Mars, Jupiter, Saturn, Uranus, Neptune and Pluto (equal
//            heliocentric longitudes)
const A = require('astronomy-engine');

const JD_UNIX_EPOCH = 2440587.5;
const start = new Date(Date.UTC(1900, 0, 1));
const end = new Date(Date.UTC(2101, 0, 1));
const rows = [];

function add(kind, time) {
    const date = time.date;
    if (date < start || date >= end) return;
    rows.push([kind, (date.getTime() / 86400000 + JD_UNIX_EPOCH).toFixed(6), date.toISOString()]);
}

for (let year = 1900; year <= 2100; ++year) {
    const s = A.Seasons(year);
    add(0, s.mar_equinox);
    add(1, s.jun_solstice);
    add(2, s.sep_equinox);
    add(3, s.dec_solstice);
}
for (let q = A.SearchMoonQuarter(start); q.time.date < end; q = A.NextMoonQuarter(q)) add(100 + q.quarter, q.time);
for (let e = A.SearchLunarEclipse(start); e.peak.date < end; e = A.NextLunarEclipse(e.peak)) {
    if (e.kind === A.EclipseKind.Total) add(104, e.peak);
    else if (e.kind === A.EclipseKind.Partial) add(105, e.peak);
}
for (let e = A.SearchGlobalSolarEclipse(start); e.peak.date < end; e = A.NextGlobalSolarEclipse(e.peak)) {
    const kind = {total: 4, annular: 400, partial: 5}[e.kind];
    if (kind !== undefined) add(kind, e.peak);
}
for (const [body, kind] of [[A.Body.Mercury, 201], [A.Body.Venus, 202]]) {
    for (let t = A.MakeTime(start); t.date < end;) {
        const e = A.SearchMaxElongation(body, t);
        add(kind, e.time);
        t = e.time.AddDays(10);
    }
}
const outer = [[A.Body.Mars, 205], [A.Body.Jupiter, 206], [A.Body.Saturn, 207], [A.Body.Uranus, 208],
               [A.Body.Neptune, 209], [A.Body.Pluto, 210]];
for (const [body, kind] of outer) {
    for (let t = A.MakeTime(start); t.date < end;) {
        const o = A.SearchRelativeLongitude(body, 0, t);
        add(kind, o);
        t = o.AddDays(10);
    }
}
rows.sort((a, b) => Number(a[1]) - Number(b[1]) || a[0] - b[0]);
console.log('# Peer: astronomy-engine 2.1.19 (npm). Columns: kind, Julian day UT, UT instant.');
for (const r of rows) console.log(r.join('\t'));
