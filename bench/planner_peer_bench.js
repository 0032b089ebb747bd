// The peer's side of bench/planner_bench.cpp through npm astronomy-engine 2.1.19: 365 nights at
// Greenwich (sunset, sunrise, astronomical dusk and dawn, moonrise, moonset and the Moon's
// phase from 12:00 UT of each day of 2024), and the event searches of 1900-2100 kind by kind
// (as tools/events_peer_table.js runs them). Usage: node planner_peer_bench.js <package dir> [reps]
// Prints one JSON line: milliseconds per night and per search kind, each repetition.
'use strict';
const path = require('path');
const A = require(path.resolve(process.argv[2], 'astronomy.js'));
const reps = Number(process.argv[3] || 3);

const greenwich = new A.Observer(51.4769, 0, 0);
const first = new Date(Date.UTC(2024, 0, 1, 12));

function nights() {
    let sum = 0;
    for (let day = 0; day < 365; ++day) {
        const noon = A.MakeTime(new Date(first.getTime() + day * 86400000));
        const found = [
            A.SearchRiseSet(A.Body.Sun, greenwich, -1, noon, 1),
            A.SearchAltitude(A.Body.Sun, greenwich, -1, noon, 1, -18),
            A.SearchAltitude(A.Body.Sun, greenwich, +1, noon, 1, -18),
            A.SearchRiseSet(A.Body.Sun, greenwich, +1, noon, 1),
            A.SearchRiseSet(A.Body.Moon, greenwich, +1, noon, 1),
            A.SearchRiseSet(A.Body.Moon, greenwich, -1, noon, 1),
        ];
        for (const t of found) if (t) sum += t.ut;
        sum += A.MoonPhase(noon);
    }
    return sum;
}

const start = new Date(Date.UTC(1900, 0, 1)), end = new Date(Date.UTC(2101, 0, 1));
const searches = {
    seasons() { let n = 0; for (let y = 1900; y <= 2100; ++y) { A.Seasons(y); n += 4; } return n; },
    phases() { let n = 0; for (let q = A.SearchMoonQuarter(start); q.time.date < end; q = A.NextMoonQuarter(q)) ++n; return n; },
    eclipses() {
        let n = 0;
        for (let e = A.SearchLunarEclipse(start); e.peak.date < end; e = A.NextLunarEclipse(e.peak)) ++n;
        for (let e = A.SearchGlobalSolarEclipse(start); e.peak.date < end; e = A.NextGlobalSolarEclipse(e.peak)) ++n;
        return n;
    },
    oppositions() {
        let n = 0;
        for (const body of [A.Body.Mars, A.Body.Jupiter, A.Body.Saturn, A.Body.Uranus, A.Body.Neptune, A.Body.Pluto])
            for (let t = A.MakeTime(start); t.date < end; ++n) t = A.SearchRelativeLongitude(body, 0, t).AddDays(10);
        return n;
    },
    elongations() {
        let n = 0;
        for (const body of [A.Body.Mercury, A.Body.Venus])
            for (let t = A.MakeTime(start); t.date < end; ++n) t = A.SearchMaxElongation(body, t).time.AddDays(10);
        return n;
    },
};

function timed(run) {
    const t0 = process.hrtime.bigint();
    const value = run();
    return [Number(process.hrtime.bigint() - t0) / 1e6, value];
}

nights();   // warm-up
const result = { ms_per_night: [], search_ms: {} };
for (let r = 0; r < reps; ++r) result.ms_per_night.push(timed(nights)[0] / 365);
for (const [name, run] of Object.entries(searches)) {
    result.search_ms[name] = [];
    for (let r = 0; r < reps; ++r) result.search_ms[name].push(timed(run)[0]);
}
console.log(JSON.stringify(result));
