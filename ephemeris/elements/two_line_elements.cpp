#include "ephemeris/elements/two_line_elements.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "ephemeris/elements/keplerian_elements.h"
#include "foundation/time/calendar.h"

namespace {

constexpr double kRadiansToDegrees = 57.29577951308232;

// Columns first..last (from 1) of a line at least last characters long, as a C string.
std::string Field(std::string_view line, int32_t first, int32_t last) {
    return std::string(line.substr(size_t(first - 1), size_t(last - first + 1)));
}

double RealField(std::string_view line, int32_t first, int32_t last) {
    const std::string text = Field(line, first, last);
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    return end == text.c_str() ? std::numeric_limits<double>::quiet_NaN() : value;
}

int32_t IntegerField(std::string_view line, int32_t first, int32_t last) {
    const std::string text = Field(line, first, last);
    return int32_t(std::strtol(text.c_str(), nullptr, 10));   // no number: 0
}

double JulianDayOfNewYear(int32_t year) {
    DateTimeRecord date;
    date.year = year;
    date.month = 1;
    date.day = 1;
    return DateToJulianDay(date);
}

std::string Fixed15(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.15f", value);
    return text;
}

// Blanks in front, so that the integer part takes the places the standard layout gives it
// and the decimal point stands in its column.
std::string Padded(std::string text, size_t integerPlaces) {
    const size_t point = text.find('.');
    if (point != std::string::npos && point < integerPlaces) text.insert(0, integerPlaces - point, ' ');
    return text;
}

// The value in a field of width characters, to as many decimals as the field holds, rounded:
// a number read and written again keeps its last digit, which cutting 15 decimals lost to
// the arithmetic in between (20.89808844 came back as 20.89808843).
std::string FieldFixed(double value, size_t integerPlaces, size_t width) {
    const std::string full = Padded(Fixed15(value), integerPlaces);
    const size_t point = full.find('.');
    if (point == std::string::npos || point + 1 >= width) return full.substr(0, width);
    for (int decimals = int(width - point - 1); decimals >= 0; --decimals) {
        char text[64];
        std::snprintf(text, sizeof text, "%.*f", decimals, value);
        std::string rounded = Padded(text, integerPlaces);
        if (rounded.size() <= width) return rounded;   // a carry may take a place more
    }
    return full.substr(0, width);
}

// The seven decimals of an eccentricity below 1, rounded, short of rounding up to 1.
std::string EccentricityDigits(double e) {
    const std::string rounded = FieldFixed(e, 1, 9);
    return rounded.compare(0, 2, "0.") == 0 ? rounded.substr(2) : std::string(7, '9');
}

std::string Integer(int32_t value) { return std::to_string(value); }

}  // namespace

double YearDayToEpoch(double yearDay) {
    // A field that read as no number, or a year beyond any date, is no epoch.
    if (!std::isfinite(yearDay) || std::fabs(yearDay) > 1e9) return std::numeric_limits<double>::quiet_NaN();
    int32_t year = int32_t(std::trunc(yearDay / 1000.0));
    const double day = yearDay - 1000.0 * year;
    if (year < 50)
        year += 2000;
    else if (year < 100)
        year += 1900;
    return JulianDayOfNewYear(year) + day - 1.0 + kYearDayEpochShift;
}

double EpochToYearDay(double julianDay) {
    const double shifted = julianDay - kYearDayEpochShift;
    DateTimeRecord date;
    JulianDayToDate(shifted, &date);
    return double(date.year) * 1000.0 + (shifted - JulianDayOfNewYear(date.year) + 1.0);
}

int32_t TwoLineChecksum(std::string_view line) {
    int32_t sum = 0;
    for (size_t k = 0; k < line.size() && k < 68; ++k) {
        const char c = line[k];
        if (c >= '0' && c <= '9') sum += c - '0';
        if (c == '-') sum += 1;
    }
    return sum % 10;
}

bool TwoLineChecksumHolds(std::string_view line) {
    return line.size() >= size_t(kTwoLineLength) && line[68] == char('0' + TwoLineChecksum(line));
}

void PutTwoLineField(std::string& line, int32_t first, int32_t last, std::string_view text) {
    const size_t width = size_t(last - first + 1);
    if (line.size() < size_t(last)) line.resize(size_t(last), ' ');
    if (text.size() > width) text = text.substr(0, width);
    line.replace(size_t(first - 1) + width - text.size(), text.size(), text);
}

