// Locations saved in every file version's stream form (each written form read back to its
// end), in value lists (the kind text and the fields), and made back from a class id.
#include "location/location_io.h"

#include <gtest/gtest.h>
#include <cmath>
#include <string>
#include <vector>

#include "foundation/io/memory_streams.h"
#include "foundation/time/clock_owner.h"
#include "foundation/values/refused_values.h"
#include "foundation/values/value_list.h"
#include "location/location_string_lists.h"
#include "location/location.h"
#include "location/planet_location.h"

namespace {

TPlanetLocation& Dress(TPlanetLocation& place) {
    place.SetName(LStr255("Quito"));
    place.SetLatitude(-0.003, false);
    place.SetLongitude(-1.37, false, false);
    place.SetTimeZoneOffset(-18000);
    place.SetRange(2850.0);
    return place;
}

TEST(LocationIo, EveryVersionReadsBackWhatItWrote) {
    TPlanetLocation place(4);
    Dress(place);
    for (int32_t version : {2, 3, 20, 21, 29, 30, 33}) {
        LHandleStream stream;
        place.WriteToStream(stream, version);
        const int32_t written = stream.Tell();
        stream.Seek(0, 1);
        const uint32_t classId = stream.ReadULong();
        EXPECT_EQ(classId, kPlanetLocationId) << version;
        const int32_t saved = GetDocumentFileVersion();
        SetDocumentFileVersion(version);
        auto back = CreateLocationFromStream(classId, stream);
        SetDocumentFileVersion(saved);
        EXPECT_EQ(stream.Tell(), written) << version;
        ASSERT_NE(back, nullptr);
        EXPECT_TRUE(back->IsSameAs(place)) << version;
        EXPECT_EQ(back->GetTimeZoneOffset(), -18000) << version;
    }
}

TEST(LocationIo, UnknownClassIdThrows) {
    LHandleStream stream;
    stream.WriteLong(0);
    stream.Seek(0, 1);
    EXPECT_ANY_THROW(CreateLocationFromStream('Nope', stream));
}

TEST(LocationIo, PlaceValueListRoundTripAndKind) {
    TPlanetLocation place(4);
    Dress(place);
    TValueList list(nullptr);
    place.WriteToValueList(list);
    TPlanetLocation back(4);
    EXPECT_TRUE(back.MatchesValueList(list));
    TLocation fixedPoint;
    EXPECT_FALSE(fixedPoint.MatchesValueList(list));   // a surface place's kind text
    back.ReadFromValueList(list);
    EXPECT_NEAR(back.GetLongitude(), -1.37, 1e-12);
    EXPECT_NEAR(back.GetLatitude(), -0.003, 1e-12);
    EXPECT_NEAR(back.GetRange(), 2850.0, 1e-6);
    EXPECT_EQ(back.GetTimeZoneOffset(), -18000);
    EXPECT_EQ(back.GetBodyCode(), 4);
}

// Summer time is set by hand per place: the document keeps the place's flag either way, in
// both of its forms, whatever the home's flag is.
TEST(LocationIo, ThePlacesSummerTimeReadsBackAsSet) {
    for (const bool summer : {true, false}) {
        TPlanetLocation sydney(4);
        sydney.SetLatitude(-0.5924, false);
        sydney.SetLongitude(2.6395, false, false);
        sydney.SetTimeZoneOffset(36000);
        sydney.SetDaylightSaving(summer);

        TValueList list(nullptr);
        sydney.WriteToValueList(list);
        TPlanetLocation fromList(4);
        fromList.SetDaylightSaving(!summer);
        fromList.ReadFromValueList(list);
        EXPECT_EQ(fromList.IsDaylightSaving(), summer);
        EXPECT_EQ(fromList.GetUTCOffsetDays() * 86400.0, summer ? 39600.0 : 36000.0);

        LHandleStream stream;
        sydney.WriteToStream(stream, 33);
        stream.Seek(0, 1);
        const uint32_t classId = stream.ReadULong();
        const int32_t saved = GetDocumentFileVersion();
        SetDocumentFileVersion(33);
        auto fromStream = CreateLocationFromStream(classId, stream);
        SetDocumentFileVersion(saved);
        ASSERT_NE(fromStream, nullptr);
        EXPECT_EQ(fromStream->IsDaylightSaving(), summer);
    }
}

TEST(LocationIo, CloneThroughTheBaseKeepsTheKind) {
    TPlanetLocation place(4);
    Dress(place);
    const TLocation& base = place;
    std::unique_ptr<TLocation> copy = base.Clone();
    ASSERT_NE(dynamic_cast<TPlanetLocation*>(copy.get()), nullptr);
    EXPECT_TRUE(copy->IsSameAs(place));
    EXPECT_NE(copy.get(), &place);
}

TEST(LocationIo, ThePlaceTellsTheFramesItsBodyAndHeight) {
    TPlanetLocation place(5);
    place.SetRange(120.0);
    const TObserverPlace& seen = place;
    EXPECT_EQ(seen.GetSurfaceBodyCode(), 5);
    EXPECT_EQ(seen.GetSurfaceElevation(), 120.0);
    TLocation fixedPoint;
    EXPECT_EQ(static_cast<const TObserverPlace&>(fixedPoint).GetSurfaceBodyCode(), TObserverPlace::kNoSurfaceBody);
}

// A document's place past its ranges, or with no number where one belongs, keeps what the
// place held for that value and names each refused key with its text once; the rest is read
// (latitude 123 and longitude -400 opened at 0,0 without a word).
TEST(LocationIo, AValueListPastItsRangesKeepsThePlaceAndNamesWhatWasRefused) {
    TPlanetLocation written(4);
    Dress(written);
    TValueList list(nullptr);
    written.WriteToValueList(list);
    list.SetString(kLocationKeysListID, 11, LStr255("123"), false);    // Latitude
    list.SetString(kLocationKeysListID, 12, LStr255("-400"), false);   // Longitude
    list.SetString(kLocationKeysListID, 10, LStr255("abc"), false);    // Elevation
    for (const bool gathering : {true, false}) {
        TPlanetLocation place(4);
        place.SetLatitude(0.5, false);
        place.SetLongitude(-0.25, false, false);
        place.SetRange(40.0);
        std::vector<std::string> refused;
        {
            StRefusedValues gather;
            if (!gathering) refused = gather.Take();   // taken before: nothing gathered after
            place.ReadFromValueList(list);
            if (gathering) refused = gather.Take();
        }
        EXPECT_DOUBLE_EQ(place.GetLatitude(), 0.5);
        EXPECT_DOUBLE_EQ(place.GetLongitude(), -0.25);
        EXPECT_DOUBLE_EQ(place.GetRange(), 40.0);
        EXPECT_EQ(place.GetTimeZoneOffset(), -18000) << "the rest is read";
        if (gathering) {
            EXPECT_EQ(refused, (std::vector<std::string>{"Elevation \"abc\"", "Latitude \"123\"", "Longitude \"-400\""}));
        }
    }
    // Outside a gathering the reading is the same and nothing is kept for a later one.
    TPlanetLocation alone(4);
    alone.ReadFromValueList(list);
    StRefusedValues later;
    EXPECT_TRUE(later.Take().empty());
}

}  // namespace
