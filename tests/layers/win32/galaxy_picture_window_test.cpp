// Galaxy pictures in a real sky window, through GDI and OpenGL: a face-on spiral drawn as the
// textured triangles of its surface and an elliptical drawn as its upright picture light the
// pixels of their projected disc and none outside it.
#include <windows.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "app/program/program_gl_services.h"
#include "foundation/io/find_data_file.h"
#include "layers/background/background_layer.h"
#include "layers/galaxies/galactic_parameters.h"
#include "layers/galaxies/galaxy_shapes.h"
#include "layers/galaxies/galaxy_view.h"
#include "layers/galaxies/win32/galaxy_drawer.h"
#include "render/opengl/opengl_drawer.h"
#include "render/opengl/texture.h"
#include "render/surface/screen_environment.h"
#include "scene/pane/scene.h"
#include "tests/render/win32/opengl_fixture.h"
#include "tests/scene/win32/scene_window_support.h"
#include "tests/solarsystem/planet_layer_support.h"

namespace galaxy_picture_test {

using namespace planet_layer_test;

// Draws one galaxy a million light years off, seen face-on in the middle of a square window, and
// checks which pixels light up. A test sets the galaxy's type on the layer and calls DrawNow; the
// layer draws and leaves the apparent size in pixels, which the test then uses as the expected
// disc. Pixels come from the window under GDI and from the read-back probe under OpenGL. The last
// two tests work on parameter sets directly, with textures from a scratch data folder.
constexpr int kSide = 240;
constexpr double kJ2000 = 2451545.0;
constexpr int32_t kGalaxyKind = 57000;   // before the read-back probe
constexpr double kDiameter = 200000.0;   // light years, at a million: 0.2 radians across
constexpr double kDistance = 1e6;
constexpr uint32_t kGreen = 0x00FF00;

// The picture a galaxy texture holds: a green disc on black.
PictPixels DiscPicture(int side) { return gl_test::DiscPicture(side, kGreen); }

// Input and output pass through the public fields: type and stars must be set before a draw, while
// apparentSize and starCount are valid only after it.
class GalaxyLayer : public scene_test::OptionedLayer {
public:
    using OptionedLayer::OptionedLayer;
    // The axis points from the galaxy back to the eye, parallel to the line of sight, which is
    // what makes the disc face-on. Type 0 returns early, so the layer stays blank until a test
    // picks a type.
    void Draw(TScene* scene, intptr_t, bool) override {
        if (type == 0) return;
        TGalacticParameterSet set(nullptr, type, LStr255("TestGalaxies"));
        const TCartesian eye(0, 0, 0), centre(kDistance, 0, 0), axis(-1, 0, 0);
        // Tested before the type, so that a galaxy without any texture can still show its stars.
        if (stars) {
            TSpiralGalacticMorphology shape(kDiameter, 0.2, type, set, 1.0);
            TGalaxyView view(&scene->GetProjector(), 4, eye, centre, axis, 0.0, &shape);
            apparentSize = view.ApparentSize();
            TConvexHullDrawer drawer(scene, &set, &view);
            drawer.BuildStarField(false, 4.0);
            // Recorded before the stars are drawn, so a test can tell an empty star field from one
            // that was built but not painted.
            starCount = drawer.GetSprites().size();
            drawer.DrawStars(scene->GetViewRectF());
        } else if (IsSpiralType(type)) {
            TSpiralGalacticMorphology shape(kDiameter, 0.2, type, set, 1.0);
            TGalaxyView view(&scene->GetProjector(), 4, eye, centre, axis, 0.0, &shape);
            apparentSize = view.ApparentSize();
            TConvexHullDrawer drawer(scene, &set, &view);
            constexpr int n = 16;
            // The surface is cut into 16 by 16 cells of two triangles each, 512 in all. The cell i
            // = 0, j = 0 has the corners (0, 0), (0, 0.0625), (0.0625, 0.0625) and (0.0625, 0),
            // and both its triangles share the diagonal from a to c. The cast to float comes
            // before the division, which would otherwise give 0 for every index below 16.
            for (int i = 0; i < n; ++i)
                for (int j = 0; j < n; ++j) {
                    SGalaxyVertex a, b, c, d;
                    a.grid = FPoint{float(j) / n, float(i) / n};
                    b.grid = FPoint{float(j) / n, float(i + 1) / n};
                    c.grid = FPoint{float(j + 1) / n, float(i + 1) / n};
                    d.grid = FPoint{float(j + 1) / n, float(i) / n};
                    for (SGalaxyVertex* v : {&a, &b, &c, &d}) view.ComputeAndProject(*v, true);
                    drawer.DrawSurfaceTriangle(a, b, c, true);
                    drawer.DrawSurfaceTriangle(a, c, d, true);
                }
        } else {
            TEllipticalGalacticMorphology shape(kDiameter, 1.0, type, set, 1.0);
            TGalaxyView view(&scene->GetProjector(), 4, eye, centre, axis, 0.0, &shape);
            // The upright picture is not drawn at the view's own size, so the expected disc has to
            // be multiplied by the shape's image scale too.
            apparentSize = view.ApparentSize() * shape.GetImageScale();
            TConvexHullDrawer drawer(scene, &set, &view);
            drawer.DrawEllipticalImage();
        }
    }
    int32_t type = 0;
    bool stars = false;
    size_t starCount = 0;
    double apparentSize = 0.0;   // of the lit disc, in pixels
};

class GalaxyPictureWindow : public scene_test::SceneWindowTest, public testing::WithParamInterface<bool> {
protected:
    // The base set-up may fail with a fatal assertion, which ends only that function, hence the
    // check before going on. The data folder is redirected before anything is drawn, so that
    // textures are looked up in the scratch folder.
    void SetUp() override {
        SceneWindowTest::SetUp();
        if (HasFatalFailure()) return;
        FolderKindLocation(kDataFolderKind, mOldData, mOldStatus);
        mData = caelix_test::MakeScratchFolder("galaxy-pictures");
        CreateDirectoryA((mData + "TestGalaxies").c_str(), nullptr);
        // Only types 3 and -5 get a picture here; the tests with types 7, 8 and 9 rely on theirs
        // being absent at the start.
        for (const char* name : {"Galaxy_3_16.png", "Galaxy_-5_16.png"})
            gl_test::WriteImage(mData + "TestGalaxies\\" + name, DiscPicture(64));
        SetFolderKindLocation(kDataFolderKind, mData);
        handlers.list.AddHandler(std::make_unique<TBackgroundLH>(), false);
        auto galaxies = std::make_unique<scene_test::MadeLayerLH<GalaxyLayer, kGalaxyKind>>();
        // The raw pointer is taken before the move, since the list owns the handler afterwards.
        galaxyHandler = galaxies.get();
        handlers.list.AddHandler(std::move(galaxies), false);
        auto probe = std::make_unique<scene_test::ReadBackProbeLH>(VRect(0, 0, kSide, kSide));
        probeHandler = probe.get();
        handlers.list.AddHandler(std::move(probe), false);
        situation = handlers.MakeSituation(kJ2000);
        // The solar system and the daylight sky are switched off so that nothing but the galaxy
        // lights a pixel.
        SolarSystemHandlers::LayerOf(*situation)->GetOptions()->SetEnabled(false);
        dynamic_cast<TBackgroundLayer*>(situation->FindLayer(kBackgroundLayerKind))->Options().SetDaylight(false);
        scene = ShowSquareScene(situation.get(), kSide, GetParam(), services);
        ASSERT_NE(scene, nullptr) << "OpenGL is needed (llvmpipe under Xvfb)";
        // The galaxy's 0.2 radians are about 11.5 degrees, so in a field of 30 degrees over 240
        // pixels it measures roughly 92 pixels, well inside the limits ExpectLitDiscOnly asserts.
        scene->SetFieldOfView(30.0 * std::numbers::pi / 180.0, false);
        // Looks along +x, the direction in which the layer places its galaxy, so the disc falls in
        // the middle of the window.
        scene->GetProjector().SetGazeDirection(4, TCartesian(1, 0, 0), true);
    }
    // The scene goes first, while the situation it shows still exists. The user's data folder is
    // put back last.
    void TearDown() override {
        delete scene;
        if (GetParam()) {
            ForgetOpenGLFailure();
        }
        SceneWindowTest::TearDown();
        situation.reset();
        SetFolderKindLocation(kDataFolderKind, mOldData, mOldStatus);
    }
    // Both paths give 0xRRGGBB. The frame is stored row by row, so (120, 120) is element 120 * 240
    // + 120 = 28920; an index past its end gives 0, which counts as dark. A COLORREF keeps red in
    // its lowest byte and has to be repacked.
    uint32_t Pixel(int h, int v) {
        if (GetParam()) {
            const std::vector<uint32_t>& p = probeHandler->last->pixels;
            const size_t i = size_t(v) * kSide + size_t(h);
            return i < p.size() ? p[i] : 0;
        }
        const COLORREF c = PixelAt(h, v);
        return uint32_t(GetRValue(c)) << 16 | uint32_t(GetGValue(c)) << 8 | GetBValue(c);
    }
    // Not the opposite of IsDark: a half-lit green such as 0x006400 is neither, so it fails a
    // check for a lit pixel as well as one for a dark pixel.
    static bool IsGreen(uint32_t p) { return (p >> 8 & 0xFF) > 150 && (p >> 16 & 0xFF) < 80 && (p & 0xFF) < 80; }
    static bool IsDark(uint32_t p) { return (p >> 16 & 0xFF) < 40 && (p >> 8 & 0xFF) < 40 && (p & 0xFF) < 40; }

