// Finder indicators in a real sky window, through GDI (pixels read from the window) and
// OpenGL (read back at the end of the frame): the Telrad's broken rings, the cross that
// stands in below six pixels, an eyepiece circle and an indicator switched off; the markers
// of plug-ins drawn as the same shapes.
#include <windows.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <numbers>
#include <string>

#include "foundation/io/find_data_file.h"
#include "layers/finder/finder_geometry.h"
#include "layers/finder/telrad_handler.h"
#include "plugins/sdk/caelix_plugin.h"
#include "scene/situation/situation.h"
#include "tests/layers/win32/black_sky_layer.h"
#include "tests/render/win32/opengl_fixture.h"
#include "tests/scene/win32/scene_window_support.h"
#include "tests/solarsystem/planet_layer_support.h"
#include "support/angle_units.h"
#include "tests/support/scene_fields.h"

namespace {

constexpr int kSide = 240;
using caelix_test::kDegree;

// Hands the scene the markers a plug-in would give its layer.
class MarkerLayer : public scene_test::OptionedLayer {
public:
    using OptionedLayer::OptionedLayer;
    void Draw(TScene* scene, intptr_t, bool) override {
        for (const PluginAnnotationRecord& record : records) scene->DrawAnnotations(record);
    }
    std::vector<PluginAnnotationRecord> records;
};
using MarkerLH = scene_test::MadeLayerLH<MarkerLayer, 57000>;

class FinderWindow : public scene_test::SceneWindowTest, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        SceneWindowTest::SetUp();
        if (HasFatalFailure()) return;
        // The indicator file goes to a scratch folder, not the user's.
        FolderKindLocation(kPreferencesFolderKind, mSavedFolder, mSavedStatus);
        mFolder = caelix_test::MakeScratchFolder("finder-window");
        SetFolderKindLocation(kPreferencesFolderKind, mFolder);
        list.AddHandler(std::make_unique<planet_layer_test::QuietStarsLH>(), false);   // every situation needs stars
        list.AddHandler(std::make_unique<scene_test::BlackSkyLH>(), false);
        auto finder = std::make_unique<TTelradLH>();
        handler = finder.get();
        list.AddHandler(std::move(finder), false);
        auto markers = std::make_unique<MarkerLH>();
        markerHandler = markers.get();
        list.AddHandler(std::move(markers), false);
        auto probe = std::make_unique<scene_test::ReadBackProbeLH>(VRect(0, 0, kSide, kSide));
        probeHandler = probe.get();
        list.AddHandler(std::move(probe), false);
        PutSceneHandlerList(&list);
        situation = std::make_unique<TSituation>();
        PutSceneHandlerList(nullptr);
        scene = ShowSquareScene(situation.get(), kSide, GetParam(), services);
        ASSERT_NE(scene, nullptr) << "OpenGL is needed (llvmpipe under Xvfb)";
    }
    void TearDown() override {
        delete scene;
        if (GetParam()) {
            ForgetOpenGLFailure();
        }
        SceneWindowTest::TearDown();
        situation.reset();
        if (handler != nullptr) handler->DeleteAllIndicators();
        SetFolderKindLocation(kPreferencesFolderKind, mSavedFolder, mSavedStatus);
    }
    // The scale at which 2 degrees measure the given pixels.
    void TwoDegreesMeasure(double pixels) {
        scene->SetScale(pixels / (2.0 * kDegree), false);
        ASSERT_NEAR(scene->GetProjector().GetScale() * 2.0 * kDegree, pixels, 1e-6);
    }
    TIndicator* Add(std::unique_ptr<TIndicator> indicator) {
        indicator->SetIndicatorName(LStr255(""));   // no label near the marks looked at
        indicator->SetColour(TRGBColor(0xFFFF, 0, 0));
        TIndicator* raw = indicator.get();
        handler->AppendIndicator(std::move(indicator));
        return raw;
    }
    // The red of the pixel at (h, v) from the centre, as the window or the frame shows it.
    int RedAt(double dh, double dv) {
        const int x = int(std::lround(kSide / 2 + dh)), y = int(std::lround(kSide / 2 + dv));
        if (GetParam()) {
            const auto& pixels = probeHandler->last->pixels;
            const size_t at = size_t(y) * kSide + size_t(x);
            return at < pixels.size() ? int(pixels[at] >> 16 & 0xFF) : -1;
        }
        return GetRValue(PixelAt(x, y));
    }
    // The reddest pixel of the 3 x 3 block around the point.
    int RedNear(double dh, double dv) {
        int most = 0;
        for (int i = -1; i <= 1; ++i)
            for (int j = -1; j <= 1; ++j) most = std::max(most, RedAt(dh + i, dv + j));
        return most;
    }

    TLHList list;
    TTelradLH* handler = nullptr;
    MarkerLH* markerHandler = nullptr;
    scene_test::ReadBackProbeLH* probeHandler = nullptr;
    std::unique_ptr<TSituation> situation;
    TScene* scene = nullptr;
    gl_test::TestGLServices services;
    std::string mFolder, mSavedFolder;
    int16_t mSavedStatus = 0;
};

