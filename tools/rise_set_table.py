#!/usr/bin/python3
"""Independent rise, culmination and set times for the visibility solver's tests.

Run by hand (CI never runs it) with Debian's python3-ephem 4.1.4:
    /usr/bin/python3 tools/rise_set_table.py > data/rise-transit-set-ephem.tsv

For each case (Sun or Moon, a place, a start instant) it picks the events the solver
answers: the culmination toward which the altitude rises from the start (the greatest
altitude, found here by maximising ephem's altitude, not ephem's meridian transit), the
rising before it and the setting after it. The disc centre rises at -34' with no
refraction (pressure 0), for a geodetic latitude at sea level.
"""
import math
import sys

import ephem

HORIZON = '-0:34'
LATITUDES = [0.0, 35.0, -35.0, 52.0, 65.0, 70.0]
# Longitudes east, one per latitude, so the table does not sit on one meridian.
LONGITUDES = [10.0, -118.25, 151.2, 0.0, 25.5, -150.0]
YEARS = [2000, 2005, 2010, 2015, 2020, 2025, 2030]
# Near the equinoxes and solstices.
SEASONS = [(3, 20), (6, 21), (9, 22), (12, 21)]
BODIES = [('Sun', ephem.Sun), ('Moon', ephem.Moon)]
SECOND = 1.0 / 86400.0


def observer(lat, lon, when):
    o = ephem.Observer()
    o.lat = str(lat)
    o.lon = str(lon)
    o.elevation = 0.0
    o.pressure = 0.0
    o.horizon = HORIZON
    o.date = when
    return o


def altitude(body, o, when):
    o.date = when
    body.compute(o)
    return float(body.alt)


def solve(matrix, vector):
    """Gaussian elimination with partial pivoting."""
    n = len(vector)
    a = [row[:] + [vector[i]] for i, row in enumerate(matrix)]
    for col in range(n):
        pivot = max(range(col, n), key=lambda r: abs(a[r][col]))
        a[col], a[pivot] = a[pivot], a[col]
        for r in range(col + 1, n):
            k = a[r][col] / a[col][col]
            for c in range(col, n + 1):
                a[r][c] -= k * a[col][c]
    x = [0.0] * n
    for r in range(n - 1, -1, -1):
        x[r] = (a[r][n] - sum(a[r][c] * x[c] for c in range(r + 1, n))) / a[r][r]
    return x


def peak_of_fit(body, o, centre, half_width):
    """The maximum of a quartic fitted to ephem's altitude over centre +- half_width (days).
    ephem keeps the altitude in single precision (steps of about 0.01"), so the peak of a
    fit over many samples is far sharper than a search on the samples themselves."""
    n = 200
    ts = [half_width * (2.0 * i / n - 1.0) for i in range(n + 1)]
    hs = [altitude(body, o, centre + t) for t in ts]
    u = [t / half_width for t in ts]
    degree = 4
    m = [[sum(x ** (i + j) for x in u) for j in range(degree + 1)] for i in range(degree + 1)]
    v = [sum(h * x ** i for h, x in zip(hs, u)) for i in range(degree + 1)]
    c = solve(m, v)
    x = 0.0
    for _ in range(50):
        d1 = sum(i * c[i] * x ** (i - 1) for i in range(1, degree + 1))
        d2 = sum(i * (i - 1) * c[i] * x ** (i - 2) for i in range(2, degree + 1))
        if d2 >= 0.0:
            break
        step = d1 / d2
        x -= step
        if abs(step) < 1e-12:
            break
    return centre + x * half_width, sum(c[i] * x ** i for i in range(degree + 1))


