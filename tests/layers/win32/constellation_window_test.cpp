// The constellations in a real sky window at J2000.0, through GDI and OpenGL: Orion's boundary
// lights the pixel of one of its corners, its stick figure the middle of one of its lines,
// and its name the pixels above its label point, each in its own colour; the parts switched
// off draw none of it.
#include <windows.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "render/pictures/image_codecs.h"
#include "layers/asterisms/asterism.h"
#include "layers/background/background_layer.h"
#include "layers/constellations/constellation_di.h"
#include "layers/constellations/constellation_geometry.h"
#include "layers/constellations/constellation_layer.h"
#include "layers/constellations/constellation_selection.h"
#include "foundation/io/file_stream.h"
#include "foundation/io/find_data_file.h"
#include "layers/constellations/sky_illustration.h"
#include "render/opengl/opengl_drawer.h"
#include "render/pictures/picture_utilities.h"
#include "scene/pane/scene.h"
#include "tests/render/win32/opengl_fixture.h"
#include "tests/scene/win32/scene_window_support.h"
#include "tests/solarsystem/planet_layer_support.h"

namespace {

using namespace planet_layer_test;

// Draws a small sky scene and reads single pixels back to see what the constellation layer
// painted. Each test runs twice, with a bool parameter choosing GDI or OpenGL, and Pixel() hides
// the difference so that the checks are shared. Sky directions pass through the scene's projector
// to become screen points, and Near() searches a small box around them for a colour. Options
// changed between draws are followed by a forced full redraw, so the pixels read belong to the new
// state. Frame index 4 is used for every gaze, projection and unprojection, and must stay the same
// in all of them.
constexpr int kSide = 240;
constexpr double kJ2000 = 2451545.0;
constexpr uint32_t kOrion = 59;

// Turns right ascension and declination into a unit vector, with x towards right ascension 0 and z
// towards the north pole. For example, (84, 2) gives about (0.104, 0.994, 0.035).
TCartesian Equatorial(double raDegrees, double decDegrees) {
    const double a = raDegrees * std::numbers::pi / 180, d = decDegrees * std::numbers::pi / 180;
    return TCartesian(std::cos(d) * std::cos(a), std::cos(d) * std::sin(a), std::sin(d));
}

// The fixture owns the situation and the scene drawn from it. SetUp aims the view at Orion with
// every part shown in its own colour; the figure sets are loaded once and shared by the suite.
class ConstellationWindow : public scene_test::SceneWindowTest, public testing::WithParamInterface<bool> {
protected:
    static void SetUpTestSuite() {
        auto di = std::make_unique<TConstellationDI>();
        di->LoadAsterismGroupFolder(caelix_test::ProgramFolder() + "Figures");
        SetConstellationDI(std::move(di));
    }
    static void TearDownTestSuite() { SetConstellationDI(nullptr); }
    void SetUp() override {
        SceneWindowTest::SetUp();
        if (HasFatalFailure()) return;
        // Both handlers go in before MakeSituation, because the lines below expect the situation
        // to have their layers already.
        handlers.list.AddHandler(std::make_unique<TBackgroundLH>(), false);
        handlers.list.AddHandler(std::make_unique<TConstellationLH>(), false);
        situation = handlers.MakeSituation(kJ2000);
        // Planets and a daylit sky are switched off, so that neither can colour the pixels under
        // test.
        SolarSystemHandlers::LayerOf(*situation)->GetOptions()->SetEnabled(false);
        dynamic_cast<TBackgroundLayer*>(situation->FindLayer(kBackgroundLayerKind))->Options().SetDaylight(false);
        scene = ShowSquareScene(situation.get(), kSide, GetParam(), services);
        ASSERT_NE(scene, nullptr) << "OpenGL is needed (llvmpipe under Xvfb)";
        // The read-back box covers the whole window, so Pixel() takes the same coordinates on both
        // paths.
        readBack.box = VRect(0, 0, kSide, kSide);
        scene->SetFieldOfView(50.0 * std::numbers::pi / 180.0, false);
        scene->GetProjector().SetGazeDirection(4, Equatorial(84, 2), true);
        TConstellationOptions& o = Options();
        o.SetFigureSet(GetConstellationDI()->GetDefaultFigureSet());
        o.SetBoundaryColour(TRGBColor(0xFFFF, 0, 0));
        o.SetFigureColour(TRGBColor(0, 0xFFFF, 0));
        // Components are 16-bit. 0x4000 reads back as about 64 in 8 bits, below the red limit of
        // 120 in IsBlue.
        o.SetLabelColour(TRGBColor(0x4000, 0x4000, 0xFFFF));
        o.GetTextStyle().size = 14;
        o.SetBoundariesShown(true);
        o.SetFiguresShown(true);
        o.SetLabelsShown(true);
    }
    void TearDown() override {
        // The scene was built on a bare pointer to the situation, so it goes first and the
        // situation is reset last. Deleting null is harmless if SetUp stopped early.
        delete scene;
        if (GetParam()) {
            ForgetOpenGLFailure();
        }
        SceneWindowTest::TearDown();
        situation.reset();
    }
    TConstellationOptions& Options() {
        return static_cast<TConstellationLayer*>(situation->FindLayer(kConstellationLayerKind))->Options();
    }
    // Both sources are read as 0xRRGGBB, the layout that the colour tests below take apart.
    uint32_t Pixel(int h, int v) { return GetParam() ? readBack.At(h, v) : RgbAt(h, v); }
    FPoint Project(const TCartesian& j2000) {
        FPoint p;
        EXPECT_TRUE(scene->GetProjector().ProjectFromFrame(4, j2000, p));
        // Keeps the point more than 4 pixels from every edge, so a one-pixel box around it stays
        // within the window.
        EXPECT_TRUE(p.h > 4 && p.h < kSide - 4 && p.v > 4 && p.v < kSide - 4) << p.h << "," << p.v;
        return p;
    }
    // Whether a pixel within the box around the point (dh, dv pixels each way) is of the kind.
    template <typename Test>
    bool Near(FPoint p, int dh, int dvUp, int dvDown, Test test) {
        // Both ends are included. With p at v 100.4, h 50.6 and 1 for each reach, rows 99 to 101
        // and columns 50 to 52 are read, nine pixels in all, stopping at the first match.
        for (int v = int(std::lround(p.v)) - dvUp; v <= int(std::lround(p.v)) + dvDown; ++v)
            for (int h = int(std::lround(p.h)) - dh; h <= int(std::lround(p.h)) + dh; ++h)
                if (test(Pixel(h, v))) return true;
        return false;
    }
    // The two upper limits matter as much as the lower one: white has enough red but fails on
    // green and blue.
    static bool IsRed(uint32_t p) { return (p >> 16 & 0xFF) > 180 && (p >> 8 & 0xFF) < 80 && (p & 0xFF) < 80; }
    static bool IsGreen(uint32_t p) { return (p >> 8 & 0xFF) > 180 && (p >> 16 & 0xFF) < 80 && (p & 0xFF) < 80; }
    // Looser than the other two, as the label colour is not a pure blue. Green is not looked at;
    // the red limit is what rejects white.
    static bool IsBlue(uint32_t p) { return (p & 0xFF) > 150 && (p >> 16 & 0xFF) < 120; }

