// The place's rows of the information panel: which rows each kind adds, that they read the
// live place (in ecliptic coordinates, through its situation), and that a row of a place
// that has gone is empty.
#include <gtest/gtest.h>

#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "foundation/text/angle_text.h"
#include "foundation/text/number_text.h"
#include "foundation/time/calendar.h"
#include "foundation/time/localizer.h"
#include "foundation/values/info_atoms.h"
#include "location/location_atom.h"
#include "location/stationary_location.h"
#include "tests/location/bound_world.h"
#include "support/angle_units.h"

namespace {

using namespace location_test;

using caelix_test::kDegree;


using Rows = std::vector<std::unique_ptr<TInfoAtom>>;

const TInfoAtom* Row(const Rows& rows, int32_t id) {
    for (const auto& row : rows)
        if (row->GetId() == id) return row.get();
    return nullptr;
}

std::string Value(const Rows& rows, int32_t id) {
    const TInfoAtom* row = Row(rows, id);
    if (row == nullptr) return "<no row>";
    LStr255 text;
    row->GetValueText(text, nullptr);
    return ToStdString(text);
}

std::string Distance(double metres) {
    LStr255 text;
    FormatDistanceText(metres, 5, text, kDistanceAutomatic);
    return ToStdString(text);
}

std::string Degrees(double radians) {
    LStr255 text;
    FormatDegrees(radians, text, 5, true);
    return ToStdString(text);
}

TEST(LocationInfoRows, EachKindAddsItsRowsInOrderWithTheirGroupsAndLabels) {
    World world(kEarth);
    Rows rows;
    world.place->BuildInfoAtoms(&world.system.situation, rows);
    struct Expected {
        int32_t id;
        int32_t group;
        int16_t label;
    };
    const Expected expected[] = {{7000, 9, 1},  {7100, 9, 4}, {7110, 9, 5},  {7120, 9, 6},
                                 {7200, 9, 7},  {7210, 9, 8}, {7220, 9, 9},  {6705, 8, 2},
                                 {6765, 8, 3},  {7001, 9, 10}, {7002, 9, 11}};
    ASSERT_EQ(rows.size(), std::size(expected));
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(expected[i].id);
        EXPECT_EQ(rows[i]->GetId(), expected[i].id);
        EXPECT_EQ(rows[i]->GetGroup(), expected[i].group);
        EXPECT_TRUE(rows[i]->IsDynamic());
        LStr255 title;
        rows[i]->GetTitle(title);
        EXPECT_EQ(ToStdString(title), ToStdString(LStr255(10172, expected[i].label)));
        EXPECT_NE(title.Length(), 0);
    }

    // A place in space has the base rows only; an id of no row adds nothing.
    TStationaryLocation space;
    Rows spaceRows;
    space.BuildInfoAtoms(nullptr, spaceRows);
    EXPECT_EQ(spaceRows.size(), 7u);
    space.AddInfoAtom(7001, nullptr, spaceRows);
    space.AddInfoAtom(1234, nullptr, spaceRows);
    EXPECT_EQ(spaceRows.size(), 7u);
}

TEST(LocationInfoRows, PositionRowsAreEclipticThroughTheSituation) {
    World world(kEarth);
    auto owned = std::make_unique<TStationaryLocation>();
    TStationaryLocation* space = owned.get();
    world.system.situation.SetLocation(std::move(owned));
    // Two AU towards the ecliptic's north pole: in the frame of the equator that would be
    // about 66.6° of latitude, so a row read in the wrong frame shows.
    space->SetPositionFrom(nullptr, kFrameEclipticOfDate, TCartesian(0.0, 0.0, 2.0));
    Rows rows;
    space->BuildInfoAtoms(&world.system.situation, rows);
    EXPECT_EQ(Value(rows, 7210), Degrees(std::numbers::pi / 2.0));
    EXPECT_EQ(Value(rows, 7200), Distance(2.0 * kMetresPerAU));
    EXPECT_EQ(Value(rows, 7120), Distance(2.0 * kMetresPerAU));

    // Half an AU along the ecliptic at longitude 90°.
    space->SetPositionFrom(nullptr, kFrameEclipticOfDate, TCartesian(0.0, 0.5, 0.0));
    EXPECT_EQ(Value(rows, 7220), Degrees(std::numbers::pi / 2.0));
    EXPECT_EQ(Value(rows, 7110), Distance(0.5 * kMetresPerAU));
    space->SetPositionFrom(nullptr, kFrameEclipticOfDate, TCartesian(1.5, 0.0, 0.0));
    EXPECT_EQ(Value(rows, 7100), Distance(1.5 * kMetresPerAU));
    LStr255 description;
    space->GetDescription(description, true);
    EXPECT_EQ(Value(rows, 7000), ToStdString(description));
}

