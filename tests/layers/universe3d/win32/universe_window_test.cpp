// The universe in a real sky window, through GDI and OpenGL: a spiral filling the view is
// lit across its disc without seams between its refined squares; galaxies seen from far
// out are dots at their computed screen points, none from nearer the Sun than 200 light
// years; a click within 7 pixels picks the galaxy; an edge of the origin cube shows as a
// yellow line; travel to M 31 stops 120,000 light years short of it.
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <numbers>
#include <vector>

#include "foundation/io/file_stream.h"
#include "foundation/io/find_data_file.h"
#include "foundation/time/localizer.h"
#include "layers/attributes/attribute_lists.h"
#include "layers/background/background_layer.h"
#include "layers/galaxies/galactic_parameters.h"
#include "layers/galaxies/galaxy_shapes.h"
#include "layers/galaxies/galaxy_view.h"
#include "layers/galaxies/spiral_surface.h"
#include "layers/galaxies/win32/galaxy_drawer.h"
#include "layers/universe3d/universe_handler.h"
#include "layers/universe3d/universe_layer.h"
#include "layers/universe3d/universe_options.h"
#include "layers/universe3d/universe_selection.h"
#include "location/stationary_location.h"
#include "render/opengl/opengl_drawer.h"
#include "scene/pane/scene.h"
#include "tests/layers/universe3d/catalogue_rows.h"
#include "tests/render/win32/opengl_fixture.h"
#include "tests/scene/win32/scene_window_support.h"
#include "tests/solarsystem/planet_layer_support.h"
#include "tests/support/scene_fields.h"

