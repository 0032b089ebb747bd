#pragma once
// Angles (radians) as the texts the user reads and types: degrees, hours, minutes and
// seconds, hemisphere letters, compass names. Units and keywords come from the program's
// string lists; the style dispatchers follow the display-format preferences.
#include "foundation/core/lstring.h"
#include <cstdint>

constexpr int16_t kAngleUnitsID = 10083;
constexpr int16_t kCompassNamesID = 10128;
constexpr int16_t kCompassShortNamesID = 10129;

void FormatDecimalDegrees(double angle, LString& out, int16_t precision);
void FormatDecimalHours(double angle, LString& out);
void FormatHMS(double angle, LString& out, bool compact);
void FormatHoursDecimalMinutes(double angle, LString& out, bool trim);
void FormatSignedDMS(double angle, LString& out, bool compact);
void FormatDegreesDecimalMinutes(double angle, LString& out, bool trim, int16_t maxDecimals);
void FormatLongitude(double angle, LString& out, bool trim, int16_t maxDecimals);
void FormatLatitude(double angle, LString& out, bool trim, int16_t maxDecimals);
// The angle in [0, 2π), or 0 where its text in units of a turn (360 degrees, 24 hours) with
// the decimals would read as the full turn: for directions around the circle.
double WrapTurnForText(double angle, double unitsPerTurn, int16_t decimals);

// Right ascension, declination, altitude and azimuth in the user's chosen format; a
// format outside the popup's items leaves out unchanged.
void FormatAngleForStyle(double angle, LString& out, bool flag);
void FormatDeclinationForStyle(double angle, LString& out, bool flag);
void FormatAngleStyled(double angle, LString& out, bool flag, int16_t precision);
void FormatAngleBySwitch(double angle, LString& out, bool flag);
// Kinds 1-4: the four coordinates above; 5-14: fixed names of reference circles.
void FormatCoordinateByKind(int16_t kind, double value, LString& out, bool flag);

void FormatAngleLargestUnit(double angle, LString& out, bool symbols);
void FormatDegrees(double angle, LString& out, int16_t significantDigits, bool symbols);
// A direction around the circle (an azimuth, a longitude) as FormatDegrees writes it, in
// [0°, 360°): what would round up to 360°, and 0 itself, read 0 in degrees.
void FormatTurnDegrees(double angle, LString& out, int16_t significantDigits, bool symbols);
void DescribeDirection(double angle, LString& out, bool longNames);
void FormatFractionOfLightSpeed(double auPerHour, LString& out, int16_t precision);
int16_t CountDecimalsNeeded(double value);
int16_t DecimalsForSignificantDigits(double value, int16_t significantDigits);

// Parsers: never throw; ok is cleared only when no number at all is found (result 0).
double ParseAngleText(const LString& text, bool& ok);
// Whether the minutes and seconds of the angle the text reads as (by ParseAngleText) each lie
// from 0 to below 60: "45 75" is no angle a person means, though it sums to 46° 15'.
bool AngleTextMinutesInRange(const LString& text);
double ParseLatitudeText(const LString& text, bool& ok);
// A plain number without a hemisphere is a western (negative) longitude.
double ParseLongitudeText(const LString& text, bool& ok);
