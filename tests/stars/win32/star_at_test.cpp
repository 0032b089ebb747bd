// One star drawn by magnitude through the surface: on the software frame a dot, the largest
// uncapped stars a stamped picture, points off the surface skipped; on an OpenGL frame a
// sprite wherever the surface lies.
#include "../../render/win32/opengl_fixture.h"
#include "../../render/win32/surface_fixture.h"
#include "render/render_services.h"
#include "render/surface/star_pictures.h"
#include "stars/layer/win32/surface_star_disc.h"
#include "toolbox/hook_list.h"

#include <optional>

namespace render_test {
namespace {

class StarAtTest : public DrawingSurfaceTest {
protected:
    void SetUp() override {
        DrawingSurfaceTest::SetUp();
        LoadStarPictures();
        render.emplace(RenderServices, InstallRenderServices);
        (*render)->starAtDrawer = DrawStarAtMagnitude;
        render->Install();
        Begin(80, 80);
        surface.EraseToBlack();
    }
    void TearDown() override {
        render.reset();
        ReleaseStarPictures();
        DrawingSurfaceTest::TearDown();
    }
    uint8_t Level(int16_t h, int16_t v) { return uint8_t(At(h, v) & 0xFF); }
    std::optional<TScopedServices<TRenderServices>> render;
};

TEST_F(StarAtTest, AStarOnTheSurfaceIsADotSizedByItsMagnitude) {
    // 6 magnitudes above the limit: (600 - 0) is beyond the knee, 2 x 600 - 460 = 740 / 256 pixel.
    EXPECT_TRUE(surface.DrawStarAt(40.5f, 40.5f, 0, 600, true, 0, false));
    EXPECT_EQ(Level(40, 40), 255);
    EXPECT_EQ(Level(43, 40), 0);   // a dot under three pixels wide
    // Fainter by two magnitudes: a smaller, dimmer dot.
    EXPECT_TRUE(surface.DrawStarAt(20.0f, 20.0f, 400, 600, true, 0, false));
    EXPECT_GT(Level(20, 20), 0);
    EXPECT_LT(Level(20, 20), 255);
}

TEST_F(StarAtTest, PointsOffTheSurfaceAreSkipped) {
    struct {
        float v, h;
    } outside[] = {{-0.5f, 10}, {10, -0.1f}, {80, 10}, {10, 80}};
    for (auto p : outside) EXPECT_FALSE(surface.DrawStarAt(p.v, p.h, 0, 600, true, 0, false)) << p.v << "," << p.h;
    EXPECT_TRUE(surface.DrawStarAt(79.9f, 0.0f, 0, 600, true, 0, false));
    (*render)->starAtDrawer = nullptr;
    render->Install();
    EXPECT_FALSE(surface.DrawStarAt(40, 40, 0, 600, true, 0, false));
}

TEST_F(StarAtTest, TheLargestUncappedStarsAreStampedAndCappedOnesStayDots) {
    // 21 magnitudes above the limit: 2 x 2100 - 460 = 3740 / 256 pixel, 14.6 pixels.
    struct Case {
        bool cap;
        bool discOnly;
        bool picture;
    } cases[] = {{false, false, true}, {true, false, false}, {false, true, false}};
    for (const Case& c : cases) {
        surface.EraseToBlack();
        ASSERT_TRUE(surface.DrawStarAt(40, 40, -1500, 600, c.cap, 0, c.discOnly));
        // A dot is flat (near) white four pixels out; the picture's glow has faded there.
        const uint8_t level = Level(44, 40);
        if (c.picture) {
            EXPECT_GT(level, 50);
            EXPECT_LT(level, 200);
            EXPECT_GT(Level(54, 40), 0);   // the largest picture reaches 15 pixels out
        } else {
            EXPECT_GE(level, 250) << c.cap << c.discOnly;
        }
    }
}

}  // namespace
}  // namespace render_test

namespace gl_test {
namespace {

using StarAtOpenGLTest = OpenGLTest;

TEST_F(StarAtOpenGLTest, OnAnOpenGLFrameTheStarIsASpriteWhereverTheSurfaceLies) {
    UseStarSprite();
    BeginBlackFrame();
    TScopedServices<TRenderServices> render{RenderServices, InstallRenderServices};
    render->starAtDrawer = DrawStarAtMagnitude;
    render.Install();
    TScreenEnvironment surface;   // no pixels of its own: an OpenGL frame draws them all
    EXPECT_TRUE(surface.DrawStarAt(50, 40, -400, 600, true, 0, false));
    EXPECT_TRUE(surface.DrawStarAt(50, 120, -400, 600, true, 0x00FF2010, false));
    const uint32_t white = Pixel(40, 50), red = Pixel(120, 50);
    EXPECT_GT(int(white >> 8 & 0xFF), 200);
    EXPECT_GT(int(red >> 16 & 0xFF), 3 * int(red >> 8 & 0xFF));
    EXPECT_TRUE(ColourNear(Pixel(80, 50), 0, 2));
    drawer->EndFrame();
}

}  // namespace
}  // namespace gl_test