TEST_P(FinderWindow, TelradRingsAreBrokenOnTheAxes) {
    TwoDegreesMeasure(100.0);
    Add(std::make_unique<TTelradIndicator>());
    scene->DrawNow();
    for (double radius : TelradRingRadii(scene->GetProjector().GetScale())) {
        SCOPED_TRACE(radius);
        const double d = radius / std::sqrt(2.0);
        for (auto [sh, sv] : {std::pair{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}) EXPECT_GT(RedNear(sh * d, sv * d), 100);
        if (radius < 20) continue;   // the gaps of the inner ring are under two pixels wide
        EXPECT_LT(RedNear(radius, 0), 60);    // right
        EXPECT_LT(RedNear(0, radius), 60);    // bottom
        EXPECT_LT(RedNear(-radius, 0), 60);   // left
        EXPECT_LT(RedNear(0, -radius), 60);   // top
    }
}

TEST_P(FinderWindow, BelowSixPixelsTheTelradIsACross) {
    Add(std::make_unique<TTelradIndicator>());
    TwoDegreesMeasure(5.9);
    scene->DrawNow();
    EXPECT_GT(RedAt(4, 0) + RedAt(4, -1), 150);   // the cross's arm lies on the axis
    EXPECT_LT(RedNear(5, 5), 60);
    TwoDegreesMeasure(6.0 * (1 + 1e-9));
    scene->DrawNow();
    EXPECT_LT(RedAt(4, 0) + RedAt(4, -1), 100);   // the rings leave the axis clear
    EXPECT_GT(RedNear(6 / std::sqrt(2.0), 6 / std::sqrt(2.0)), 100);
}

TEST_P(FinderWindow, CircleOfItsDiameterAndHiddenIndicatorsAreNotDrawn) {
    TwoDegreesMeasure(100.0);
    TIndicator* circle = Add(std::make_unique<TCircleIndicator>(1.6 * kDegree));   // radius 40 pixels
    scene->DrawNow();
    EXPECT_GT(RedNear(40, 0), 100);
    EXPECT_GT(RedNear(0, -40), 100);
    EXPECT_LT(RedNear(30, 0), 60);
    circle->SetShown(false);
    scene->DrawNow();
    EXPECT_LT(RedNear(40, 0), 60);
    // An offset moves it: 10 pixels down and 20 to the left.
    circle->SetShown(true);
    circle->SetOffsets(10, -20);
    scene->DrawNow();
    EXPECT_GT(RedNear(-20 + 40, 10), 100);
    EXPECT_GT(RedNear(-20 - 40, 10), 100);
}

TEST_P(FinderWindow, CameraRectangleIsSquareToTheScreen) {
    TwoDegreesMeasure(100.0);
    Add(std::make_unique<TRectangleIndicator>(1.6 * kDegree, 1.2 * kDegree));   // 80 by 60 pixels
    scene->DrawNow();
    EXPECT_GT(RedNear(-40, 0), 100);    // left side
    EXPECT_GT(RedNear(40, 10), 100);    // right side
    EXPECT_GT(RedNear(0, -30), 100);    // top
    EXPECT_GT(RedNear(20, 30), 100);    // bottom
    EXPECT_LT(RedNear(0, 0), 60);
}

// On paper the indicators take their inverse colour: a red Telrad prints cyan, while the
// window goes on showing it red.
TEST_P(FinderWindow, PrintedIndicatorTakesTheInverseColour) {
    if (GetParam()) return;   // printing draws through GDI alone
    TwoDegreesMeasure(100.0);
    Add(std::make_unique<TTelradIndicator>());
    const double d = TelradRingRadii(scene->GetProjector().GetScale())[2] / std::sqrt(2.0);
    scene_test::PaperBitmap paper(kSide, kSide);
    paper.DrawInto([&] { scene->PrintContent(PanelSpec{}); });
    int red = 0, green = 0;
    for (int i = -1; i <= 1; ++i)
        for (int j = -1; j <= 1; ++j) {
            const COLORREF c = GetPixel(paper.DC(), int(std::lround(kSide / 2 + d)) + i, int(std::lround(kSide / 2 + d)) + j);
            red = std::max(red, int(GetRValue(c)));
            green = std::max(green, int(GetGValue(c)));
        }
    EXPECT_GT(green, 100);
    EXPECT_LT(red, 60);
    scene->DrawNow();
    EXPECT_GT(RedNear(d, d), 100);
}

// A red marker of the shape and angular size, in the J2000 frame (the plug-ins' code 5), at
// the view's centre or, behind, at its antipode.
PluginAnnotationRecord Marker(TScene* scene, uint8_t shape, double size, bool behind = false) {
    PluginAnnotationRecord record{};
    record.draw = 1;
    record.shape = shape;
    record.size = size;
    record.width = size * 0.75;
    record.colour[0] = 0xFFFF;
    record.coordinateSystem = 5;
    TCartesian gaze;
    scene->GetProjector().GetGazeInFrame(kFrameJ2000, gaze);
    if (behind) gaze.Scale(-1.0);
    TSpherical s;
    s.SetFromCartesian(gaze);
    record.longitude = s.longitude;
    record.latitude = s.latitude;
    return record;
}

TEST_P(FinderWindow, APlugInMarkerIsACrossBelowSixPixelsAndItsFinderShapeFromSix) {
    TwoDegreesMeasure(100.0);
    const double perPixel = 2.0 * kDegree / 100.0;
    MarkerLayer* layer = markerHandler->last;
    ASSERT_NE(layer, nullptr);
    layer->records = {Marker(scene, 0, 11.9 * perPixel)};   // a radius of 5.95 pixels: 5
    scene->DrawNow();
    EXPECT_GT(RedAt(4, 0) + RedAt(4, -1), 150);   // the cross's arm
    EXPECT_LT(RedNear(5, 5), 60);
    layer->records = {Marker(scene, 0, 80.0 * perPixel)};   // the circle of 40 pixels
    scene->DrawNow();
    EXPECT_LT(RedAt(4, 0) + RedAt(4, -1), 100);
    EXPECT_GT(RedNear(40, 0), 100);
    EXPECT_GT(RedNear(0, -40), 100);
    layer->records = {Marker(scene, 2, 80.0 * perPixel)};   // the Telrad, whatever the size
    scene->DrawNow();
    const double d = TelradRingRadii(scene->GetProjector().GetScale())[2] / std::sqrt(2.0);
    EXPECT_GT(RedNear(d, d), 100);
    EXPECT_LT(RedNear(40, 0), 60);
    layer->records = {Marker(scene, 4, 80.0 * perPixel)};   // 60 by 80 pixels, square to the screen
    scene->DrawNow();
    EXPECT_GT(RedNear(-30, 10), 100);
    EXPECT_GT(RedNear(30, -10), 100);
    EXPECT_GT(RedNear(10, -40), 100);
    EXPECT_LT(RedNear(0, 0), 60);
}

TEST_P(FinderWindow, APlugInMarkerOfAnUnknownShapeOrBehindTheViewerDrawsNothing) {
    TwoDegreesMeasure(100.0);
    const double perPixel = 2.0 * kDegree / 100.0;
    MarkerLayer* layer = markerHandler->last;
    ASSERT_NE(layer, nullptr);
    layer->records = {Marker(scene, 7, 80.0 * perPixel), Marker(scene, 0, 80.0 * perPixel, true),
                      Marker(scene, 0, 4.0 * perPixel, true)};
    scene->DrawNow();
    int most = 0;
    for (int r : {0, 4, 40})
        for (auto [sh, sv] : {std::pair{1, 0}, {0, 1}, {-1, 0}, {0, -1}}) most = std::max(most, RedNear(sh * r, sv * r));
    EXPECT_LT(most, 60);
    // Code 1 names no frame: refused.
    PluginAnnotationRecord unframed = Marker(scene, 0, 4.0 * perPixel);
    unframed.coordinateSystem = 1;
    layer->records = {unframed};
    scene->DrawNow();
    EXPECT_LT(RedAt(4, 0) + RedAt(4, -1), 100);
}

INSTANTIATE_TEST_SUITE_P(Paths, FinderWindow, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "OpenGL" : "GDI"; });

}  // namespace
