// The map in the location dialog: it shows the body's map, a click moves the observer to the
// point under it, the zoom buttons and scroll bars move the map together, and the body's
// night side is shaded beyond its terminator.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ephemeris/dynamic/dynamic_planet.h"
#include "foundation/time/flowing_time.h"
#include "framework/controls/scroll_bar.h"
#include "location/dialog/win32/map_views.h"
#include "location/dialog/win32/planet_popup.h"
#include "location/dialog/win32/surface_view.h"
#include "scene/pane/scene.h"
#include "scene/view/travel_steps.h"
#include "solarsystem/surface/win32/surface_images.h"
#include "tests/location/win32/location_dialog_run.h"
#include "tests/support/win32/window_pixels.h"
#include "tests/support/test_environment.h"
#include "app/preferences/gl_preferences.h"
#include "render/opengl/gl_services.h"

namespace {

using namespace location_dialog_test;

class LocationMapRun : public LocationDialogRun {
protected:
    void SetUp() override {
        UseSurfaceImageFolder(caelix_test::ProgramFolder() + "Maps");
        LocationDialogRun::SetUp();
    }
    void TearDown() override {
        LocationDialogRun::TearDown();
        UseSurfaceImageFolder("");
    }
    TLocationMapView* MapOf(TLocationDialog& dialog) {
        return dynamic_cast<TLocationMapView*>(dialog.FindPaneWithId(kLocationMapClassID));
    }
    // A press at a point of the map (the button is not held: the press alone).
    void Press(TLocationMapView& map, double h, double v) {
        SMouseDownEvent event{};
        event.whereLocal = QDPoint{int16_t(std::lround(v)), int16_t(std::lround(h))};
        map.OnClick(event);
    }
    QDRect Frame(TLocationMapView& map) {
        QDRect frame;
        map.GetFrameRectLocal(frame);
        return frame;
    }
};

TEST_F(LocationMapRun, TheMapShowsTheBodyAndAPressMovesTheObserverThere) {
    TLocationDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    TLocationMapView* map = MapOf(*dialog);
    ASSERT_NE(map, nullptr);
    // Grown by the map's field group, the dialog still fits on the screen.
    RECT outer{};
    GetWindowRect(dialog->GetNativeWindow(), &outer);
    EXPECT_LE(outer.bottom, GetSystemMetrics(SM_CYSCREEN));
    EXPECT_GE(outer.top, 0);
    FSSpec spec;
    map->GetImageFile(spec);
    EXPECT_NE(FileSpecPath(spec).find("Earth"), std::string::npos) << FileSpecPath(spec);
    auto* working = dynamic_cast<TPlanetLocation*>(dialog->GetWorkingLocation());
    ASSERT_NE(working, nullptr);
    const QDRect f = Frame(*map);
    const double width = f.right - f.left, height = f.bottom - f.top;
    struct Case {
        double h, v;   // fractions of the frame
        double longitude, latitude;
    };
    // The middle is 0°, 0°; the left edge -180°; the top row +90°, the bottom row -90°.
    for (const Case& c : {Case{0.5, 0.5, 0.0, 0.0}, Case{0.0, 0.5, -180.0, 0.0}, Case{0.25, 0.0, -90.0, 90.0},
                          Case{0.75, 1.0, 90.0, -90.0}}) {
        Press(*map, f.left + c.h * width, f.top + c.v * height);
        EXPECT_NEAR(working->GetLongitude(), c.longitude * kDegree, 1e-9) << c.h << "," << c.v;
        EXPECT_NEAR(working->GetLatitude(), c.latitude * kDegree, 1e-9) << c.h << "," << c.v;
    }
    // Near Paris: the point's longitude and latitude within a pixel, the name cleared and the
    // time zone of the nearest named place (+1 h, not the 0 h of the longitude).
    working->SetName(LStr255("Somewhere"));
    LStr255 before;
    dialog->FindPaneWithId('Lat1')->GetCaption(before);
    const MapPoint paris = map->LonLatToViewPoint(2.3522 * kDegree, 48.8566 * kDegree);
    Press(*map, paris.x, paris.y);
    EXPECT_NEAR(working->GetLongitude(), 2.3522 * kDegree, 1.0 * kDegree);
    EXPECT_NEAR(working->GetLatitude(), 48.8566 * kDegree, 1.0 * kDegree);
    EXPECT_EQ(working->GetTimeZoneOffset(), 3600);
    EXPECT_EQ(working->GetName().Length(), 0);
    // The fields show the new place.
    LStr255 after;
    dialog->FindPaneWithId('Lat1')->GetCaption(after);
    EXPECT_NE(std::string(reinterpret_cast<const char*>(after.TextPtr()), after.Length()),
              std::string(reinterpret_cast<const char*>(before.TextPtr()), before.Length()));
    // The document has not moved.
    EXPECT_NEAR(Place(situation)->GetLongitude(), 0.0, 1e-12);
}

TEST_F(LocationMapRun, ZoomButtonsAndScrollBarsMoveTheMapTogether) {
    TLocationDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    TLocationMapView* map = MapOf(*dialog);
    dialog->PaintNow();   // the map's picture is loaded at its first drawing
    auto* panel = dynamic_cast<TSurfaceView*>(dialog->FindPaneWithId('SuLo'));
    auto* horizontal = dynamic_cast<LScrollBar*>(dialog->FindPaneWithId(kMapHorizontalID));
    auto* vertical = dynamic_cast<LScrollBar*>(dialog->FindPaneWithId(kMapVerticalID));
    ASSERT_TRUE(map != nullptr && panel != nullptr && horizontal != nullptr && vertical != nullptr);
    EXPECT_EQ(map->Geometry().Zoom(), 1.0);
    EXPECT_FALSE(horizontal->IsEnabled());
    EXPECT_EQ(horizontal->GetNumericValue(), 500);

    for (int i = 0; i < 5; ++i) Click(*dialog, kMapZoomInID);
    EXPECT_NEAR(map->Geometry().Zoom(), std::pow(1.2, 5), 1e-9);
    EXPECT_TRUE(horizontal->IsEnabled());
    EXPECT_TRUE(vertical->IsEnabled());
    for (int i = 0; i < 12; ++i) Click(*dialog, kMapZoomInID);
    EXPECT_EQ(map->Geometry().Zoom(), 20.0);
    for (int i = 0; i < 20; ++i) Click(*dialog, kMapZoomOutID);
    EXPECT_EQ(map->Geometry().Zoom(), 1.0);
    EXPECT_FALSE(horizontal->IsEnabled());
    EXPECT_EQ(horizontal->GetNumericValue(), 500);
    EXPECT_EQ(vertical->GetNumericValue(), 500);

    // At zoom 2 an arrow moves the scroll fraction by 0.005, a page by 0.375; the end stops it.
    map->SetZoom(2.0, 0.5, 0.5);
    EXPECT_TRUE(horizontal->IsEnabled());
    struct Step {
        int16_t part;
        int32_t value;
        double centre;
    };
    for (const Step& s : {Step{kScrollBarLineDown, 505, 0.5025}, Step{kScrollBarPageDown, 880, 0.69},
                          Step{kScrollBarPageDown, 1000, 0.75}, Step{kScrollBarLineUp, 995, 0.7475}}) {
        TScrollerMessage click(msg_ScrollBarPart, 0, horizontal, s.part);
        panel->ReceiveMessage(&click);
        EXPECT_EQ(horizontal->GetNumericValue(), s.value) << s.part;
        EXPECT_NEAR(map->Geometry().CentreH(), s.centre, 1e-6) << s.part;
    }
    EXPECT_NEAR(map->Geometry().CentreV(), 0.5, 1e-6);

    // Centred on an observer near the map's corner: as far as the picture allows.
    auto* working = dynamic_cast<TPlanetLocation*>(dialog->GetWorkingLocation());
    working->SetLongitude(170.0 * kDegree, false, false);
    working->SetLatitude(80.0 * kDegree, false);
    Click(*dialog, kMapCentreID);
    EXPECT_EQ(map->Geometry().Zoom(), 2.0);
    EXPECT_NEAR(map->Geometry().CentreH(), 0.75, 1e-6);
    EXPECT_NEAR(map->Geometry().CentreV(), 0.25, 1e-6);
    EXPECT_EQ(horizontal->GetNumericValue(), 1000);
    EXPECT_EQ(vertical->GetNumericValue(), 0);
}

// The point at an angular distance along a bearing from a point (radians).
void Destination(double longitude, double latitude, double bearing, double distance, double& outLongitude,
                 double& outLatitude) {
    outLatitude = std::asin(std::sin(latitude) * std::cos(distance) +
                            std::cos(latitude) * std::sin(distance) * std::cos(bearing));
    outLongitude = longitude + std::atan2(std::sin(bearing) * std::sin(distance) * std::cos(latitude),
                                          std::cos(distance) - std::sin(latitude) * std::sin(outLatitude));
}

struct Sample {
    int x, y;   // in the dialog's client area
    int h, v;   // in the map's local coordinates
    bool night;
};

struct Rgb {
    int r, g, b;
    int Sum() const { return r + g + b; }
};

Rgb ToRgb(COLORREF c) { return Rgb{int(GetRValue(c)), int(GetGValue(c)), int(GetBValue(c))}; }

// The June solstice at noon, night side shaded, on either drawing path. The samples lie 30°
// either side of the terminator, all round the subsolar point computed here from the Earth's
// own frame.
class LocationMapNightSide : public LocationMapRun, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        LocationMapRun::SetUp();
        ForgetOpenGLFailure();
        SetGLPrefsFileForTesting(caelix_test::MakeScratchFolder("location-map") + "Caelix.ini");
    }
    void TearDown() override {
        LocationMapRun::TearDown();
        SetGLPrefsFileForTesting(std::string());
        ForgetOpenGLFailure();
    }
    std::vector<Sample> Samples(TLocationMapView& map, double sunLongitude, double sunLatitude) {
        QDRect local, inWindow;
        map.GetFrameRectLocal(local);
        map.GetFrameRectInWindow(inWindow);
        std::vector<Sample> out;
        for (int b = 0; b < 360; b += 30)
            for (double distance : {60.0, 120.0}) {
                double lon = 0.0, lat = 0.0;
                Destination(sunLongitude, sunLatitude, b * kDegree, distance * kDegree, lon, lat);
                const MapPoint p = map.LonLatToViewPoint(lon, lat);
                out.push_back({int(p.x) - local.left + inWindow.left, int(p.y) - local.top + inWindow.top, int(p.x),
                               int(p.y), distance > 90.0});
            }
        return out;
    }
    // Where the Sun stands overhead, in the body's own frame, as last placed.
    static void SubsolarPoint(const TDynamicPlanet& body, double& longitude, double& latitude) {
        TCartesian toSun;
        body.GetPosition(toSun);
        toSun.Scale(-1.0 / toSun.Length());
        const TMatrix3x3& m = body.orientation;
        const double sx = m.m[0][0] * toSun.x + m.m[1][0] * toSun.y + m.m[2][0] * toSun.z;
        const double sy = m.m[0][1] * toSun.x + m.m[1][1] * toSun.y + m.m[2][1] * toSun.z;
        const double sz = m.m[0][2] * toSun.x + m.m[1][2] * toSun.y + m.m[2][2] * toSun.z;
        longitude = std::atan2(sy, sx);
        latitude = std::asin(sz);
    }
    // The map drawn at once on the path under test and read back: on GDI from the dialog's
    // pixels, on OpenGL from the frame before it is swapped.
    std::vector<COLORREF> Read(TLocationDialog& dialog, TLocationMapView& map, const std::vector<Sample>& points) {
        std::vector<COLORREF> colours;
        dialog.RestorePortState();
        map.DrawPane(nullptr, true, true);   // the first drawing loads the picture
        if (!GetParam()) {
            dialog.RestorePortState();
            map.DrawPane(nullptr, true, true);
            for (const Sample& s : points)
                colours.push_back(caelix_test::ClientPixel(static_cast<HWND>(dialog.GetNativeWindow()), s.x, s.y));
            return colours;
        }
        EXPECT_TRUE(map.AttachOpenGLDrawer()) << "OpenGL is needed (llvmpipe under Xvfb)";
        map.DrawPane(nullptr, true, true);
        TOpenGLDrawer* gl = map.GetOpenGLDrawer();
        gl->BeginFrame();
        map.DrawPane(nullptr, true, true);
        for (const Sample& s : points) {
            const std::vector<uint32_t> pixel = gl->ReadBackPixels(VRect(s.v, s.h, s.v + 1, s.h + 1));
            colours.push_back(pixel.empty() ? CLR_INVALID : RGB(pixel[0] >> 16 & 0xFF, pixel[0] >> 8 & 0xFF, pixel[0] & 0xFF));
        }
        gl->EndFrame();
        return colours;
    }
};