namespace universe_window_test {

using namespace planet_layer_test;

// The side of the square view in pixels. It is also the row length by which Pixel indexes the
// read-back frame.
constexpr int kSide = 240;
constexpr double kJ2000 = 2451545.0;
constexpr int32_t kSpiralKind = 57100;
constexpr uint32_t kGreen = 0x00FF00;

PictPixels DiscPicture(int side) { return gl_test::DiscPicture(side, kGreen); }

// One face-on spiral straight ahead, drawn by the refinement.
class SpiralLayer : public scene_test::OptionedLayer {
public:
    using OptionedLayer::OptionedLayer;
    // Each drawing leaves its apparent size and count of squares in the fields for the test to
    // read. While the layer is off they keep their earlier values.
    void Draw(TScene* scene, intptr_t, bool) override {
        if (!on) return;
        // The set is given the name of the folder that SetUp creates in the scratch data folder
        // and fills with one picture.
        TGalacticParameterSet set(nullptr, 3, LStr255("TestGalaxies"));
        TSpiralGalacticMorphology shape(200000.0, 0.2, 3, set, 1.0);
        // The galaxy lies on the x axis and its axis points back along it to the observer at the
        // origin, which makes it face-on. Taken as a width, 200000 at a distance of 1e6 spans
        // about 11.4 degrees, more than the 8 degree field the test sets.
        TGalaxyView view(&scene->GetProjector(), 4, TCartesian(), TCartesian(1e6, 0, 0), TCartesian(-1, 0, 0), 0.0,
                         &shape);
        apparentSize = view.ApparentSize();
        TConvexHullDrawer drawer(scene, &set, &view);
        squares = DrawSpiralSurface(drawer);
    }
    bool on = false;
    double apparentSize = 0.0;
    int32_t squares = 0;
};

// Runs each test through both drawing paths: the parameter is false for GDI and true for OpenGL.
// SetUp builds a situation from a scratch catalogue and shows it in a square scene. The tests
// place the observer, aim the projector, draw, and compare the pixels with points worked out from
// the catalogue records. Pixel hides which path drew the frame, so most checks read the same for
// both.
class UniverseWindow : public scene_test::SceneWindowTest, public testing::WithParamInterface<bool> {
protected:
    // The order matters: the folders are redirected before anything is read from them, the
    // catalogue is written before its handler is made, the handlers are complete before the
    // situation is made from them, and the scene comes last because it shows the situation.
    void SetUp() override {
        SceneWindowTest::SetUp();
        // A fatal failure in the base class only ends that function, so it has to be asked about
        // here before going on.
        if (HasFatalFailure()) return;
        // The old folders are read before they are replaced, so that TearDown can put them back
        // for the tests that follow.
        FolderKindLocation(kDataFolderKind, mOldData, mOldStatus);
        FolderKindLocation(kPreferencesFolderKind, mOldUser, mOldUserStatus);
        mData = caelix_test::MakeScratchFolder("universe-window-data");
        mUser = caelix_test::MakeScratchFolder("universe-window-user");
        CreateDirectoryA((mData + "TestGalaxies").c_str(), nullptr);
        gl_test::WriteImage(mData + "TestGalaxies\\Galaxy_3_16.png", DiscPicture(64));
        SetFolderKindLocation(kDataFolderKind, mData);
        SetFolderKindLocation(kPreferencesFolderKind, mUser);
        ClearAttributeLists();
        WriteCatalogue();
        handlers.list.AddHandler(std::make_unique<TBackgroundLH>(), false);
        FSSpec catalogue;
        ASSERT_EQ(PathToFileSpec((mData + "Galaxies_3D.txt").c_str(), catalogue), noErr);
        auto universe = T3dLayerHandler::MakeFromCatalogue(catalogue, 0);
        ASSERT_NE(universe, nullptr);
        // The plain pointer is taken before the move, since the unique_ptr is empty afterwards.
        // From then on the handler belongs to the list. The spiral and probe handlers below are
        // treated the same way.
        universeHandler = universe.get();
        handlers.list.AddHandler(std::move(universe), false);
        auto spiral = std::make_unique<scene_test::MadeLayerLH<SpiralLayer, kSpiralKind>>();
        spiralHandler = spiral.get();
        handlers.list.AddHandler(std::move(spiral), false);
        // The probe's rectangle is the whole view, so any pixel of an OpenGL frame can be looked
        // up later.
        auto probe = std::make_unique<scene_test::ReadBackProbeLH>(VRect(0, 0, kSide, kSide));
        probeHandler = probe.get();
        handlers.list.AddHandler(std::move(probe), false);
        situation = handlers.MakeSituation(kJ2000);
        situation->GetTime()->SetRunning(kStopped);
        PutSceneHandlerList(&handlers.list);
        // The Solar System bodies and the daylight are switched off, as either could light pixels
        // that the tests expect to be dark.
        SolarSystemHandlers::LayerOf(*situation)->GetOptions()->SetEnabled(false);
        dynamic_cast<TBackgroundLayer*>(situation->FindLayer(kBackgroundLayerKind))->Options().SetDaylight(false);
        layer = dynamic_cast<T3dLayer*>(situation->FindLayer(kUniverseLayerKind));
        ASSERT_NE(layer, nullptr);
        layer->Options().SetEnabled(true);
        scene = ShowSquareScene(situation.get(), kSide, GetParam(), services);
        ASSERT_NE(scene, nullptr) << "OpenGL is needed (llvmpipe under Xvfb)";
        scene->SetFieldOfView(30.0 * std::numbers::pi / 180.0, false);
    }
    // The scene goes first because it was shown with a plain pointer to the situation. The
    // situation follows while its handlers still exist, and the folders are restored last.
    // Deleting a null scene, when SetUp stopped early, does nothing.
    void TearDown() override {
        delete scene;
        if (GetParam()) {
            ForgetOpenGLFailure();
        }
        SceneWindowTest::TearDown();
        situation.reset();
        PutSceneHandlerList(nullptr);
        SetFolderKindLocation(kDataFolderKind, mOldData, mOldStatus);
        SetFolderKindLocation(kPreferencesFolderKind, mOldUser, mOldUserStatus);
    }