def culmination(body, o, start):
    """The greatest altitude toward which the altitude rises from the start."""
    step = 10.0 / 1440.0
    if altitude(body, o, start + 0.0001) < altitude(body, o, start):
        step = -step
    a, b = start, start + step
    fb = altitude(body, o, b)
    for _ in range(400):
        c = b + step
        fc = altitude(body, o, c)
        if fc < fb:
            break
        a, b, fb = b, c, fc
    else:
        raise RuntimeError('no culmination')
    lo, hi = min(a, b + step), max(a, b + step)
    r = (math.sqrt(5.0) - 1.0) / 2.0
    c, d = hi - r * (hi - lo), lo + r * (hi - lo)
    fc, fd = altitude(body, o, c), altitude(body, o, d)
    while hi - lo > 20.0 * SECOND:
        if fc > fd:
            hi, d, fd = d, c, fc
            c = hi - r * (hi - lo)
            fc = altitude(body, o, c)
        else:
            lo, c, fc = c, d, fd
            d = lo + r * (hi - lo)
            fd = altitude(body, o, d)
    t = (lo + hi) / 2.0
    # A window over which the altitude drops by about 20": wide where the body culminates
    # slowly, narrow where it passes close to the zenith (there the peak is a cone's).
    width = 600.0 * SECOND
    for _ in range(4):
        probe = width / 2.0
        curvature = (2.0 * altitude(body, o, t) - altitude(body, o, t - probe) -
                     altitude(body, o, t + probe)) / probe ** 2
        width = math.sqrt(2.0 * math.radians(20.0 / 3600.0) / max(curvature, 1e-30))
        width = min(max(width, 2.0 * SECOND), 30.0 / 1440.0)
        t, _ = peak_of_fit(body, o, t, width)
    return peak_of_fit(body, o, t, width)


def event(search, body, o, when, limit):
    """A rising or setting within a day of the culmination, else None."""
    o.date = when
    try:
        t = float(search(body, use_center=True))
    except (ephem.AlwaysUpError, ephem.NeverUpError):
        return None
    if abs(t - when) >= limit:
        return None
    # ephem stops within a tenth of a second; one secant step on its own altitude ends
    # within a millisecond.
    level = math.radians(-34.0 / 60.0)
    h0, h1 = altitude(body, o, t - SECOND) - level, altitude(body, o, t + SECOND) - level
    return t - SECOND - 2.0 * SECOND * h0 / (h1 - h0) if h1 != h0 else t


def rate(body, o, when):
    """Altitude change per second at the instant (radians)."""
    return abs(altitude(body, o, when + SECOND) - altitude(body, o, when - SECOND)) / 2.0


def main():
    out = sys.stdout
    out.write('# Rise, culmination and set of the Sun and the Moon from python3-ephem %s '
              '(Debian python3-ephem 4.1.4), made by tools/rise_set_table.py.\n' % ephem.__version__)
    out.write("# pressure 0, horizon -0:34, use_center=True, elevation 0 m, geodetic latitude; "
              "culmination = greatest altitude.\n")
    out.write('# Times are Julian days (UT); status 0 all found, 2 always up, 3 never up, 4 no set, 5 no rise; '
              '-1 marks an event that does not exist.\n')
    out.write('# rise_rate and set_rate: altitude change at the event, arcseconds per second; '
              'delta_t: ephem\'s TT - UT at the start, seconds.\n')
    out.write('body\tlatitude\tlongitude\tstart_jd\tstatus\trise_jd\ttransit_jd\ttransit_alt_deg\tset_jd'
              '\trise_rate\tset_rate\tdelta_t\n')
    n = 0
    for name, make in BODIES:
        for year in YEARS:
            for month, day in SEASONS:
                for lat, lon in zip(LATITUDES, LONGITUDES):
                    n += 1
                    hour = (n * 7) % 24
                    start = ephem.Date('%d/%d/%d %d:17:00' % (year, month, day, hour))
                    o = observer(lat, lon, start)
                    body = make()
                    transit, alt = culmination(body, o, float(start))
                    rise = event(o.previous_rising, body, o, transit, 1.0)
                    setting = event(o.next_setting, body, o, transit, 1.0)
                    level = -34.0 / 60.0 * math.pi / 180.0
                    if alt < level:
                        status, rise, setting = 3, None, None
                    elif rise is not None and setting is not None:
                        status = 0
                    elif rise is not None:
                        status = 4
                    elif setting is not None:
                        status = 5
                    else:
                        status = 2
                    as_per_s = 180.0 / math.pi * 3600.0
                    cols = [name, '%.1f' % lat, '%.2f' % lon, '%.8f' % (float(start) + 2415020.0), str(status),
                            '%.8f' % (rise + 2415020.0) if rise is not None else '-1',
                            '%.8f' % (transit + 2415020.0),
                            '%.7f' % math.degrees(alt),
                            '%.8f' % (setting + 2415020.0) if setting is not None else '-1',
                            '%.3f' % (rate(body, o, rise) * as_per_s) if rise is not None else '0',
                            '%.3f' % (rate(body, o, setting) * as_per_s) if setting is not None else '0',
                            '%.3f' % ephem.delta_t(start)]
                    out.write('\t'.join(cols) + '\n')


if __name__ == '__main__':
    main()
