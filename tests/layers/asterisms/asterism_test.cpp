// Asterism groups read from value lists made from lines of the western sky culture's
// asterism file (Hipparcos numbers), with a star search by name that knows a few stars:
// which asterisms and lines are kept, the point forms, the centre and radius, the
// constellation index, and writing back.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "foundation/values/value_list.h"
#include "foundation/values/value_list_text.h"
#include "layers/asterisms/asterism.h"
#include "tests/support/test_environment.h"
#include "toolbox/file_spec.h"
#include "foundation/core/lstring_test_support.h"
#include "support/angle_units.h"

namespace {

using caelix_test::AngleApart;
using caelix_test::kDegree;

// Records whose first 12 bytes are the big-endian direction at (ra, dec) degrees; the rest
// carries the Hipparcos number so that records differ.
TStarRecord RecordAt(double ra, double dec, uint32_t hip) {
    TStarRecord r{};
    const double v[3] = {std::cos(dec * kDegree) * std::cos(ra * kDegree), std::cos(dec * kDegree) * std::sin(ra * kDegree),
                         std::sin(dec * kDegree)};
    for (int i = 0; i < 3; ++i) {
        const uint32_t bits = uint32_t(int32_t(std::lround(v[i] * 2147483647.0)));
        for (int b = 0; b < 4; ++b) r[size_t(4 * i + b)] = uint8_t(bits >> (24 - 8 * b));
    }
    for (int b = 0; b < 4; ++b) r[size_t(12 + b)] = uint8_t(hip >> (24 - 8 * b));
    return r;
}

// From asterism_lines.fab (western): STr 1 3 91262 97649 97649 102098 102098 91262 (the
// summer triangle) and SpT 1 3 69673 65474 65474 49669 49669 69673 (the spring triangle).
const std::map<std::string, TStarRecord>& Stars() {
    static const std::map<std::string, TStarRecord> stars = {
        {"HIP 91262", RecordAt(279.23, 38.78, 91262)},  {"HIP 97649", RecordAt(297.70, 8.87, 97649)},
        {"HIP 102098", RecordAt(310.36, 45.28, 102098)}, {"HIP 69673", RecordAt(213.92, 19.18, 69673)},
        {"HIP 65474", RecordAt(201.30, -11.16, 65474)},  {"HIP 49669", RecordAt(152.09, 11.97, 49669)},
        {"HIP 1", RecordAt(0.0, 0.0, 1)},                {"HIP 2", RecordAt(80.0, 0.0, 2)},
        {"HIP 3", RecordAt(180.0, 0.0, 3)},                {"HIP 4", RecordAt(120.0, 0.0, 4)},
    };
    return stars;
}

int gSearches = 0;
bool FindStar(const LString& name, TStarRecord& record) {
    ++gSearches;
    const auto found = Stars().find(std::string(reinterpret_cast<const char*>(name.TextPtr()), name.Length()));
    if (found == Stars().end()) return false;
    record = found->second;
    return true;
}

std::string Hex(const TStarRecord& r, size_t bytes = kStarRecordSize) {
    static const char* digits = "0123456789abcdef";
    std::string s;
    for (size_t i = 0; i < bytes; ++i) s += {digits[r[i] >> 4], digits[r[i] & 15]};
    return s;
}

using caelix_test::Text;

void Set(TValueList& list, const std::string& key, const std::string& value) {
    LStr255 k, v;
    k.AssignRaw(key.data(), key.size());
    v.AssignRaw(value.data(), value.size());
    list.SetString(k, v, false);
}

// Asterisms 1 (by name), 2 (record form) and 4: 4 has no 3 before it and is never read.
void Fixture(TValueList& list) {
    Set(list, "GroupName", "Western");
    Set(list, "Searchable", "Yes");
    Set(list, "1_Name", "Summer Triangle");
    Set(list, "1_Line1", "Line, HIP 91262, HIP 97649");
    Set(list, "1_Line2", "Line, HIP 97649, HIP 102098");
    Set(list, "1_Line3", "Line, HIP 102098, HIP 91262");
    Set(list, "2_Name", "Spring Triangle");
    Set(list, "2_AltName", "Triangle of spring");
    Set(list, "2_Constellation", "13");
    Set(list, "2_Line1", "Line, rec:" + Hex(Stars().at("HIP 69673")) + " Arcturus, rec:" + Hex(Stars().at("HIP 65474")));
    Set(list, "2_Line2", "Line, rec:" + Hex(Stars().at("HIP 65474")) + " ,rec:" + Hex(Stars().at("HIP 49669")) + " ");
    Set(list, "4_Name", "Great Diamond");
    Set(list, "4_Line1", "Line, HIP 69673, HIP 65474");
}

TEST(Asterisms, ReadsUntilTheFirstMissingNumber) {
    TValueList list(nullptr);
    Fixture(list);
    TAsterismGroup group;
    gSearches = 0;
    group.ReadFromValueList(&list, FindStar);
    ASSERT_EQ(group.GetAsterisms().size(), 2u);
    EXPECT_EQ(Text(group.GetName()), "Western");
    EXPECT_TRUE(group.IsSearchable());
    EXPECT_TRUE(group.WasResolvedByName());
    EXPECT_EQ(gSearches, 6) << "only the named points are looked up";
    const TAsterism& summer = *group.GetAsterisms()[0];
    EXPECT_EQ(summer.GetLines().size(), 3u);
    EXPECT_EQ(summer.GetLines()[0]->from.GetRecord(), Stars().at("HIP 91262"));
    EXPECT_EQ(summer.GetConstellationIndex(), kNoConstellation);
    LStr255 text;
    summer.GetBaseAltName(text);
    EXPECT_EQ(Text(text), "Summer Triangle") << "the alternative name defaults to the name";
    const TAsterism& spring = *group.GetAsterisms()[1];
    EXPECT_EQ(spring.GetLines().size(), 2u);
    EXPECT_EQ(spring.GetConstellationIndex(), 13);
    spring.GetLines()[0]->from.GetName(text);
    EXPECT_EQ(Text(text), "Arcturus");
    EXPECT_EQ(spring.GetLines()[1]->to.GetRecord(), Stars().at("HIP 49669"));
    EXPECT_EQ(group.FindAsterismByName(LStr255("Spring Triangle")), &spring);
    EXPECT_EQ(group.FindAsterismByName(LStr255("spring triangle")), nullptr) << "names compare byte for byte";
    EXPECT_EQ(group.FindAsterismByName(LStr255()), nullptr);
    EXPECT_EQ(group.FindAsterismByConstellation(13), &spring);
    EXPECT_EQ(group.FindAsterismByConstellation(14), nullptr);
}

TEST(Asterisms, UnresolvedFiguresAndPointForms) {
    TValueList list(nullptr);
    Set(list, "Searchable", "yes");
    Set(list, "1_Name", "Nowhere");
    Set(list, "1_Line1", "Line, HIP 999, HIP 998");
    // 27 bytes of digits: no record, so the name after them is searched.
    Set(list, "2_Name", "Short record");
    Set(list, "2_Line1", "Line, rec:" + Hex(Stars().at("HIP 91262"), 27) + " HIP 97649, ra=1.5 de=-2 mag=3 HIP 91262");
    // A name that holds the record marker is taken as the record form (and has no record).
    Set(list, "3_Name", "Marker in name");
    Set(list, "3_Line1", "Line, Star rec:xyz, HIP 1");
    TAsterismGroup group;
    group.ReadFromValueList(&list, FindStar);
    EXPECT_FALSE(group.IsSearchable()) << "only \"Yes\" is searchable";
    ASSERT_EQ(group.GetAsterisms().size(), 1u);
    const TAsterism& kept = *group.GetAsterisms()[0];
    LStr255 name;
    kept.GetBaseName(name);
    EXPECT_EQ(Text(name), "Short record");
    EXPECT_EQ(kept.GetLines()[0]->from.GetRecord(), Stars().at("HIP 97649"));
    EXPECT_EQ(kept.GetLines()[0]->to.GetRecord(), Stars().at("HIP 91262"));
    kept.GetLines()[0]->to.GetName(name);
    EXPECT_EQ(Text(name), "HIP 91262");
}

TEST(Asterisms, ConstellationIndexOutsideTheEightyNineIsNone) {
    for (const auto& [value, expected] : std::map<std::string, int>{{"0", 0}, {"88", 88}, {"89", 100}, {"300", 100},
                                                                      {"356", 100}, {"-1", 100}}) {
        TValueList list(nullptr);
        Set(list, "1_Name", "A");
        Set(list, "1_Constellation", value);
        Set(list, "1_Line1", "Line, HIP 1, HIP 2");
        TAsterism asterism;
        bool byName = false;
        asterism.ReadFromValueList(&list, 1, byName, FindStar);
        EXPECT_EQ(asterism.GetConstellationIndex(), expected) << value;
    }
}

TEST(Asterisms, CentreAndRadius) {
    auto read = [](std::initializer_list<std::pair<std::string, std::string>> pairs) {
        TValueList list(nullptr);
        Set(list, "1_Name", "A");
        for (const auto& [k, v] : pairs) Set(list, k, v);
        auto asterism = std::make_unique<TAsterism>();
        bool byName = false;
        asterism->ReadFromValueList(&list, 1, byName, FindStar);
        return asterism;
    };
    // Stars 80 degrees apart: the radius is half the angle.
    auto near = read({{"1_Line1", "Line, HIP 1, HIP 2"}});
    EXPECT_NEAR(near->GetCentre().x, std::cos(40 * kDegree), 1e-6);
    EXPECT_NEAR(near->GetRadius(), 40 * kDegree, 1e-6);
    // 120 degrees apart: the sine of the half angle passes pi/4, where the radius stops.
    auto wide = read({{"1_Line1", "Line, HIP 1, HIP 4"}});
    EXPECT_NEAR(wide->GetRadius(), std::asin(0.7853981633974483), 1e-9);
    // With the centre given at longitude 0, a star 180 degrees away does not count.
    auto given = read({{"1_Line1", "Line, HIP 1, HIP 3"}, {"1_CentreLongitude", "0"}, {"1_CentreLatitude", "0"}});
    EXPECT_NEAR(given->GetCentre().x, 1.0, 1e-12);
    EXPECT_NEAR(given->GetRadius(), 0.0, 1e-6);
    // Only the longitude given: the centre comes from the stars.
    auto half = read({{"1_Line1", "Line, HIP 1, HIP 2"}, {"1_CentreLongitude", "170"}});
    EXPECT_NEAR(half->GetCentre().x, std::cos(40 * kDegree), 1e-6);
    auto stated = read({{"1_Line1", "Line, HIP 1, HIP 2"}, {"1_Radius", "10"}});
    EXPECT_NEAR(stated->GetRadius(), 10 * kDegree, 1e-12);
    // A centre or radius that is no finite number is computed from the stars.
    for (const char* bad : {"inf", "-inf", "1e400"}) {
        auto odd = read({{"1_Line1", "Line, HIP 1, HIP 2"}, {"1_CentreLongitude", bad}, {"1_CentreLatitude", bad},
                         {"1_Radius", bad}});
        EXPECT_NEAR(odd->GetCentre().x, std::cos(40 * kDegree), 1e-6) << bad;
        EXPECT_NEAR(odd->GetRadius(), 40 * kDegree, 1e-6) << bad;
    }
}

// Written and read again: names, index, centre, lines, records, colours and radius.
TEST(Asterisms, WrittenGroupReadsBackTheSame) {
    TValueList list(nullptr);
    Fixture(list);
    Set(list, "1_Colour", "100, 200, 300");
    Set(list, "1_Radius", "12.5");
    TAsterismGroup group;
    group.ReadFromValueList(&list, FindStar);
    const std::string folder = caelix_test::MakeScratchFolder("asterisms");
    const std::string path = folder + "Western.txt";
    FSSpec spec;
    MakeFileSpecFromPath(path.c_str(), &spec);
    ASSERT_EQ(group.WriteToFile(spec), 0);
    std::unique_ptr<TValueList> written = TValueListText::CreateFromFile(&spec, true);
    ASSERT_NE(written, nullptr);
    TAsterismGroup again;
    gSearches = 0;
    again.ReadFromValueList(written.get(), FindStar);
    EXPECT_EQ(gSearches, 0) << "every point carries its record";
    EXPECT_EQ(Text(again.GetName()), "Western");
    ASSERT_EQ(again.GetAsterisms().size(), group.GetAsterisms().size());
    for (size_t i = 0; i < group.GetAsterisms().size(); ++i) {
        const TAsterism& a = *group.GetAsterisms()[i];
        const TAsterism& b = *again.GetAsterisms()[i];
        LStr255 x, y;
        a.GetBaseName(x);
        b.GetBaseName(y);
        EXPECT_EQ(Text(x), Text(y));
        a.GetBaseAltName(x);
        b.GetBaseAltName(y);
        EXPECT_EQ(Text(x), Text(y));
        EXPECT_EQ(a.GetConstellationIndex(), b.GetConstellationIndex());
        EXPECT_NEAR(a.GetCentre().x, b.GetCentre().x, 1e-12);
        EXPECT_NEAR(a.GetCentre().y, b.GetCentre().y, 1e-12);
        EXPECT_NEAR(a.GetCentre().z, b.GetCentre().z, 1e-12);
        EXPECT_NEAR(a.GetRadius(), b.GetRadius(), 1e-12);
        EXPECT_EQ(a.GetColour(), b.GetColour());
        EXPECT_EQ(a.GetSecondColour(), b.GetSecondColour());
        ASSERT_EQ(a.GetLines().size(), b.GetLines().size());
        for (size_t m = 0; m < a.GetLines().size(); ++m) {
            EXPECT_EQ(a.GetLines()[m]->from.GetRecord(), b.GetLines()[m]->from.GetRecord());
            EXPECT_EQ(a.GetLines()[m]->to.GetRecord(), b.GetLines()[m]->to.GetRecord());
            a.GetLines()[m]->from.GetName(x);
            b.GetLines()[m]->from.GetName(y);
            EXPECT_EQ(Text(x), Text(y));
        }
    }
    EXPECT_EQ(group.GetAsterisms()[0]->GetColour(), TRGBColor(100, 200, 300));
    EXPECT_NEAR(again.GetAsterisms()[0]->GetRadius(), 12.5 * kDegree, 1e-12);
}

// A pair whose stars' names do not fit one line keeps its stars by their records, and a
// figure that would not read back (a name of blanks) is not written over the old file.
TEST(Asterisms, TheWriterLosesNoPairAndNoLaterFigure) {
    const std::string folder = caelix_test::MakeScratchFolder("asterisms-long");
    FSSpec spec;
    MakeFileSpecFromPath((folder + "Figures.txt").c_str(), &spec);
    TValueList list(nullptr);
    Set(list, "GroupName", "Long");
    Set(list, "1_Name", "Long names");
    // Stars found by long names: written with their records too, the pair outgrows a line.
    Set(list, "1_Line1", "Line, " + std::string(110, 'a') + ", " + std::string(110, 'b'));
    Set(list, "2_Name", "After");
    Set(list, "2_Line1", "Line, HIP 3, HIP 4");
    const TStarNameSearch byLongName = [](const LString& name, TStarRecord& record) {
        if (name.Length() == 110) {
            record = Stars().at(name.TextPtr()[0] == 'a' ? "HIP 1" : "HIP 2");
            return true;
        }
        return FindStar(name, record);
    };
    TAsterismGroup group;
    group.ReadFromValueList(&list, byLongName);
    ASSERT_EQ(group.GetAsterisms().size(), 2u);
    ASSERT_EQ(group.WriteToFile(spec), 0);
    std::unique_ptr<TValueList> written = TValueListText::CreateFromFile(&spec, true);
    ASSERT_NE(written, nullptr);
    TAsterismGroup again;
    again.ReadFromValueList(written.get(), FindStar);
    ASSERT_EQ(again.GetAsterisms().size(), 2u);
    ASSERT_EQ(again.GetAsterisms()[0]->GetLines().size(), 1u);
    EXPECT_EQ(again.GetAsterisms()[0]->GetLines()[0]->from.GetRecord(), Stars().at("HIP 1"));
    EXPECT_EQ(again.GetAsterisms()[0]->GetLines()[0]->to.GetRecord(), Stars().at("HIP 2"));

    Set(list, "1_Name", "   ");
    TAsterismGroup blank;
    blank.ReadFromValueList(&list, byLongName);
    ASSERT_EQ(blank.GetAsterisms().size(), 2u);
    EXPECT_NE(blank.WriteToFile(spec), 0);
    written = TValueListText::CreateFromFile(&spec, true);
    ASSERT_NE(written, nullptr);
    TAsterismGroup kept;
    kept.ReadFromValueList(written.get(), FindStar);
    EXPECT_EQ(kept.GetAsterisms().size(), 2u) << "the file keeps the set it held";
}

}  // namespace

