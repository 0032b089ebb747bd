#!/usr/bin/python3
"""Rise, transit and set solves per second: caelix_bench's visibility solver benchmarks
(build/tools, host Release) beside Debian's python3-ephem 4.1.4 on the same cases: the
Sun, the Moon, Mars and Vega at 52 degrees north, longitude 0, sea level, the start moving
by 0.37 day from 2024 January 25 each solve. An ephem solve is previous_rising,
next_transit and next_setting from the start. Run by hand; nothing here is part of the
build or of CI. Needs the "Planets" file of the host build (or $CAELIX_PLANETS).
"""
import json
import os
import subprocess
import sys
import time

import ephem

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BENCH = os.path.join(ROOT, 'build', 'tools', 'bench', 'caelix_bench')
START = 2460334.5 - 2415020.0
STEP = 0.37


# Processor time on both sides (Google Benchmark's rates are per processor second).
def ephem_rate(make, seconds=2.0):
    o = ephem.Observer()
    o.lat, o.lon, o.elevation, o.pressure, o.horizon = '52', '0', 0.0, 0.0, '-0:34'
    body = make()
    solves, start = 0, START
    began = time.process_time()
    while time.process_time() - began < seconds:
        o.date = start
        for search in (o.previous_rising, o.next_transit, o.next_setting):
            try:
                search(body, use_center=True) if search != o.next_transit else search(body)
            except (ephem.AlwaysUpError, ephem.NeverUpError):
                pass
        solves += 1
        start += STEP
    return solves / (time.process_time() - began)


def arcturus():
    star = ephem.FixedBody()
    star._ra, star._dec, star._epoch = '14:15:39.67', '19:10:56.7', ephem.J2000
    return star


def main():
    env = dict(os.environ)
    env.setdefault('CAELIX_PLANETS', os.path.join(ROOT, 'build', 'host', 'data', 'Planets'))
    out = subprocess.run([BENCH, '--benchmark_filter=RiseTransitSet|InformationRows', '--benchmark_format=json'],
                         check=True, capture_output=True, text=True, env=env).stdout
    ours = {b['name']: b for b in json.loads(out)['benchmarks']}
    cases = [('Sun', 'BM_RiseTransitSetOfBody/1', ephem.Sun), ('Moon', 'BM_RiseTransitSetOfBody/5', ephem.Moon),
             ('Mars', 'BM_RiseTransitSetOfBody/6', ephem.Mars), ('Arcturus', 'BM_RiseTransitSetOfStar', arcturus)]
    print('%-8s %15s %18s %14s %8s' % ('case', 'caelix solves/s', 'evaluations/solve', 'ephem solves/s', 'ratio'))
    for name, key, make in cases:
        b = ours[key]
        theirs = ephem_rate(make)
        print('%-8s %15.0f %18.1f %14.0f %8.2f' % (name, b['solves/s'], b['evaluations/solve'], theirs,
                                                   b['solves/s'] / theirs))
    rows = ours['BM_InformationRowsOfTheMoon']
    print('heads-up rows 200-210 of the Moon (three solves): %.0f us of processor time' % rows['cpu_time'])


if __name__ == '__main__':
    sys.exit(main())