TEST(LocationInfoRows, SurfaceRowsFollowThePlaceAndEmptyWhenItGoes) {
    World world(kEarth);
    TPlanetLocation& place = *world.place;
    place.SetLatitude(48.85 * kDegree, true);
    place.SetLongitude(2.35 * kDegree, false, true);
    Rows rows;
    place.BuildInfoAtoms(&world.system.situation, rows);
    LStr255 latitude, longitude;
    FormatLatitude(48.85 * kDegree, latitude, true, 3);
    FormatLongitude(2.35 * kDegree, longitude, true, 3);
    EXPECT_EQ(Value(rows, 7001), ToStdString(latitude));
    EXPECT_EQ(Value(rows, 7002), ToStdString(longitude));

    // The rows read the place as it is now, not as it was when they were made.
    place.SetLatitude(-33.9 * kDegree, true);
    FormatLatitude(-33.9 * kDegree, latitude, true, 3);
    EXPECT_EQ(Value(rows, 7001), ToStdString(latitude));
    place.SetName(LStr255("Home"));
    EXPECT_EQ(Value(rows, 7000), "Home");

    // The body's turn at the place moves with the longitude: a quarter turn east is six
    // hours later.
    const std::string atStart = Value(rows, 6765);
    EXPECT_FALSE(atStart.empty());
    place.SetLongitude(92.35 * kDegree, false, true);
    EXPECT_NE(Value(rows, 6765), atStart);

    // The place is replaced and freed: its rows stay and show nothing.
    world.system.situation.SetLocation(std::make_unique<TPlanetLocation>(kEarth.code));
    for (const auto& row : rows) {
        LStr255 text("kept");
        row->GetValueText(text, nullptr);
        EXPECT_EQ(ToStdString(text), "kept") << row->GetId();
        EXPECT_EQ(static_cast<const TLocationAtom&>(*row).GetLocation(), nullptr);
    }
}

TEST(LocationInfoRows, LocalTimeIsCivilOnTheEarthOnly) {
    struct Case {
        Figure figure;
        int32_t zoneSeconds;
        const char* clock24;   // the time of day the row shows, on a 24-hour clock
        const char* clock12;   // and on a 12-hour one, as the locale may have it
    };
    const Case cases[] = {{kEarth, 2 * 3600, "14:00", " 2:00:00 PM"},
                          {kEarth, -5 * 3600, "07:00", " 7:00:00 AM"},
                          {kMars, 2 * 3600, "12:00", "12:00"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.figure.name) + " " + std::to_string(c.zoneSeconds));
        World world(c.figure);
        world.place->SetTimeZoneOffset(c.zoneSeconds);
        world.system.situation.GetTime()->SetJulianDay(2460000.0, false);   // 12:00 UT
        Rows rows;
        world.place->AddInfoAtom(6705, &world.system.situation, rows);
        ASSERT_EQ(rows.size(), 1u);
        const std::string shown = " " + Value(rows, 6705);
        EXPECT_TRUE(shown.find(c.clock24) != std::string::npos || shown.find(c.clock12) != std::string::npos)
            << shown;
    }
}

}  // namespace