TEST_P(LocationMapNightSide, TheNightSideIsShadedBeyondTheTerminator) {
    situation->GetCurrentClock()->SetJulianDay(2460483.0, false);
    TScene* scene = TScene::FindSceneOf(situation);
    ASSERT_NE(scene, nullptr);
    scene->DrawNow();
    TDynamicPlanet* earth = situation->GetFamilyChild(4);
    ASSERT_NE(earth, nullptr);
    double sunLongitude = 0.0, sunLatitude = 0.0;
    SubsolarPoint(*earth, sunLongitude, sunLatitude);
    EXPECT_NEAR(sunLatitude, 23.44 * kDegree, 0.1 * kDegree);

    // Without a document's scene (the home dialog) the map is not shaded.
    TLocationDialog* home = OpenHomeLocationDialog();
    ASSERT_NE(home, nullptr);
    TLocationMapView* plain = MapOf(*home);
    ASSERT_NE(plain, nullptr);
    const std::vector<Sample> points = Samples(*plain, sunLongitude, sunLatitude);
    const std::vector<COLORREF> unshaded = Read(*home, *plain, points);
    delete home;

    TLocationDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    TLocationMapView* map = MapOf(*dialog);
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(Samples(*map, sunLongitude, sunLatitude).front().x, points.front().x);
    const std::vector<COLORREF> shaded = Read(*dialog, *map, points);
    int darkened = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const std::string where = "sample " + std::to_string(i) + (points[i].night ? " (night)" : " (day)") + " at " +
                                  std::to_string(points[i].x) + "," + std::to_string(points[i].y);
        ASSERT_NE(unshaded[i], CLR_INVALID) << where;
        if (!GetParam()) {
            // The port masks the picture under the strips with a black pattern: a night pixel
            // is cleared (three in four) or kept whole, never broken into some of its bits.
            if (points[i].night) {
                EXPECT_TRUE(shaded[i] == 0 || shaded[i] == unshaded[i]) << where << " unshaded " << unshaded[i];
                if (shaded[i] == 0 && unshaded[i] != 0) ++darkened;
            } else {
                EXPECT_EQ(shaded[i], unshaded[i]) << where;
            }
            continue;
        }
        // OpenGL lays black at 70 % over the night side.
        const Rgb before = ToRgb(unshaded[i]), after = ToRgb(shaded[i]);
        if (points[i].night) {
            EXPECT_NEAR(after.Sum(), before.Sum() * 0.3, 6) << where;
            if (after.Sum() < before.Sum()) ++darkened;
        } else {
            EXPECT_NEAR(after.Sum(), before.Sum(), 6) << where;
        }
    }
    EXPECT_GT(darkened, 3);
}

