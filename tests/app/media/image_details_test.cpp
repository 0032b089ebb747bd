// The image details dialog's magnitude and distance fields.
#include "app/media/image_details.h"

#include <gtest/gtest.h>

#include "layers/images/image_object.h"

TEST(ImageDetails, MagnitudeTexts) {
    const LStr255 unknown("unknown");
    struct Case {
        const char* text;
        bool accepted;
        int16_t stored;
    } cases[] = {
        {"99", true, 5000}, {"-30", true, -2000}, {"3.456", true, 345}, {" 4.9 ", true, 490},
        {"", true, 0},      {"unknown", true, kImageMagnitudeUnknown},    {"bright", false, 777},
    };
    for (const Case& c : cases) {
        int16_t magnitude = 777;
        EXPECT_EQ(ReadMagnitudeText(LStr255(c.text), unknown, magnitude), c.accepted) << c.text;
        EXPECT_EQ(magnitude, c.stored) << c.text;
    }
}

TEST(ImageDetails, DistanceTexts) {
    const LStr255 unknown("?");
    struct Case {
        const char* text;
        bool accepted;
        float stored;
    } cases[] = {
        {"4e10", true, 3e10f}, {"2500", true, 2500.0f}, {"-5", true, 0.0f},
        {"?", true, -1.0f},    {"far", false, 12.0f},
    };
    for (const Case& c : cases) {
        float distance = 12.0f;
        EXPECT_EQ(ReadDistanceText(LStr255(c.text), unknown, distance), c.accepted) << c.text;
        EXPECT_EQ(distance, c.stored) << c.text;
    }
}