namespace {

void Put16(TStarRecord& r, size_t at, int32_t value) {
    r[at] = uint8_t(uint32_t(value) >> 8);
    r[at + 1] = uint8_t(value);
}

// A point is seen as catalogued, moved by its proper motion at the date when the stars' switch
// is on, or from the observer's place once that is more than 0.01 parsec from the Sun.
TEST(Asterisms, PointsAreSeenAtTheDateOrFromAfar) {
    // Barnard's star: 798.6 mas a year west, 10328 north (records keep 0.4 mas units).
    TStarRecord barnard = RecordAt(269.45, 4.69, 87937);
    Put16(barnard, 22, -1997);
    Put16(barnard, 20, 25820);
    TAsterismPoint point;
    point.SetRecord(barnard);
    TCartesian catalogued, seen;
    ASSERT_TRUE(point.GetCatalogueDirection(catalogued));

    TAsterismSight sight;
    sight.centuriesTT = 1.0;
    ASSERT_TRUE(point.GetDirection(sight, seen));
    EXPECT_LT(AngleApart(seen, catalogued), 1e-12) << "the switch off: as catalogued";

    sight.properMotion = true;
    ASSERT_TRUE(point.GetDirection(sight, seen));
    const double arcseconds = AngleApart(seen, catalogued) / kDegree * 3600.0;
    EXPECT_NEAR(arcseconds, 100.0 * std::hypot(0.7988, 10.328), 1.0) << "a century of motion";
    EXPECT_GT(seen.z, catalogued.z) << "northward";

    // A star 10 parsecs out on the x axis (code 20000 / 10), the observer 10 parsecs along y.
    TStarRecord near = RecordAt(0.0, 0.0, 5);
    Put16(near, 16, 0x4000 | 2000);
    point.SetRecord(near);
    sight = TAsterismSight{};
    sight.farFromSun = true;
    sight.observerPc = TCartesian(0.0, 10.0, 0.0);
    sight.observerParsecs = 10.0;
    ASSERT_TRUE(point.GetDirection(sight, seen));
    EXPECT_NEAR(seen.x, std::sqrt(0.5), 1e-6);
    EXPECT_NEAR(seen.y, -std::sqrt(0.5), 1e-6);
    EXPECT_NEAR(seen.z, 0.0, 1e-6);

    EXPECT_FALSE(TAsterismPoint().GetDirection(sight, seen)) << "no record, no direction";
    EXPECT_FALSE(AsterismSightOf(nullptr).farFromSun);
}

}  // namespace