    // Two small bright galaxies a few million light years out, on either side of the x axis
    // of the supergalactic frame, and a third far away to fill the catalogue's sphere.
    void WriteCatalogue() {
        std::string text = std::string(141, ' ').replace(0, 3, "PGC") + "\r\n";
        // The distance column is left blank, so how far out a galaxy lies has to follow from its
        // velocity: 58 and 64 for the two near ones, 2000 for the far one.
        auto row = [](const char* number, const char* name, const char* sgl, const char* sgb, const char* velocity) {
            universe_test::Row r;
            r.number = number;
            r.name = name;
            r.sgl = sgl;
            r.sgb = sgb;
            r.velocity = velocity;
            r.distance = "";
            r.magnitude = "-22";
            r.diameter = "0.01";
            return universe_test::Text(r) + "\r\n";
        };
        // Seen from near the Sun, M 31 is about 4.5 degrees and M 33 about 5 degrees from the x
        // axis. Both fit in a 30 degree view aimed along x, which reaches 15 degrees to each side.
        text += row("2557", "M 31", "4", "2", "58");
        text += row("5818", "M 33", "356", "-3", "64");
        text += row("28630", "M 81", "180", "0", "2000");
        std::ofstream(mData + "Galaxies_3D.txt", std::ios::binary) << text;
    }

    // The tests give places in light years, the unit of the catalogue records, while the location
    // takes astronomical units. Scaling here lets a test use one observer value both to place the
    // view and to compute the expected points.
    void PlaceObserver(const TCartesian& lightYears) {
        TCartesian j2000;
        situation->GetLocalizer()->Convert(kFrameSupergalactic, kFrameJ2000,
                                           TCartesian(lightYears.x * kAUPerLightYear, lightYears.y * kAUPerLightYear,
                                                      lightYears.z * kAUPerLightYear),
                                           j2000);
        auto place = std::make_unique<TStationaryLocation>();
        place->SetPositionFrom(nullptr, kFrameJ2000, j2000);
        situation->SetLocation(std::move(place), false);
    }
    // An unknown name gives back a default record without any failure here. The first test to rely
    // on it checks the diameter for that reason.
    T3dObject Record(const char* name) {
        T3dObject found;
        T3dDataInterface* data = universeHandler->GetDataInterface();
        for (int32_t cell = 0; cell < data->GetCellCount(); ++cell) {
            T3dObject* records = nullptr;
            int32_t count = 0;
            data->GetCell(cell, records, count);
            for (int32_t i = 0; i < count; ++i) {
                T3dObjectInfo info;
                records[i].ReadInfo(universeHandler->GetTextPool(), info);
                if (std::string(reinterpret_cast<const char*>(info.name.TextPtr()), info.name.Length()) == name)
                    found = records[i];
            }
        }
        return found;
    }
    // Where the galaxy should be, from the observer's place, apart from the layer.
    bool ExpectedPoint(const T3dObject& o, const TCartesian& observer, FPoint& point) {
        // Record and observer are both in light years in the supergalactic frame, so they can be
        // subtracted directly. Only the direction counts for the projection, hence the unit
        // length.
        TCartesian d(o.x - observer.x, o.y - observer.y, o.z - observer.z);
        d.Normalize();
        return scene->GetProjector().ProjectFromFrame(kFrameSupergalactic, d, point);
    }
    // Gives red, green and blue from the high byte to the low one on both paths. The OpenGL frame
    // is stored row by row, so h = 3, v = 2 is entry 2 * 240 + 3 = 483, and an index past the end
    // reads as black. A COLORREF holds red in its low byte, so the GDI value is put together again
    // in the other order.
    uint32_t Pixel(int h, int v) {
        if (GetParam()) {
            const std::vector<uint32_t>& p = probeHandler->last->pixels;
            const size_t i = size_t(v) * kSide + size_t(h);
            return i < p.size() ? p[i] : 0;
        }
        const COLORREF c = PixelAt(h, v);
        return uint32_t(GetRValue(c)) << 16 | uint32_t(GetGValue(c)) << 8 | GetBValue(c);
    }
    // The largest channel counts, so a coloured dot is as bright as a white one: pure green gives
    // 255, not a third of it.
    static int Brightest(uint32_t p) { return std::max({int(p >> 16 & 0xFF), int(p >> 8 & 0xFF), int(p & 0xFF)}); }
    // The brightest channel in the 3 x 3 pixels about the point.
    int LightNear(FPoint p) {
        // The point is cut to whole pixels and a small dot may land on a neighbour, so the pixels
        // around it are searched as well.
        int best = 0;
        for (int dv = -1; dv <= 1; ++dv)
            for (int dh = -1; dh <= 1; ++dh) best = std::max(best, Brightest(Pixel(int(p.h) + dh, int(p.v) + dv)));
        return best;
    }

