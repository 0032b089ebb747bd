/*
 * Writes angles in radians as text, splitting them into whole and fractional units and appending
 * numbers and unit marks to the caller's string. Rounding is judged on the written text: helpers
 * format a value, read it back, and then carry 60 minutes, drop a minus sign or turn a full circle
 * into 0. Directions go through the Turn helpers, signed angles through the degree formatters. The
 * style dispatchers look up the format preference at each call and hand over to one formatter.
 */
#include "foundation/foundation_string_lists.h"
#include "foundation/text/angle_text.h"
#include "foundation/values/application_settings.h"
#include "foundation/core/numeric_convert.h"
#include "foundation/geometry/angle_functions.h"
#include "foundation/geometry/unit_factors.h"
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr double kArcminutesPerRadian = 3437.746770784939;
constexpr double kArcsecondsPerRadian = 206264.80624709636;
constexpr double kAUPerHourOfLight = 7.214359735740139;

void AppendItem(LString& out, int16_t list, int16_t item) {
    LStr255 text;
    text.AssignResource(list, item);
    out.Append(text);
}

void AppendDegreeUnit(LString& out) { AppendItem(out, kGeneralTextsListID, 30); }

void AppendWhole(LString& out, int64_t value) {
    char text[24];
    const int n = std::snprintf(text, sizeof(text), "%lld", static_cast<long long>(value));
    out.Append(text, uint8_t(n > 0 ? n : 0));
}

void AppendTwoDigits(LString& out, int64_t value) {
    if (value >= 0 && value < 10) out.AppendChar('0');
    AppendWhole(out, value);
}

void AppendFixed(LString& out, double value, int16_t decimals) {
    LStr255 number;
    number.AssignDouble(value, 'f', decimals);
    out.Append(number);
}

// The decimals of the minutes in a whole-and-decimal-minutes text: trimmed, just enough
// for the value and at most maxDecimals; -1 when trimming leaves no minutes at all.
int16_t MinuteDecimals(double minutes, bool trim, int16_t maxDecimals) {
    if (!trim) return maxDecimals;
    // Less than a thousandth of a minute counts as none: 0.0004 gives 0.4, which truncates to 0.
    if (TruncateToInt64(minutes * 1000.0) == 0) return -1;
    return std::min(CountDecimalsNeeded(minutes), std::max<int16_t>(maxDecimals, 0));
}

// Minutes that would be written as 60 go into the whole units instead ("12° 0'", not
// "11° 60.000'"); the rounding is the text's own, so the two always agree.
void CarryRoundedMinutes(int64_t& whole, double& minutes, bool trim, int16_t maxDecimals) {
    // With 3 decimals 59.9996 is written 60.000, so 11 and 59.9996 become 12 and 0. The caller
    // must write with the same trim and maxDecimals, or this check and the text part ways.
    const int16_t decimals = MinuteDecimals(minutes, trim, maxDecimals);
    if (decimals < 0) return;
    LStr255 text;
    text.AssignDouble(minutes, 'f', decimals);
    if (text.ToDouble() < 60.0) return;
    ++whole;
    minutes = 0.0;
}

// Whether whole units and minutes are written as nothing but zeros: a tiny negative angle
// then takes no minus sign ("-0° 0.000'" for an altitude a hair below the horizon).
bool WrittenAsZero(int64_t whole, double minutes, bool trim, int16_t maxDecimals) {
    if (whole != 0) return false;
    const int16_t decimals = MinuteDecimals(minutes, trim, maxDecimals);
    if (decimals < 0) return true;
    LStr255 text;
    text.AssignDouble(minutes, 'f', decimals);
    return text.ToDouble() == 0.0;
}

void AppendMinutes(LString& out, double minutes, bool trim, int16_t maxDecimals, int16_t unitItem) {
    const int16_t decimals = MinuteDecimals(minutes, trim, maxDecimals);
    if (decimals < 0) return;
    AppendFixed(out, minutes, decimals);
    AppendItem(out, kAngleUnitsID, unitItem);
}

