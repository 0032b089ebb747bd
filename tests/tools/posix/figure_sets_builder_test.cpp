// The figure-set builder over small line files: which lines it keeps, how sub-figures and the
// two parts of Serpens find their entry, and that a star missing from the catalogue stops it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "tools/constellations/artwork.h"
#include "tools/constellations/figure_sets.h"

namespace {

using namespace figuresets;

// Packs a direction as the builder reads it from the catalogue: x, y and z of the unit vector,
// each a signed 32-bit number scaled by 2147483647. At right ascension 0 and declination 0, x is 1
// and is stored as 7F FF FF FF.
Record RecordAt(double raDegrees, double decDegrees) {
    const double ra = raDegrees * std::numbers::pi / 180.0, dec = decDegrees * std::numbers::pi / 180.0;
    const double v[3] = {std::cos(dec) * std::cos(ra), std::cos(dec) * std::sin(ra), std::sin(dec)};
    Record r{};
    for (int i = 0; i < 3; ++i) {
        const uint32_t bits = uint32_t(int32_t(std::lround(v[i] * 2147483647.0)));
        // The highest byte goes first. The value was made unsigned before, so shifting a negative
        // coordinate moves its plain two's complement bits.
        for (int b = 0; b < 4; ++b) r[size_t(4 * i + b)] = uint8_t(bits >> (24 - 8 * b));
    }
    return r;
}

// One Latin name fills all three name fields, as these tests do not tell them apart.
constellations::Entry Entry(const char* abbreviation, const char* latin, double ra, double dec) {
    return constellations::Entry{abbreviation, latin, latin, latin, ra, dec};
}

TEST(FigureSetBuilder, KeepsOnlyStarLinesOfAsterismsAndChecksPairCounts) {
    // With true, a number stands between the code and the pair count, and only lines where it is 1
    // are kept: RH1 has 0 and XX has 2. The 3 in the STr line then announces three pairs, 1-2, 2-3
    // and 3-1.
    const auto asterisms = ReadFabFigures("# comment\nRH1 0 2  1 2 2 3\nSTr 1 3  1 2 2 3 3 1\nXX 2 1 5 6\n\n", true);
    ASSERT_EQ(asterisms.size(), 1u);
    EXPECT_EQ(asterisms[0].code, "STr");
    EXPECT_EQ(asterisms[0].segments.size(), 3u);
    // Two pairs need four stars and the line has three.
    EXPECT_THROW(ReadFabFigures("Ori 2  1 2 3\n", false), constellations::SourceError);
    const auto names = ReadAsterismNames("STr\t_(\"Summer Triangle\",\"asterism\")\n");
    EXPECT_EQ(names.at("STr"), "Summer Triangle");
    // An asterism has 100 where the figure of a constellation has the index of its entry.
    EXPECT_EQ(AsterismFigures(asterisms, names)[0].constellation, 100);
}

TEST(FigureSetBuilder, SubFiguresJoinTheirConstellationAndSerpensSplitsByItsStars) {
    // The order matters: figures come out in the order of the entries and carry the index as their
    // constellation, so the two parts of Serpens are 1 and 2.
    const std::vector<constellations::Entry> entries = {Entry("Dra", "Draco", 260, 65),
                                                        Entry("Ser", "Serpens Caput", 232.5, 5),
                                                        Entry("Ser", "Serpens Cauda", 280.5, 3),
                                                        Entry("Ari", "Aries", 30, 20)};
    // Stars 1 and 2 lie within a few degrees of the centre of Serpens Caput, 3 and 4 near that of
    // Serpens Cauda, more than 40 degrees away.
    const Records records = {{1, RecordAt(230, 10)}, {2, RecordAt(235, 5)}, {3, RecordAt(275, -5)},
                             {4, RecordAt(282, 0)},  {5, RecordAt(260, 60)}, {6, RecordAt(265, 62)}};
    // The line for ".Draf" has a dot in front and a letter more than "Dra", yet its pair 5-6 has
    // to land in Draco.
    const auto fab = ReadFabFigures("Ser 2 1 2 3 4\n.Draf\t1\t5\t6\n", false);
    const auto figures = ConstellationFigures(fab, entries, records);
    ASSERT_EQ(figures.size(), 3u) << "Aries has no lines and is left out";
    EXPECT_EQ(figures[0].name, "Draco");
    EXPECT_EQ(figures[0].segments.size(), 1u);
    EXPECT_EQ(figures[1].constellation, 1);
    EXPECT_EQ(figures[1].segments, (std::vector<std::pair<int32_t, int32_t>>{{1, 2}}));
    EXPECT_EQ(figures[2].constellation, 2);
    EXPECT_EQ(figures[2].segments, (std::vector<std::pair<int32_t, int32_t>>{{3, 4}}));
    EXPECT_THROW(ZodiacFigures(figures, entries), constellations::SourceError) << "twelve are needed";
}

TEST(FigureSetBuilder, WritesRecordsAndFailsOnAStarTheCatalogueLacks) {
    const Records records = {{7, RecordAt(10, 20)}, {8, RecordAt(11, 21)}};
    Figure figure{"Aries", "Ram", 6, true, 30.5, 20.25, {{7, 8}}};
    const std::string text = FigureSetText("Stick Figures", {figure}, records);
    EXPECT_NE(text.find("<entry key=\"GroupName\" value=\"Stick Figures\">"), std::string::npos);
    EXPECT_NE(text.find("<entry key=\"1_Constellation\" value=\"6\">"), std::string::npos);
    // 30.5 is exact in binary, so the long decimal form shows only zeros after it.
    EXPECT_NE(text.find("1_CentreLongitude\" value=\"30.500000000000000000\""), std::string::npos);
    EXPECT_NE(text.find("value=\"Line, rec:"), std::string::npos);
    EXPECT_NE(text.find(" HIP 8\">"), std::string::npos);
    // Star 9 is not in the records; the text written before had the same figure without this pair.
    figure.segments.push_back({7, 9});
    EXPECT_THROW(FigureSetText("Stick Figures", {figure}, records), constellations::SourceError);
}

// ---- the artwork ----

// The chord between the two directions made unit (a record's direction is unit to 2^-31 only).
double Separation(const Direction& a, const Direction& b) {
    const double na = std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z), nb = std::sqrt(b.x * b.x + b.y * b.y + b.z * b.z);
    // For tiny angles the chord equals the angle in radians, and it keeps its precision where the
    // arc cosine of a dot product near 1 would lose it.
    return std::hypot(a.x / na - b.x / nb, a.y / na - b.y / nb, a.z / na - b.z / nb);
}

