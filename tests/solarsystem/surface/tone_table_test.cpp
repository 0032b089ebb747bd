// The surface tone table: its values at the default strength, identity at 0, and a
// strength outside 0..1 kept as given but built as if held to that range.
#include "solarsystem/surface/planet_mapper.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {
struct RestoreContrast {
    double saved = TPlanetMapper::GetSurfaceContrast();
    ~RestoreContrast() { TPlanetMapper::SetSurfaceContrast(saved); }
};
}  // namespace

TEST(ToneTable, DefaultStrengthLiftsTheMidTonesAndKeepsTheEnds) {
    RestoreContrast restore;
    TPlanetMapper::SetSurfaceContrast(0.4);
    const auto& t = TPlanetMapper::GetToneTable();
    const std::pair<int, int> expected[] = {{0, 0},     {8, 5},     {16, 15},   {32, 45},  {64, 78},
                                            {103, 122}, {128, 145}, {192, 203}, {255, 255}};
    for (auto [i, value] : expected) EXPECT_EQ(t[size_t(i)], value) << i;
    for (int i = 1; i < 256; ++i) EXPECT_GE(t[size_t(i)], t[size_t(i - 1)]) << i;   // no tone overtakes a brighter one
}

TEST(ToneTable, StrengthIsKeptAsGivenAndBuiltWithinZeroToOne) {
    RestoreContrast restore;
    struct Case {
        double strength;
        double builtAs;   // -1: the identity
    };
    const Case cases[] = {{0.0, -1}, {-0.2, -1}, {std::numeric_limits<double>::quiet_NaN(), -1}, {1.5, 1.0}, {1.0, 1.0}};
    for (const Case& c : cases) {
        TPlanetMapper::SetSurfaceContrast(c.strength);
        const auto table = TPlanetMapper::GetToneTable();
        if (std::isnan(c.strength)) EXPECT_TRUE(std::isnan(TPlanetMapper::GetSurfaceContrast()));
        else EXPECT_EQ(TPlanetMapper::GetSurfaceContrast(), c.strength);
        if (c.builtAs < 0) {
            for (int i = 0; i < 256; ++i) EXPECT_EQ(table[size_t(i)], i) << c.strength;
        } else {
            TPlanetMapper::SetSurfaceContrast(c.builtAs);
            EXPECT_EQ(table, TPlanetMapper::GetToneTable()) << c.strength;
            EXPECT_EQ(*std::max_element(table.begin(), table.end()), 255);
        }
    }
}