// Half a turn on, back into [0, 2π): the azimuth counted from the other point.
double TurnHalf(double angle) {
    // Expects an angle in [0, 2π), since a full turn is added at most once: 90° gives -90° and
    // then 270°.
    double a = angle - kAnglePi;
    if (a < 0.0) a += kAngleTwoPi;
    return a;
}

// A direction around the whole circle (an azimuth, a right ascension) reads 0 where its text
// would otherwise round up to the full turn: north is 0°, never 360°.
void FormatTurnDecimalMinutes(double angle, LString& out, bool trim, bool hours) {
    // The 1e-7 hour is 0.000006 minute, far below the third decimal; it lifts a time that
    // floating-point error left just under a whole value.
    const double x = NormalizeAngle2Pi(angle) * kDegreesPerRadian / (hours ? 15.0 : 1.0) + (hours ? 1e-7 : 0.0);
    int64_t whole = TruncateToInt32(x);
    double minutes = (x - whole) * 60.0;
    CarryRoundedMinutes(whole, minutes, trim, 3);
    // The carry, or the added 1e-7, can bring whole to 24 or 360, so this has to follow
    // CarryRoundedMinutes: 359° 59.9996' then reads as 0°.
    if (whole >= (hours ? 24 : 360)) whole = 0;
    out.AssignRaw(nullptr, 0);
    AppendWhole(out, whole);
    if (hours) AppendItem(out, kAngleUnitsID, 26);
    else AppendDegreeUnit(out);
    out.AppendChar(' ');
    AppendMinutes(out, minutes, trim, 3, hours ? 30 : 31);
}

void FormatTurnDecimalDegrees(double angle, LString& out, int16_t precision) {
    FormatDecimalDegrees(WrapTurnForText(angle, 360.0, precision), out, precision);
}

void FormatTurnDecimalHours(double angle, LString& out) { FormatDecimalHours(WrapTurnForText(angle, 24.0, 4), out); }

}  // namespace

// Keeps the sign and size of the angle, so more than a turn reads above 360;
// FormatTurnDecimalDegrees wraps a direction before calling.
void FormatDecimalDegrees(double angle, LString& out, int16_t precision) {
    out.AssignDouble(angle * kDegreesPerRadian, 'f', precision);
    if (out.ToDouble() == 0.0) out.AssignDouble(0.0, 'f', precision);   // no "-0.0000"
    AppendDegreeUnit(out);
}

void FormatDecimalHours(double angle, LString& out) {
    out.AssignDouble(angle * kDegreesPerRadian / 15.0, 'f', 4);
    AppendItem(out, kAngleUnitsID, 26);
}

// Compact leaves out parts from the small end only: 5h 0m 0s keeps just the hours, while 5h 0m 7s
// still writes its 00 minutes.
void FormatHMS(double angle, LString& out, bool compact) {
    int32_t h = 0, m = 0, s = 0, t = 0;
    SplitRadiansToHours(angle, h, m, s, t);
    if (h >= 24) h -= 24;   // just below a whole turn the split gives 24h: that is 0h
    out.AssignRaw(nullptr, 0);
    AppendWhole(out, h);
    AppendItem(out, kAngleUnitsID, 26);
    out.AppendChar(' ');
    if (!(compact && m == 0 && s == 0)) {
        AppendTwoDigits(out, m);
        AppendItem(out, kAngleUnitsID, 30);
        out.AppendChar(' ');
    }
    if (!(compact && s == 0)) {
        AppendTwoDigits(out, s);
        if (!compact) {
            AppendItem(out, kGeneralTextsListID, 3);
            AppendWhole(out, t);
        }
        AppendItem(out, kAngleUnitsID, 33);
    }
}

int16_t CountDecimalsNeeded(double value) {
    // Counts in thousandths, nudged away from zero so that a product such as 12499.99999 does not
    // truncate to 12499 and ask for three decimals. 12.5 gives 12500 and 1 decimal, 12.25 gives
    // 12250 and 2; digits past the third are not seen.
    const int64_t i = TruncateToInt64(value >= 0.0 ? (value + 1e-7) * 1000.0 : (value - 1e-7) * 1000.0);
    if (i % 10 != 0) return 3;
    if (i % 100 != 0) return 2;
    if (i % 1000 != 0) return 1;
    return 0;
}