    SolarSystemHandlers handlers;
    // The three handler pointers only observe, as handlers.list owns the objects. The scene below
    // is different: TearDown deletes it.
    T3dLayerHandler* universeHandler = nullptr;
    scene_test::MadeLayerLH<SpiralLayer, kSpiralKind>* spiralHandler = nullptr;
    scene_test::ReadBackProbeLH* probeHandler = nullptr;
    std::unique_ptr<TSituation> situation;
    T3dLayer* layer = nullptr;
    TScene* scene = nullptr;
    gl_test::TestGLServices services;
    std::string mData, mUser;

private:
    std::string mOldData, mOldUser;
    int16_t mOldStatus = 0, mOldUserStatus = 0;
};

TEST_P(UniverseWindow, ASpiralFillingTheViewIsLitAcrossItsDiscWithoutSeams) {
    // The galaxy dots are turned off, so the light that is measured comes from the spiral.
    layer->Options().SetEnabled(false);
    spiralHandler->last->on = true;
    scene->SetFieldOfView(8.0 * std::numbers::pi / 180.0, false);
    // Frame 4 is also the frame in which the spiral layer sets its view, so the gaze along x meets
    // the centre of the disc.
    scene->GetProjector().SetGazeDirection(4, TCartesian(1, 0, 0), true);
    scene->DrawNow();
    EXPECT_GT(spiralHandler->last->squares, 2) << "the surface was refined";
    // The disc must be wider than the 240 pixel view. Otherwise the sampled rows would not be
    // filled.
    ASSERT_GT(spiralHandler->last->apparentSize, kSide);
    FPoint centre;
    ASSERT_TRUE(scene->GetProjector().ProjectFromFrame(4, TCartesian(1, 0, 0), centre));
    // Nine tenths of the radius keeps the samples away from the rim of the disc.
    const double r = spiralHandler->last->apparentSize / 2.0 * 0.9;
    int dark = 0, sampled = 0;
    // Eleven rows, 20 pixels apart, with every column from 4 to 235 read. A dark gap that crosses
    // one of these rows is caught even if it is a single pixel wide.
    for (int dv = -100; dv <= 100; dv += 20) {
        const int v = int(centre.v) + dv;
        for (int h = 4; h < kSide - 4; ++h) {
            if (std::hypot(h - centre.h, v - centre.v) > r) continue;
            ++sampled;
            if (Brightest(Pixel(h, v)) < 100) ++dark;
        }
    }
    // Without this count the test for dark pixels would also pass if the circle had shut out
    // nearly every sample.
    EXPECT_GT(sampled, 1000);
    EXPECT_EQ(dark, 0);
}

TEST_P(UniverseWindow, GalaxiesAreDotsAtTheirComputedPointsFrom200LightYearsOn) {
    const T3dObject m31 = Record("M 31"), m33 = Record("M 33");
    ASSERT_NE(m31.diameter, 0.0f);
    // The two distances lie on either side of the limit, and 200 itself already shows the
    // galaxies. One light year hardly shifts galaxies millions of light years away, so a change in
    // brightness comes from the limit and not from the geometry.
    for (const double distance : {199.0, 200.0}) {
        SCOPED_TRACE(distance);
        const TCartesian observer(0, 0, distance);
        PlaceObserver(observer);
        scene->GetProjector().SetGazeDirection(kFrameSupergalactic, TCartesian(1, 0, 0), true);
        scene->DrawNow();
        for (const T3dObject* o : {&m31, &m33}) {
            FPoint at;
            ASSERT_TRUE(ExpectedPoint(*o, observer, at));
            ASSERT_GT(at.h, 5.0f);
            ASSERT_LT(at.h, kSide - 5.0f);
            // Below 40 counts as dark and above 60 as a dot. The gap between them keeps a faint
            // pixel from passing as either.
            if (distance < 200.0) EXPECT_LT(LightNear(at), 40) << "nothing near the Sun";
            else EXPECT_GT(LightNear(at), 60) << "a dot at " << at.h << ", " << at.v;
        }
    }
}

TEST_P(UniverseWindow, FromThreeMillionLightYearsAClickWithinSevenPixelsPicksTheGalaxy) {
    const T3dObject m31 = Record("M 31");
    const TCartesian observer(-3.0e6, 0, 0);
    PlaceObserver(observer);
    scene->GetProjector().SetGazeDirection(kFrameSupergalactic, TCartesian(1, 0, 0), true);
    scene->DrawNow();
    FPoint at;
    ASSERT_TRUE(ExpectedPoint(m31, observer, at));
    EXPECT_GT(LightNear(at), 60);
    // The vertical coordinate comes before the horizontal one. The click is 5 pixels to the side
    // of the point, within the reach of 7, while the 12 pixels used below are beyond it. The
    // returned selection belongs to the caller, hence the unique_ptr.
    std::unique_ptr<TSelection> picked(layer->FindObjectAt(scene, int32_t(at.v), int32_t(at.h) + 5, false, 0.0));
    ASSERT_NE(picked, nullptr);
    LStr255 name;
    picked->GetName(name, situation.get());
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(name.TextPtr()), name.Length()), "M 31");
    EXPECT_EQ(layer->FindObjectAt(scene, int32_t(at.v), int32_t(at.h) + 12, false, 0.0), nullptr);
}

