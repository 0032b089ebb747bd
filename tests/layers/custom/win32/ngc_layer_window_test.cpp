// The NGC/IC catalogue as a layer of a real sky window at J2000.0, through GDI and OpenGL:
// M 31's outline lights the ends of its major axis in the galaxies' colour and leaves its
// centre dark; a click on it picks it; the find panel's searches reach it through the layer.
#include <windows.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "foundation/geometry/spherical_rect.h"
#include "foundation/io/file_stream.h"
#include "layers/background/background_layer.h"
#include "layers/custom/custom_di.h"
#include "layers/custom/custom_handler.h"
#include "layers/custom/custom_layer.h"
#include "layers/custom/custom_options.h"
#include "layers/custom/custom_selection.h"
#include "scene/find/search_query.h"
#include "scene/pane/scene.h"
#include "scene/selection/selection_list.h"
#include "scene/situation/situation.h"
#include "tests/render/win32/opengl_fixture.h"
#include "tests/scene/win32/scene_window_support.h"
#include "tests/solarsystem/planet_layer_support.h"
#include "tests/support/scene_fields.h"

namespace {

using namespace planet_layer_test;

// Shows the catalogue layer in a real window twice, with pixels read through GDI and then through
// OpenGL. SetUp loads the catalogue into a handler list, builds a situation from it, opens the
// scene and aims it at M 31. The tests then read pixels or put a click and searches to the layer
// directly. The program's handler list and command counter are shared state, so SetUp saves both
// and TearDown puts them back.
constexpr int kSide = 240;
constexpr double kJ2000 = 2451545.0;
constexpr int32_t kNGCKind = 8224;
// A degree has 60 arc minutes, so one is pi / (180 * 60) radians.
constexpr double kArcMinute = std::numbers::pi / 10800;

// Gives the unit vector for a right ascension and declination in degrees, with z towards the north
// pole: declination 41.2691 gives z = 0.6596.
TCartesian Equatorial(double raDegrees, double decDegrees) {
    const double a = raDegrees * std::numbers::pi / 180, d = decDegrees * std::numbers::pi / 180;
    return TCartesian(std::cos(d) * std::cos(a), std::cos(d) * std::sin(a), std::sin(d));
}

class NGCLayerWindow : public scene_test::SceneWindowTest, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        SceneWindowTest::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so without this check the
        // rest would run with no window behind it.
        if (HasFatalFailure()) return;
        // Read before the next line resets it, so that TearDown can restore the value other tests
        // left.
        mCommands = GetHandlerCommandCounter();
        SetHandlerCommandCounter(kFirstHandlerCommand);   // other tests may have used them up
        handlers.list.AddHandler(std::make_unique<TBackgroundLH>(), false);
        FSSpec spec;
        const std::string path = caelix_test::ProgramFolder() + "NGC and IC Objects.dat";
        ASSERT_EQ(PathToFileSpec(path.c_str(), spec), noErr) << path;
        auto file = std::make_unique<LFileStream>(spec);
        file->OpenData(1);
        std::unique_ptr<LStream> stream = std::move(file);
        LoadCustomCatalogueFile(handlers.list, stream, false);
        ASSERT_NE(handlers.list.FindHandler(kNGCKind), nullptr);
        // The situation comes after both handlers are in the list, because the background and
        // catalogue layers are looked up in it below.
        situation = handlers.MakeSituation(kJ2000);
        // Selections and option sets find the catalogue's handler in the program's list.
        mPreviousList = GetHandlerList();
        PutSceneHandlerList(&handlers.list);
        // A stopped clock, no planets and no daylight leave the outline as the thing that colours
        // the pixels under test.
        situation->GetTime()->SetRunning(kStopped);
        SolarSystemHandlers::LayerOf(*situation)->GetOptions()->SetEnabled(false);
        dynamic_cast<TBackgroundLayer*>(situation->FindLayer(kBackgroundLayerKind))->Options().SetDaylight(false);
        scene = ShowSquareScene(situation.get(), kSide, GetParam(), services);
        ASSERT_NE(scene, nullptr) << "OpenGL is needed (llvmpipe under Xvfb)";
        readBack.box = VRect(0, 0, kSide, kSide);
        // Eight degrees over 240 pixels is about 30 pixels a degree, so M 31's 177.83 arc minutes
        // cover about 89 pixels and both ends lie inside the window.
        scene->SetFieldOfView(8.0 * std::numbers::pi / 180.0, false);
        // The gaze uses frame 4, the same frame Project() passes, so M 31 lands in the middle of
        // the window.
        scene->GetProjector().SetGazeDirection(4, Equatorial(10.6848, 41.2691), true);
        Layer().Options().SetEnabled(true);
        // IsGalaxyRed expects the outline at full brightness; a dimmer one could fall under its
        // threshold of 100.
        Layer().Options().SetBrightness(TCustomOptions::kMostBrightness);
    }
    // The scene goes first, while the situation it shows still exists, and the situation goes
    // before the program's list is switched back. The list in use belongs to this fixture, so the
    // program must not keep pointing at it afterwards.
    void TearDown() override {
        delete scene;
        if (GetParam()) {
            ForgetOpenGLFailure();
        }
        SceneWindowTest::TearDown();
        situation.reset();
        PutSceneHandlerList(mPreviousList);
        SetHandlerCommandCounter(mCommands);
        SetDesignatedCustomCatalogue(nullptr);
    }
    TCustomLayer& Layer() { return *static_cast<TCustomLayer*>(situation->FindLayer(kNGCKind)); }
    // Both sources must deliver red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7, as
    // IsGalaxyRed takes them apart.
    uint32_t Pixel(int h, int v) { return GetParam() ? readBack.At(h, v) : RgbAt(h, v); }
    // Tests the square of (2d + 1) by (2d + 1) pixels around the rounded point, 25 pixels for d =
    // 2, which allows for rounding and for the line's exact course.
    bool Near(FPoint p, int d, bool (*test)(uint32_t)) {
        for (int v = int(std::lround(p.v)) - d; v <= int(std::lround(p.v)) + d; ++v)
            for (int h = int(std::lround(p.h)) - d; h <= int(std::lround(p.h)) + d; ++h)
                if (test(Pixel(h, v))) return true;
        return false;
    }
    // The galaxies' colour (1.0, 0.45, 0.45) at full outline brightness: red well above the rest.
    static bool IsGalaxyRed(uint32_t p) {
        // The shift binds tighter than the mask. The full colour comes to about (255, 115, 115)
        // and passes, while a white or grey star fails because its red does not exceed the other
        // two by 40.
        const int r = p >> 16 & 0xFF, g = p >> 8 & 0xFF, b = p & 0xFF;
        return r > 100 && r > g + 40 && r > b + 40;
    }
    // Projects a direction of frame 4 to window pixels; a failed projection is recorded as a test
    // failure but does not stop the test.
    FPoint Project(const TCartesian& d) {
        FPoint p;
        EXPECT_TRUE(scene->GetProjector().ProjectFromFrame(4, d, p));
        return p;
    }

    SolarSystemHandlers handlers;
    scene_test::FrameBoxReadBack readBack;
    std::unique_ptr<TSituation> situation;
    // Owned by the fixture through a plain pointer and deleted in TearDown; it stays null if SetUp
    // ends early, and deleting null does nothing.
    TScene* scene = nullptr;
    gl_test::TestGLServices services;
    int32_t mCommands = 0;
    TLHList* mPreviousList = nullptr;
};