void FormatHoursDecimalMinutes(double angle, LString& out, bool trim) { FormatTurnDecimalMinutes(angle, out, trim, true); }

double WrapTurnForText(double angle, double unitsPerTurn, int16_t decimals) {
    const double a = NormalizeAngle2Pi(angle);
    LStr255 text;
    // At 360 units and 4 decimals, 359.99996 is written 360.0000 and gives 0, while 359.9999
    // stays. The angle itself is returned unrounded, still in radians.
    text.AssignDouble(a * unitsPerTurn / kAngleTwoPi, 'f', decimals);
    return text.ToDouble() >= unitsPerTurn ? 0.0 : a;
}

void FormatSignedDMS(double angle, LString& out, bool compact) {
    int32_t d = 0, m32 = 0, s32 = 0;
    SplitDegrees(angle, d, m32, s32);
    int64_t m = m32, s = s32;
    out.AssignRaw(nullptr, 0);
    // A whole number 0 cannot carry a minus sign, so it is written by hand and the parts change
    // sign: 0, -5, -30 reads -0° 05' 30".
    if (d == 0 && (m < 0 || s < 0)) {
        out.AppendChar('-');
        out.AppendChar('0');
        m = -m;
        s = -s;
    } else {
        AppendWhole(out, d);
    }
    AppendDegreeUnit(out);
    out.AppendChar(' ');
    if (!(compact && m == 0 && s == 0)) {
        AppendTwoDigits(out, m);
        AppendItem(out, kAngleUnitsID, 31);
        out.AppendChar(' ');
    }
    if (!(compact && s == 0)) {
        AppendTwoDigits(out, s);
        AppendItem(out, kAngleUnitsID, 34);
    }
}

void FormatDegreesDecimalMinutes(double angle, LString& out, bool trim, int16_t maxDecimals) {
    // Whole degrees and minutes of the magnitude, the sign in front: an angle just below a
    // whole degree then never shows negative minutes.
    const double g = angle * kDegreesPerRadian;
    const double magnitude = std::fabs(g);
    int64_t degrees = TruncateToInt32(magnitude);
    double minutes = (magnitude - degrees) * 60.0;
    CarryRoundedMinutes(degrees, minutes, trim, maxDecimals);
    out.AssignRaw(nullptr, 0);
    // At three decimals -0.000005° is 0.0003 minute, written 0.000, and gets no sign; -0.00005° is
    // 0.003 minute and keeps its minus.
    if (g < 0.0 && !WrittenAsZero(degrees, minutes, trim, maxDecimals)) out.AppendChar('-');
    AppendWhole(out, degrees);
    AppendDegreeUnit(out);
    out.AppendChar(' ');
    AppendMinutes(out, minutes, trim, maxDecimals, 31);
}

// The hemisphere item stands for the sign, with 0 on the positive, eastern side. Nothing wraps, so
// the angle should lie within half a turn either way.
void FormatLongitude(double angle, LString& out, bool trim, int16_t maxDecimals) {
    FormatDegreesDecimalMinutes(std::fabs(angle), out, trim, maxDecimals);
    AppendItem(out, kAngleUnitsID, angle >= 0.0 ? 17 : 18);
}

void FormatLatitude(double angle, LString& out, bool trim, int16_t maxDecimals) {
    FormatDegreesDecimalMinutes(std::fabs(angle), out, trim, maxDecimals);
    AppendItem(out, kAngleUnitsID, angle >= 0.0 ? 16 : 15);
}

// The flag means compact in format 1 and trim in format 2; decimal hours ignore it.
void FormatAngleForStyle(double angle, LString& out, bool flag) {
    switch (ApplicationSettings().GetRightAscensionFormat()) {
        case 1: FormatHMS(angle, out, flag); break;
        case 2: FormatHoursDecimalMinutes(angle, out, flag); break;
        case 3: FormatTurnDecimalHours(angle, out); break;
        default: break;
    }
}