// A moon the sky from London does not draw (Io) has its night side too: the map places it
// at the document's moment itself.
TEST_P(LocationMapNightSide, AMoonTheSkyDoesNotDrawHasItsNightSideToo) {
    constexpr int32_t kIo = 10;
    situation->GetCurrentClock()->SetJulianDay(2460483.0, false);
    TScene* scene = TScene::FindSceneOf(situation);
    ASSERT_NE(scene, nullptr);
    scene->DrawNow();
    TLocationDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    auto* popup = dynamic_cast<TPlanetPopup*>(dialog->FindPaneWithId(kBodyPopupID));
    ASSERT_NE(popup, nullptr);
    popup->SelectBodyByCode(kIo);
    popup->AnnounceValue();
    TLocationMapView* map = MapOf(*dialog);
    ASSERT_NE(map, nullptr);
    Read(*dialog, *map, {});   // the first drawing places the moon
    TDynamicPlanet* io = situation->GetFamilyChild(kIo);
    ASSERT_NE(io, nullptr);
    TCartesian placed;
    io->GetPosition(placed);
    ASSERT_GT(placed.Length(), 4.0) << "Io was not placed";
    double sunLongitude = 0.0, sunLatitude = 0.0;
    SubsolarPoint(*io, sunLongitude, sunLatitude);
    const std::vector<Sample> points = Samples(*map, sunLongitude, sunLatitude);
    const std::vector<COLORREF> colours = Read(*dialog, *map, points);
    int day = 0, night = 0, dayCount = 0, nightCount = 0, blackNights = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        ASSERT_NE(colours[i], CLR_INVALID) << "sample " << i;
        const int sum = ToRgb(colours[i]).Sum();
        (points[i].night ? night : day) += sum;
        ++(points[i].night ? nightCount : dayCount);
        if (points[i].night && colours[i] == 0) ++blackNights;
    }
    ASSERT_GT(dayCount, 0);
    ASSERT_GT(nightCount, 0);
    EXPECT_LT(night / nightCount * 2, day / dayCount) << "the night side is as bright as the day side";
    if (!GetParam()) EXPECT_GT(blackNights, nightCount / 2);
}

INSTANTIATE_TEST_SUITE_P(DrawingPaths, LocationMapNightSide, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "OpenGL" : "GDI"; });

TEST_F(LocationMapRun, OKFromOneBodyToAnotherJumpsUnlessFlightsBetweenBodiesAreOn) {
    ASSERT_TRUE(GetFlightPreferences().animation);
    ASSERT_FALSE(GetFlightPreferences().betweenBodies);
    TScene* scene = TScene::FindSceneOf(situation);
    ASSERT_NE(scene, nullptr);
    TLocationDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    auto* popup = dynamic_cast<TPlanetPopup*>(dialog->FindPaneWithId(kBodyPopupID));
    ASSERT_NE(popup, nullptr);
    popup->SelectBodyByCode(6);
    popup->AnnounceValue();
    const int32_t before = scene->GetFramesDrawn();
    Click(*dialog, msg_OK);
    ASSERT_NE(Place(situation), nullptr);
    EXPECT_EQ(Place(situation)->GetBodyCode(), 6);
    // A flight draws its frames on the way; a jump none but the final one or two.
    EXPECT_LE(scene->GetFramesDrawn() - before, 3);
}

}  // namespace

