// Catalogue rows turned into galaxy records: placing, magnitudes, sizes, spin axes, the
// filament and group codes, names and their display, byte order and the magnitude sort.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/io/memory_streams.h"
#include "foundation/values/value_list.h"
#include "layers/attributes/attribute_lists.h"
#include "layers/universe3d/object_record.h"
#include "tests/layers/universe3d/catalogue_rows.h"
#include "support/angle_units.h"

namespace {

using caelix_test::kDegree;
// Velocity over kH gives megaparsecs, and catalogue lengths are scaled by 100 / kH: a velocity of
// 7500 becomes 100, and a distance column of 30 becomes 40.
constexpr double kH = 75.0;

using universe_test::Row;
using universe_test::Text;

// The attribute lists are global and the pool belongs to the fixture: rows parsed within one test
// share ids and pool, and SetUp and TearDown empty the lists between tests.
class ObjectRecordTest : public ::testing::Test {
protected:
    void SetUp() override {
        ClearAttributeLists();
        PrepareAttributeLists();
    }
    void TearDown() override { ClearAttributeLists(); }

    bool Parse(const Row& r, T3dObject& o, const TValueList* names = nullptr, const TValueList* filaments = nullptr) {
        return o.ParseCatalogueRow(Text(r), kH, &pool, names, filaments);
    }
    T3dObjectInfo Info(const T3dObject& o) {
        T3dObjectInfo info;
        o.ReadInfo(pool, info);
        return info;
    }

    TFastHandleStream pool{10000};
};

TEST_F(ObjectRecordTest, ARowPlacesTheGalaxyByItsVelocityAndTakesItsColumns) {
    T3dObject o;
    Row r;
    r.sgl = "90";
    r.sgb = "30";
    ASSERT_TRUE(Parse(r, o));
    // The default distance column of 75 leads to the same 100 megaparsecs (75 * 100 / 75), so the
    // two columns of the row agree.
    const double distance = 7500.0 / kH * kLightYearsPerMegaparsec;
    EXPECT_NEAR(o.GetDistance() / distance, 1.0, 1e-6);
    // Longitude 90 and latitude 30 put the galaxy at 0, cos 30 and sin 30 = 0.5 of its distance
    // along x, y and z.
    EXPECT_NEAR(o.x, 0.0, distance * 1e-6);
    EXPECT_NEAR(o.y / distance, std::cos(30 * kDegree), 1e-6);
    EXPECT_NEAR(o.z / distance, 0.5, 1e-6);
    // The magnitude moves with the distance scale: 5 * log10(0.75) is -0.625, so -20 becomes
    // -20.625.
    EXPECT_NEAR(o.absoluteMagnitude, -20.0 + 5.0 * std::log10(0.75), 1e-5);
    // 30 kiloparsecs scale to 40, which is about 130,465 light years.
    EXPECT_NEAR(o.diameter, 30.0 * 100.0 / kH * 1000.0 * 3.261633, 1.0);
    EXPECT_EQ(o.type, 3);
    EXPECT_FLOAT_EQ(o.flattening, 0.12f);
    EXPECT_EQ(o.turn, 0.0f);
    EXPECT_EQ(o.filamentId, kNoAttributeId);
    EXPECT_EQ(o.groupId, kNoAttributeId);
    const T3dObjectInfo info = Info(o);
    EXPECT_EQ(info.catalogueNumber, 1234.0f);
    EXPECT_FLOAT_EQ(info.distance, 100.0f);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(info.name.TextPtr()), info.name.Length()), "NGC 1");
    EXPECT_EQ(info.commonName.Length(), 0);
}