    // Green inside the disc of that diameter about the centre, dark in the ring just outside
    // it and in the corners of the square it sits in.
    void ExpectLitDiscOnly(double diameter) {
        FPoint centre;
        ASSERT_TRUE(scene->GetProjector().ProjectFromFrame(4, TCartesian(1, 0, 0), centre));
        const double r = diameter / 2.0;
        ASSERT_GT(r, 20.0);
        ASSERT_LT(r, kSide / 2.0 - 10.0);
        int lit = 0, inside = 0, outsideLit = 0, outside = 0;
        // Sixteen directions, 22.5 degrees apart. For a diameter of 92 the inner samples lie 32.2
        // pixels from the centre and the outer ones 52.9 or 59.8, which leaves the soft edge of
        // the disc at 46 unjudged.
        for (int k = 0; k < 16; ++k) {
            const double a = k * std::numbers::pi / 8.0;
            const int hi = int(std::lround(centre.h + 0.7 * r * std::cos(a))), vi = int(std::lround(centre.v + 0.7 * r * std::sin(a)));
            ++inside;
            lit += IsGreen(Pixel(hi, vi)) ? 1 : 0;
            const double d = k % 2 == 1 ? 1.3 : 1.15;   // the corners of the square too
            const int ho = int(std::lround(centre.h + d * r * std::cos(a + std::numbers::pi / 4.0)));
            const int vo = int(std::lround(centre.v + d * r * std::sin(a + std::numbers::pi / 4.0)));
            ++outside;
            // Anything not dark counts as lit here, so even a faint spill outside the disc fails.
            outsideLit += IsDark(Pixel(ho, vo)) ? 0 : 1;
        }
        EXPECT_TRUE(IsGreen(Pixel(int(centre.h), int(centre.v))));
        EXPECT_EQ(lit, inside);
        EXPECT_EQ(outsideLit, 0);
    }

