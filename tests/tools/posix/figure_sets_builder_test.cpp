// The figure-set builder over small line files: which lines it keeps, how sub-figures and the
// two parts of Serpens find their entry, and that a star missing from the catalogue stops it.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "tools/constellations/figure_sets.h"

namespace {

using namespace figuresets;

Record RecordAt(double raDegrees, double decDegrees) {
    const double ra = raDegrees * std::numbers::pi / 180.0, dec = decDegrees * std::numbers::pi / 180.0;
    const double v[3] = {std::cos(dec) * std::cos(ra), std::cos(dec) * std::sin(ra), std::sin(dec)};
    Record r{};
    for (int i = 0; i < 3; ++i) {
        const uint32_t bits = uint32_t(int32_t(std::lround(v[i] * 2147483647.0)));
        for (int b = 0; b < 4; ++b) r[size_t(4 * i + b)] = uint8_t(bits >> (24 - 8 * b));
    }
    return r;
}

constellations::Entry Entry(const char* abbreviation, const char* latin, double ra, double dec) {
    return constellations::Entry{abbreviation, latin, latin, latin, ra, dec};
}

TEST(FigureSetBuilder, KeepsOnlyStarLinesOfAsterismsAndChecksPairCounts) {
    const auto asterisms = ReadFabFigures("# comment\nRH1 0 2  1 2 2 3\nSTr 1 3  1 2 2 3 3 1\nXX 2 1 5 6\n\n", true);
    ASSERT_EQ(asterisms.size(), 1u);
    EXPECT_EQ(asterisms[0].code, "STr");
    EXPECT_EQ(asterisms[0].segments.size(), 3u);
    EXPECT_THROW(ReadFabFigures("Ori 2  1 2 3\n", false), constellations::SourceError);
    const auto names = ReadAsterismNames("STr\t_(\"Summer Triangle\",\"asterism\")\n");
    EXPECT_EQ(names.at("STr"), "Summer Triangle");
    EXPECT_EQ(AsterismFigures(asterisms, names)[0].constellation, 100);
}

TEST(FigureSetBuilder, SubFiguresJoinTheirConstellationAndSerpensSplitsByItsStars) {
    const std::vector<constellations::Entry> entries = {Entry("Dra", "Draco", 260, 65),
                                                        Entry("Ser", "Serpens Caput", 232.5, 5),
                                                        Entry("Ser", "Serpens Cauda", 280.5, 3),
                                                        Entry("Ari", "Aries", 30, 20)};
    const Records records = {{1, RecordAt(230, 10)}, {2, RecordAt(235, 5)}, {3, RecordAt(275, -5)},
                             {4, RecordAt(282, 0)},  {5, RecordAt(260, 60)}, {6, RecordAt(265, 62)}};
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
    EXPECT_NE(text.find("1_CentreLongitude\" value=\"30.500000000000000000\""), std::string::npos);
    EXPECT_NE(text.find("value=\"Line, rec:"), std::string::npos);
    EXPECT_NE(text.find(" HIP 8\">"), std::string::npos);
    figure.segments.push_back({7, 9});
    EXPECT_THROW(FigureSetText("Stick Figures", {figure}, records), constellations::SourceError);
}

}  // namespace
