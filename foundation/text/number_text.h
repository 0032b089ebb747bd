#pragma once
// Numbers typed by the user and numbers shown to the user: a forgiving number reader,
// distances and masses with their units, decimals for significant digits, nice axis
// steps and the hexadecimal text of byte runs.
#include "foundation/core/lstring.h"
#include <cstdint>
#include <optional>

// Distance unit codes.
enum : uint8_t {
    kDistanceAutomatic = 1,
    kDistanceMetres = 2,
    kDistanceKilometres = 3,
    kDistanceFeet = 4,
    kDistanceMiles = 5,
    kDistanceParsecs = 6,
    kDistanceMegaparsecs = 7,
    kDistanceLightYears = 8,
    kDistanceMillionLightYears = 9,
    kDistanceAstronomicalUnits = 10,
};

// Mass unit codes.
enum : uint8_t {
    kMassAutomatic = 1,
    kMassMillionSolarMasses = 2,
    kMassSolarMasses = 3,
    kMassJupiterMasses = 4,
    kMassEarthMasses = 5,
    kMassMoonMasses = 6,
    kMassKilograms = 7,
};

constexpr int16_t kDistanceTemplatesID = 10156;
constexpr int16_t kMassTemplatesID = 10166;

// Keeps the digits, a leading minus and the first point, drops everything else. ok is
// cleared (and 0 returned) when no number is left.
double ParseLooseNumber(const LString& text, bool& ok);
// The digits alone as a whole number (saturating); no digits give 0.
int32_t ParseDigitsAsLong(const LString& text);
// A fixed-column field: count characters from start (1-based), blanks and trailing zero
// bytes removed. A non-empty field is also read into *value when one is given.
void ParseTrimmedNumber(LString& destination, const LString& source, uint8_t start, uint8_t count,
                        double* value = nullptr);
// Metres of a distance typed with a unit word; the default unit when none is typed.
double ParseDistanceText(const LString& text, bool& ok, uint8_t defaultUnit);
// A distance typed whole into a field, metres: one number (with a sign, a point and an
// exponent as "1e12" writes it) and at most a unit word after it. None for an empty text,
// a second number, a word that is no unit, or a value that is not finite.
std::optional<double> ReadDistanceField(const LString& text, uint8_t defaultUnit);

void FormatDistanceText(double metres, int32_t digits, LString& out, uint8_t unit);
void FormatMassText(double kilograms, int32_t digits, LString& out, uint8_t unit);
// Decimals that keep about digits significant digits of a value of that size.
int32_t DecimalsForMagnitude(double value, int32_t digits);
// 1, 2 or 5 times a power of ten: the largest not above |x| (floor variant) or the nearest.
double RoundToNiceNumber(double value, bool floorVariant);

void BytesToHex(const void* bytes, int32_t count, LString& out);
// Reads pairs of lower-case hex digits into at most count bytes; count becomes the number
// written.
void HexToBytes(const LString& text, void* destination, int32_t& count);