// Which rows are taken and which are passed over.
TEST_F(ObjectRecordTest, RowsTooShortTheHeaderAndRowsWithoutAPlaceAreSkipped) {
    struct Case {
        const char* what;
        Row row;
        const char* extra;
        bool taken;
    };
    Row exact;
    exact.length = 130;
    Row shorter;
    shorter.length = 129;
    Row header;
    // The header is told by both words together: "Diam" alone, as in diamOnly, passes for a
    // galaxy's name and the row is taken.
    header.name = "Diam SGX";
    Row diamOnly;
    diamOnly.name = "Diam";
    Row noVelocity;
    noVelocity.velocity = "0";
    Row negativeNoDistance;
    negativeNoDistance.velocity = "-300";
    negativeNoDistance.distance = "";
    Row nanVelocity;
    nanVelocity.velocity = "fast";
    nanVelocity.distance = "";
    Row hugeNumber;   // seeds the axis it has no ratio or angle for
    hugeNumber.number = "1e34";
    hugeNumber.ratio = "";
    hugeNumber.angle = "";
    Row endlessVelocity;   // a place no float holds
    // 1e234 is a valid double, but the place worked out from it becomes infinite as a float.
    endlessVelocity.velocity = "1e234";
    Row vanishingVelocity;   // a place no float tells from the Sun's
    // The opposite end: the place shrinks to 0 as a float, which would leave the galaxy no
    // direction from the Sun.
    vanishingVelocity.velocity = "1e-234";
    Row endlessMagnitude;
    endlessMagnitude.magnitude = "1e234";
    Row endlessSize;   // a size from the magnitude alone, 10^265 light years
    endlessSize.magnitude = "-1236";
    endlessSize.diameter = "";
    const Case cases[] = {{"130 characters", exact, "", true},
                          {"a size beyond any number", endlessSize, "", false},
                          {"a place beyond any number", endlessVelocity, "", false},
                          {"a magnitude beyond any number", endlessMagnitude, "", false},
                          {"a place at the Sun's in floats", vanishingVelocity, "", false},
                          {"a catalogue number no integer holds", hugeNumber, "", true},
                          {"129 characters", shorter, "", false},
                          {"the column header", header, "", false},
                          {"Diam without SGX", diamOnly, "", true},
                          {"no velocity, a distance", noVelocity, "", true},
                          {"a velocity below 0, no distance", negativeNoDistance, "", false},
                          {"a velocity that is no number, no distance", nanVelocity, "", false}};
    for (const Case& c : cases) {
        T3dObject o;
        // A refused row has to leave the pool where it was; otherwise its text would stay there
        // with no record pointing to it.
        const int32_t before = pool.Tell();
        EXPECT_EQ(Parse(c.row, o), c.taken) << c.what;
        if (!c.taken) {
            EXPECT_EQ(pool.Tell(), before) << c.what << ": nothing written";
        }
    }
    T3dObject o;
    EXPECT_FALSE(o.ParseCatalogueRow(Text(Row{}), kH, nullptr, nullptr, nullptr));
}

TEST_F(ObjectRecordTest, AVelocityOfZeroOrLessTakesTheDistanceColumnInsteadOfTheSun) {
    for (const char* velocity : {"0", "-250", ""}) {
        Row r;
        // A velocity of -250 taken as it stands would give a negative distance and put the galaxy
        // on the far side of the Sun, at negative y for longitude 90.
        r.velocity = velocity;
        r.distance = "30";
        T3dObject o;
        ASSERT_TRUE(Parse(r, o)) << velocity;
        // 40 megaparsecs are about 1.305e8 light years, where floats lie 8 apart, so the tolerance
        // has to be wider than that.
        EXPECT_NEAR(o.GetDistance(), 30.0 * 100.0 / kH * kLightYearsPerMegaparsec, 10.0) << velocity;
        EXPECT_GT(o.y, 0.0f) << velocity << ": not mirrored through the Sun";
    }
}

