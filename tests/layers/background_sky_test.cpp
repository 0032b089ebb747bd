// The sky a background frame chooses, computed without a window: the light-pollution
// presets over night and day, the zoom correction of the sky magnitude, the band colours at
// worked heights, and the software rows at each pixel depth.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "layers/background/background_options.h"
#include "layers/background/background_sky.h"
#include "foundation/values/value_list.h"
#include "layers/layer_string_lists.h"

namespace {

constexpr TRGBColor kTwilightSky{0x3000, 0x5000, 0x8000};
constexpr TRGBColor kRedHorizon{0x8000, 0x2EE0, 0x2EE0};

TEST(BackgroundSky, PollutionPresetsOverTheNightSky) {
    struct Case {
        int32_t choice;
        bool bothOn;
        TRGBColor sky;
        int16_t magnitude;
    };
    for (const Case c : {Case{5015, false, TRGBColor(0, 0, 0), kNoSkyLimit},
                         Case{5016, false, TBackgroundOptions::kMildColour, 450},
                         Case{5017, false, TBackgroundOptions::kStrongColour, 300},
                         Case{5017, true, TBackgroundOptions::kStrongColour, 300}}) {
        TBackgroundOptions set;
        set.SetDaylight(false);
        set.SetPollutionCommand(c.choice);
        if (c.bothOn) {   // a document may hold both: the strong one wins
            TMessage mild(msg_LightPollutionControl, 2);
            set.ReceiveMessage(&mild);
            TValueList list(nullptr);
            set.WriteToValueList(list);
            LStr255 key;
            list.SetBoolean(set.MakeKey(kBackgroundOptionKeysListID, 3, key), true, false);
            set.ReadFromValueList(list);
            ASSERT_TRUE(set.IsMildPollution() && set.IsStrongPollution());
        }
        const TSkyChoice choice = ChooseSkyColours(set, nullptr);
        EXPECT_EQ(choice.sky, c.sky) << c.choice;
        EXPECT_EQ(choice.horizon, kHorizonGrey) << c.choice;
        EXPECT_EQ(choice.magnitude, c.magnitude) << c.choice;
    }
}

TEST(BackgroundSky, ZoomCorrectionOfTheSkyMagnitude) {
    const TRGBColor strong = TBackgroundOptions::kStrongColour;
    const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        int16_t magnitude;
        TRGBColor sky;
        double pane, projector;
        int16_t expected;
    };
    for (const Case c : {Case{300, strong, 500, 500, 300},                     // s = 1
                         Case{300, strong, 500, 1000, 364},                    // zoomed in twice
                         Case{300, strong, 1000, 500, 235},                    // zoomed out
                         Case{300, TRGBColor(0xFFFF, 0, 0), 500, 1000, 300},   // a white channel: not dim
                         Case{300, strong, 500, 0, 300},                       // ratio not finite: 1
                         Case{300, strong, 0, 500, 300},                       // ratio zero: 1
                         Case{300, strong, nan, 500, 300}, Case{300, strong, inf, inf, 300},
                         Case{kNoSkyLimit, strong, 500, 1000, kNoSkyLimit},    // no limit stays none
                         Case{32000, TRGBColor(0, 0, 0), 1.0, 1e300, 0x7FFE},  // no overflow, below none
                         Case{-32000, TRGBColor(0, 0, 0), 1e300, 1.0, -32768}}) {
        EXPECT_EQ(ZoomCorrectedMagnitude(c.magnitude, c.sky, c.pane, c.projector), c.expected)
            << c.magnitude << " " << c.pane << "/" << c.projector;
    }
}

TEST(BackgroundSky, SoftwareBandAtWorkedHeights) {
    const TDaylightBand band(kTwilightSky, kRedHorizon);
    struct Case {
        double z;
        TRGBColor expected;
    };
    for (const Case c : {Case{0.0, TRGBColor(36017, 27579, 34597)}, Case{-0.1, TRGBColor(24152, 24029, 33682)},
                         Case{0.1, TRGBColor(24152, 24029, 33682)}, Case{0.25, kTwilightSky},
                         Case{-0.2000001, kTwilightSky}}) {
        const TRGBColor got = band.Colour(c.z);
        EXPECT_NEAR(got.Red(), c.expected.Red(), 1) << c.z;
        EXPECT_NEAR(got.Green(), c.expected.Green(), 1) << c.z;
        EXPECT_NEAR(got.Blue(), c.expected.Blue(), 1) << c.z;
    }
    // A black sky is not reddened; the glow alone brightens the horizon.
    const TRGBColor night = TDaylightBand(TRGBColor(0, 0, 0), kRedHorizon).Colour(0.0);
    EXPECT_EQ(night, TRGBColor(1703, 1441, 4849));
    // Channels stop at white.
    EXPECT_EQ(TDaylightBand(TRGBColor(0xFFFF, 0xFFFF, 0xFFFF), kHorizonGrey).Colour(0.0).Blue(), 0xFFFF);
}