// On paper a galaxy is a black disc on the white page, at the point where the window shows it.
TEST_P(UniverseWindow, APrintedGalaxyIsABlackDiscOnThePage) {
    if (GetParam()) return;   // printing draws through GDI alone
    const T3dObject m31 = Record("M 31");
    const TCartesian observer(-3.0e6, 0, 0);
    PlaceObserver(observer);
    scene->GetProjector().SetGazeDirection(kFrameSupergalactic, TCartesian(1, 0, 0), true);
    scene->DrawNow();
    FPoint at;
    ASSERT_TRUE(ExpectedPoint(m31, observer, at));
    scene_test::PaperBitmap paper(kSide, kSide);
    paper.DrawInto([&] { scene->PrintContent(PanelSpec{}); });
    // The least channel in a square of 2 * radius + 1 pixels a side, so radius 2 looks at 25
    // pixels. GetPixel returns CLR_INVALID outside the bitmap, whose channels read 255, so such a
    // point cannot count as dark.
    const auto darkest = [&](int radius) {
        int least = 255;
        for (int dv = -radius; dv <= radius; ++dv)
            for (int dh = -radius; dh <= radius; ++dh) {
                const COLORREF c = GetPixel(paper.DC(), int(at.h) + dh, int(at.v) + dv);
                least = std::min({least, int(GetRValue(c)), int(GetGValue(c)), int(GetBValue(c))});
            }
        return least;
    };
    EXPECT_LT(darkest(2), 80) << "a disc at " << at.h << ", " << at.v;
    const COLORREF beside = GetPixel(paper.DC(), int(at.h) + 12, int(at.v));
    EXPECT_GT(int(GetRValue(beside)), 200) << "white paper around it";
}

