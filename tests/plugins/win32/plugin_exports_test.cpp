// The exported call-back functions called as a module calls them, with one open document.
#include "plugins/exports/export_context.h"

#include "framework/winproc/plugin_seam.h"
#include "plugins/bridge/plugin_ids.h"
#include "scene/pane/scene.h"
#include "tests/app/win32/program_run_support.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>

namespace {

constexpr double kDegree = 3.14159265358979323846 / 180.0;

struct DepthRaised {
    DepthRaised() { ++gPluginCallDepth; }
    ~DepthRaised() { --gPluginCallDepth; }
};

class PluginExportsTest : public program_test::ProgramRun {
protected:
    // The start, with the first document's scene as the current one (the front document).
    void StartFront() {
        Start();
        if (!TCaelixDoc::GetDocuments().empty()) TScene::SetCurrentScene(TCaelixDoc::GetDocuments()[0]->GetScene());
    }
    CxObjectId Front() {
        CxObjectId id = 0;
        EXPECT_EQ(cx_GetTopDocumentRef(&id), kCxOK);
        return id;
    }
};

TEST_F(PluginExportsTest, EachRefusalHasItsCode) {
    StartFront();
    const CxObjectId doc = Front();
    ASSERT_NE(doc, 0u);
    double value = 0, out[3] = {};
    int32_t a, b, c, d, e, f;
    int16_t frame[4] = {};
    PluginObjectRecord object{};
    const struct {
        const char* call;
        std::function<int32_t()> run;
        int32_t depth0;   // at plug-in call depth 0
        int32_t raised;   // inside a plug-in call
    } cases[] = {
        {"top null", [] { return cx_GetTopDocumentRef(nullptr); }, -17, -17},
        {"time null", [&] { return cx_GetCurrentTime(doc, nullptr); }, -17, -17},
        {"time forged", [&] { return cx_GetCurrentTime(doc + 1, &value); }, -6, -6},
        {"time address", [&] { return cx_GetCurrentTime(CxObjectId(uintptr_t(&value)), &value); }, -6, -6},
        {"flow guarded", [&] { return cx_SetTimeFlowState(doc, 1102); }, -2, 0},
        {"flow code", [&] { return cx_SetTimeFlowState(doc, 1104); }, -2, -16},
        {"close forged", [&] { return cx_CloseWindow(doc + 7); }, -2, -1},
        {"quit", [] { return cx_QuitCX(); }, -3, -3},
        {"frame code 1", [&] { return cx_CoordinateConversion(doc, 1, 6, 1, 0, 0, out); }, -5, -5},
        {"frame code 9", [&] { return cx_CoordinateConversion(doc, 9, 6, 1, 0, 0, out); }, 0, 0},
        {"field zero", [&] { return cx_SetFieldOfView(doc, 0.0); }, -5, -5},
        {"field nan", [&] { return cx_SetFieldOfView(doc, std::nan("")); }, -5, -5},
        {"centre zoom 0", [&] { return cx_CentreWindowAtCoords(doc, 6, 1, 0, 0, 0, 1, 0.0, 0); }, -2, -5},
        {"centre no zoom", [&] { return cx_CentreWindowAtCoords(doc, 6, 1, 0, 0, 0, 0, 0.0, 0); }, -2, 0},
        {"civil null", [&] { return cx_Julian2CivilTime(2451545.0, &a, &b, &c, &d, &e, nullptr); }, -17, -17},
        {"list null count", [&] { return cx_GetWindowList(nullptr, 0, nullptr); }, -17, -17},
        {"list null refs", [&] { return cx_GetWindowList(nullptr, 2, &f); }, -17, -17},
        {"zone null", [&] { return cx_GetTimeZoneSeconds(doc, &a, nullptr); }, -17, -17},
        {"selection none", [&] { return cx_GetPSelection(doc, &object); }, -2, -12},
        {"centre forged", [&] { return cx_GotoPlanetCenter(doc + 3); }, -2, -6},
        {"frame only", [&] { return cx_GetWindowSizeAndLocation(doc, nullptr, frame); }, 0, 0},
        {"no rectangles", [&] { return cx_GetWindowSizeAndLocation(doc, nullptr, nullptr); }, -17, -17},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.run(), c.depth0) << c.call;
        DepthRaised raised;
        EXPECT_EQ(c.run(), c.raised) << c.call << " (in a plug-in call)";
    }
}