    // A corner of Orion's outline, the middle of the first line of its figure, its label point.
    struct Points {
        FPoint corner, line, label;
    };
    // Works in screen pixels through the projector, so the gaze and field of view must be set
    // before the call.
    Points OrionPoints() {
        std::vector<TCartesian> outline;
        EXPECT_TRUE(GetConstellationDI()->GetOutline(kOrion, outline));
        // The corner nearest the view's centre.
        TCartesian corner;
        // The dot product of two unit vectors is never below -1, so starting at -2 makes the first
        // vertex count.
        double best = -2;
        for (const TCartesian& v : outline) {
            // Outline vertices come in another frame and must be converted before they can be
            // compared with Equatorial() or projected.
            const TCartesian c = constellation_geometry::ToCatalogueFrame(v);
            const TCartesian centre = Equatorial(84, 2);
            const double d = c.x * centre.x + c.y * centre.y + c.z * centre.z;
            // The largest dot product means the smallest angle to the view's centre. The comma
            // keeps both assignments under the if.
            if (d > best) best = d, corner = c;
        }
        const TAsterism* figure = GetConstellationDI()->GetFigureSet(Options().GetFigureSet())->FindAsterismByConstellation(kOrion);
        TCartesian a, b;
        EXPECT_TRUE(figure != nullptr && figure->GetLines()[0]->from.GetCatalogueDirection(a) &&
                    figure->GetLines()[0]->to.GetCatalogueDirection(b));
        const FPoint pa = Project(a), pb = Project(b);
        // The middle is averaged on the screen, not in the sky. Ends at (v 100, h 80) and (v 110,
        // h 100) give (105, 90). FPoint takes v before h.
        return {Project(corner), FPoint{(pa.v + pb.v) / 2, (pa.h + pb.h) / 2}, Project(figure->GetCentre())};
    }