// An edge of the origin cube seen from inside the cube: a yellow line across the view, at
// the points where its pieces project, while the cube is on; nothing there while it is off.
TEST_P(UniverseWindow, TheOriginCubesEdgeIsAYellowLineAcrossTheView) {
    // Half the side of the cube, about 3.5e8 light years. The observer is 5e7 inside two of its
    // faces, so the edge where they meet is 5e7 times the square root of 2, about 7.1e7, away
    // along the gaze (1, 1, 0).
    const double h = 703039948.7934881 / 2;
    const TCartesian observer(h - 5.0e7, h - 5.0e7, 0);
    PlaceObserver(observer);
    scene->GetProjector().SetGazeDirection(kFrameSupergalactic, TCartesian(1, 1, 0), true);
    const auto yellowNear = [this](FPoint p) {
        int best = 0;
        for (int dv = -1; dv <= 1; ++dv)
            for (int dh = -1; dh <= 1; ++dh) {
                const uint32_t c = Pixel(int(p.h) + dh, int(p.v) + dv);
                const int r = int(c >> 16 & 0xFF), g = int(c >> 8 & 0xFF), b = int(c & 0xFF);
                // The smaller of red and green, less blue, measures yellow: pure yellow gives 255,
                // while white, black and pure red all give 0. Bright dots of white light are
                // therefore not taken for the line.
                best = std::max(best, std::min(r, g) - b);
            }
        return best;
    };
    // Points of the edge along z at x = y = h, where they show in the window.
    std::vector<FPoint> onEdge;
    for (const double z : {-2.0e7, -1.0e7, 0.0, 1.0e7, 2.0e7}) {
        TCartesian d(h - observer.x, h - observer.y, z);
        d.Normalize();
        FPoint p;
        // The margin of 4 pixels keeps the 3 x 3 search inside the view.
        if (scene->GetProjector().ProjectFromFrame(kFrameSupergalactic, d, p) && p.h > 4 && p.h < kSide - 4 &&
            p.v > 4 && p.v < kSide - 4)
            onEdge.push_back(p);
    }
    // At a distance of 7.1e7 the points at z = 1e7 and -1e7 are about 8 degrees from the centre,
    // well inside the view. Those at 2e7 and -2e7 are near 16 degrees, beyond the 15 degree half
    // field, so three points are enough.
    ASSERT_GE(onEdge.size(), 3u);
    scene->DrawNow();
    // The same points are measured before and after the option is set, which shows that the yellow
    // comes from the cube.
    for (const FPoint p : onEdge) EXPECT_LT(yellowNear(p), 40) << "the cube is off by default";
    layer->Options().originCube = true;
    // The option is set as a plain field, so the scene is asked for a full redraw before the next
    // drawing.
    scene->ForceFullRedraw();
    scene->DrawNow();
    for (const FPoint p : onEdge) EXPECT_GT(yellowNear(p), 150) << "on the edge at " << p.h << ", " << p.v;
}

// Travel from a point fixed in space flies along the line of sight and stops the stand-off
// distance (120,000 light years at size scale 1) short of the galaxy.
TEST_P(UniverseWindow, TravelToM31EndsOneHundredTwentyThousandLightYearsFromIt) {
    if (GetParam()) return;   // the flight is the scene's, the same on both paths
    const T3dObject m31 = Record("M 31");
    PlaceObserver(TCartesian(-3.0e6, 0, 0));
    scene->GetProjector().SetGazeDirection(kFrameSupergalactic, TCartesian(1, 0, 0), true);
    scene->DrawNow();
    T3dSelection target(m31, layer->GetKindId(), layer->GetOrder());
    target.MoveObserverTo(situation.get());
    TCartesian au;
    situation->GetLocation()->GetPosition(kFrameSupergalactic, au);
    // Back to light years, the unit of the record, undoing the scaling of PlaceObserver.
    const TCartesian at(au.x * kLightYearsPerAU, au.y * kLightYearsPerAU, au.z * kLightYearsPerAU);
    const double d = std::hypot(m31.x - at.x, m31.y - at.y, m31.z - at.z);
    EXPECT_NEAR(d, 120000.0, 1.0);
    // On the line from where the flight started.
    const TCartesian start(-3.0e6, 0, 0);
    // The distance alone would be right anywhere on a sphere about the galaxy. Comparing the
    // direction flown with the direction to the galaxy ties the end point to the line of sight. A
    // cosine within 1e-9 of 1 allows an angle of about 9 seconds of arc.
    const TCartesian toGalaxy(m31.x - start.x, m31.y - start.y, m31.z - start.z);
    const TCartesian flown(at.x - start.x, at.y - start.y, at.z - start.z);
    const double cosine = (toGalaxy.x * flown.x + toGalaxy.y * flown.y + toGalaxy.z * flown.z) /
                          (toGalaxy.Length() * flown.Length());
    EXPECT_NEAR(cosine, 1.0, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(GdiAndOpenGL, UniverseWindow, testing::Bool());

}  // namespace universe_window_test
