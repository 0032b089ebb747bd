#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "ephemeris/ephemeris_string_lists.h"
#include "foundation/io/memory_streams.h"
#include "foundation/time/clock_owner.h"
#include "foundation/values/value_list.h"
#include "location/stationary_location.h"
#include "scene/selection/spot_selection.h"
#include "scene/situation/situation.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

class SpotSelections : public testing::Test {
protected:
    void SetUp() override {
        mSavedVersion = GetDocumentFileVersion();
        SetDocumentFileVersion(33);
        TSpotSelection::Register();
    }
    void TearDown() override { SetDocumentFileVersion(mSavedVersion); }

    static std::unique_ptr<TSelection> ThroughStream(const TSelection& spot) {
        TFastHandleStream stream(64);
        spot.WriteToStream(stream);
        stream.Seek(0, kStreamFromStart);
        const uint32_t classId = stream.ReadULong();
        return CreateSelectionFromStream(classId, stream);
    }
    static TCartesian DirectionOf(const TSelection& spot) {
        TCartesian out;
        spot.GetDirection(nullptr, out, 0.0);
        return out;
    }

    int32_t mSavedVersion = 0;
};

TEST_F(SpotSelections, StreamRoundTrips) {
    const TCartesian direction(0.48, -0.6, 0.64);
    auto back = ThroughStream(TSpotSelection(direction));
    ASSERT_NE(back, nullptr);
    const TCartesian read = DirectionOf(*back);
    EXPECT_NEAR(read.x, 0.48, 1e-9);   // the packed form's resolution
    EXPECT_NEAR(read.y, -0.6, 1e-9);
    EXPECT_NEAR(read.z, 0.64, 1e-9);
    EXPECT_FALSE(back->IsSelectable());

    const TCartesian point(1.0e5, -3.25, 1.0 / 3.0);
    auto point3D = ThroughStream(TSpotSelection3D(point));
    ASSERT_NE(point3D, nullptr);
    EXPECT_TRUE(point3D->IsSameObject(TSpotSelection3D(point)));   // exactly
}

TEST_F(SpotSelections, ValueListRoundTrips) {
    TValueList list(nullptr);
    const TCartesian direction(0.1234567890123456, 0.7, -0.3);
    TSpotSelection spot(direction);
    spot.WriteToValueList(list, 2);
    TSpotSelection3D point(TCartesian(12345.678901234567, -2.0, 0.5));
    point.WriteToValueList(list, 3);
    auto back = ReadRegisteredObjectFromValueList(list, 2);
    ASSERT_NE(back, nullptr);
    const TCartesian want = DirectionOf(spot);
    const TCartesian read = DirectionOf(*back);
    EXPECT_NEAR(read.x, want.x, std::abs(want.x) * 1e-14);
    EXPECT_NEAR(read.y, want.y, std::abs(want.y) * 1e-14);
    EXPECT_NEAR(read.z, want.z, std::abs(want.z) * 1e-14);
    auto back3D = ReadRegisteredObjectFromValueList(list, 3);
    ASSERT_NE(back3D, nullptr);
    TCartesian p;
    ASSERT_TRUE(back3D->GetPosition(p, nullptr));
    EXPECT_NEAR(p.x, 12345.678901234567, 12345.678901234567 * 1e-14);
}

