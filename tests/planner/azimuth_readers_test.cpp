// Every reader that writes or shows an object's azimuth gives the one the sky shows, counted
// from north through east: one object east of the meridian at Greenwich, one instant, its
// azimuth worked out by hand from the sidereal time.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/geometry/angle_functions.h"
#include "foundation/time/clock_owner.h"
#include "tests/planner/graph_test_support.h"

using namespace graph_test;

namespace {

constexpr double kInstant = 2460482.0;   // 2024-06-19 12:00 UT
constexpr double kDeclination = 20.0;    // degrees, J2000
constexpr double kHourAngle = -45.0;     // three hours before it crosses the meridian

class TReaderView : public TClockScene {
public:
    explicit TReaderView(TSituation& situation) : mSituation(situation) {}
    TClockOwner* GetClockOwner() override { return &mSituation; }
    bool IsFullRedrawPending() const override { return false; }

private:
    TSituation& mSituation;
};

double Radians(double degrees) { return degrees * kAnglePi / 180.0; }
double Degrees(double radians) { return radians * 180.0 / kAnglePi; }

// Mean sidereal time at Greenwich (IAU 1982), degrees.
double Sidereal(double julianDay) {
    const double days = julianDay - 2451545.0, centuries = days / 36525.0;
    return std::fmod(280.46061837 + 360.98564736629 * days + 0.000387933 * centuries * centuries, 360.0);
}

// North through east, from the hour angle and declination at the latitude.
double HandAzimuth(double hourAngle, double declination, double latitude) {
    const double h = Radians(hourAngle), d = Radians(declination), f = Radians(latitude);
    double a = Degrees(std::atan2(-std::cos(d) * std::sin(h), std::sin(d) * std::cos(f) - std::cos(d) * std::cos(h) * std::sin(f)));
    return a < 0.0 ? a + 360.0 : a;
}

// Degrees, minutes and seconds as an angle text shows them.
double Sexagesimal(const std::string& text) {
    std::string digits = text;
    for (char& c : digits)
        if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.')) c = ' ';
    std::istringstream in(digits);
    double d = 0, m = 0, s = 0;
    in >> d >> m >> s;
    return d + m / 60.0 + s / 3600.0;
}

std::vector<std::string> Split(const std::string& line, char separator) {
    std::vector<std::string> parts;
    std::istringstream in(line);
    for (std::string part; std::getline(in, part, separator);) parts.push_back(part);
    return parts;
}

}  // namespace

TEST_F(GraphSky, EveryReaderGivesTheAzimuthTheSkyShows) {
    const double rightAscension = Sidereal(kInstant) - kHourAngle;
    const TPlainObject object(1, Radians(rightAscension), Radians(kDeclination));
    const double expected = HandAzimuth(kHourAngle, kDeclination, kGreenwichLatitude);
    ASSERT_GT(expected, 45.0);
    ASSERT_LT(expected, 135.0);   // in the east, far from where the two countings meet
    scene->GetTime()->SetJulianDay(kInstant, false);
    TReaderView view(*scene);

    struct Reader {
        const char* name;
        std::function<double()> azimuth;
    } readers[] = {
        {"graph export",
         [&] {
             engine().RemoveAllSelections();   // the Sun and the Moon come first otherwise
             engine().AddSelection(object);
             const std::vector<std::string> lines = Split(engine().MakeExportText(kInstant, kGraphAltitude), '\n');
             EXPECT_EQ(lines.size(), 102u);
             const std::vector<std::string> fields = Split(lines.at(51), '\t');   // the line at the instant
             EXPECT_NEAR(std::stod(fields.at(0)), kInstant, 1e-6);
             return std::stod(fields.at(11));   // the object's azimuth
         }},
        {"information row",
         [&] {
             LStr255 text;
             object.FormatInfoField(kInfoAzimuth, &view, text);
             return Sexagesimal(std::string(reinterpret_cast<const char*>(text.TextPtr()), text.Length()));
         }},
    };
    // The place of date differs from the J2000 one by the precession since, about a third of a degree.
    for (const Reader& reader : readers) EXPECT_NEAR(reader.azimuth(), expected, 0.6) << reader.name;
}
