// The drawer's primitives read back from the frame: star sprites one by one and batched,
// lines, fills, tessellated polygons with holes, gradients and the stencil clip.
#include "opengl_fixture.h"
#include "render/port/polygon.h"
#include "render/port/tavrin_gdi.h"
#include "support/test_environment.h"
#include <cmath>
#include <string>
#include <memory>
#include <utility>

namespace gl_test {
namespace {

using OpenGLPrimitivesTest = OpenGLTest;

// The sprite's half side should be 0.9 times the size, but not less than 0.75. Below that floor
// the star loses colour instead of width.
TEST(StarQuadRules, SmallStarsKeepAMinimumSpriteAndLoseBrightness) {
    struct Case {
        float size;
        bool dark;
        float half;
        float scale;
    };
    // Size 0.5 would give a half side of 0.45, so it stays at 0.75 and the colour drops to 0.45 /
    // 0.75 = 0.6 of its level. Size 0 still keeps 0.05 / 0.75, about 7 %, so it doesn't vanish. A
    // dark star of size 1 gets 1.25 in place of 0.9.
    for (const Case& c : {Case{0.0f, false, 0.75f, 0.05f / 0.75f}, Case{0.5f, false, 0.75f, 0.45f / 0.75f},
                          Case{1.0f, false, 0.9f, 1.0f}, Case{1.0f, true, 1.25f, 1.0f}, Case{4.0f, false, 3.6f, 1.0f}}) {
        const TStarQuad q = ComputeStarQuad(c.size, TFloatColour(1, 0.5f, 0.25f, 0.8f), c.dark);
        EXPECT_NEAR(q.half, c.half, 1e-5) << c.size;
        // Red goes in as 1, so it comes out as the scale itself; blue shows that the other
        // channels shrink in proportion.
        EXPECT_NEAR(q.colour.red, c.scale, 1e-5) << c.size;
        EXPECT_NEAR(q.colour.blue, 0.25f * c.scale, 1e-5) << c.size;
        // The dimming goes into the colour alone; scaling alpha as well would dim a blended star
        // twice.
        EXPECT_FLOAT_EQ(q.colour.alpha, 0.8f);
    }
}

// The test's own sprite, and the one the build draws into the program's data folder.
class StarSpriteTest : public OpenGLTest, public ::testing::WithParamInterface<bool> {};

TEST_P(StarSpriteTest, StarSpriteIsBrightAtItsCentreAndFadesToItsRim) {
    // The sprite has to be chosen before the frame begins, because the upload happens at
    // BeginFrame.
    if (GetParam()) services.spritePath = caelix_test::ProgramFolder() + "StarImageFULL.pct";
    else UseStarSprite();
    BeginBlackFrame();
    ASSERT_TRUE(gStarSpriteLoaded);
    // FPoint takes v first and Pixel takes h first, so the star at {50, 40} is read back at
    // Pixel(40, 50).
    drawer->DrawStar(FPoint{50, 40}, 10.0f, TFloatColour(1, 1, 1, 1), false);   // 18 pixels across
    drawer->DrawStar(FPoint{50, 120}, 10.0f, TFloatColour(1, 0.2f, 0.1f, 1), false);
    const uint32_t centre = Pixel(40, 50);
    EXPECT_GT(int(centre >> 8 & 0xFF), 200);
    // Dimmer at every step towards the rim, the same in every direction, black beyond it.
    for (int d = 1; d <= 7; d += 2) {
        // The last step, d = 7, compares 9 pixels out with 7, and 9 is the half side of a size 10
        // star (0.9 x 10).
        EXPECT_LT(Brightness(40 + d + 2, 50), Brightness(40 + d, 50)) << d;
        EXPECT_NEAR(Brightness(40, 50 + d), Brightness(40 + d, 50), 12) << d;
    }
    // Twelve pixels below the centre, three past the sprite's edge.
    EXPECT_TRUE(ColourNear(Pixel(40, 62), 0, 2));
    const uint32_t red = Pixel(120, 50);
    // The star's red is five times its green, so a factor of three leaves room for rounding and
    // filtering.
    EXPECT_GT(int(red >> 16 & 0xFF), 3 * int(red >> 8 & 0xFF));
    drawer->EndFrame();
}

INSTANTIATE_TEST_SUITE_P(OwnOrShipped, StarSpriteTest, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Shipped" : "Own"); });

// Each pair shares a row: sizes 2 and 8 at v 30, sizes 0 and 1 at v 70. The squares summed are
// equal within a pair, so a larger sum means more light.
TEST_F(OpenGLPrimitivesTest, BiggerStarsCoverMoreAndTinyStarsAreDimmer) {
    UseStarSprite();
    BeginBlackFrame();
    drawer->DrawStar(FPoint{30, 30}, 2.0f, TFloatColour(1, 1, 1, 1), false);
    drawer->DrawStar(FPoint{30, 90}, 8.0f, TFloatColour(1, 1, 1, 1), false);
    drawer->DrawStar(FPoint{70, 30}, 0.0f, TFloatColour(1, 1, 1, 1), false);
    drawer->DrawStar(FPoint{70, 90}, 1.0f, TFloatColour(1, 1, 1, 1), false);
    EXPECT_LT(Brightness(30, 30, 6), Brightness(90, 30, 6));
    EXPECT_LT(Brightness(30, 70, 2), Brightness(90, 70, 2));
    // Size 0 is dimmed to about 7 % but must still leave something on the screen.
    EXPECT_GT(Brightness(30, 70, 2), 0);
    drawer->EndFrame();
}

// The star layer draws a whole frame's stars in one call: it must look like one call per star.
TEST_F(OpenGLPrimitivesTest, BatchedStarsMatchStarsDrawnOneByOne) {
    UseStarSprite();
    for (bool fast : {true, false}) {
        services.fastStars = fast;
        std::vector<TStarSprite> stars;
        // The grid is 30 pixels apart down and 40 across, while the largest star, of size 7.1,
        // reaches about 6.4 from its centre, so no two overlap. The first, of size 0.5, falls
        // under the minimum sprite, and the fractions keep centres off whole pixels.
        for (int i = 0; i < 12; ++i)
            stars.push_back(TStarSprite{FPoint{float(20 + (i % 3) * 30) + 0.3f, float(20 + (i / 3) * 40) + 0.6f},
                                        0.5f + i * 0.6f, TFloatColour(1, 0.9f - i * 0.05f, 0.5f, 0.9f)});
        BeginBlackFrame();
        for (const TStarSprite& s : stars) drawer->DrawStar(s.centre, s.size, s.colour, false);
        std::vector<uint32_t> single = drawer->ReadBackPixels(FrameVRect());
        // Clearing within the same frame puts the batch on the same black ground as the single
        // stars.
        drawer->Clear(TFloatColour(0, 0, 0, 1));
        drawer->DrawStars(stars, false);
        std::vector<uint32_t> batched = drawer->ReadBackPixels(FrameVRect());
        drawer->EndFrame();
        // A fatal check, since the loop below indexes both arrays by the length of the first.
        ASSERT_EQ(single.size(), batched.size());
        int lit = 0, differing = 0;
        for (size_t i = 0; i < single.size(); ++i) {
            lit += single[i] != 0;
            differing += !ColourNear(batched[i], single[i], 3);
        }
        // Two black frames would also match, so enough pixels must be lit for the comparison to
        // mean anything.
        EXPECT_GT(lit, 100) << fast;
        EXPECT_EQ(differing, 0) << fast;
    }
}

TEST_F(OpenGLPrimitivesTest, WithoutTheSpriteAStarIsADashOrACross) {
    BeginBlackFrame();
    // The dash and the cross stand in for a missing sprite; with one loaded, the checks below
    // would be measuring something else.
    ASSERT_FALSE(gStarSpriteLoaded);
    // size 1.7 / 1.8 gives s = 1.7: a cross; a little less gives a dash.
    drawer->DrawStar(FPoint{30, 30}, 20.0f, TFloatColour(1, 1, 1, 1), false);   // s 36: arms of 7.3
    drawer->DrawStar(FPoint{30, 100}, 0.9f, TFloatColour(1, 1, 1, 1), false);   // s 1.62: a dash
    // Five pixels above the centre, within the arm's 7.3.
    EXPECT_GT(Brightness(30, 25), 0);   // above the centre: the cross's vertical arm
    EXPECT_GT(Brightness(25, 30), 0);
    EXPECT_EQ(Brightness(100, 27), 0);  // a dash has no vertical arm
    drawer->EndFrame();
}

TEST_F(OpenGLPrimitivesTest, LinesDrawOnlyInAFrameAndStippleLeavesGaps) {
    drawer->PrepareFrame();
    drawer->EndFrame();
    // No frame is open here, so this stippled line must leave no state behind. The stipple flag is
    // queried only once the next frame has begun, as glIsEnabled needs a current context.
    drawer->DrawLine(FPoint{10, 0}, FPoint{10, 100}, TFloatColour(1, 1, 1, 1), 1.0f, 0x00FF);
    EXPECT_FALSE(drawer->TexturingOn());
    BeginBlackFrame();
    EXPECT_FALSE(glIsEnabled(GL_LINE_STIPPLE));
    drawer->SetMode(5);
    // A pattern of 0 means a solid line. The half pixel in v puts the line on the middle of row
    // 10, so one row carries it.
    drawer->DrawLine(FPoint{10.5f, 0}, FPoint{10.5f, 150}, TFloatColour(0, 1, 0, 1), 1.0f, 0);
    drawer->DrawLine(FPoint{40.5f, 0}, FPoint{40.5f, 150}, TFloatColour(0, 1, 0, 1), 1.0f, 0x00FF);
    // Stippling must be off again afterwards, or later lines would come out with gaps.
    EXPECT_FALSE(glIsEnabled(GL_LINE_STIPPLE));
    int solid = 0, stippled = 0;
    // The pattern has 8 of its 16 bits set, so 64 columns hold four repeats and about 32 lit
    // pixels.
    for (int h = 0; h < 64; ++h) {
        solid += (Pixel(h, 10) >> 8 & 0xFF) > 128;
        stippled += (Pixel(h, 40) >> 8 & 0xFF) > 128;
    }
    EXPECT_EQ(solid, 64);
    EXPECT_GT(stippled, 20);   // half the pattern, give or take the smoothed ends
    EXPECT_LT(stippled, 44);
    EXPECT_TRUE(ColourNear(Pixel(5, 20), 0));
    drawer->EndFrame();
}

TEST_F(OpenGLPrimitivesTest, TessellatedPolygonWithAHoleFillsOnlyTheRing) {
    BeginBlackFrame();
    drawer->SetMode(5);
    auto outer = std::make_unique<TPolygon>();
    for (auto [v, h] : {std::pair{10.0f, 10.0f}, {10, 110}, {90, 110}, {90, 10}}) outer->AddPoint(v, h);
    outer->StopRecording();
    auto hole = std::make_unique<TPolygon>();
    for (auto [v, h] : {std::pair{30.0f, 40.0f}, {30, 80}, {70, 80}, {70, 40}}) hole->AddPoint(v, h);
    hole->StopRecording();
    // Both contours have the same blue, so a black middle can only come from the hole being cut
    // out, not from its being painted over.
    outer->SetColour(TFloatColour(0, 0, 1, 1));
    hole->SetColour(TFloatColour(0, 0, 1, 1));
    TPolygon* both[2] = {outer.get(), hole.get()};
    drawer->FillPolygonTessellated(both);
    EXPECT_TRUE(ColourNear(Pixel(20, 20), 0x0000FF));   // in the ring
    EXPECT_TRUE(ColourNear(Pixel(100, 80), 0x0000FF));
    EXPECT_TRUE(ColourNear(Pixel(60, 50), 0));          // in the hole
    EXPECT_TRUE(ColourNear(Pixel(150, 50), 0));         // outside
    drawer->EndFrame();
}

TEST_F(OpenGLPrimitivesTest, RadialGradientRunsFromTheCentreColourToTheRim) {
    BeginBlackFrame();
    drawer->SetMode(6);   // smooth shading, no blending
    TPolygon disc;
    // Thirty-two points on a circle of radius 40 about v 50, h 100, the same point given to
    // SetCentre.
    for (int i = 0; i < 32; ++i) {
        const double a = i * 2 * 3.14159265 / 32;
        disc.AddPoint(float(50 + 40 * std::sin(a)), float(100 + 40 * std::cos(a)));
    }
    disc.StopRecording();
    disc.SetCentre(50, 100);
    // The polygon's own colour is the rim's; the centre's is passed to FillRadialGradient.
    disc.SetColour(TFloatColour(0, 0, 0, 1));
    drawer->FillRadialGradient(&disc, TFloatColour(1, 1, 1, 1));
    EXPECT_GT(Brightness(100, 50), 700);
    // 35 pixels below the centre against 15, both inside the disc.
    EXPECT_LT(Brightness(100, 85), Brightness(100, 65));
    TPolygon single;
    single.AddPoint(10, 10);
    single.StopRecording();
    drawer->FillRadialGradient(&single, TFloatColour(1, 1, 1, 1));   // degenerate fan: no crash
    drawer->FillRadialGradient(nullptr, TFloatColour(1, 1, 1, 1));
    drawer->EndFrame();
}

TEST_F(OpenGLPrimitivesTest, StencilClipOutsideKeepsTheRegionUntouched) {
    BeginBlackFrame();
    drawer->SetMode(5);
    auto* region = new TPolygon;
    for (auto [v, h] : {std::pair{20.0f, 20.0f}, {20, 60}, {60, 60}, {60, 20}}) region->AddPoint(v, h);
    region->StopRecording();
    // With true, drawing is kept out of the region. The call also nulls the caller's pointer, so
    // the polygon made with new above can't be deleted here afterwards.
    drawer->BeginStencilClip(&region, true);
    EXPECT_EQ(region, nullptr);
    drawer->FillRect(FRect(0, 0, 100, 200), TFloatColour(1, 1, 0, 1));
    drawer->EndStencilClip();
    EXPECT_TRUE(ColourNear(Pixel(40, 40), 0));
    EXPECT_TRUE(ColourNear(Pixel(100, 40), 0xFFFF00));
    drawer->FillRect(FRect(30, 30, 50, 50), TFloatColour(1, 0, 0, 1));   // clip ended
    EXPECT_TRUE(ColourNear(Pixel(40, 40), 0xFF0000));
    TPolygon* none = nullptr;
    // A null polygon must not switch the stencil test on.
    drawer->BeginStencilClip(&none, false);
    EXPECT_FALSE(glIsEnabled(GL_STENCIL_TEST));
    drawer->EndFrame();
}

TEST_F(OpenGLPrimitivesTest, ReadBackIsTopRowFirstAndNothingOutsideAFrame) {
    EXPECT_EQ(drawer->ReadPixelsToImage(VRect(0, 0, 10, 10)), nullptr);
    BeginBlackFrame();
    drawer->SetMode(5);
    // A strip one pixel high: only the top row is red, so an image delivered bottom row first, as
    // glReadPixels gives it, would fail.
    drawer->FillRect(FRect(0, 0, 1, 200), TFloatColour(1, 0, 0, 1));
    const VRect frame = FrameVRect();
    // The rectangle is counted from the frame's own corner, which need not be 0, 0.
    const auto image = drawer->ReadPixelsToImage(VRect(frame.top, frame.left, frame.top + 4, frame.left + 3));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->pixels.width, 3);
    EXPECT_EQ(image->pixels.height, 4);
    EXPECT_EQ(image->pixels.base[0], 0xFF);              // the top row is red
    // rowBytes steps to the second row, which holds whatever padding the rows may have.
    EXPECT_EQ(image->pixels.base[image->pixels.rowBytes], 0);
    drawer->EndFrame();
}

TEST_F(OpenGLPrimitivesTest, DestinationAlphaPassesLeaveTheColour) {
    BeginBlackFrame();
    drawer->SetMode(5);
    drawer->FillRect(FRect(0, 0, 100, 200), TFloatColour(0, 1, 0, 1));
    drawer->MultiplyViewport();
    // The rectangle covers only the corner, so one pixel is checked inside it and one where
    // MultiplyViewport alone applied.
    drawer->AddBlendRect(FRect(0, 0, 10, 10));
    EXPECT_TRUE(ColourNear(Pixel(5, 5), 0x00FF00));
    EXPECT_TRUE(ColourNear(Pixel(50, 50), 0x00FF00));
    drawer->EndFrame();
}

}  // namespace
}  // namespace gl_test
