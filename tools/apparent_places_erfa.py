#!/usr/bin/python3
# ERFA's apparent places of five bright stars, the Sun and the planets from London at
# 2026-12-29 22:00 UT, for the apparent-place test. Run by hand (CI never runs it) with
# Debian's python3-erfa:
#     apt-get install python3-erfa && /usr/bin/python3 tools/apparent_places_erfa.py > data/apparent-places-erfa.tsv
# The inputs are this program's own: the stars' catalogue values (J2000 place at epoch J2000,
# proper motion, parallax) and the bodies' geometric places from the observer (light time in,
# J2000 axes), so that the table checks the chain from there and not the catalogue or the
# theories. eraAtci13 carries each through proper motion, parallax, light bending, annual
# aberration and precession-nutation (IAU 2006/2000A) to the celestial intermediate system; the
# equation of the origins takes its right ascension to the true equinox of date.
import math

import erfa

UT = 2461404.4166666665
TT = 2461404.4174946505   # this program's TT for that instant (its own Delta T, 71.5 s)
# The tour's moment (2026-12-18 03:00 UT), for Vega's place in its Centre On dialog.
TOUR_TT = 2461392.625 + 71.5 / 86400.0

# kind, name, id, RA, Dec (degrees, J2000), pm RA·cos δ, pm Dec (mas a year), parallax (mas)
INPUTS = """
star	Sirius	32349	101.2871549884	-16.7161160195	-546.0000	-1223.2000	379.2000
star	Vega	91262	279.2347350121	38.7836919853	200.8000	286.4000	130.2500
star	Polaris	11767	37.9466180454	89.2641352731	44.4000	-12.0000	7.5500
star	Betelgeuse	27989	88.7929390119	7.4070629891	27.6000	11.2000	6.5500
star	Canopus	30438	95.9879580054	-52.6956599982	20.0000	23.2000	10.5500
body	Sun	1	278.5155437574	-23.2061643939	0	0	0
body	Mercury	2	276.8312011963	-24.8637589719	0	0	0
body	Venus	3	229.5322986881	-14.7701297644	0	0	0
body	Mars	6	162.0364476184	11.0733192821	0	0	0
body	Jupiter	9	148.7419025758	13.6568150948	0	0	0
body	Saturn	17	8.2068210845	0.8590815154	0	0	0
body	Uranus	28	59.9181863593	20.4164847214	0	0	0
body	Neptune	34	1.7572511694	-0.7415106680	0	0	0
"""


def angles(rc, dc, pmra, pmdec, px):
    mas = math.radians(1.0 / 3600000.0)
    return rc, dc, pmra * mas / math.cos(dc), pmdec * mas, px / 1000.0   # ERFA takes dα/dt


def tour_line(row):
    # The apparent direction in the J2000 axes (the celestial reference system) that the
    # dialog shows: the intermediate place taken back through the bias-precession-nutation.
    astrom, _ = erfa.apci13(2400000.5, TOUR_TT - 2400000.5)
    ri, di = erfa.atciq(*angles(*row), 0.0, astrom)
    ra, dec = erfa.c2s(erfa.trxp(astrom["bpn"], erfa.s2c(ri, di)))
    return "# tour: Vega from the Centre On dialog at 2026-12-18 03:00 UT, J2000 axes: RA %.7f deg (%s), Dec %.7f deg" % (
        math.degrees(erfa.anp(ra)), hms(math.degrees(erfa.anp(ra))), math.degrees(dec))


def hms(degrees):
    h = degrees / 15.0
    return "%dh %02dm %05.2fs" % (int(h), int(h * 60) % 60, (h * 3600) % 60)


def main():
    print("# Apparent places (true equator and equinox of date) from ERFA %s (python3-erfa %s, Debian), "
          "made by tools/apparent_places_erfa.py." % (erfa.__version__, erfa.__version__))
    print("# eraAtci13 from this program's catalogue values (stars) and geometric places from London (bodies), "
          "TT below; degrees and mas a year.")
    print("# kind\tname\tid\tra_j2000\tdec_j2000\tpm_ra\tpm_dec\tparallax\tra_apparent\tdec_apparent")
    print("instant\t%.10f\t%.10f" % (UT, TT))
    for line in INPUTS.strip().splitlines():
        kind, name, ident, ra, dec, pmra, pmdec, px = line.split("\t")
        ra, dec, pmra, pmdec, px = (float(v) for v in (ra, dec, pmra, pmdec, px))
        row = (math.radians(ra), math.radians(dec), pmra, pmdec, px)
        ri, di, eo = erfa.atci13(*angles(*row), 0.0, 2400000.5, TT - 2400000.5)
        apparent_ra = math.degrees(erfa.anp(ri - eo))
        print("%s\t%s\t%s\t%.10f\t%.10f\t%.4f\t%.4f\t%.4f\t%.9f\t%.9f" %
              (kind, name, ident, ra, dec, pmra, pmdec, px, apparent_ra, math.degrees(di)))
        if name == "Vega":
            vega = row
    print(tour_line(vega))


main()
