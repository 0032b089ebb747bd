// The galaxy catalogue converter: a small stream with one object of each kind the source
// holds, read back through the program's own row parser; the stage codes of Hubble classes;
// and the real catalogue (count, known galaxies, the same bytes on every run).
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>

#include "foundation/geometry/matrices.h"
#include "foundation/io/memory_streams.h"
#include "foundation/time/localizer.h"
#include "layers/attributes/attribute_lists.h"
#include "layers/universe3d/object_record.h"
#include "tools/galaxies/galaxy_sources.h"
#include "support/angle_units.h"

namespace {

using galaxies::SourceObject;

using caelix_test::kDegree;
// In radians, like the angles it serves as a tolerance for.
constexpr double kArcsecond = kDegree / 3600.0;

// The stream form of the source catalogue, written as the source writes it.
class StreamWriter {
public:
    // Highest byte first, whatever the byte order of the machine.
    void U32(uint32_t v) {
        for (int i = 3; i >= 0; --i) bytes += char(v >> (8 * i));
    }
    // Writes the bit pattern of the double, so the reader gets exactly the same value back.
    void F64(double v) {
        const uint64_t bits = std::bit_cast<uint64_t>(v);
        for (int i = 7; i >= 0; --i) bytes += char(bits >> (8 * i));
    }
    // The length in front counts bytes, not characters, and each character takes two: "3.16" is
    // written as 8 and then eight bytes. The zero byte in front of each character suits plain
    // ASCII only.
    void Text(const std::string& s) {
        U32(uint32_t(s.size() * 2));
        for (char c : s) {
            bytes += '\0';
            bytes += c;
        }
    }
    // The stream has no field tags, so order and width are all that tell the fields apart. One
    // field too few or too many here shifts everything after it, including the objects that
    // follow.
    void Object(const SourceObject& o) {
        U32(1);
        F64(o.ra);
        F64(o.dec);
        F64(o.bMag);
        F64(o.vMag);
        U32(o.kind);
        Text(o.hubbleClass);
        F64(o.majorAxis);
        F64(o.minorAxis);
        U32(o.positionAngle);
        F64(o.redshift);
        for (int i = 0; i < 3; ++i) F64(0.0);   // its error, the parallax and its error
        F64(o.distance);
        F64(0.0);
        // The place in this list says which catalogue a number belongs to; the zeros hold the
        // places of those the fixture does not use.
        const uint32_t numbers[] = {o.ngc, o.ic, o.messier, 0, 0, 0, 0, 0, 0, 0, 0, 0, o.pgc, o.ugc};
        for (uint32_t n : numbers) U32(n);
        Text("");   // Ced
        U32(0);
        U32(0);
        for (int i = 0; i < 4; ++i) Text("");
        Text(o.hcg);
        Text("");
        Text("");
        for (int i = 0; i < 5; ++i) U32(0);
    }
    std::string bytes;
};

// The position is in radians, the axes in degrees and the distance in kiloparsecs. The redshift is
// negative and could give no distance, so the listed 778 has to be used. ExpectAndromeda checks
// the same galaxy in the real catalogue too, so these values must agree with it.
SourceObject Andromeda() {
    SourceObject o;
    o.ra = 0.18648332357406616;
    o.dec = 0.7202755212783813;
    o.bMag = 4.36;
    o.vMag = 3.4;
    o.hubbleClass = "SA(s)b";
    o.majorAxis = 3.1516668796539307;
    o.minorAxis = 1.028333306312561;
    o.positionAngle = 45;
    o.redshift = -0.001;
    o.distance = 778.0;
    o.ngc = 224;
    o.messier = 31;
    o.pgc = 2557;
    o.ugc = 454;
    return o;
}

// The version and a second text come first, then six objects. The first two give rows; each of the
// other four is a copy of one of them with a single field changed, so that field alone is why it
// has none.
std::string Fixture() {
    StreamWriter w;
    w.Text("3.16");
    w.Text("standard");
    w.Object(Andromeda());
    SourceObject byRedshift;   // redshift only, V magnitude only, compact group member
    byRedshift.ra = 0.1711;
    byRedshift.dec = 0.0151;
    byRedshift.vMag = 12.9;
    byRedshift.kind = 2;
    byRedshift.hubbleClass = "-3";
    byRedshift.redshift = 0.01447;
    byRedshift.pgc = 2352;
    byRedshift.hcg = "7a";
    w.Object(byRedshift);
    SourceObject noPlace = byRedshift;   // neither distance nor redshift
    // 99.0 stands for a value that is not known, for a redshift here and for a magnitude below.
    noPlace.redshift = 99.0;
    w.Object(noPlace);
    SourceObject noMagnitude = byRedshift;
    noMagnitude.vMag = 99.0;
    w.Object(noMagnitude);
    SourceObject cluster = Andromeda();   // an open cluster is no galaxy
    cluster.kind = 6;
    w.Object(cluster);
    SourceObject noPgc = Andromeda();
    noPgc.pgc = 0;
    w.Object(noPgc);
    return w.bytes;
}

struct Parsed {
    T3dObject object;
    T3dObjectInfo info;
};

class GalaxySourcesTest : public ::testing::Test {
protected:
    // The lists are global, so groups added by another test would still be in them. They are
    // emptied first and then prepared, since parsing a row can add to them.
    void SetUp() override {
        ClearAttributeLists();
        PrepareAttributeLists();
    }
    void TearDown() override { ClearAttributeLists(); }