    SolarSystemHandlers handlers;
    scene_test::FrameBoxReadBack readBack;
    std::unique_ptr<TSituation> situation;
    TScene* scene = nullptr;
    gl_test::TestGLServices services;
};

TEST_P(ConstellationWindow, OrionsBoundaryFigureAndNameLightTheirPixels) {
    scene->DrawNow();
    // The points are taken after a first draw, with the projector as that frame left it. The
    // redraw then makes the pixels that are tested.
    const Points at = OrionPoints();
    scene->ForceFullRedraw();
    scene->DrawNow();
    EXPECT_TRUE(Near(at.corner, 1, 1, 1, IsRed)) << "boundary corner at " << at.corner.h << "," << at.corner.v;
    EXPECT_TRUE(Near(at.line, 1, 1, 1, IsGreen)) << "figure line at " << at.line.h << "," << at.line.v;
    // The name stands above its point, so the box reaches 14 pixels up, 20 to each side and just 2
    // down.
    EXPECT_TRUE(Near(at.label, 20, 14, 2, IsBlue)) << "label at " << at.label.h << "," << at.label.v;

    Options().SetBoundariesShown(false);
    Options().SetFiguresShown(false);
    Options().SetLabelsShown(false);
    scene->ForceFullRedraw();
    scene->DrawNow();
    // The same boxes are searched again, which shows that the earlier colours came from the parts
    // now switched off.
    EXPECT_FALSE(Near(at.corner, 1, 1, 1, IsRed));
    EXPECT_FALSE(Near(at.line, 1, 1, 1, IsGreen));
    EXPECT_FALSE(Near(at.label, 20, 14, 2, IsBlue));
}

TEST_P(ConstellationWindow, APointInOrionSelectsOrion) {
    scene->DrawNow();
    // This is the direction of the gaze, so the point falls near the middle of the window, inside
    // Orion.
    const FPoint at = Project(Equatorial(84, 2));
    TLayer* layer = situation->FindLayer(kConstellationLayerKind);
    // The caller owns the selection returned, hence the unique_ptr; the cast below only borrows
    // it. The call takes v before h.
    std::unique_ptr<TSelection> hit(layer->FindObjectAt(scene, int32_t(at.v), int32_t(at.h), false, 0));
    auto* orion = dynamic_cast<TConstellationSelection*>(hit.get());
    ASSERT_NE(orion, nullptr);
    EXPECT_EQ(orion->GetIndex(), kOrion);
    LStr255 name;
    orion->GetName(name, situation.get());
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(name.TextPtr()), name.Length()), "Orion");
}

// A selected constellation is drawn highlighted though the layer shows nothing of its own:
// its boundary in the highlight colour; unselected, it is gone again.
TEST_P(ConstellationWindow, TheSelectedConstellationIsHighlighted) {
    // Holds the global highlight from before the change and puts it back when the test ends, even
    // at a failed ASSERT.
    struct Restore {
        TConstellationHighlight saved = ConstellationHighlight();
        ~Restore() { ConstellationHighlight() = saved; }
    } restore;
    ConstellationHighlight() = TConstellationHighlight{false, true, false, false, TRGBColor(0xFFFF, 0, 0)};
    Options().SetBoundariesShown(false);
    Options().SetFiguresShown(false);
    Options().SetLabelsShown(false);
    scene->DrawNow();
    const Points at = OrionPoints();
    auto* layer = static_cast<TConstellationLayer*>(situation->FindLayer(kConstellationLayerKind));
    // SetSelection is given a bare pointer. The object lives until the test returns, which is
    // after the selection has been cleared.
    const std::unique_ptr<TConstellationSelection> orion = layer->MakeConstellationSelection(uint8_t(kOrion));
    situation->SetSelection(orion.get());
    scene->ForceFullRedraw();
    scene->DrawNow();
    EXPECT_TRUE(Near(at.corner, 1, 1, 1, IsRed)) << "highlighted corner at " << at.corner.h << "," << at.corner.v;
    situation->SetSelection(nullptr);
    scene->ForceFullRedraw();
    scene->DrawNow();
    EXPECT_FALSE(Near(at.corner, 1, 1, 1, IsRed));
}

