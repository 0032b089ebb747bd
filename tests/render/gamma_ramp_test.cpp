// Red-mode ramps: the scaling, its limits and the plausibility of a saved ramp.
#include "render/pixels/gamma_ramp.h"
#include <gtest/gtest.h>

namespace {

GammaRamp Linear() {
    GammaRamp ramp{};
    ResetGammaRampToLinear(ramp);
    return ramp;
}

GammaRamp WithMiddles(uint16_t r, uint16_t g, uint16_t b) {
    GammaRamp ramp = Linear();
    ramp[128] = r;
    ramp[256 + 128] = g;
    ramp[512 + 128] = b;
    return ramp;
}

TEST(GammaRampTest, RedModeScaling) {
    const GammaRamp saved = Linear();
    EXPECT_EQ(saved[255], 255 * 256);
    const GammaRamp full = ScaleGammaRamp(saved, RedModeFactor(1.0));
    EXPECT_EQ(full[200], uint16_t(200 * 256 * 0.8));          // red at 80 %
    EXPECT_EQ(full[256 + 200], uint16_t(200 * 256 * 0.6));    // green and blue at 60 %
    EXPECT_EQ(full[512 + 200], uint16_t(200 * 256 * 0.6));
    const GammaRamp off = ScaleGammaRamp(saved, RedModeFactor(0.0));
    EXPECT_EQ(off[200], 200 * 256 / 2);
    EXPECT_EQ(off[256 + 200], 0);
    EXPECT_EQ(ScaleGammaRamp(saved, 1.0), saved);
}

TEST(GammaRampTest, FactorsAboveOneNeverWrap) {
    GammaRamp bright{};
    bright.fill(0xF000);
    for (double factor : {1.2, 1.6667, 100.0}) {
        const GammaRamp scaled = ScaleGammaRamp(bright, factor);
        for (uint16_t entry : scaled) EXPECT_EQ(entry, 0xF000) << factor;   // at most the ramp itself
    }
    EXPECT_EQ(ScaleGammaRamp(bright, -1.0)[300], 0);
}

TEST(GammaRampTest, Plausibility) {
    EXPECT_TRUE(IsGammaRampPlausible(Linear()));
    EXPECT_FALSE(IsGammaRampPlausible(WithMiddles(30000, 50000, 50000)));
    EXPECT_FALSE(IsGammaRampPlausible(WithMiddles(32768, 32768, 50000)));
    EXPECT_FALSE(IsGammaRampPlausible(WithMiddles(10000, 10000, 10000)));
    EXPECT_TRUE(IsGammaRampPlausible(WithMiddles(30000, 32768, 34000)));
}

}  // namespace