    // Parser and ReadInfo must be given the same pool, as the info is read back from what the
    // parser stored there. A row that fails is reported, but the reading goes on.
    Parsed Parse(const std::string& row) {
        Parsed p;
        EXPECT_TRUE(p.object.ParseCatalogueRow(row, galaxies::kHubbleConstant, &pool, nullptr, nullptr)) << row;
        p.object.ReadInfo(pool, p.info);
        return p;
    }

    // The record's direction back in the equatorial frame: right ascension and declination.
    static void Equatorial(const T3dObject& o, double& ra, double& dec) {
        TMatrix3x3 frame;
        GetSupergalacticMatrix(frame);
        TCartesian eq;
        // Only the direction matters here, so the vector can keep its length in light-years.
        MultiplyMatrixVector(eq, frame, TCartesian(o.x, o.y, o.z));
        TSpherical s;
        s.SetFromCartesian(eq);
        ra = s.longitude;
        dec = s.latitude;
    }

    static void ExpectAndromeda(const Parsed& p) {
        const double lightYears = p.object.GetDistance();
        // 778 kiloparsecs are 0.778 x 3.2616 = 2.5376 million light-years.
        EXPECT_NEAR(lightYears / 1e6, 2.5376, 0.0005);
        // The blue magnitude 4.36 is used although a visual one, 3.4, is there too: 4.36 - 29.455
        // + 5 = -20.095.
        EXPECT_NEAR(p.object.absoluteMagnitude, 4.36 - 5.0 * std::log10(778000.0) + 5.0, 0.002);
        EXPECT_NEAR(p.object.absoluteMagnitude, -20.1, 0.01);
        double ra = 0.0, dec = 0.0;
        Equatorial(p.object, ra, dec);
        EXPECT_NEAR(ra, 0.18648332357406616, kArcsecond);
        EXPECT_NEAR(dec, 0.7202755212783813, kArcsecond);
        // The diameter is distance times angle in radians: 3.1517 degrees are 0.0550, which at
        // 2.5376 million light-years makes about 140 000 light-years.
        EXPECT_NEAR(p.object.diameter / lightYears / kDegree, 3.1517, 0.0005);
        EXPECT_EQ(p.object.type, 3);
        EXPECT_NEAR(p.info.distance, 0.778, 1e-5);
        // The object also has NGC, PGC and UGC numbers; the Messier number wins as the name, while
        // the PGC number is kept apart as the catalogue number.
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(p.info.name.TextPtr()), p.info.name.Length()), "M 31");
        EXPECT_EQ(p.info.catalogueNumber, 2557.0f);
    }

    TFastHandleStream pool{10000};
};