void FormatDeclinationForStyle(double angle, LString& out, bool flag) {
    switch (ApplicationSettings().GetDeclinationFormat()) {
        case 1: FormatSignedDMS(angle, out, flag); break;
        case 2: FormatDegreesDecimalMinutes(angle, out, flag, 3); break;
        case 3: FormatDecimalDegrees(angle, out, 4); break;
        default: break;
    }
}

// Precision matters for decimal degrees only; format 2 is held to three decimals of a minute.
void FormatAngleStyled(double angle, LString& out, bool flag, int16_t precision) {
    switch (ApplicationSettings().GetAltitudeFormat()) {
        case 1: FormatSignedDMS(angle, out, flag); break;
        case 2: FormatDegreesDecimalMinutes(angle, out, flag, 3); break;
        case 3: FormatDecimalDegrees(angle, out, precision); break;
        default: break;
    }
}

void FormatAngleBySwitch(double angle, LString& out, bool flag) {
    switch (ApplicationSettings().GetAzimuthFormat()) {
        case 1: FormatHMS(angle, out, flag); break;
        case 2: FormatHoursDecimalMinutes(angle, out, flag); break;
        case 3: FormatTurnDecimalHours(angle, out); break;
        case 5: FormatTurnDecimalMinutes(angle, out, flag, false); break;
        case 6: FormatTurnDecimalDegrees(angle, out, 4); break;
        // TurnHalf needs the normalized angle: -10° becomes 350° and then 170°.
        case 8: FormatTurnDecimalMinutes(TurnHalf(NormalizeAngle2Pi(angle)), out, flag, false); break;
        case 9: FormatTurnDecimalDegrees(TurnHalf(NormalizeAngle2Pi(angle)), out, 4); break;
        default: break;   // 4 and 7 are separators in the popup
    }
}

void FormatCoordinateByKind(int16_t kind, double value, LString& out, bool flag) {
    switch (kind) {
        case 0: out.AssignRaw(nullptr, 0); break;
        case 1: FormatAngleForStyle(value, out, flag); break;
        case 2: FormatDeclinationForStyle(value, out, flag); break;
        case 3: FormatAngleStyled(value, out, flag, 4); break;
        case 4: FormatAngleBySwitch(value, out, flag); break;
        default:
            // Kind 5 takes item 21 and kind 14 item 30; a kind outside 0 to 14 leaves out
            // unchanged, while kind 0 empties it.
            if (kind >= 5 && kind <= 14) out.AssignResource(kGuideTextsListID, int16_t(kind + 16));
            break;
    }
}

void FormatAngleLargestUnit(double angle, LString& out, bool symbols) {
    int32_t d = 0, m = 0, s = 0;
    SplitDegrees(angle, d, m, s);
    int64_t n = s;
    int unit = 2;   // 0 degrees, 1 arcminutes, 2 arcseconds
    // The largest part that is not zero is written and the rest dropped, so 2° 59' reads 2
    // degrees. A split of all zeros is given in degrees, not arcseconds.
    if (std::llabs(d) >= 1 || (d == 0 && m == 0 && s == 0)) {
        n = d;
        unit = 0;
    } else if (std::llabs(m) >= 1) {
        n = m;
        unit = 1;
    }
    out.AssignRaw(nullptr, 0);
    AppendWhole(out, n);
    if (symbols) {
        if (unit == 0)
            AppendDegreeUnit(out);
        else
            AppendItem(out, kAngleUnitsID, unit == 1 ? 31 : 34);
    } else {
        // Three plurals start at item 35 and three singulars at 38: 5 arcminutes take item 36, 1
        // or -1 arcminute item 39.
        AppendItem(out, kAngleUnitsID, int16_t((std::llabs(n) == 1 ? 38 : 35) + unit));
    }
}