TEST(BackgroundSky, OpenGLBandAtWorkedAltitudes) {
    const TDaylightBand band(kTwilightSky, kRedHorizon);
    const TFloatColour horizon = band.ColourGL(0.0);
    EXPECT_NEAR(horizon.red, 0.7190, 1e-3);
    EXPECT_NEAR(horizon.green, 0.3277, 1e-3);
    EXPECT_NEAR(horizon.blue, 0.5000, 1e-3);   // the blue glow is reddened away
    const TFloatColour high = band.ColourGL(50.0 * std::numbers::pi / 180.0);
    EXPECT_FLOAT_EQ(high.red, 0x3000 / 65535.0f);
    EXPECT_FLOAT_EQ(high.blue, 0x8000 / 65535.0f);
    const TFloatColour half = band.ColourGL(-20.0 * std::numbers::pi / 180.0);
    EXPECT_GT(half.red, high.red);
    EXPECT_LT(half.red, horizon.red);
}

// The daylight sky stays while the observer is within the air that lights it, however the
// height compares with the planets' atmosphere limit (4e-05 radii is 255 m on the Earth).
TEST(BackgroundSky, DaylightSkyAtSurfaceHeights) {
    constexpr double kEarthRadius = 6378137.0, kMarsRadius = 3396200.0, kLimit = 4e-05;
    struct Case {
        double metres;
        bool earth;
        bool seen;
    };
    for (const Case c : {Case{0.0, true, true}, Case{255.0, true, true}, Case{300.0, true, true},
                         Case{2000.0, true, true}, Case{3000.0, true, true}, Case{8848.0, true, true},
                         Case{39999.0, true, true}, Case{40000.0, true, false}, Case{400000.0, true, false},
                         Case{135.0, false, true}, Case{2000.0, false, true}, Case{29999.0, false, true},
                         Case{30000.0, false, false}}) {
        const double radius = c.earth ? kEarthRadius : kMarsRadius;
        EXPECT_EQ(SeesDaylightSky(c.metres, c.metres / radius, kLimit, c.earth), c.seen)
            << c.metres << " m on " << (c.earth ? "the Earth" : "Mars");
    }
    // An atmosphere limit raised in the settings still reaches as high as it says.
    EXPECT_TRUE(SeesDaylightSky(100000.0, 100000.0 / kEarthRadius, 0.02, true));
    EXPECT_FALSE(SeesDaylightSky(std::numeric_limits<double>::quiet_NaN(), 1.0, kLimit, true));
}

// Four rows of three pixels, z from 0.3 down by 0.1: the first row is solid, the band rows
// get their own value; only the columns asked for are written.
TEST(BackgroundSky, RowsAtEachDepth) {
    auto marker = [](double z) { return uint32_t(0x40 + std::lround(z * 10.0)); };
    for (int depth : {8, 16, 32}) {
        const int bytes = depth / 8, rowBytes = 4 * bytes;
        std::vector<uint8_t> pixels(size_t(rowBytes) * 4, 0xEE);
        ASSERT_TRUE(FillDaylightRows(pixels.data(), rowBytes, depth, 0, 1, 4, 3, 0.3, 0.1, ReplicatePixel(0x11, depth),
                                     [&](double z) { return ReplicatePixel(marker(z), depth); }));
        for (int row = 0; row < 4; ++row) {
            const uint32_t want = row == 0 ? 0x11 : 0x40 + uint32_t(3 - row);
            for (int column = 0; column < 4; ++column) {
                uint32_t got = 0;
                for (int b = 0; b < bytes; ++b) got |= uint32_t(pixels[size_t(row * rowBytes + column * bytes + b)]) << (8 * b);
                const uint32_t untouched = bytes == 1 ? 0xEE : bytes == 2 ? 0xEEEE : 0xEEEEEEEE;
                EXPECT_EQ(got, column == 0 || column == 3 ? untouched : want) << depth << " " << row << " " << column;
            }
        }
    }
    std::vector<uint8_t> pixels(12, 0xEE);
    EXPECT_FALSE(FillDaylightRows(pixels.data(), 12, 24, 0, 0, 1, 4, 0.0, 0.1, 0, [](double) { return 1u; }));
    EXPECT_EQ(pixels, std::vector<uint8_t>(12, 0xEE));
    EXPECT_EQ(ReplicatePixel(0xAB, 8), 0xABABABABu);
    EXPECT_EQ(ReplicatePixel(0x1234, 16), 0x12341234u);
}

}  // namespace
