// The statistics window: its smoothed frame rate, its rows and the registration that
// writers check.
#include "../../framework/win32/window_test_support.h"
#include "render/debug/debug_floater.h"
#include "render/port/tavrin_gdi.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

TEST(FrameRateMeter, ShowsAnExponentialMeanThatRisesTowardsTheRate) {
    TFrameRateMeter meter;
    // 50 ms is 20 frames a second. The mean starts at zero and takes in a fifteenth of the new
    // rate, so the first frame shows 20 / 15 = 1.33.
    EXPECT_NEAR(meter.AddFrame(50), 1000.0 / 50 / 15, 1e-12);
    EXPECT_EQ(TFrameRateMeter::Text(meter.Shown()), "1.33 fps");
    // Each frame leaves 14/15 of the gap, so after 200 more it is far below 0.01.
    for (int i = 0; i < 200; ++i) meter.AddFrame(50);
    EXPECT_NEAR(meter.Shown(), 20.0, 0.01);
    EXPECT_EQ(TFrameRateMeter::Text(meter.Shown()), "20 fps");
}

TEST(DebugFloater, RowsAdvanceElevenPixelsFromSixtyFiveAndWritersFindTheWindow) {
    caelix_test::EnsureFrameworkClasses();
    EXPECT_EQ(TDebugFloater::Current(), nullptr);
    auto window = std::make_unique<TDebugFloater>(29902, windAttr_Floating | windAttr_Enabled, nullptr);
    EXPECT_EQ(TDebugFloater::Current(), window.get());
    window->AddFrameRate(50);
    EXPECT_EQ(window->LinePosition(), 65);
    EXPECT_EQ(window->LeftMargin(), 5);
    // Pascal strings: the first byte is the length. The value is split in two literals because the
    // hex escape would otherwise take in the digits after it.
    const unsigned char empty[] = "\x00", title[] = "\x05Stars", label[] = "\x07# Drawn", value[] = "\x04" "1234";
    window->AddTextLine(empty);
    EXPECT_EQ(window->LinePosition(), 76);
    window->AddTextLine(title);
    // A title moves the position by two rows, 76 to 98, where the empty line moved it by one.
    EXPECT_EQ(window->LinePosition(), 98);
    window->AddValueLine(label, value, true, TRGBColor(0, 0, 0));
    EXPECT_EQ(window->LinePosition(), 109);
    window.reset();
    EXPECT_EQ(TDebugFloater::Current(), nullptr);
}

}  // namespace