// A direction from a document is made a unit vector; one that gives no direction reads as
// (0, 0, 1); a point that is not finite refuses the read.
TEST_F(SpotSelections, DirectionsFromADocumentAreMadeSound) {
    struct Case {
        const char* text;
        TCartesian direction;
    } cases[] = {
        {"3.0, 0.0, 4.0", {0.6, 0.0, 0.8}},
        {"0.0, 0.0, 0.0", {0.0, 0.0, 1.0}},
        {"nan, 1.0, 0.0", {0.0, 0.0, 1.0}},
        {"0.6, nan, 0.8", {0.0, 0.0, 1.0}},   // a NaN after the largest component too
        {"3.0, 4.0, nan", {0.0, 0.0, 1.0}},
        {"inf, 1.0, 0.0", {0.0, 0.0, 1.0}},
        {"1e300, 1e300, 0", {std::sqrt(0.5), std::sqrt(0.5), 0.0}},
    };
    for (const Case& c : cases) {
        TValueList list(nullptr);
        TSpotSelection(TCartesian(1.0, 0.0, 0.0)).WriteToValueList(list, 1);
        LStr255 key;
        MakeSelectionValueKey(kBodySwitchKeysListID, 30, key, 1);
        LStr255 text;
        text.AssignRaw(c.text, std::strlen(c.text));
        list.SetString(key, text, false);
        auto back = ReadRegisteredObjectFromValueList(list, 1);
        ASSERT_NE(back, nullptr) << c.text;
        const TCartesian read = DirectionOf(*back);
        EXPECT_NEAR(read.x, c.direction.x, 1e-12) << c.text;
        EXPECT_NEAR(read.y, c.direction.y, 1e-12) << c.text;
        EXPECT_NEAR(read.z, c.direction.z, 1e-12) << c.text;
        EXPECT_NE(back->GetLookupKey(nullptr), 0xFFFFFFFFu);
    }
    // The same texts for a point: a non-finite one is refused.
    for (const char* text : {"nan, 1.0, 0.0", "inf, 0, 0"}) {
        TValueList list(nullptr);
        TSpotSelection3D(TCartesian(1.0, 0.0, 0.0)).WriteToValueList(list, 1);
        LStr255 key;
        MakeSelectionValueKey(kBodySwitchKeysListID, 30, key, 1);
        LStr255 value;
        value.AssignRaw(text, std::strlen(text));
        list.SetString(key, value, false);
        EXPECT_EQ(ReadRegisteredObjectFromValueList(list, 1), nullptr) << text;
    }
    TFastHandleStream stream(64);
    TSpotSelection3D(TCartesian(kNaN, 0.0, 0.0)).WriteToStream(stream);
    stream.Seek(4, kStreamFromStart);
    EXPECT_ANY_THROW(CreateSelectionFromStream(kSpotSelection3DClassId, stream));
}

TEST_F(SpotSelections, SamenessAndKeys) {
    const TCartesian v(0.6, 0.0, 0.8);
    TSpotSelection spot(v);
    TSpotSelection3D point(v);
    EXPECT_TRUE(spot.IsSameObject(TSpotSelection(v)));
    EXPECT_FALSE(spot.IsSameObject(point));
    EXPECT_FALSE(point.IsSameObject(spot));
    EXPECT_TRUE(point.IsSameObject(*point.Clone()));
    EXPECT_EQ(spot.GetLookupKey(nullptr), uint32_t(0x4CCC0000u));   // h = 0.6 x 32767, v = 0
    // Far points are clamped into the key's range rather than converted out of it.
    EXPECT_EQ(TSpotSelection3D(TCartesian(5.0e9, -kNaN, 1.0)).GetLookupKey(nullptr), 0x7FFF0000u);
}

TEST_F(SpotSelections, APointSeenFromTheObserver) {
    TSituation situation;
    auto place = std::make_unique<TStationaryLocation>();
    place->SetRadialDirection(TCartesian(1.0, 0.0, 0.0));
    place->SetRange(149597870660.0);
    TStationaryLocation* location = place.get();
    situation.SetLocation(std::move(place));
    TCartesian observer;
    location->GetPosition(4, observer);
    TSpotSelection3D here(observer);
    TCartesian direction;
    here.GetDirection(&situation, direction, 0.0);
    EXPECT_EQ(direction.z, 1.0);
    EXPECT_NEAR(here.GetDistanceFromObserver(&situation), 0.0, 1e-3);
    TCartesian beyond = observer;
    beyond.z += 2.0;
    TSpotSelection3D there(beyond);
    EXPECT_NEAR(there.GetDistanceFromObserver(&situation), 2.0 * 149597870660.0, 1.0);
    there.GetDirection(&situation, direction, 0.0);
    EXPECT_NEAR(direction.z, 1.0, 1e-12);
}

}  // namespace
