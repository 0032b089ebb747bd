// The red night mode against a stand-in display: fades, refusals and the ramp left behind.
#include "framework/windows/alert.h"
#include "render/surface/red_mode.h"
#include <gtest/gtest.h>
#include <vector>

namespace {

class FakeDisplay : public TGammaDevice {
public:
    FakeDisplay() { ResetGammaRampToLinear(ramp); }
    bool ReadRamp(GammaRamp& out) override {
        if (!readable) return false;
        out = ramp;
        return true;
    }
    bool WriteRamp(const GammaRamp& in) override {
        if (writes++ == refuseWrite) return false;
        ramp = in;
        written.push_back(in);
        return true;
    }
    double Seconds() override { return clock += 0.5; }   // ten steps per fade

    GammaRamp ramp{};
    bool readable = true;
    int writes = 0;
    int refuseWrite = -1;   // the one write (counted from 0) the display refuses
    double clock = 0;
    std::vector<GammaRamp> written;
};

int gAlerts = 0;

class RedModeTest : public testing::Test {
protected:
    void SetUp() override {
        gAlerts = 0;
        SetAlertAnswerer([](const AlertRequest&) {
            ++gAlerts;
            return kAlertAnswerOK;
        });
        SetGammaDevice(&display);
    }
    void TearDown() override {
        SetGammaDevice(nullptr);
        SetAlertAnswerer(nullptr);
    }
    FakeDisplay display;
};

TEST_F(RedModeTest, FadesInToTheStrengthAndBackToTheSavedRamp) {
    const GammaRamp saved = display.ramp;
    ASSERT_TRUE(FadeGammaToRedMode(1.0));
    EXPECT_GT(display.written.size(), 5u);
    EXPECT_EQ(display.ramp, ScaleGammaRamp(saved, 0.6));
    // The fade passes through ever redder ramps.
    EXPECT_GE(display.written[1][256 + 200], display.written[3][256 + 200]);
    FadeGammaFromRedMode(1.0);
    EXPECT_EQ(display.ramp, saved);
    EXPECT_EQ(gAlerts, 0);
}

TEST_F(RedModeTest, AnUnreadableDisplayKeepsRedModeOffAndSaysSo) {
    display.readable = false;
    EXPECT_FALSE(FadeGammaToRedMode(1.0));
    EXPECT_TRUE(display.written.empty());
    EXPECT_EQ(gAlerts, 1);
}

TEST_F(RedModeTest, ARefusedRampPutsTheSavedOneBack) {
    const GammaRamp saved = display.ramp;
    display.refuseWrite = 3;
    EXPECT_FALSE(FadeGammaToRedMode(1.0));
    EXPECT_EQ(gAlerts, 1);
    // Three dimmed steps reached the display; after the refusal the saved ramp went back.
    EXPECT_EQ(display.written.size(), 4u);
    EXPECT_EQ(display.ramp, saved);
}

TEST_F(RedModeTest, AnImplausibleSavedRampCanBeReplacedByALinearOne) {
    for (size_t i = 0; i < display.ramp.size(); ++i) display.ramp[i] = uint16_t((i % 256) * 40);   // very dim
    ASSERT_TRUE(FadeGammaToRedMode(0.5));
    FadeGammaFromRedMode(0.5);
    EXPECT_EQ(gAlerts, 1);
    GammaRamp linear{};
    ResetGammaRampToLinear(linear);
    EXPECT_EQ(display.ramp, linear);
}

TEST_F(RedModeTest, TheRealScreenIsLeftAsItWas) {
    SetGammaDevice(nullptr);
    GammaRamp before{};
    const bool readable = ScreenGammaDevice().ReadRamp(before);
    if (!readable) {
        // A display without a ramp: red mode stays off, with an alert.
        EXPECT_FALSE(FadeGammaToRedMode(1.0));
        EXPECT_EQ(gAlerts, 1);
        return;
    }
    if (SaveScreenGammaRamp()) {
        ApplyGammaFactor(0.6);
        RestoreSavedGammaRamp();
    }
    GammaRamp after{};
    ASSERT_TRUE(ScreenGammaDevice().ReadRamp(after));
    EXPECT_EQ(after, before);
}

}  // namespace
