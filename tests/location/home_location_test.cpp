// The home location, the default place from the system's zone, the program's clock in
// universal time, and local dates at zones east and west up to a whole day.
#include "location/home_location.h"

#include <gtest/gtest.h>
#include <string>

#include "foundation/time/local_clock.h"
#include "foundation/time/location_time.h"
#include "foundation/values/value_list.h"
#include "location/planet_location.h"
#include "tests/foundation/time/fake_situation.h"

namespace {

int gUniversalReads = 0;

// 2024-03-01 10:00:00 UT; the local clock is deliberately an hour off and must not be used.
void FixedUniversal(SystemTimeRecord& out) {
    ++gUniversalReads;
    out = SystemTimeRecord{2024, 3, 5, 1, 10, 0, 0, 0};
}
void WrongLocal(SystemTimeRecord& out) { out = SystemTimeRecord{2024, 3, 5, 1, 11, 0, 0, 0}; }

SystemZone SummerUtcPlusOne() { return SystemZone{-60, true}; }

class HomeLocationTest : public ::testing::Test {
protected:
    void SetUp() override {
        ForgetHomeLocation();
        SetSystemZoneSource(&SummerUtcPlusOne);
        SetUniversalClockSource(&FixedUniversal);
        SetLocalClockSource(&WrongLocal);
        ForgetClockJulianDay();
        gUniversalReads = 0;
    }
    void TearDown() override {
        ForgetHomeLocation();
        SetSystemZoneSource(nullptr);
        SetUniversalClockSource(nullptr);
        SetLocalClockSource(nullptr);
        ForgetClockJulianDay();
    }
};

TEST_F(HomeLocationTest, DefaultPlaceTakesTheSystemZone) {
    auto place = CreateDefaultPlanetLocation();
    EXPECT_TRUE(place->IsOnEarth());
    EXPECT_EQ(place->GetTimeZoneOffset(), 3600);
    EXPECT_TRUE(place->IsDaylightSaving());
    EXPECT_EQ(place->GetLongitude(), 0.0);
    EXPECT_EQ(place->GetRange(), 3.0);
    // Without a home yet, a copy of the home is the default place.
    EXPECT_EQ(CopyHomeLocation()->GetTimeZoneOffset(), 3600);
}

TEST_F(HomeLocationTest, TheClockIsUniversalTimeWhateverTheHomeZone) {
    auto home = CreateDefaultPlanetLocation();
    home->SetTimeZoneOffset(-5 * 3600);
    ASSERT_TRUE(SetHomeLocation(*home));
    EXPECT_EQ(GetClockJulianDay(), CalendarToJulianDay(2024, 3, 1, 10, 0, 0));
    // A second reading inside 100 s is carried on the stopwatch.
    EXPECT_NEAR(GetClockJulianDay(), CalendarToJulianDay(2024, 3, 1, 10, 0, 0), 1.0 / 86400.0);
    EXPECT_EQ(gUniversalReads, 1);
}

TEST_F(HomeLocationTest, HomeIsACopyOfASurfaceLocationOnly) {
    TLocation plain;
    EXPECT_FALSE(SetHomeLocation(plain));
    EXPECT_EQ(GetHomeLocation(), nullptr);
    EXPECT_FALSE(IsHomeChanged());
    TPlanetLocation place(4);
    place.SetLatitude(0.7, false);
    place.SetDaylightSaving(true);
    ASSERT_TRUE(SetHomeLocation(place));
    EXPECT_TRUE(IsHomeChanged());
    place.SetLatitude(0.1, false);   // the home is a copy
    EXPECT_EQ(GetHomeLocation()->GetLatitude(), 0.7);
    EXPECT_EQ(CopyHomeLocation()->GetLatitude(), 0.7);
    // New Earth places take the home's daylight saving; other bodies do not.
    EXPECT_TRUE(TPlanetLocation(4).IsDaylightSaving());
    EXPECT_FALSE(TPlanetLocation(10).IsDaylightSaving());
}

TEST_F(HomeLocationTest, LocalDatesAtZonesEastAndWest) {
    const struct {
        int32_t seconds;
        bool daylight;
        int16_t day, hour;
    } cases[] = {{0, false, 1, 10}, {9 * 3600, true, 1, 20}, {-11 * 3600, false, 29, 23},
                 {86400, false, 2, 10}, {-86400, false, 29, 10}};
    for (const auto& c : cases) {
        clock_test::FakeSituation<TPlanetLocation> situation;
        situation.clock.SetJulianDay(CalendarToJulianDay(2024, 3, 1, 10, 0, 0), false);
        situation.location.SetTimeZoneOffset(c.seconds);
        situation.location.SetDaylightSaving(c.daylight);
        DateTimeRecord date;
        situation.location.GetLocalDate(date);
        EXPECT_EQ(date.day, c.day) << c.seconds;
        EXPECT_EQ(date.hour, c.hour) << c.seconds;
        // Setting the same local date back leaves universal time where it was (to the second).
        situation.location.SetLocalDate(date, false);
        EXPECT_NEAR(situation.clock.GetJulianDay(), CalendarToJulianDay(2024, 3, 1, 10, 0, 0), 1.0 / 86400.0) << c.seconds;
    }
}

TEST_F(HomeLocationTest, PreferencesKeepTheHomeSetDuringTheRun) {
    TValueList preferences(nullptr);
    LoadHomeLocation(preferences);   // nothing stored: the system default
    ASSERT_NE(GetHomeLocation(), nullptr);
    EXPECT_FALSE(WasHomeLocationStored());   // the first start then asks for one
    EXPECT_EQ(GetHomeLocation()->GetTimeZoneOffset(), 3600);
    SaveHomeLocation(preferences);   // not set in this run: nothing written
    EXPECT_EQ(preferences.CountPairs(), 0u);

    TPlanetLocation lima(4);
    lima.SetName(LStr255("Lima"));
    lima.SetLatitude(-0.2102, false);
    lima.SetLongitude(-1.3443, false, false);
    lima.SetTimeZoneOffset(-18000);
    lima.SetDaylightSaving(false);
    ASSERT_TRUE(SetHomeLocation(lima));
    SaveHomeLocation(preferences);
    EXPECT_GT(preferences.CountPairs(), 0u);

    // The next run reads it back, with the system's present daylight state.
    ForgetHomeLocation();
    LoadHomeLocation(preferences);
    const TPlanetLocation* home = GetHomeLocation();
    ASSERT_NE(home, nullptr);
    EXPECT_NEAR(home->GetLatitude(), -0.2102, 1e-12);
    EXPECT_NEAR(home->GetLongitude(), -1.3443, 1e-12);
    EXPECT_EQ(home->GetTimeZoneOffset(), -18000);
    EXPECT_TRUE(home->IsDaylightSaving());
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(home->GetName().TextPtr()), home->GetName().Length()), "Lima");
    EXPECT_FALSE(IsHomeChanged());
    EXPECT_TRUE(WasHomeLocationStored());
}

TEST_F(HomeLocationTest, AStoredHomeOffTheEarthIsDiscarded) {
    TPlanetLocation moon(5);
    moon.SetLatitude(0.4, false);
    TValueList preferences(nullptr);
    moon.WriteToValueList(preferences);
    LoadHomeLocation(preferences);
    ASSERT_NE(GetHomeLocation(), nullptr);
    EXPECT_TRUE(GetHomeLocation()->IsOnEarth());
    EXPECT_EQ(GetHomeLocation()->GetLatitude(), 0.0);
    EXPECT_FALSE(WasHomeLocationStored());
}

}  // namespace