    SolarSystemHandlers handlers;
    // Points into the handler list, which owns the handler; its last member is the layer the tests
    // set up.
    scene_test::MadeLayerLH<GalaxyLayer, kGalaxyKind>* galaxyHandler = nullptr;
    scene_test::ReadBackProbeLH* probeHandler = nullptr;
    std::unique_ptr<TSituation> situation;
    TScene* scene = nullptr;
    gl_test::TestGLServices services;
    std::string mData;

private:
    std::string mOldData;
    int16_t mOldStatus = 0;
};

TEST_P(GalaxyPictureWindow, ASpiralSeenFaceOnLightsItsDiscOnly) {
    galaxyHandler->last->type = 3;
    scene->DrawNow();
    // The size is read after DrawNow because the layer computes it while drawing.
    ExpectLitDiscOnly(galaxyHandler->last->apparentSize);
}

TEST_P(GalaxyPictureWindow, AnEllipticalsPictureLightsItsDiscOnly) {
    galaxyHandler->last->type = -5;
    scene->DrawNow();
    ExpectLitDiscOnly(galaxyHandler->last->apparentSize);
}

TEST_P(GalaxyPictureWindow, ATypeWithoutAnyTextureDrawsNothing) {
    galaxyHandler->last->type = 7;
    scene->DrawNow();
    FPoint centre;
    // The centre has to project into the view, or a dark pixel there would prove nothing.
    ASSERT_TRUE(scene->GetProjector().ProjectFromFrame(4, TCartesian(1, 0, 0), centre));
    EXPECT_TRUE(IsDark(Pixel(int(centre.h), int(centre.v))));
}

TEST_P(GalaxyPictureWindow, AGalaxysStarsLightItsDiscOnlyOnceTheStarDrawerIsThere) {
    struct PainterGuard {
        // The painter is installed for the whole program, so the destructor removes it even when a
        // failed assertion leaves the test early.
        ~PainterGuard() { InstallGalaxyStarPainter(false); }
    } guard;
    // 14 degrees across: the galaxy is about 200 pixels wide and shows a tenth of its stars.
    scene->SetFieldOfView(14.0 * std::numbers::pi / 180.0, false);
    GalaxyLayer& layer = *galaxyHandler->last;
    layer.type = 7;   // no texture: only the stars light anything
    layer.stars = true;
    FPoint centre;
    ASSERT_TRUE(scene->GetProjector().ProjectFromFrame(4, TCartesian(1, 0, 0), centre));
    // Looks at every second pixel both ways, 14400 of 57600, and sorts those that are not dark by
    // their distance from the projected centre.
    const auto countLit = [&](double radius, int& inside, int& outside) {
        inside = outside = 0;
        for (int v = 0; v < kSide; v += 2)
            for (int h = 0; h < kSide; h += 2) {
                if (IsDark(Pixel(h, v))) continue;
                (std::hypot(h - centre.h, v - centre.v) <= radius ? inside : outside) += 1;
            }
    };
    int inside = 0, outside = 0;
    scene->DrawNow();
    // Shows that the field was built, so the absence of lit pixels below is due to the missing
    // painter and not to a lack of stars.
    ASSERT_GT(layer.starCount, 100u);
    // The four extra pixels leave room for a star drawn at the very rim.
    countLit(layer.apparentSize / 2.0 + 4.0, inside, outside);
    EXPECT_EQ(inside + outside, 0) << "no star drawer, no stars";
    InstallGalaxyStarPainter(true);
    scene->DrawNow();
    countLit(layer.apparentSize / 2.0 + 4.0, inside, outside);
    EXPECT_GT(inside, 30);
    EXPECT_EQ(outside, 0);
}

TEST_P(GalaxyPictureWindow, TintsTakeTheHueOfTheSmallestTextureWashedByTheSaturation) {
    TScreenEnvironment* screen = scene->GetScreenEnvironment();
    ASSERT_NE(screen, nullptr);
    TGalacticParameterSet spiral(nullptr, 3, LStr255("TestGalaxies"));
    // GetTintPixel is called ahead of GetTint because it is the call that works the tints out for
    // the given saturation.
    const uint32_t pixel = spiral.GetTintPixel(1000.0, screen, 1.0);
    EXPECT_EQ(spiral.GetTint(0).colour, TRGBColor(0, 65535, 0)) << "the green disc's hue";
    EXPECT_EQ(spiral.GetTint(2).colour, TRGBColor(0, 65535, 0)) << "class 2 takes class 0's texture";
    EXPECT_NE(pixel, 0u);
    EXPECT_EQ(pixel, spiral.GetTint(0).PixelFor(screen->GetPixelFormat()));
    spiral.GetTintPixel(1000.0, screen, 0.5);
    // Half the saturation moves red and blue halfway to white: 65535 * 0.5 = 32767.5, cut to
    // 32767, while green is already full.
    EXPECT_EQ(spiral.GetTint(0).colour, TRGBColor(32767, 65535, 32767)) << "recomputed for the new saturation";
    TGalacticParameterSet bare(nullptr, 7, LStr255("TestGalaxies"));
    bare.GetTintPixel(1000.0, screen, 1.0);
    EXPECT_EQ(bare.GetTint(1).colour, TRGBColor(65535, 65535, 65535)) << "no texture: white";
    // Without a screen there is no pixel format to convert to, and the result is 0.
    EXPECT_EQ(bare.GetTintPixel(1000.0, nullptr, 1.0), 0u);
}

TEST_P(GalaxyPictureWindow, ATextureIsChosenOnceFromTheLevelClassZeroOrTheSharedFallback) {
    struct FallbackGuard {
        // The fallbacks are shared between sets, so no single set releases them. Declared first,
        // the guard is destroyed last, after the sets that were handed those textures.
        ~FallbackGuard() { ReleaseGalaxyFallbackTextures(); }
    } guard;
    TScreenEnvironment* screen = scene->GetScreenEnvironment();
    // Class 2 at level 3 has no file of its own at any level: class 0's smallest stands in.
    TGalacticParameterSet spiral(nullptr, 3, LStr255("TestGalaxies"));
    TTexture* large = spiral.TextureFor(3, 2, screen);
    ASSERT_NE(large, nullptr);
    EXPECT_EQ(large, spiral.LoadTexture(0, 0, kTextureSuffixItem, screen));
    EXPECT_EQ(spiral.TextureFor(3, 2, screen), large);
    // Without any file of the type the fallback of the level is taken, one for every set.
    gl_test::WriteImage(mData + "TestGalaxies\\Galaxy_8_32_Fallback.png", DiscPicture(32));
    TGalacticParameterSet first(nullptr, 8, LStr255("TestGalaxies")), second(nullptr, 8, LStr255("TestGalaxies"));
    TTexture* fallback = first.TextureFor(1, 1, screen);
    ASSERT_NE(fallback, nullptr);
    // Another set and another class, yet the same pointer: the fallback depends on type and level
    // alone.
    EXPECT_EQ(second.TextureFor(1, 0, screen), fallback);
    // A search that found nothing is not made again, even once the file is there.
    TGalacticParameterSet late(nullptr, 9, LStr255("TestGalaxies"));
    EXPECT_EQ(late.TextureFor(0, 0, screen), nullptr);
    gl_test::WriteImage(mData + "TestGalaxies\\Galaxy_9_16.png", DiscPicture(16));
    EXPECT_EQ(late.TextureFor(0, 0, screen), nullptr);
    // The failed search is remembered by the set, not for the type, so a new set of type 9 looks
    // again and finds the file.
    TGalacticParameterSet fresh(nullptr, 9, LStr255("TestGalaxies"));
    EXPECT_NE(fresh.TextureFor(0, 0, screen), nullptr);
}

// Runs each test twice, with false for GDI and true for OpenGL.
INSTANTIATE_TEST_SUITE_P(Paths, GalaxyPictureWindow, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "OpenGL" : "GDI"; });

}  // namespace galaxy_picture_test