TEST_F(ObjectRecordTest, FieldsThatAreNoNumberOrMissingTakeTheirDefaults) {
    Row r;
    r.diameter = "n/a";
    r.ratio = "";
    r.angle = "";
    r.type = "";
    T3dObject o;
    ASSERT_TRUE(Parse(r, o));
    const double m = -20.0 + 5.0 * std::log10(0.75);
    // Without a diameter the size follows from the magnitude: m = -20.625 gives an exponent of
    // 1.58, so 38 kiloparsecs before scaling and 51 after, about 166,000 light years.
    EXPECT_NEAR(o.diameter, std::pow(10.0, -2.894 - 0.217 * m) * 100.0 / kH * 1000.0 * 3.261633, 0.5);
    EXPECT_EQ(o.type, 99);
    EXPECT_FLOAT_EQ(o.flattening, 0.2f);
    const double length = std::sqrt(double(o.axisX) * o.axisX + double(o.axisY) * o.axisY + double(o.axisZ) * o.axisZ);
    EXPECT_NEAR(length, 1.0, 1e-6);

    // Missing ratio and angle: pseudo-random, but the same for the same number every run.
    T3dObject again;
    ASSERT_TRUE(Parse(r, again));
    // Compares the 12 bytes from axisX on, which relies on axisX, axisY and axisZ lying side by
    // side.
    EXPECT_EQ(std::memcmp(&o.axisX, &again.axisX, 12), 0);
    r.number = "1235";
    T3dObject other;
    ASSERT_TRUE(Parse(r, other));
    EXPECT_NE(std::memcmp(&o.axisX, &other.axisX, 12), 0);

    // Types round away from zero by a hair before truncating.
    for (const auto& [text, code] : std::vector<std::pair<std::string, int>>{{"-5", -5}, {"4.9", 4}, {"-.5", 0}, {"11", 11}}) {
        Row t;
        // The type column is three characters wide, so minus one half is written "-.5" to fit.
        // Truncation drops the fraction toward zero: 4.9 gives 4 and -.5 gives 0.
        t.type = text;
        T3dObject typed;
        ASSERT_TRUE(Parse(t, typed));
        EXPECT_EQ(typed.type, code) << text;
    }
}

TEST_F(ObjectRecordTest, AFaceOnGalaxyHasItsAxisAlongTheLineOfSightAndAnEdgeOnOneAcrossIt) {
    for (const char* sgl : {"0", "137.5", "300"}) {
        Row faceOn;
        faceOn.sgl = sgl;
        faceOn.sgb = "-41.2";
        faceOn.ratio = "1.00";
        T3dObject o;
        ASSERT_TRUE(Parse(faceOn, o));
        // Axis times position, divided by the distance, is the cosine between the axis and the
        // line of sight: 1 or -1 face-on, 0 edge-on. The axis may point either way, hence the
        // fabs.
        const double along = (double(o.axisX) * o.x + double(o.axisY) * o.y + double(o.axisZ) * o.z) / o.GetDistance();
        EXPECT_NEAR(std::fabs(along), 1.0, 1e-6) << sgl;

        Row edgeOn = faceOn;
        // Type 3 has a flattening of 0.12, so a ratio of 0.05 is less than even an edge-on disc
        // would show and has to count as edge-on.
        edgeOn.ratio = "0.05";   // thinner than the type's own flattening
        T3dObject e;
        ASSERT_TRUE(Parse(edgeOn, e));
        const double across = (double(e.axisX) * e.x + double(e.axisY) * e.y + double(e.axisZ) * e.z) / e.GetDistance();
        EXPECT_NEAR(across, 0.0, 1e-5) << sgl;
    }
}

TEST_F(ObjectRecordTest, NamesComeFromTheNamesListByTheBlankNormalisedNumber) {
    TValueList names(nullptr);
    // The text before the comma becomes the common name, and the text after it replaces the row's
    // own name. "Whirlpool" below has no comma, so that row keeps "NGC 1".
    names.SetCStringPair("12 5", "Andromeda Galaxy,M 31");
    names.SetCStringPair("77", "Whirlpool");
    Row a;
    // Blanks at the ends go and inner runs shrink to one, so this number finds the key "12 5".
    a.number = " 12  5 ";
    T3dObject o;
    ASSERT_TRUE(Parse(a, o, &names));
    T3dObjectInfo info = Info(o);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(info.commonName.TextPtr()), info.commonName.Length()),
              "Andromeda Galaxy");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(info.name.TextPtr()), info.name.Length()), "M 31");
    Row b;
    b.number = "77";
    ASSERT_TRUE(Parse(b, o, &names));
    info = Info(o);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(info.commonName.TextPtr()), info.commonName.Length()), "Whirlpool");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(info.name.TextPtr()), info.name.Length()), "NGC 1");
}