TEST_F(GalaxySourcesTest, TheFixtureGivesOneRowPerPlacedGalaxyThatTheRowParserReadsBack) {
    const auto objects = galaxies::ReadCatalogue(Fixture());
    // Reading keeps all six; the choice is made in ConvertGalaxies.
    ASSERT_EQ(objects.size(), 6u);
    const std::map<std::string, std::string> names = {{"M 31", "Andromeda Galaxy"}, {"PGC 2352", "Far one"}};
    const galaxies::Converted out = galaxies::ConvertGalaxies(objects, names);
    ASSERT_EQ(out.rows.size(), 2u);
    // Four objects give no row, but only one of them is counted here.
    EXPECT_EQ(out.leftOut, 1);
    ASSERT_EQ(out.names.size(), 2u);
    // Names are looked up by designation, "M 31", and handed on under the PGC number.
    EXPECT_EQ(out.names[0], (std::pair<std::string, std::string>{"2557", "Andromeda Galaxy"}));

    ExpectAndromeda(Parse(out.rows[0]));

    // By redshift: c z over 75 km/s/Mpc, in the group H007, a lenticular stage from its number.
    const Parsed far = Parse(out.rows[1]);
    // 299792.458 x 0.01447 / 75 is about 57.84 megaparsecs.
    EXPECT_NEAR(far.object.GetDistance() / kLightYearsPerMegaparsec, galaxies::kSpeedOfLight * 0.01447 / 75.0, 0.001);
    EXPECT_NEAR(far.info.distance, galaxies::kSpeedOfLight * 0.01447 / 75.0, 0.001);
    EXPECT_EQ(far.object.type, -3);
    // An ASSERT, because the lookup below uses its result without testing it.
    ASSERT_NE(far.object.groupId, kNoAttributeId);
    const LString* group = FindAttributeById(far.object.groupId, gGroupList)->GetName();
    // The member "7a" loses its letter and the number is filled up to three digits.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(group->TextPtr()), group->Length()), "H007");
    EXPECT_EQ(far.object.filamentId, kNoAttributeId);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(far.info.name.TextPtr()), far.info.name.Length()), "PGC 2352");
}

TEST_F(GalaxySourcesTest, AStreamCutShortOrOfAnotherVersionIsRefused) {
    const std::string whole = Fixture();
    // Three bytes less end the stream inside the last number of the last object.
    EXPECT_THROW(galaxies::ReadCatalogue(whole.substr(0, whole.size() - 3)), galaxies::SourceError);
    StreamWriter other;
    other.Text("3.15");
    other.Text("standard");
    EXPECT_THROW(galaxies::ReadCatalogue(other.bytes), galaxies::SourceError);
    // Announces nine bytes of text and then ends. The length 4 is needed because the literal
    // begins with zero bytes.
    EXPECT_THROW(galaxies::ReadCatalogue(std::string("\0\0\0\x09", 4)), galaxies::SourceError);
}

TEST(GalaxyStageCodes, HubbleClassesMapToStages) {
    // Brackets, a trailing colon and anything after a comma do not change the stage. Numbers are
    // rounded, -4.9 to -5, and limited, 14 to 11. Text without a known stage gives 99.
    const std::pair<const char*, int> cases[] = {
        {"E", -5},   {"cE", -6},     {"E-S0", -3}, {"S0", -2},  {"S0-a", 0},   {"SA(s)b", 3}, {"SBc", 5},
        {"SABbc", 4}, {"Sb:", 3},    {"SA(s)ab, LINER", 2},    {"Sdm", 8},    {"IB(s)m", 10},
        {"-4.9", -5}, {"3", 3},      {"14", 11},   {"", 99},    {"S?", 99},    {"dG", 99}};
    for (const auto& [text, stage] : cases) EXPECT_EQ(galaxies::StageCode(text), stage) << text;
}

TEST(GalaxyNames, TheFirstNameOfADesignationIsKeptAndForeignCharactersLeftOut) {
    const std::string text =
        "# comment\n"
        "M    31              _(\"Andromeda Galaxy\") # WK\n"
        "M    31              _(\"Great Nebula in Andromeda\")\n"
        "NGC  5194            _(\"Whirlpool, Galaxy\")\n"
        "PGC  99              _(\"Caf\xc3\xa9\")\n";
    int leftOut = 0;
    const auto names = galaxies::ReadNames(text, leftOut);
    // Only the name with the accented letter is counted; the second name of M 31 is dropped
    // without being counted.
    EXPECT_EQ(leftOut, 1);
    ASSERT_EQ(names.size(), 2u);
    // The run of blanks in "M    31" is reduced to one, so the key equals the designation
    // ConvertGalaxies looks up.
    EXPECT_EQ(names.at("M 31"), "Andromeda Galaxy");
    // The name is cut at its comma.
    EXPECT_EQ(names.at("NGC 5194"), "Whirlpool");
}

