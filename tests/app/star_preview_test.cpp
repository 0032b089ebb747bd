// The preview grid of the star brightness settings: where each sample star sits and how large
// it is drawn for the model's brightness and contrast.
#include "app/preferences/star_preview.h"
#include "render/pixels/star_colors.h"
#include <gtest/gtest.h>

namespace {

const StarPreviewStar& StarAt(const std::vector<StarPreviewStar>& stars, int row, int column) {
    return stars[size_t(row * 11 + column)];
}

TEST(StarPreview, TheLimitFollowsTheBrightness) {
    EXPECT_EQ(StarPreviewLimit(0.0), 1000);
    EXPECT_EQ(StarPreviewLimit(0.5), 1250);
    EXPECT_EQ(StarPreviewLimit(1.0), 1500);
}

TEST(StarPreview, WorkedSizesAtMiddleBrightnessAndContrast) {
    TStarColors colours;
    colours.SetBrightness(0.5);
    colours.SetContrast(0.5);
    // Coloured rows get the brighten quarter; magnitude 0 then passes the knee and doubles.
    const auto stars = LayOutStarPreview(colours, 240, [](int32_t) { return 0x123456u; });
    EXPECT_EQ(StarAt(stars, 2, 0).size, 2624);
    EXPECT_EQ(StarAt(stars, 2, 10).size, 312);
    for (int row = 0; row < 5; ++row) EXPECT_GT(StarAt(stars, row, 0).size, StarAt(stars, row, 10).size);
    // Without a pixel value the stars are not brightened.
    const auto plain = LayOutStarPreview(colours, 240, [](int32_t) { return 0u; });
    EXPECT_EQ(StarAt(plain, 0, 10).size, 250);
    EXPECT_EQ(StarAt(plain, 0, 0).size, 2000);
}

TEST(StarPreview, AtZeroBrightnessTheFaintestStarKeepsTheSmallestSize) {
    TStarColors colours;
    colours.SetBrightness(0.0);
    colours.SetContrast(0.5);
    const auto stars = LayOutStarPreview(colours, 240, [](int32_t) { return 1u; });
    EXPECT_EQ(StarAt(stars, 4, 10).size, 51);
}

TEST(StarPreview, Grid240PixelsWideHasColumnsTwentyApart) {
    TStarColors colours;
    std::vector<int32_t> asked;
    const auto stars = LayOutStarPreview(colours, 240, [&](int32_t ci) {
        asked.push_back(ci);
        return 0u;
    });
    ASSERT_EQ(stars.size(), 55u);
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column <= 10; ++column) {
            const StarPreviewStar& s = StarAt(stars, row, column);
            EXPECT_EQ(s.centre.h, 20 + 20 * column);
            EXPECT_EQ(s.centre.v, 20 + 20 * row);
            EXPECT_EQ(s.magnitude, 100 * column);
        }
    }
    // One pixel per row, from blue-white to red.
    ASSERT_EQ(asked.size(), 5u);
    EXPECT_EQ(asked.front(), -500);
    EXPECT_EQ(asked.back(), 1900);
    // An odd width truncates the spacing: (251 - 40) / 10 = 21.
    EXPECT_EQ(StarAt(LayOutStarPreview(colours, 251, [](int32_t) { return 0u; }), 0, 10).centre.h, 230);
}

}  // namespace