// A fixture picture of four coloured quarters (red, green / blue, white) placed on a square of
// the screen lands the right way round: each quarter in its own corner of the square.
TEST_P(ConstellationWindow, APictureLandsUnmirroredInItsQuad) {
    const TCartesian puppis = Equatorial(116, -32);
    TConstellationDI& di = *GetConstellationDI();
    // The entry is looked up by position in the sky, and the name check ties it to the picture
    // file named below.
    const uint8_t entry = di.FindConstellationAt(puppis);
    LStr255 name;
    di.GetRawConstellationName(entry, name);
    ASSERT_EQ(std::string(reinterpret_cast<const char*>(name.TextPtr()), name.Length()), "Puppis");
    // The artwork is looked for in the data folder: here the test program's own, whatever an
    // earlier test left it as.
    const std::string path = caelix_test::ProgramFolder() + "Artwork/Puppis.png";
    // Declared before the folder changes or the file is written, so every later exit undoes both.
    // Removing a file that was never written just returns false.
    struct Restore {
        std::string path, folder;
        int16_t status = 0;
        ~Restore() {
            std::filesystem::remove(path);
            SetFolderKindLocation(kDataFolderKind, folder, status);
        }
    } restore{.path = path, .folder = {}};
    // Reads the current folder into the guard. This must come before the next line replaces it.
    FolderKindLocation(kDataFolderKind, restore.folder, restore.status);
    SetFolderKindLocation(kDataFolderKind, caelix_test::ProgramFolder());
    PictPixels quarters;
    quarters.width = quarters.height = 64;
    // Pixels are appended row by row from the top. Row 10, column 40 is in the upper right quarter
    // and becomes green.
    for (int v = 0; v < 64; ++v)
        for (int h = 0; h < 64; ++h)
            quarters.pixels.push_back(v < 32 ? (h < 32 ? 0xFF0000u : 0x00FF00u) : (h < 32 ? 0x0000FFu : 0xFFFFFFu));
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    FSSpec spec;
    const OSErr named = PathToFileSpec(path.c_str(), spec);   // -43: not there yet
    ASSERT_TRUE(named == noErr || named == fnfErr) << named;
    Handle picture = PictureFromPixels(quarters);
    ASSERT_TRUE(ExportPicture(spec, picture, 1000, kImagePNG));

    // The illustrations are created only now, when the data folder points here and the picture
    // exists to be found.
    di.CreateIllustrations(nullptr);
    scene->GetProjector().SetGazeDirection(4, puppis, true);
    scene->DrawNow();
    std::array<TCartesian, 4> corners;
    // The first coordinate changes fastest: (60, 60), (180, 60), (60, 180), (180, 180).
    // Unprojecting them gives the sky directions that land on these pixels.
    const float side[2] = {60, 180};
    for (size_t k = 0; k < 4; ++k)
        ASSERT_TRUE(scene->GetProjector().UnprojectFPointToFrame(4, side[k % 2], side[k / 2], corners[k]));
    TCartesian centre;
    ASSERT_TRUE(scene->GetProjector().UnprojectFPointToFrame(4, 120, 120, centre));
    // Places the picture on a known square from 60 to 180 with its centre at 120, so each quarter
    // is 60 pixels wide.
    di.GetIllustration(entry)->SetPlacement(centre, corners);
    TConstellationOptions& o = Options();
    o.SetBoundariesShown(false);
    o.SetFiguresShown(false);
    o.SetLabelsShown(false);
    o.SetIllustrationsShown(true);
    o.SetIntensity(65536);
    scene->ForceFullRedraw();
    scene->DrawNow();
    // Accepts a pixel if each channel is within 60 of the wanted one. For 0xFF0000, 0xC80A0A
    // passes with differences of 55, 10 and 10. The search covers 5 by 5 pixels.
    auto looksLike = [&](int h, int v, uint32_t want) {
        return Near(FPoint{float(v), float(h)}, 2, 2, 2, [&](uint32_t p) {
            for (int shift : {0, 8, 16})
                if (std::abs(int(p >> shift & 0xFF) - int(want >> shift & 0xFF)) > 60) return false;
            return true;
        });
    };
    // 90 and 150 are the middles of the quarters. A left-right mirroring would swap red with
    // green, and an upside-down picture red with blue.
    EXPECT_TRUE(looksLike(90, 90, 0xFF0000)) << "top-left red";
    EXPECT_TRUE(looksLike(150, 90, 0x00FF00)) << "top-right green";
    EXPECT_TRUE(looksLike(90, 150, 0x0000FF)) << "bottom-left blue";
    EXPECT_TRUE(looksLike(150, 150, 0xFFFFFF)) << "bottom-right white";
    EXPECT_FALSE(looksLike(30, 30, 0xFF0000)) << "nothing outside the quad";
    o.SetIllustrationsShown(false);
}

// The parameter becomes the end of each test's name, so a failure tells which path it came from.
INSTANTIATE_TEST_SUITE_P(Paths, ConstellationWindow, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "OpenGL" : "GDI"; });

}  // namespace