#ifdef CAELIX_GALAXY_SOURCES
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(GalaxySourcesTest, TheRealCatalogueHoldsTheKnownGalaxiesAndConvertsTheSameEveryTime) {
    const std::string bytes = ReadFile(std::string(CAELIX_GALAXY_SOURCES) + "/catalog.bin");
    // A missing file reads as an empty string, so it is caught here and not as an error in the
    // converter.
    ASSERT_FALSE(bytes.empty());
    int leftOut = 0;
    const auto names = galaxies::ReadNames(ReadFile(std::string(CAELIX_GALAXY_SOURCES) + "/names.dat"), leftOut);
    const auto objects = galaxies::ReadCatalogue(bytes);
    EXPECT_EQ(objects.size(), 94663u);
    const galaxies::Converted out = galaxies::ConvertGalaxies(objects, names);
    // The sum is fixed by the catalogue, while the share left out is only bounded below.
    EXPECT_EQ(out.rows.size() + size_t(out.leftOut), 67022u);
    EXPECT_LT(out.leftOut, 200);
    // The bytes are read again as well, so both steps have to repeat exactly.
    const galaxies::Converted again = galaxies::ConvertGalaxies(galaxies::ReadCatalogue(bytes), names);
    EXPECT_EQ(again.rows, out.rows);
    EXPECT_EQ(again.names, out.names);

    // The file the build wrote holds the same rows.
    const std::string file = ReadFile(std::string(CAELIX_GALAXY_CATALOGUE) + "/Galaxies_3D.txt");
    EXPECT_NE(file.find(out.rows[1000] + "\r\n"), std::string::npos);

    // The name field starts at offset 128 and is 13 wide. The name is padded to that width, so "M
    // 3" cannot match the row of "M 31". The pointer leads into out.rows and holds only while that
    // vector is unchanged.
    auto find = [&out](const char* name) -> const std::string* {
        for (const std::string& row : out.rows)
            if (row.compare(128, 13, (std::string(name) + std::string(13, ' ')).substr(0, 13)) == 0) return &row;
        return nullptr;
    };
    const std::string* m31 = find("M 31");
    ASSERT_NE(m31, nullptr);
    ExpectAndromeda(Parse(*m31));
    const std::string* m33 = find("M 33");
    ASSERT_NE(m33, nullptr);
    // The catalogue distance of 0.835 megaparsecs, turned into millions of light-years: about
    // 2.72.
    EXPECT_NEAR(Parse(*m33).object.GetDistance() / 1e6, 0.835 * 3.261633, 0.001);
    const std::string* m81 = find("M 81");
    ASSERT_NE(m81, nullptr);
    const Parsed p81 = Parse(*m81);
    EXPECT_NEAR(p81.object.GetDistance() / 1e6, 3.62 * 3.261633, 0.005);
    double ra = 0.0, dec = 0.0;
    Equatorial(p81.object, ra, dec);
    EXPECT_NEAR(ra, 2.5985894203186035, kArcsecond);
    EXPECT_NEAR(dec, 1.2054167985916138, kArcsecond);
    EXPECT_EQ(p81.object.type, 2);

    // Every row reads back, and the compact groups all come through.
    ClearAttributeLists();
    // The rows parsed above may already have added groups; starting afresh makes the count below
    // come from this loop alone.
    PrepareAttributeLists();
    size_t parsed = 0;
    for (const std::string& row : out.rows) {
        T3dObject o;
        parsed += o.ParseCatalogueRow(row, galaxies::kHubbleConstant, &pool, nullptr, nullptr) ? 1 : 0;
    }
    EXPECT_EQ(parsed, out.rows.size());
    EXPECT_EQ(gGroupList.GetCount(), 89u);
    // The list keeps its codes in byte order, which is number order: H001 ... H100.
    int previous = 0;
    // Items are numbered from 1, so the last index is the count itself.
    for (uint32_t i = 1; i <= gGroupList.GetCount(); ++i) {
        TNembraAttribute* group = nullptr;
        ASSERT_TRUE(gGroupList.FetchItemAt(i, group));
        const LString* name = group->GetName();
        const std::string code(reinterpret_cast<const char*>(name->TextPtr()), name->Length());
        // Skips the letter H; atoi reads "007" as decimal 7. Three digits each are what make byte
        // order and number order the same.
        const int number = std::atoi(code.c_str() + 1);
        EXPECT_GT(number, previous) << code << " is listed after H" << previous;
        previous = number;
    }
}
#endif

}  // namespace
