// The image details dialog's magnitude and distance fields.
#include "app/media/image_details.h"

#include <gtest/gtest.h>

#include "layers/images/image_object.h"

namespace {
constexpr auto kTaken = TImageFieldReading::kTaken, kPulledIn = TImageFieldReading::kPulledIn,
               kRefused = TImageFieldReading::kRefused;
}  // namespace

// Magnitudes are stored in hundredths and held between -20 and 50, so "99" becomes 5000. Further
// decimals are cut, not rounded: "3.456" gives 345. An empty text counts as zero, not as unknown.
TEST(ImageDetails, MagnitudeTexts) {
    const LStr255 unknown("unknown");
    struct Case {
        const char* text;
        TImageFieldReading reading;
        int16_t stored;
    } cases[] = {
        {"99", kPulledIn, 5000}, {"-30", kPulledIn, -2000}, {"3.456", kTaken, 345}, {" 4.9 ", kTaken, 490},
        {"", kTaken, 0},         {"unknown", kTaken, kImageMagnitudeUnknown},       {"bright", kRefused, 777},
        {"12x", kRefused, 777},  {"1.2.3", kRefused, 777},                          {"50", kTaken, 5000},
    };
    for (const Case& c : cases) {
        // Refused texts must leave this value as it is.
        int16_t magnitude = 777;
        EXPECT_EQ(ReadMagnitudeText(LStr255(c.text), unknown, magnitude), c.reading) << c.text;
        EXPECT_EQ(magnitude, c.stored) << c.text;
    }
}

// Numbers are held between 0 and 3e10, while unknown is stored as -1, outside that range. Thus
// "-5" becomes 0, and only the unknown word gives -1. A number followed by a unit is refused
// whole.
TEST(ImageDetails, DistanceTexts) {
    const LStr255 unknown("?");
    struct Case {
        const char* text;
        TImageFieldReading reading;
        float stored;
    } cases[] = {
        {"4e10", kPulledIn, 3e10f}, {"2500", kTaken, 2500.0f}, {"-5", kPulledIn, 0.0f},
        {"?", kTaken, -1.0f},       {"far", kRefused, 12.0f},  {"2500 ly", kRefused, 12.0f},
    };
    for (const Case& c : cases) {
        float distance = 12.0f;
        EXPECT_EQ(ReadDistanceText(LStr255(c.text), unknown, distance), c.reading) << c.text;
        EXPECT_EQ(distance, c.stored) << c.text;
    }
}