// Goes through a record, so the expected direction carries the same rounding as the stars given to
// the builder.
Direction DirectionAt(double raDegrees, double decDegrees) { return DirectionOf(RecordAt(raDegrees, decDegrees)); }

// Anchors at three corners of the picture put those corners on their stars; the fourth
// completes the parallelogram on the tangent plane, and the centre lies amid them.
TEST(ArtworkBuilder, AnchorStarsFixThePicturesCorners) {
    const Records records = {{1, RecordAt(80, 10)}, {2, RecordAt(70, 10)}, {3, RecordAt(80, -5)}};
    // After the code and the file name come three anchors, each x, y and a star. In a picture of
    // 400 by 300 they are the top-left, top-right and bottom-left corners.
    const auto lines = artwork::ReadArtLines("# art\nOri orion.png 0 0 1 400 0 2 0 300 3\n\n");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].abbreviation, "Ori");
    const artwork::Placement p = artwork::PlacePicture(lines[0], 400, 300, records);
    EXPECT_LT(Separation(p.corners[0], DirectionAt(80, 10)), 1e-9) << "top-left";
    EXPECT_LT(Separation(p.corners[1], DirectionAt(70, 10)), 1e-9) << "top-right";
    EXPECT_LT(Separation(p.corners[2], DirectionAt(80, -5)), 1e-9) << "bottom-left";
    const double ra3 = std::atan2(p.corners[3].y, p.corners[3].x) * 180 / std::numbers::pi;
    // A whole degree is allowed because a parallelogram on the tangent plane does not end exactly
    // at right ascension 70 and declination -5.
    EXPECT_NEAR(ra3, 70, 1.0);
    EXPECT_NEAR(std::asin(p.corners[3].z) * 180 / std::numbers::pi, -5, 1.0);
    EXPECT_NEAR(std::atan2(p.centre.y, p.centre.x) * 180 / std::numbers::pi, 75, 0.5);
}

TEST(ArtworkBuilder, FailsOnBadAnchorsAndWritesEveryEntry) {
    const Records records = {{1, RecordAt(10, 0)}, {2, RecordAt(20, 0)}, {3, RecordAt(30, 0)}};
    const auto inLine = artwork::ReadArtLines("Ari aries.png 0 0 1 10 10 2 20 20 3");
    EXPECT_THROW(artwork::PlacePicture(inLine[0], 100, 100, records), constellations::SourceError)
        << "three pixels on one line fix no map";
    const auto unknown = artwork::ReadArtLines("Ari aries.png 0 0 1 10 0 2 0 10 4");
    EXPECT_THROW(artwork::PlacePicture(unknown[0], 100, 100, records), constellations::SourceError);
    EXPECT_THROW(artwork::ReadArtLines("Ari aries.png 0 0 1 10 0"), constellations::SourceError);

    // The length 24 must be given, as the text holds zero bytes and would end at the first. The
    // last eight bytes are width and height, highest byte first: 00 00 02 00 is 512 and 00 00 01
    // 00 is 256.
    const std::string png = std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x02\0\0\0\x01\0", 24);
    EXPECT_EQ(artwork::PngSize(png), (std::array<int32_t, 2>{512, 256}));
    EXPECT_THROW(artwork::PngSize("GIF89a"), constellations::SourceError);

    const artwork::Placement placed = artwork::PlacePicture(
        artwork::ReadArtLines("Ari aries.png 0 0 1 100 0 2 0 100 3")[0], 100, 100,
        {{1, RecordAt(10, 0)}, {2, RecordAt(20, 0)}, {3, RecordAt(10, 10)}});
    std::array<const artwork::Placement*, 89> entries{};
    entries[3] = &placed;
    const std::vector<uint8_t> file = artwork::ArtworkFile(entries);
    // One byte in front, 89 entries of 74 bytes and a marker of four bytes make 6591.
    ASSERT_EQ(file.size(), 1u + 89u * 74u + 4u);
    EXPECT_EQ(file[0], 9);
    // 0.0001 x 65536 = 6.55, which is cut to 6, not rounded. This is entry 0, which has no
    // picture, so the values are written there as well.
    EXPECT_EQ(file[1 + 60 + 3], 6) << "value A 0.0001 as 16.16";
    EXPECT_EQ(file[1 + 73], 0xE8) << "value C 1000";
    EXPECT_EQ(file[1 + 3], 0) << "an entry without a picture is blank";
    EXPECT_NE(file[1 + 3 * 74 + 3], 0) << "entry 3 has its centre";
    // 123456789 is 075BCD15 in hexadecimal, and its lowest byte comes last.
    EXPECT_EQ(file[file.size() - 1], 0x15) << "end marker 123456789";
}

}  // namespace