TEST_F(ObjectRecordTest, FilamentAndGroupCodesBecomeSharedAttributesWithTheirMembers) {
    TValueList filamentNames(nullptr);
    filamentNames.SetCStringPair("F12", "Perseus-Pisces chain");
    Row a;
    a.group = "H7";
    a.filament = "F12";
    Row b = a;
    // Same codes at another longitude: b is a second galaxy that has to join a's group and
    // filament and not open new ones.
    b.sgl = "95";
    Row c = a;
    c.group = "H9";
    c.filament = "F3";
    T3dObject oa, ob, oc;
    ASSERT_TRUE(Parse(a, oa, nullptr, &filamentNames));
    ASSERT_TRUE(Parse(b, ob, nullptr, &filamentNames));
    ASSERT_TRUE(Parse(c, oc, nullptr, &filamentNames));
    EXPECT_EQ(oa.groupId, 0);
    EXPECT_EQ(ob.groupId, 0);
    EXPECT_EQ(oc.groupId, 1);
    EXPECT_EQ(oa.filamentId, 0);
    EXPECT_EQ(oc.filamentId, 1);
    ASSERT_EQ(gGroupList.GetCount(), 2u);
    ASSERT_EQ(gFilamentList.GetCount(), 2u);
    // Sorted by name: "F12" before "F3".
    EXPECT_EQ(gFilamentList.ItemAt(1)->GetId(), 0);
    EXPECT_EQ(FindAttributeById(0, gGroupList)->GetMemberCount(), 2);
    // Only "F12" has an entry in filamentNames, so "F3" stays out of the named list.
    ASSERT_EQ(gNamedFilamentList.GetCount(), 1u);
    const LString* second = gNamedFilamentList.ItemAt(1)->GetSecondName();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(second->TextPtr()), second->Length()), "Perseus-Pisces chain");
}

TEST_F(ObjectRecordTest, CodesBeyondTheLastIdGetNoneInsteadOfAnEarlierOnesId) {
    // The next id to be given out is the last one, as 65535 means none. G1 gets it and G2 gets
    // none; a 16-bit counter that wrapped would hand G2 the id 0, which belongs to the first
    // group.
    AttributeCounters().groups = 65534;
    Row a;
    a.group = "G1";
    Row b;
    b.group = "G2";
    T3dObject oa, ob, oc;
    ASSERT_TRUE(Parse(a, oa));
    ASSERT_TRUE(Parse(b, ob));
    // The same code again, after the ids have run out: it is still found in the list and keeps its
    // id.
    ASSERT_TRUE(Parse(a, oc));
    EXPECT_EQ(oa.groupId, 65534);
    EXPECT_EQ(ob.groupId, kNoAttributeId);
    EXPECT_EQ(oc.groupId, 65534);
    EXPECT_EQ(gGroupList.GetCount(), 1u);
    EXPECT_TRUE(AttributeCounters().groupsSpent);
}

