// Which constellation holds a direction, from the program's own boundary resources: named
// stars and both celestial poles, the lookup cells at the grid's edges, the checks on
// damaged resources, and the names of the entries.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "foundation/core/exceptions.h"
#include "layers/constellations/constellation_di.h"
#include "layers/constellations/constellation_geometry.h"
#include "scene/layers/handler_list.h"
#include "foundation/core/lstring_test_support.h"
#include "tests/support/scene_fields.h"

namespace {

namespace geometry = constellation_geometry;

TCartesian Direction(double raDegrees, double decDegrees) {
    const double ra = raDegrees * std::numbers::pi / 180.0, dec = decDegrees * std::numbers::pi / 180.0;
    return TCartesian(std::cos(dec) * std::cos(ra), std::cos(dec) * std::sin(ra), std::sin(dec));
}

using caelix_test::Text;

struct StarCase {
    const char* name;
    double ra, dec;   // J2000.0, degrees
    uint8_t entry;
};

class ProgramConstellations : public testing::Test {
protected:
    static void SetUpTestSuite() { di = new TConstellationDI(); }
    static void TearDownTestSuite() {
        delete di;
        di = nullptr;
    }
    static TConstellationDI* di;
};
TConstellationDI* ProgramConstellations::di = nullptr;

class NamedDirections : public ProgramConstellations, public testing::WithParamInterface<StarCase> {};

TEST_P(NamedDirections, LieInTheirConstellation) {
    EXPECT_EQ(di->FindConstellationAt(Direction(GetParam().ra, GetParam().dec)), GetParam().entry) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Stars, NamedDirections,
    testing::Values(StarCase{"Polaris", 37.9546, 89.2641, 84}, StarCase{"Vega", 279.2347, 38.7837, 51},
                    StarCase{"Sirius", 101.2872, -16.7161, 13}, StarCase{"Betelgeuse", 88.7929, 7.4071, 59},
                    StarCase{"Antares", 247.3519, -26.4320, 72}, StarCase{"Alpha Centauri", 219.9021, -60.8340, 18},
                    StarCase{"Acrux", 186.6496, -63.0991, 29}, StarCase{"Alpheratz", 2.0969, 29.0904, 0},
                    StarCase{"Unukalhai", 236.0670, 6.4256, 75}, StarCase{"Alya", 284.0550, 4.2036, 76},
                    StarCase{"north celestial pole", 0.0, 90.0, 84},
                    StarCase{"south celestial pole", 0.0, -90.0, 57}),
    [](const testing::TestParamInfo<StarCase>& info) {
        std::string name = info.param.name;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

TEST_F(ProgramConstellations, DirectionWithoutALongitudeIsInNone) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(di->FindConstellationAt(TCartesian(0, 0, 0)), 100);
    EXPECT_EQ(di->FindConstellationAt(TCartesian(nan, 0, 1)), 100);
    EXPECT_EQ(di->FindConstellationAt(TCartesian(std::numeric_limits<double>::infinity(), 0, 0)), 100);
}

// The polar outlines are cut by the pole: their sums decide by sign. The pole lies in the
// northern one only, and the directory's zodiac bytes mark the twelve.
TEST_F(ProgramConstellations, PolarOutlinesAndZodiac) {
    EXPECT_TRUE(di->IsInsideConstellation(TCartesian(0, 0, 1), 84));
    EXPECT_FALSE(di->IsInsideConstellation(TCartesian(0, 0, 1), 57));
    EXPECT_TRUE(di->IsInsideConstellation(TCartesian(0, 0, -1), 57));
    EXPECT_FALSE(di->IsInsideConstellation(TCartesian(0, 0, -1), 84));
    EXPECT_FALSE(di->IsInsideConstellation(Direction(0.0, 80.0), 84));   // Cepheus
    EXPECT_FALSE(di->IsInsideConstellation(Direction(0.0, 0.0), 89));
    int zodiac = 0;
    for (uint32_t i = 0; i < 89; ++i) zodiac += di->IsZodiac(i) ? 1 : 0;
    EXPECT_EQ(zodiac, 12);
    EXPECT_TRUE(di->IsZodiac(45));    // Leo
    EXPECT_FALSE(di->IsZodiac(58));   // Ophiuchus
    TCartesian reference;
    ASSERT_TRUE(di->GetReferenceDirection(51, reference));
    EXPECT_EQ(di->FindConstellationAt(reference), 51);
    EXPECT_FALSE(di->GetReferenceDirection(89, reference));
}

TEST_F(ProgramConstellations, NamesOfTheEntries) {
    LStr255 out;
    EXPECT_FALSE(di->GetConstellationName(0, out));   // no translation: the name, answered false
    EXPECT_EQ(Text(out), "Andromeda");
    EXPECT_FALSE(di->GetConstellationAltName(1, out));
    EXPECT_EQ(Text(out), "Air Pump");   // its Unicode space made plain
    di->GetRawConstellationName(75, out);
    EXPECT_EQ(Text(out), "Serpens Caput");
    di->GetRawConstellationName(76, out);
    EXPECT_EQ(Text(out), "Serpens Cauda");
    EXPECT_FALSE(di->GetConstellationName(89, out));
    EXPECT_EQ(out.Length(), 0);
    // The two parts of Serpens share one label; the last entry has item 88.
    const std::map<uint32_t, std::string> labels = {
        {0, "Andromeda"}, {74, "Shield"}, {75, "Serpent"}, {76, "Serpent"}, {77, "Sextant"}, {88, "Little Fox"}};
    for (const auto& [entry, text] : labels) {
        GetConstellationNameResource(entry, out);
        EXPECT_EQ(Text(out), text) << entry;
    }
    out.AssignStringListItem(10056, 76);
    EXPECT_EQ(Text(out), "Serpentis");
    out.AssignStringListItem(10056, 9);
    EXPECT_EQ(Text(out), "Bo\xF6tis");   // in the system code page
}

// ---- the grid ----

TEST(ConstellationGrid, CellsAtThePolesAndAcrossRightAscensionZero) {
    int column = -1, row = -1;
    ASSERT_TRUE(geometry::GridCellOf(TCartesian(0, 0, 1), column, row));
    EXPECT_EQ(row, 0);
    ASSERT_TRUE(geometry::GridCellOf(TCartesian(0, 0, -1), column, row));
    EXPECT_EQ(row, 44);
    ASSERT_TRUE(geometry::GridCellOf(TCartesian(1, -1e-12, 0), column, row));
    EXPECT_EQ(column, 59);
    ASSERT_TRUE(geometry::GridCellOf(TCartesian(1, 1e-12, 0), column, row));
    EXPECT_EQ(column, 0);
    // Just past right ascension 180 degrees: the column it lies in, not the next one.
    ASSERT_TRUE(geometry::GridCellOf(Direction(180.6, -34.5), column, row));
    EXPECT_EQ(column, 30);
    EXPECT_EQ(row, 31);
    EXPECT_FALSE(geometry::GridCellOf(TCartesian(0, 0, 0), column, row));
}

// A rectangle straddling right ascension 0 (23h to 1h, +10 to +20 degrees), both ways round:
// inside sums to +-4, outside to 0, along both the parallel and the meridian through it.
TEST(ConstellationGrid, EdgeSumsAcrossRightAscensionZero) {
    std::vector<TCartesian> box = {Direction(-15, 10), Direction(15, 10), Direction(15, 20), Direction(-15, 20)};
    for (int way = 0; way < 2; ++way) {
        EXPECT_EQ(std::abs(geometry::OutlineSum(Direction(0, 15), box)), 4);
        EXPECT_EQ(std::abs(geometry::OutlineSum(Direction(-10, 12), box)), 4);
        EXPECT_EQ(geometry::OutlineSum(Direction(30, 15), box), 0);    // east of it
        EXPECT_EQ(geometry::OutlineSum(Direction(-30, 15), box), 0);   // west of it
        EXPECT_EQ(geometry::OutlineSum(Direction(0, 25), box), 0);     // above
        EXPECT_EQ(geometry::OutlineSum(Direction(0, 5), box), 0);      // below
        std::reverse(box.begin(), box.end());
    }
}

// ---- damaged and hand-made resources ----

// Resources as the data interface sees them; a missing one is absent from the map.
class HandMadeResources {
public:
    HandMadeResources() {
        bytes[1].assign(89 * 104, 0);
        bytes[2].assign(60 * 45 * 6, 0);
        bytes[3] = {};
        bytes[4] = {};
        bytes[0] = {0, 0, 0, 0};   // one empty outline at offset 0, shared by every entry
    }
    void SetCell(int column, int row, uint16_t n, std::array<uint8_t, 4> candidates) {
        uint8_t* cell = bytes[2].data() + (size_t(column) * 45 + size_t(row)) * 6;
        cell[0] = uint8_t(n >> 8);
        cell[1] = uint8_t(n);
        for (size_t k = 0; k < 4; ++k) cell[2 + k] = candidates[k];
    }
    void SetOffset(uint32_t entry, uint32_t offset) {
        for (int k = 0; k < 4; ++k) bytes[1][entry * 104 + size_t(k)] = uint8_t(offset >> (24 - 8 * k));
    }
    TConstellationDI::TResourceSource Source() {
        return [this](int16_t id, bool& found) -> std::span<const uint8_t> {
            ++requests[id];
            auto it = bytes.find(id);
            found = it != bytes.end();
            return found ? std::span<const uint8_t>(it->second) : std::span<const uint8_t>();
        };
    }
    std::map<int16_t, std::vector<uint8_t>> bytes;
    std::map<int16_t, int> requests;
};

// The cell of a direction in the boundary frame.
void CellOf(const TCartesian& catalogue, int& column, int& row) {
    ASSERT_TRUE(geometry::GridCellOf(geometry::ToBoundaryFrame(catalogue), column, row));
}

TEST(ConstellationResources, CellWithoutTestsAnswersWithoutReadingAnOutline) {
    HandMadeResources made;
    made.bytes.erase(0);   // no outlines at all: any boundary test would throw
    const TCartesian p = Direction(100, 10);
    int column, row;
    CellOf(p, column, row);
    made.SetCell(column, row, 0, {7, 8, 9, 10});
    TConstellationDI di(made.Source(), nullptr);
    EXPECT_EQ(di.FindConstellationAt(p), 7);
    EXPECT_EQ(made.requests[0], 0);
    EXPECT_THROW(di.IsInsideConstellation(p, 7), LException);   // 'nilP' on first boundary use
}

struct CellCase {
    const char* what;
    uint16_t n;
    std::array<uint8_t, 4> candidates;
    uint8_t expected;
};

class DamagedCells : public testing::TestWithParam<CellCase> {};

// Empty outlines contain nothing, so the untested last candidate answers; anything that is
// not an entry answers none.
TEST_P(DamagedCells, AnswerIsAnEntryOrNone) {
    HandMadeResources made;
    const TCartesian p = Direction(200, -20);
    int column, row;
    CellOf(p, column, row);
    made.SetCell(column, row, GetParam().n, GetParam().candidates);
    TConstellationDI di(made.Source(), nullptr);
    EXPECT_EQ(di.FindConstellationAt(p), GetParam().expected) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(ConstellationResources, DamagedCells,
                         testing::Values(CellCase{"fourth candidate untested", 3, {1, 2, 3, 4}, 4},
                                         CellCase{"third after two tests", 2, {1, 2, 3, 4}, 3},
                                         CellCase{"only the low byte counts", 0x0101, {1, 2, 3, 4}, 2},
                                         CellCase{"too many tests", 4, {1, 2, 3, 4}, 100},
                                         CellCase{"candidate past the entries", 1, {1, 200, 3, 4}, 100},
                                         CellCase{"tested candidate past the entries", 1, {150, 5, 3, 4}, 5}));

TEST(ConstellationResources, OffsetsAndCountsAreCheckedAgainstTheBytes) {
    HandMadeResources made;
    // Entry 2: an outline that claims more vertices than there are bytes; entry 3: an
    // offset past the end; entry 4: a square around the direction.
    const TCartesian p = Direction(45, 45);
    const TCartesian q = geometry::ToBoundaryFrame(p);
    auto pack = [](std::vector<uint8_t>& out, const TCartesian& v) {
        for (double c : {v.x, v.y, v.z}) {
            const uint32_t u = uint32_t(int32_t(std::lround(c * 2147483647.0)));
            for (int k = 0; k < 4; ++k) out.push_back(uint8_t(u >> (24 - 8 * k)));
        }
    };
    std::vector<uint8_t>& outlines = made.bytes[0];
    outlines.insert(outlines.end(), {0, 0, 0x10, 0});   // at 4: 4096 vertices, none there
    pack(outlines, q);
    const uint32_t square = uint32_t(outlines.size());
    outlines.insert(outlines.end(), {0, 0, 0, 4});
    const double ra = std::atan2(q.y, q.x) * 180.0 / std::numbers::pi, dec = std::asin(q.z) * 180.0 / std::numbers::pi;
    for (const auto& [dr, dd] : {std::pair{-2, -2}, std::pair{2, -2}, std::pair{2, 2}, std::pair{-2, 2}})
        pack(outlines, Direction(ra + dr, dec + dd));
    made.SetOffset(2, 4);
    made.SetOffset(3, 1u << 30);
    made.SetOffset(4, square);
    TConstellationDI di(made.Source(), nullptr);
    EXPECT_FALSE(di.IsInsideConstellation(p, 2));
    EXPECT_FALSE(di.IsInsideConstellation(p, 3));
    EXPECT_TRUE(di.IsInsideConstellation(p, 4));
    EXPECT_FALSE(di.IsInsideConstellation(Direction(ra + 10, dec), 4));
}

TEST(ConstellationResources, MissingDirectoryOrGridRefusesTheInterface) {
    for (int16_t missing : {1, 2}) {
        HandMadeResources made;
        made.bytes.erase(missing);
        try {
            TConstellationDI di(made.Source(), nullptr);
            ADD_FAILURE() << "made without resource " << missing;
        } catch (const LException& e) {
            EXPECT_EQ(e.GetErrorCode(), kNilPointerCode);
        }
    }
}

class RecordingReporter : public TStartupReporter {
public:
    void ShowAlert(int16_t, const LString& message, const LString&, int16_t) override { alerts.push_back(Text(message)); }
    void ExitProgram(int32_t clean, int32_t code) override {
        exits.push_back(code);
        cleanFlags.push_back(clean);
    }
    std::vector<std::string> alerts;
    std::vector<int32_t> exits, cleanFlags;
};

TEST(ConstellationResources, TablesThatCannotBeMadeEndTheProgram) {
    HandMadeResources made;
    RecordingReporter reporter;
    {
        const TSceneField installed(&TSceneServices::startupReporter, &reporter);
        TConstellationDI di(made.Source(), nullptr, [](size_t) -> double* { return nullptr; });
        const double* tables[4];
        di.GetGridTables(tables);
        EXPECT_EQ(tables[0], nullptr);
    }
    ASSERT_EQ(reporter.alerts.size(), 1u);
    EXPECT_NE(reporter.alerts[0].find("memory"), std::string::npos);
    EXPECT_EQ(reporter.exits, std::vector<int32_t>{1});
    EXPECT_EQ(reporter.cleanFlags, std::vector<int32_t>{0});
}

TEST(ConstellationResources, GridTablesHoldTheCellCorners) {
    HandMadeResources made;
    TConstellationDI di(made.Source(), nullptr);
    const double* t[4];
    di.GetGridTables(t);
    EXPECT_NEAR(t[0][15], 0.0, 1e-14);   // column 15 at 90 degrees
    EXPECT_NEAR(t[1][60], 0.0, 1e-14);
    EXPECT_NEAR(t[2][45], 0.0, 1e-14);
    EXPECT_DOUBLE_EQ(t[3][0], 1.0);
}

}  // namespace
