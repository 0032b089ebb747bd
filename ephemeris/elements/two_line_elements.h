#pragma once
// The two-line element sets of Earth satellites (69 characters a line) as this program
// reads and writes them, their checksum, and the year-and-day epochs they carry.
#include <cstdint>
#include <string>
#include <string_view>

class TKeplerianElements;

constexpr int32_t kTwoLineLength = 69;
constexpr double kRevolutionsPerDayToRadiansPerCentury = 229493.3433447344;   // 2π × 36525
constexpr double kRateToRadiansPerCenturySquared = 8382244365.666424;         // 2π × 36525²
// The year-and-day numbers lie this long (64 s) before the element epoch.
constexpr double kYearDayEpochShift = 0.0007407407407407407;

// year × 1000 + day of year (from 1, with fraction) → Julian day of the element epoch.
// Year parts below 50 are 2000 + year, 50..99 are 1900 + year, larger ones full years.
double YearDayToEpoch(double yearDay);
// The inverse, always with the full four-digit year.
double EpochToYearDay(double julianDay);

// Digits count their value and '-' counts 1 over columns 1-68; the sum modulo 10.
int32_t TwoLineChecksum(std::string_view line);
// True when column 69 holds the checksum of the line.
bool TwoLineChecksumHolds(std::string_view line);

// Writes text right-aligned into columns first..last (from 1); a longer text keeps its
// leftmost characters.
void PutTwoLineField(std::string& line, int32_t first, int32_t last, std::string_view text);

// The values of a pair in the units of the text.
struct TTwoLineFields {
    int32_t catalogueNumber = 0;
    double epochJD = 0.0;
    double rate = 0.0;              // revolutions per day squared, never negative
    int32_t elementSetNumber = 0;
    double inclination = 0.0;       // degrees
    double node = 0.0;              // degrees
    double eccentricity = 0.0;
    double argumentOfPerigee = 0.0; // degrees
    double meanAnomaly = 0.0;       // degrees
    double meanMotion = 0.0;        // revolutions per day
    int32_t revolutionNumber = 0;
};

enum class TTwoLineResult {
    kRead,
    kWrongShape,    // a line not of 69 characters, or a line number that is not 1 or 2
    kNotANumber,    // a real field that holds no (finite) number
};
// Reads a pair; the fields are set only when the result is kRead.
TTwoLineResult ReadTwoLineFields(std::string_view line1, std::string_view line2, TTwoLineFields& fields);

// The two lines of a set at its epoch. False, with the reason in why, when the set cannot
// be written in the fixed columns (an orbit with e of 1 or more); the lines are then left.
bool ComposeTwoLines(const TKeplerianElements& elements, std::string& line1, std::string& line2, std::string* why);