int16_t DecimalsForSignificantDigits(double value, int16_t significantDigits) {
    const int32_t n = significantDigits;
    // Zero has no magnitude to go by and is treated like a value from 1 to 10: 3 digits give 0.00.
    if (value == 0.0) return int16_t(n > 0 ? n - 1 : n);
    const double a = std::fabs(value);
    // Starts from the count for 0.1 to 1 and adjusts by size: with 3 digits, 45.67 gets 1 decimal,
    // 0.05 gets 4 and 360 gets 0. Below 0.01 no further decimals are added.
    int32_t decimals = n;
    if (a < 0.1) ++decimals;
    if (a < 0.01) ++decimals;
    if (a >= 1.0) --decimals;
    if (a >= 10.0) --decimals;
    if (a >= 100.0) --decimals;
    return int16_t(decimals < 0 ? 0 : decimals > 32767 ? 32767 : decimals);
}

void FormatDegrees(double angle, LString& out, int16_t significantDigits, bool symbols) {
    if (std::fabs(angle) < 1e-8) angle = 0.0;
    int32_t d = 0, m = 0, s = 0;
    SplitDegrees(angle, d, m, s);
    // The split only chooses the unit; the value is the whole angle in it, so nothing is cut off:
    // with 3 digits 1.5° reads 1.50 degrees and 0.5° reads 30.0 arcminutes. Zero stays in
    // arcseconds.
    double value = angle * kArcsecondsPerRadian;
    int unit = 2;
    if (std::llabs(d) >= 1) {
        value = angle * kDegreesPerRadian;
        unit = 0;
    } else if (std::llabs(m) >= 1) {
        value = angle * kArcminutesPerRadian;
        unit = 1;
    }
    out.AssignDouble(value, 'f', DecimalsForSignificantDigits(value, significantDigits));
    if (!symbols)
        AppendItem(out, kAngleUnitsID, int16_t(35 + unit));
    else if (unit == 0)
        AppendDegreeUnit(out);
    else
        AppendItem(out, kAngleUnitsID, unit == 1 ? 31 : 34);
}

void FormatTurnDegrees(double angle, LString& out, int16_t significantDigits, bool symbols) {
    // Near the full turn the text has the decimals of 360, so those decide the wrap: with 3 digits
    // that is none, and 359.7° becomes 0.
    const int16_t decimalsAtTurn = DecimalsForSignificantDigits(360.0, significantDigits);
    const double wrapped = WrapTurnForText(angle, 360.0, decimalsAtTurn);
    // The limit matches the one in FormatDegrees, which would write anything smaller as 0
    // arcseconds.
    if (wrapped >= 1e-8) {
        FormatDegrees(wrapped, out, significantDigits, symbols);
        return;
    }
    // North, or what rounds to the turn: in degrees as the turn's neighbours read, not 0".
    out.AssignDouble(0.0, 'f', decimalsAtTurn);
    if (symbols) AppendDegreeUnit(out);
    else AppendItem(out, kAngleUnitsID, 35);
}

void DescribeDirection(double angle, LString& out, bool longNames) {
    const double degrees = NormalizeAngle2Pi(angle) * kDegreesPerRadian;
    // Sectors of 45° are centred on their directions, hence the half sector added: 100° gives
    // 122.5 / 45, sector 2 and item 3; 350° gives sector 8.
    int32_t sector = TruncateToInt32((degrees + 22.5) / 45.0);
    if (sector < 0 || sector >= 8) sector = 0;   // 8 is north again; a non-finite angle too
    out.AssignResource(longNames ? kCompassNamesID : kCompassShortNamesID, int16_t(sector + 1));
}

void FormatFractionOfLightSpeed(double auPerHour, LString& out, int16_t precision) {
    out.AssignResource(kGeneralTextsListID, 24);
    const uint8_t at = out.FindBytes("@1", 2, 1);
    // A text without the placeholder stays as it came from the list.
    if (at == 0) return;
    LStr255 number;
    number.AssignDouble(auPerHour / kAUPerHourOfLight, 'f', precision);
    out.ReplaceRange(at, 2, number.TextPtr(), number.Length());
}