TEST_P(NGCLayerWindow, M31OutlineLightsTheEndsOfItsMajorAxis) {
    scene->DrawNow();
    scene->ForceFullRedraw();
    scene->DrawNow();
    // The extent's corners 0 and 1 share the edge across the major axis' end; the ellipse
    // inscribed in the quad touches that edge's middle.
    const TCartesian centre = Equatorial(10.6848, 41.2691);
    // Width is the minor axis, height the major one, and the position angle is 35 degrees. Each
    // end therefore lies about 88.9 arc minutes, or 44 pixels, from the centre.
    const TSphericalRect extent(centre, 69.66 * kArcMinute, 177.83 * kArcMinute, 35 * std::numbers::pi / 180);
    for (const auto& [a, b] : {std::pair{0, 1}, std::pair{2, 3}}) {
        const FPoint pa = Project(extent.corner[size_t(a)]), pb = Project(extent.corner[size_t(b)]);
        // FPoint takes v before h, so the vertical mean comes first.
        const FPoint end{(pa.v + pb.v) / 2, (pa.h + pb.h) / 2};
        EXPECT_TRUE(Near(end, 2, IsGalaxyRed)) << "axis end at " << end.h << "," << end.v;
    }
    EXPECT_FALSE(Near(Project(centre), 1, IsGalaxyRed)) << "the outline is not filled";

    // With M 31's type hidden the same spot must lose its red, which shows that the colour came
    // from the outline and not from a star behind it.
    Layer().Options().SetTypeShown(5, false);
    scene->ForceFullRedraw();
    scene->DrawNow();
    const FPoint pa = Project(extent.corner[0]), pb = Project(extent.corner[1]);
    EXPECT_FALSE(Near(FPoint{(pa.v + pb.v) / 2, (pa.h + pb.h) / 2}, 2, IsGalaxyRed));
}

TEST_P(NGCLayerWindow, AClickOnM31PicksIt) {
    scene->DrawNow();
    const FPoint at = Project(Equatorial(10.6848, 41.2691));
    // The click position goes in as v, then h, cut to whole pixels. The selection returned is
    // owned by the caller.
    std::unique_ptr<TSelection> hit(Layer().FindObjectAt(scene, int32_t(at.v), int32_t(at.h), false, 0));
    ASSERT_NE(hit, nullptr);
    LStr255 text;
    hit->GetDesignation(text, situation.get());
    // LStr255 carries its own length, so the string is built from pointer and length.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(text.TextPtr()), text.Length()), "NGC 224");
}

TEST_P(NGCLayerWindow, FindByNameAndByDesignationThroughTheLayer) {
    TSelectionList results;
    TSearchQuery byName{LStr255("M 31"), kMatchEqual, kAllCategories, 40};
    Layer().SearchByName(byName, results);
    TSearchQuery byNumber{LStr255("NGC 7000"), kMatchEqual, kAllCategories, 2};   // the list already holds one
    Layer().SearchByIdentifier(byNumber, results);
    // Both searches add to one list: the name search leaves M 31 at index 0 and the designation
    // search puts NGC 7000 at index 1.
    ASSERT_EQ(results.GetCount(), 2);
    LStr255 text;
    results.GetItem(1)->GetName(text, situation.get());
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(text.TextPtr()), text.Length()), "NGC 7000");
}

// The parameter picks the drawing path that GetParam() reports, and the lambda turns it into the
// test name's ending, such as AClickOnM31PicksIt/GDI.
INSTANTIATE_TEST_SUITE_P(Paths, NGCLayerWindow, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "OpenGL" : "GDI"; });

}  // namespace
