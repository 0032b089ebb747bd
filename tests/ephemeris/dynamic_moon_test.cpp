// The Moon in the pipeline: the worked position of 1992 April 12 as right ascension and
// declination of the date, the accuracy it reports, its term books, and its phase.
#include "ephemeris/dynamic/dynamic_moon.h"
#include "ephemeris/theories/moon_theory.h"
#include "foundation/time/localizer.h"
#include "tests/ephemeris/dynamic_sun_system.h"
#include <gtest/gtest.h>
#include <cmath>
#include <string>

namespace {

using theory_test::kDegree;
using theory_test::SunSystem;

// Each call builds a fresh record with code 5 under parent 4, because sky.Add takes ownership of
// the record it is given.
theory_test::SeriesRecord MoonRecord() {
    TStaticChaprontPlanet prototype;
    prototype.SetCodes(5, 4);
    return theory_test::MakeSeriesRecord(6, prototype, {});
}

TEST(DynamicMoon, WorkedPositionAsRightAscensionAndDeclination) {
    SunSystem sky;
    // A bare record is enough for the parent here: the checks read only the Moon's position
    // relative to it, never the parent's own place.
    std::unique_ptr<TStaticPlanet> earthRecord = std::make_unique<TStaticPlanet>(4, 1);
    TDynamicPlanet* earth = sky.Add(sky.root, std::move(earthRecord));
    auto* moon = dynamic_cast<TDynamicChaprontPlanet*>(sky.Add(earth, MoonRecord()));
    ASSERT_NE(moon, nullptr);
    // The clock is set first because sky.T() is read from it on the next line.
    sky.SetDynamicalTime(2448724.5);
    moon->UpdatePosition(0.0, sky.T());
    // Meeus 47.a: α = 134.688470°, δ = 13.768368° (nutation in, no aberration), Δ 368409.7 km.
    TSpherical s;
    s.SetFromCartesian(moon->relativePosition);
    EXPECT_NEAR(s.longitude / kDegree, 134.688470, 2.0 / 3600.0);
    EXPECT_NEAR(s.latitude / kDegree, 13.768368, 2.0 / 3600.0);
    EXPECT_NEAR(s.radius / moon_theory::kKilometresToAU, 368409.7, 1.0);
    // 4.848e-06 radian is one arcsecond, so this is 0.01 arcsecond, reported although the request
    // was 0.
    EXPECT_EQ(moon->achievedAccuracy, 4.84813681109536e-08);
}

TEST(DynamicMoon, AnyRequestEndsAtOneHundredthOfAnArcsecond) {
    SunSystem sky;
    auto* moon = dynamic_cast<TDynamicChaprontPlanet*>(sky.Add(sky.root, MoonRecord()));
    // From a very loose 0.1 radian (about 5.7 degrees) through 600 arcseconds to 0, the reported
    // accuracy must not follow the request.
    for (double a : {0.1, 600 * 4.84813681109536e-06, 0.0}) {
        moon->UpdatePosition(a, 0.2);
        EXPECT_EQ(moon->achievedAccuracy, 4.84813681109536e-08) << a;
    }
}

TEST(DynamicMoon, TermBooksFollowTheLevels) {
    SunSystem sky;
    auto* moon = dynamic_cast<TDynamicChaprontPlanet*>(sky.Add(sky.root, MoonRecord()));
    const auto& counts = dynamic_cast<TStaticTabularPlanet*>(moon->GetStaticBody())->mLevelCounts;
    struct Case {
        double arcseconds;
        int level;
        double achieved;
    };
    // The level taken is the first whose accuracy is no worse than the request. 300 passes over
    // 600 and stops at 250 (level 1); 60 stops at 50 (level 2); 49 is finer than 50, so it needs
    // the full sum at level 3.
    const Case cases[] = {{3600, 0, 600}, {600, 0, 600}, {300, 1, 250}, {60, 2, 50}, {49, 3, 0}, {0, 3, 0}};
    for (const Case& c : cases) {
        moon->ChooseTermCounts(c.arcseconds * 4.84813681109536e-06);
        EXPECT_EQ(moon->chosenCount, counts[size_t(c.level)]) << c.arcseconds;
        EXPECT_EQ(moon->achievedAccuracy, c.achieved * 4.84813681109536e-06) << c.arcseconds;
        EXPECT_EQ(moon->requestedAccuracy, c.arcseconds * 4.84813681109536e-06) << c.arcseconds;
    }
    // Clearing resets what has been summed. Marking then takes over the count chosen by the last
    // case, 0 arcseconds, hence counts[3].
    moon->ClearTermCounts();
    EXPECT_EQ(moon->summedCount, 0);
    moon->MarkTermsSummed();
    EXPECT_EQ(moon->summedCount, counts[3]);
}

TEST(DynamicMoon, PhaseIsZeroBeforeTheLocalizerIsLinked) {
    SunSystem sky;
    TStaticChaprontPlanet record;
    record.SetCodes(5, 4);
    // Built directly instead of through sky.Add, so nothing has linked a localizer; both phase
    // getters must cope with the null pointer.
    TDynamicChaprontPlanet moon(&record, 5, 4, &sky.situation);
    EXPECT_EQ(moon.localizer, nullptr);
    EXPECT_EQ(moon.GetPhaseAngle(), 0.0);
    EXPECT_EQ(moon.GetAgeDays(), 0.0);
}

TEST(DynamicMoon, NewMoonOf1977February18) {
    // The phase depends on where the Sun stands as seen from the Earth, so without the Earth's
    // series the numbers below would mean nothing.
    ASSERT_TRUE(theory_test::SeriesOf(4).loaded);
    SunSystem sky;
    TDynamicPlanet* earth = sky.Add(sky.root, theory_test::MakeVsop87Record(4));
    auto* moon = dynamic_cast<TDynamicChaprontPlanet*>(sky.Add(earth, MoonRecord()));
    sky.SetDynamicalTime(2443192.65118);   // Meeus 49.a
    double phase = moon->GetPhaseAngle();
    // An angle just short of a full turn is also a new moon: 6.282 becomes about -0.001, which the
    // check around zero accepts.
    if (phase > theory_test::kPi) phase -= 2 * theory_test::kPi;
    EXPECT_NEAR(phase, 0.0, 0.002);   // the Sun's light time and the series' truncation
    LStr255 name;
    moon->GetPhaseName(false, name);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(name.TextPtr()), name.Length()), "New Moon");
    moon->GetPhaseName(true, name);
    const std::string withAge(reinterpret_cast<const char*>(name.TextPtr()), name.Length());
    // Only the start and the end of the text are checked, so the number of days between them stays
    // free.
    EXPECT_EQ(withAge.rfind("New Moon, ", 0), 0u) << withAge;
    EXPECT_TRUE(withAge.ends_with(" days old")) << withAge;
    // A week later: near first quarter.
    sky.SetDynamicalTime(2443192.65118 + 29.530588853 / 4);
    // The clock has moved, but positions are kept per change count; without a new count the old
    // ones would be served again.
    sky.situation.IncrementChangeCount();
    // The wide margins allow for the true Moon running ahead of or behind its mean motion: 0.15
    // radian is about 0.7 day of the lunation.
    EXPECT_NEAR(moon->GetPhaseAngle(), theory_test::kPi / 2, 0.15);
    EXPECT_NEAR(moon->GetAgeDays(), 29.530588853 / 4, 0.8);
}

}  // namespace