TTwoLineResult ReadTwoLineFields(std::string_view line1, std::string_view line2, TTwoLineFields& fields) {
    if (line1.size() != size_t(kTwoLineLength) || line2.size() != size_t(kTwoLineLength) ||
        IntegerField(line1, 1, 1) != 1 || IntegerField(line2, 1, 1) != 2)
        return TTwoLineResult::kWrongShape;
    TTwoLineFields read;
    read.catalogueNumber = IntegerField(line1, 3, 7);
    read.epochJD = YearDayToEpoch(IntegerField(line1, 19, 20) * 1000.0 + RealField(line1, 21, 32));
    read.rate = IntegerField(line1, 63, 63) == 0 ? std::fabs(RealField(line1, 34, 43)) : 0.0;
    read.elementSetNumber = IntegerField(line1, 65, 68);
    read.inclination = RealField(line2, 9, 16);
    read.node = RealField(line2, 18, 25);
    read.eccentricity = RealField(line2, 27, 33) * 1e-7;
    read.argumentOfPerigee = RealField(line2, 35, 42);
    read.meanAnomaly = RealField(line2, 44, 51);
    read.meanMotion = RealField(line2, 53, 63);
    read.revolutionNumber = IntegerField(line2, 64, 68);
    for (double value : {read.epochJD, read.rate, read.inclination, read.node, read.eccentricity,
                         read.argumentOfPerigee, read.meanAnomaly, read.meanMotion})
        if (!std::isfinite(value)) return TTwoLineResult::kNotANumber;   // an infinite angle has no direction
    fields = read;
    return TTwoLineResult::kRead;
}

bool ComposeTwoLines(const TKeplerianElements& elements, std::string& line1, std::string& line2, std::string* why) {
    const double T = elements.GetEpoch();
    const std::string eccentricity = Fixed15(elements.GetEccentricityAt(T));
    // The column holds only the decimals of "0.": anything else would read back as another number.
    if (eccentricity.compare(0, 2, "0.") != 0) {
        if (why != nullptr) *why = "the eccentricity " + eccentricity + " is 1 or more and has no two-line form";
        return false;
    }
    std::string one = "1" + std::string(68, ' ');
    std::string two = "2" + std::string(68, ' ');
    const std::string catalogue = Integer(elements.GetCatalogueNumber());
    PutTwoLineField(one, 3, 7, catalogue);
    PutTwoLineField(one, 10, 17, "xxxxxxxx");
    const double yearDay = EpochToYearDay(elements.GetEpochJD());
    const double year = std::trunc(yearDay / 1000.0);
    const int32_t shortYear = int32_t(std::fmod(year, 100.0));
    PutTwoLineField(one, 19, 20, (shortYear < 10 ? " " : "") + Integer(shortYear));
    const double day = yearDay - 1000.0 * year;
    PutTwoLineField(one, 21, 32, FieldFixed(day, 3, 12));
    PutTwoLineField(one, 34, 43, FieldFixed(elements.GetMeanMotionRate() / kRateToRadiansPerCenturySquared, 0, 10));
    PutTwoLineField(one, 45, 52, "xxxxxxxx");
    PutTwoLineField(one, 54, 61, "xxxxxxxx");
    PutTwoLineField(one, 63, 63, "0");
    PutTwoLineField(one, 65, 68, Integer(elements.GetElementSetNumber()));
    one[68] = char('0' + TwoLineChecksum(one));

    PutTwoLineField(two, 3, 7, catalogue);
    // Angles as ###.#### and the mean motion as ##.######## (a decimal point in columns 12,
    // 21, 38, 47 and 55), as strict readers of the layout check.
    PutTwoLineField(two, 9, 16, FieldFixed(elements.GetInclinationAt(T) * kRadiansToDegrees, 3, 8));
    PutTwoLineField(two, 18, 25, FieldFixed(elements.GetNodeAt(T) * kRadiansToDegrees, 3, 8));
    const std::string digits = EccentricityDigits(elements.GetEccentricityAt(T));
    two.replace(26, digits.size(), digits);
    PutTwoLineField(two, 35, 42, FieldFixed(elements.GetArgumentOfPerihelionAt(T) * kRadiansToDegrees, 3, 8));
    PutTwoLineField(two, 44, 51, FieldFixed(elements.GetMeanAnomalyAt(T) * kRadiansToDegrees, 3, 8));
    PutTwoLineField(two, 53, 63, FieldFixed(elements.GetMeanMotionAt(T) / kRevolutionsPerDayToRadiansPerCentury, 2, 11));
    PutTwoLineField(two, 64, 68, Integer(elements.GetRevolutionNumber()));
    two[68] = char('0' + TwoLineChecksum(two));
    line1 = std::move(one);
    line2 = std::move(two);
    return true;
}

#include "ephemeris/elements/simple_single_stage_elements.h"

bool TSimpleSingleStageElements::SetFromTwoLines(std::string_view line1, std::string_view line2, double qMin,
                                                 double qMax, double mu) {
    TTwoLineFields f;
    if (ReadTwoLineFields(line1, line2, f) != TTwoLineResult::kRead) return false;
    // Each setter works on what the earlier ones left.
    SetCatalogueNumber(f.catalogueNumber);
    SetEpochJD(f.epochJD);
    SetMeanMotionRate(f.rate * kRateToRadiansPerCenturySquared);
    SetElementSetNumber(f.elementSetNumber);
    SetInclination(f.inclination * kDegreesToRadians);
    SetNode(f.node * kDegreesToRadians);
    SetEccentricityLimited(f.eccentricity, qMin);
    SetArgumentOfPerihelion(f.argumentOfPerigee * kDegreesToRadians);
    SetMeanAnomaly(f.meanAnomaly * kDegreesToRadians);
    SetMeanMotionLimited(f.meanMotion * kRevolutionsPerDayToRadiansPerCentury, mu, qMin, qMax);
    SetRevolutionNumber(f.revolutionNumber);
    return true;
}