TEST_F(PluginExportsTest, AClosedDocumentsIdNamesNothingEvenWhenANewOneTakesItsPlace) {
    StartFront();
    const CxObjectId first = Front();
    application->HandleCommand(cmd_New, nullptr);
    ASSERT_EQ(TCaelixDoc::GetDocuments().size(), 2u);
    CxObjectId ids[3] = {9, 9, 9};
    int32_t count = 0;
    ASSERT_EQ(cx_GetWindowList(ids, 3, &count), kCxOK);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(ids[0], first);
    EXPECT_NE(ids[1], 0u);
    EXPECT_EQ(ids[2], 0u);
    {
        DepthRaised raised;
        EXPECT_EQ(cx_CloseWindow(first), kCxOK);
    }
    ASSERT_EQ(TCaelixDoc::GetDocuments().size(), 1u);
    application->HandleCommand(cmd_New, nullptr);
    double day = 0;
    EXPECT_EQ(cx_GetCurrentTime(first, &day), kCxNoDocument);
    EXPECT_EQ(cx_GetCurrentTime(ids[1], &day), kCxOK);
    ASSERT_EQ(cx_GetWindowList(nullptr, 0, &count), kCxOK);
    EXPECT_EQ(count, 2);
}

TEST_F(PluginExportsTest, TimeAndPlaceReadAndSetThroughTheDocument) {
    StartFront();
    const CxObjectId doc = Front();
    ASSERT_EQ(cx_SetCurrentTime(doc, 2451545.25), kCxOK);
    double day = 0;
    ASSERT_EQ(cx_GetCurrentTime(0, &day), kCxOK);
    EXPECT_DOUBLE_EQ(day, 2451545.25);
    int32_t y, mo, d, h, mi, s;
    ASSERT_EQ(cx_Julian2CivilTime(2451545.0, &y, &mo, &d, &h, &mi, &s), kCxOK);
    EXPECT_EQ((std::array<int32_t, 6>{y, mo, d, h, mi, s}), (std::array<int32_t, 6>{2000, 1, 1, 12, 0, 0}));
    double fromCivil = 0, wrapped = 0;
    ASSERT_EQ(cx_Civil2JulianTime(&fromCivil, 2000, 1, 1, 12, 0, 0), kCxOK);
    EXPECT_DOUBLE_EQ(fromCivil, 2451545.0);
    // The second is a 16-bit field: 65536 wraps to 0.
    ASSERT_EQ(cx_Civil2JulianTime(&wrapped, 2000, 1, 1, 12, 0, 65536), kCxOK);
    EXPECT_DOUBLE_EQ(wrapped, fromCivil);
    double lat, lon, elevation;
    int32_t kind = 0;
    CxBoolean mode = 9;
    ASSERT_EQ(cx_GetViewerLocationInfo(doc, &lat, &lon, &elevation, &kind, &mode), kCxOK);
    EXPECT_EQ(kind, 901);
}

TEST_F(PluginExportsTest, CoordinatesConvertBetweenTheDocumentsSystems) {
    StartFront();
    const CxObjectId doc = Front();
    // The north galactic pole, given in J2000 equatorial coordinates (code 5), is the
    // galactic pole (code 3).
    double pole[3], galactic[3], angles[3];
    ASSERT_EQ(cx_SphericalToXYZ(192.85948 * kDegree, 27.12825 * kDegree, 1.0, pole), kCxOK);
    ASSERT_EQ(cx_CoordinateConversion(doc, 5, 3, pole[0], pole[1], pole[2], galactic), kCxOK);
    ASSERT_EQ(cx_XYZToSpherical(galactic[0], galactic[1], galactic[2], angles), kCxOK);
    EXPECT_NEAR(angles[1], 90.0 * kDegree, 1e-4);
    double azimuth = 0;
    ASSERT_EQ(cx_Mathematical2RealWorldAzimuth(7.0, &azimuth), kCxOK);
    EXPECT_NEAR(azimuth, -0.7168, 1e-4);
    double field = 0;
    ASSERT_EQ(cx_SetFieldOfView(doc, 20 * kDegree), kCxOK);
    ASSERT_EQ(cx_GetFieldOfView(doc, &field), kCxOK);
    EXPECT_NEAR(field, 20 * kDegree, 0.01 * kDegree);
    double centre[3];
    {
        DepthRaised raised;
        ASSERT_EQ(cx_CentreWindowAtCoords(doc, 5, pole[0], pole[1], pole[2], 0, 0, 0.0, 0), kCxOK);
    }
    ASSERT_EQ(cx_GetWindowCentreCoords(doc, 5, centre), kCxOK);
    EXPECT_NEAR(centre[0] * pole[0] + centre[1] * pole[1] + centre[2] * pole[2], 1.0, 1e-3);
}

}  // namespace
