#!/usr/bin/env node
// Independent places of greatest eclipse for the event files' test, computed once by a peer
// ephemeris (geodetic latitudes on the WGS 84 ellipsoid) over 1900-2100. Run by hand (CI never
// runs it) with npm's astronomy-engine 2.1.19 beside it:
//     npm install astronomy-engine@2.1.19 && NODE_PATH=node_modules node tools/eclipse_places_peer.js > data/eclipse-places-peer.tsv
// Rows: the Julian day (UT) of the peak, the geodetic latitude and the east longitude in
// degrees; only eclipses whose shadow's axis meets the Earth (total, annular, hybrid) have one.
const A = require('astronomy-engine');

const JD_UNIX_EPOCH = 2440587.5;
const end = new Date(Date.UTC(2101, 0, 1));
let eclipse = A.SearchGlobalSolarEclipse(new Date(Date.UTC(1900, 0, 1)));
const rows = [];
while (eclipse.peak.date < end) {
    if (eclipse.latitude !== undefined) {
        const jd = eclipse.peak.date.getTime() / 86400000 + JD_UNIX_EPOCH;
        rows.push([jd.toFixed(6), eclipse.latitude.toFixed(4), eclipse.longitude.toFixed(4)].join('\t'));
    }
    eclipse = A.NextGlobalSolarEclipse(eclipse.peak);
}
console.log(rows.join('\n'));
