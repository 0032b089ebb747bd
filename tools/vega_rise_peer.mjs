#!/usr/bin/env node
// Vega's rise, transit and set for the planner report's test, from npm astronomia 4.3.0
// (src/rise.js, Meeus ch. 15). Run by hand (CI never runs it) from astronomia's unpacked package:
//     node tools/vega_rise_peer.mjs <package folder>
// The star's J2000 place and proper motion (Hipparcos) are carried to the apparent place of
// each day (precession, nutation, aberration); the standard altitude is the stellar -0°34'.
// Planner day: from 21 December 2024 12:00 UT to 22 December 12:00 UT at longitude 0, so
// the transit and set come from the 21st and the rise from the 22nd.
import path from 'node:path';
import { pathToFileURL } from 'node:url';

const src = pathToFileURL(path.join(process.argv[2], 'src') + '/').href;
const rise = await import(src + 'rise.js');
const sidereal = await import(src + 'sidereal.js');
const apparent = await import(src + 'apparent.js');
const coord = await import(src + 'coord.js');
const globe = await import(src + 'globe.js');
const base = await import(src + 'base.js');

const D2R = Math.PI / 180;
const MAS = D2R / 3600000;
const vega = new coord.Equatorial(279.23473479 * D2R, 38.78368896 * D2R);
const pmRA = (200.94 * MAS) / Math.cos(vega.dec);   // along the parallel, to RA
const pmDec = 286.23 * MAS;
const deltaT = 69.2;   // seconds, 2024

function place(jd) {
  const epoch = base.JDEToJulianYear(jd);
  return apparent.position(vega, 2000.0, epoch, pmRA, pmDec);
}

function day(jd0, latitude) {
  const p = new globe.Coord(latitude * D2R, 0);
  const ra = [], dec = [];
  for (const d of [-1, 0, 1]) {
    const q = place(jd0 + d);
    ra.push(base.pmod(q.ra, 2 * Math.PI));   // the corrections assume 0..2π
    dec.push(q.dec);
  }
  const Th0 = sidereal.apparent0UT(jd0);
  try {
    return rise.times(p, deltaT, rise.stdh0Stellar(), Th0, ra, dec);
  } catch (e) {
    // Circumpolar: the transit is that of any latitude on the meridian.
    const t = rise.times(new globe.Coord(0, 0), deltaT, rise.stdh0Stellar(), Th0, ra, dec);
    return { transit: t.transit, note: String(e.message || e) };
  }
}

const fmt = (s) => (s === undefined ? '-' : (jdOf(s)).toFixed(6));
let base0 = 0;
const jdOf = (s) => base0 + s / 86400;
for (const latitude of [51.4769, 30.0]) {
  const d21 = 2460665.5, d22 = 2460666.5;
  const a = day(d21, latitude), b = day(d22, latitude);
  base0 = d21;
  const transit = fmt(a.transit), set = a.set !== undefined ? fmt(a.set) : '-';
  base0 = d22;
  const riseJd = b.rise !== undefined ? fmt(b.rise) : '-';
  const q = place(d21);
  console.log(`lat ${latitude}\trise ${riseJd}\ttransit ${transit}\tset ${set}\t${a.note || ''}\tra ${(base.pmod(q.ra, 2 * Math.PI) / D2R).toFixed(6)} dec ${(q.dec / D2R).toFixed(6)}`);
}