TEST_F(ObjectRecordTest, DisplayNamesFallBackWhereTheTextIsMissing) {
    TValueList names(nullptr);
    names.SetCStringPair("12.5", "Cigar Galaxy");
    struct Case {
        const char* number;
        const char* name;
        uint8_t style;
        bool keep;
        const char* text;
        uint8_t styleAfter;
    };
    // Without keep, a missing text falls back from common name to name to number, and the style
    // changes to the form used; only 12.5 has a common name here. With keep, the style stays and
    // the text is left empty.
    const Case cases[] = {
        {"12.5", "M 82", kShowCommonName, false, "Cigar Galaxy", kShowCommonName},
        {"12.5", "M 82", kShowName, false, "M 82", kShowName},
        {"12.5", "", kShowCatalogueNumber, false, "PGC 12.5", kShowCatalogueNumber},
        {"12", "", kShowCommonName, false, "PGC 12", kShowCatalogueNumber},
        {"12", "M 82", kShowCommonName, false, "M 82", kShowName},
        {"12", "M 82", kShowCommonName, true, "", kShowCommonName},
    };
    for (const Case& c : cases) {
        Row r;
        r.number = c.number;
        r.name = c.name;
        T3dObject o;
        ASSERT_TRUE(Parse(r, o, &names));
        LStr255 text;
        uint8_t style = c.style;
        o.GetDisplayName(pool, text, style, c.keep);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(text.TextPtr()), text.Length()), c.text) << c.number;
        EXPECT_EQ(style, c.styleAfter) << c.number << " " << c.name;
    }
}

TEST(CatalogueNumberText, IsWholeNearAnIntegerElseOneDecimal) {
    // Nearness counts from the whole number below: 12.005 is 0.005 above 12 and prints whole,
    // while 12.999 is 0.999 above it and gets one decimal, which rounds to 13.0.
    const std::pair<double, const char*> cases[] = {{12.005, "12"}, {12.999, "13.0"}, {12.5, "12.5"}, {7.0, "7"}};
    for (const auto& [number, text] : cases) {
        LStr255 out;
        FormatCatalogueNumber(number, out);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(out.TextPtr()), out.Length()), text) << number;
    }
}

TEST(ObjectRecordBytes, SwapToFileWritesBigEndianAndSwapFromFileUndoesIt) {
    T3dObject o;
    o.x = 1.0f;
    o.absoluteMagnitude = -20.5f;
    o.type = -3;
    o.filamentId = 0x0102;
    o.groupId = 65535;
    o.infoOffset = 0x0A0B0C0D;
    T3dObject swapped = o;
    swapped.SwapToFile();
    // The fields are looked at as bytes, since after the swap a little-endian machine cannot read
    // them as numbers. The type is a single byte at 40 and has no order to change; infoOffset
    // fills 48 to 51, high byte first.
    const auto* bytes = reinterpret_cast<const unsigned char*>(&swapped);
    EXPECT_EQ(bytes[0], 0x3F);   // 1.0f is 3F800000
    EXPECT_EQ(bytes[1], 0x80);
    EXPECT_EQ(bytes[40], uint8_t(-3));
    EXPECT_EQ(bytes[42], 0x01);
    EXPECT_EQ(bytes[43], 0x02);
    EXPECT_EQ(bytes[48], 0x0A);
    EXPECT_EQ(bytes[51], 0x0D);
    swapped.SwapFromFile();
    EXPECT_EQ(std::memcmp(&swapped, &o, sizeof(o)), 0);
}

TEST(ObjectRecordSort, PutsTheBrightestFirstAndKeepsWholeRecords) {
    std::vector<T3dObject> records(41);
    for (size_t i = 0; i < records.size(); ++i) {
        // 17 and 41 share no factor, so (i * 17) % 41 takes each value from 0 to 40 once, and
        // after sorting record i has to hold i - 30. infoOffset carries the same value, which
        // shows that whole records moved and not just their magnitudes.
        records[i].absoluteMagnitude = float((i * 17) % 41) - 30.0f;
        records[i].infoOffset = uint32_t((i * 17) % 41);
    }
    SortObjectsByMagnitude(records.data(), int32_t(records.size()));
    for (size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(records[i].absoluteMagnitude, float(i) - 30.0f);
        EXPECT_EQ(records[i].infoOffset, uint32_t(i));
    }
    // A count of 0, as an empty cell has, must be accepted without touching a record.
    SortObjectsByMagnitude(records.data(), 0);
}

}  // namespace
