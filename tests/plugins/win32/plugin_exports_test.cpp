// The exported call-back functions called as a module calls them, with one open document.
#include "plugins/exports/export_context.h"

#include "framework/winproc/plugin_seam.h"
#include "plugins/bridge/coordinate_codes.h"
#include "plugins/bridge/plugin_ids.h"
#include "foundation/time/flowing_time.h"
#include "foundation/time/localizer.h"
#include "location/location.h"
#include "plugins/links/web_links.h"
#include "render/surface/red_mode.h"
#include "scene/layers/layer.h"
#include "scene/options/options.h"
#include "scene/options/options_manager.h"
#include "foundation/values/value_list.h"
#include "scene/pane/scene.h"
#include "scene/scene_string_lists.h"
#include "scene/situation/situation.h"
#include "scene/view/projector.h"
#include "stars/layer/star_layer.h"
#include "tests/app/win32/program_run_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <cmath>
#include <functional>
#include <string>
#include <vector>
#include "support/angle_units.h"

namespace {

using caelix_test::kDegree;

// A length-prefixed copy of the text, kept until the next call.
const unsigned char* Pascal(const std::string& text) {
    // The four buffers are used in turn, so a result outlasts three more calls and is overwritten
    // by the fourth. That is what lets one export call take two or more of these strings as
    // arguments.
    static unsigned char buffers[4][256];
    static int next = 0;
    unsigned char* out = buffers[next++ % 4];
    // The text may be at most 255 bytes long: the count is a single byte and the buffer has room
    // for just that many after it.
    out[0] = static_cast<unsigned char>(text.size());
    std::copy(text.begin(), text.end(), out + 1);
    return out;
}

std::string Text(const unsigned char* counted) { return std::string(reinterpret_cast<const char*>(counted + 1), counted[0]); }

// Stands for being inside a plug-in call for as long as it lives. As the destructor lowers the
// depth, a failed assertion that leaves the test early does not pass a raised depth on to the next
// test.
struct DepthRaised {
    DepthRaised() { ++gPluginCallDepth; }
    ~DepthRaised() { --gPluginCallDepth; }
};

class PluginExportsTest : public program_test::ProgramRun {
protected:
    // The start, with the first document's scene as the current one (the front document).
    void StartFront() {
        Start();
        if (!TCaelixDoc::GetDocuments().empty()) {
            TScene::SetCurrentScene(TCaelixDoc::GetDocuments()[0]->GetScene());
            // A still sky: directions read at two moments agree.
            TCaelixDoc::GetDocuments()[0]->GetSituation()->GetTime()->SetRunning(kStopped);
        }
    }
    // Uses EXPECT because ASSERT cannot be used in a function that returns a value. On failure the
    // id stays 0, which some exports accept as the front document, so a test that depends on a
    // real id should check it.
    CxObjectId Front() {
        CxObjectId id = 0;
        EXPECT_EQ(cx_GetTopDocumentRef(&id), kCxOK);
        return id;
    }
};

// The two columns show the order of an export's checks. Saving under a null path gives -17 at both
// depths, so the pointer is checked before the depth; saving a forged id gives -2 outside a call
// and -1 inside, so there the depth comes first. Ids are forged by adding a small number to a real
// one or by passing the address of a variable.
TEST_F(PluginExportsTest, EachRefusalHasItsCode) {
    StartFront();
    const CxObjectId doc = Front();
    ASSERT_NE(doc, 0u);
    double value = 0, out[3] = {};
    // These only receive results. In the loop below, c names the current case and hides the number
    // declared here, which the lambdas hold by reference.
    int32_t a, b, c, d, e, f;
    int16_t frame[4] = {};
    PluginObjectRecord object{};
    unsigned char text[256] = {};
    CxBoolean flag = 0;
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
        {"new null", [] { return cx_NewWindow(nullptr); }, -17, -17},
        {"save forged", [&] { return cx_SaveWindow(doc + 5); }, -2, -1},
        {"save as null", [&] { return cx_SaveAsWindow(doc, 0, 0, nullptr); }, -17, -17},
        {"settings forged", [&] { return cx_UseDefaultSettings(doc + 5); }, -2, -1},
        {"print forged", [&] { return cx_PrintDocument(doc + 5, 0); }, -2, -1},
        {"setting null", [&] { return cx_GetWindowSetting(doc, Pascal("x"), nullptr); }, -17, -17},
        {"setting unknown", [&] { return cx_GetWindowSetting(doc, Pascal("NoSuchKey"), text); }, -19, -19},
        {"set setting forged", [&] { return cx_SetWindowSetting(doc + 5, Pascal("x"), Pascal("1")); }, -1, -1},
        {"orientation forged", [&] { return cx_SetOrientation(doc + 5, 100); }, -2, -1},
        {"flip forged", [&] { return cx_SetFlip(doc + 5, 201); }, -2, -1},
        {"layer unknown", [&] { return cx_TurnLayerOnOff(doc, Pascal("No Such Layer"), 1, 0); }, -2, -4},
        {"feet forged", [&] { return cx_TurnFeetOnOff(doc + 5, 1); }, -6, -6},
        {"screen mode", [&] { return cx_FullScreenMode(doc, 1004); }, -2, -13},
        {"screen forged", [&] { return cx_FullScreenMode(doc + 5, 1001); }, -2, -6},
        // The program's diagram plug-in runs: no window opens, nothing to refuse.
        {"diagram", [] { return cx_ShowHideHRDiagram(1); }, -2, 0},
        {"latitude beyond pole", [&] { return cx_SetViewerLocation(doc, 2.0, 0.0, 0.0, 0); }, -2, -5},
        {"latitude nan", [&] { return cx_SetViewerLocation(doc, std::nan(""), 0.0, 0.0, 0); }, -2, -5},
        {"elevation infinite", [&] { return cx_SetViewerLocation(doc, 0.5, 0.0, INFINITY, 0); }, -2, -5},
        {"planet name null", [&] { return cx_GetViewerPlanetName(doc, nullptr); }, -17, -17},
        {"planet name forged", [&] { return cx_GetViewerPlanetName(doc + 5, text); }, -2, -8},
        {"goto unknown body", [&] { return cx_GotoPlanet(doc, Pascal("Vulcan")); }, -2, -9},
        {"goto null", [&] { return cx_GotoPlanet(doc, nullptr); }, -17, -17},
        {"home forged", [&] { return cx_GoHome(doc + 5); }, -2, -6},
        {"point null", [&] { return cx_XYZToWindowPoint(doc, 6, 1, 0, 0, &value, &value, nullptr); }, -17, -17},
        {"horizon item", [&] { return cx_TurnHorizonOnOff(doc, 1, 302); }, -2, -5},
        {"pollution mode", [&] { return cx_TurnLightPollutionOnOff(doc, 403); }, -2, -5},
        {"guide group", [&] { return cx_TurnGuidesOnOff(doc, 505, 600, 1); }, -2, -5},
        {"guide element", [&] { return cx_TurnGuidesOnOff(doc, 500, 605, 1); }, -2, -5},
        {"info item", [&] { return cx_TurnOnscreenInfoOnOff(doc, 0, 709, 1); }, -2, -5},
        {"figures item", [&] { return cx_TurnConstellationsOnOff(doc, 0, 806, 1); }, -2, -5},
        {"daylight forged", [&] { return cx_TurnDaylightOnOff(doc + 5, 1); }, -2, -6},
        {"sky data unwritable", [&] { return cx_ExportSkyData(0, 0, Pascal("C:\\no such folder\\sky.txt")); }, -2, -1},
        {"sky data null", [&] { return cx_ExportSkyData(0, 0, nullptr); }, -17, -17},
        {"point code 1", [&] { return cx_WindowPointToXYZ(doc, 10, 10, 1, out, &flag); }, -5, -5},
    };
    // The rows share one document, and those that expect 0 really change it, so a new row must not
    // upset a later one: the row for an empty selection, for instance, needs nothing to have been
    // selected before it.
    for (const auto& c : cases) {
        EXPECT_EQ(c.run(), c.depth0) << c.call;
        // Created after the first run and destroyed at the end of the pass, so it covers the
        // second run alone and the next row starts at depth 0 again.
        DepthRaised raised;
        EXPECT_EQ(c.run(), c.raised) << c.call << " (in a plug-in call)";
    }
}

TEST_F(PluginExportsTest, AClosedDocumentsIdNamesNothingEvenWhenANewOneTakesItsPlace) {
    StartFront();
    const CxObjectId first = Front();
    application->HandleCommand(cmd_New, nullptr);
    ASSERT_EQ(TCaelixDoc::GetDocuments().size(), 2u);
    // The array starts with nines, so the zero expected in the third place shows that the export
    // clears the entries it has no window for.
    CxObjectId ids[3] = {9, 9, 9};
    int32_t count = 0;
    ASSERT_EQ(cx_GetWindowList(ids, 3, &count), kCxOK);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(ids[0], first);
    EXPECT_NE(ids[1], 0u);
    EXPECT_EQ(ids[2], 0u);
    {
        // Closing is refused at depth 0, so the depth is raised for this one call.
        DepthRaised raised;
        EXPECT_EQ(cx_CloseWindow(first), kCxOK);
    }
    ASSERT_EQ(TCaelixDoc::GetDocuments().size(), 1u);
    application->HandleCommand(cmd_New, nullptr);
    double day = 0;
    // There are two documents again, yet the old id must not find the new one. The id of the
    // document that stayed open still works, so closing one leaves the other's id alone.
    EXPECT_EQ(cx_GetCurrentTime(first, &day), kCxNoDocument);
    EXPECT_EQ(cx_GetCurrentTime(ids[1], &day), kCxOK);
    // A null list is accepted with a capacity of 0, which is how a module asks for the number of
    // windows. With a capacity of 2 it is refused, as the table of refusals shows.
    ASSERT_EQ(cx_GetWindowList(nullptr, 0, &count), kCxOK);
    EXPECT_EQ(count, 2);
}

TEST_F(PluginExportsTest, TimeAndPlaceReadAndSetThroughTheDocument) {
    StartFront();
    const CxObjectId doc = Front();
    ASSERT_EQ(cx_SetCurrentTime(doc, 2451545.25), kCxOK);
    double day = 0;
    // The time is set through the document's id and read through 0, which stands for the front
    // document. The clock was stopped by StartFront, so the value must come back unchanged.
    ASSERT_EQ(cx_GetCurrentTime(0, &day), kCxOK);
    EXPECT_DOUBLE_EQ(day, 2451545.25);
    int32_t y, mo, d, h, mi, s;
    // Julian days begin at noon, so the whole number 2451545 is 12:00 on 1 January 2000 and a
    // fraction of .25 would be 18:00.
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
    // The arguments are the angle around, the angle up and the distance. Angles are in radians,
    // hence the factor, and a distance of 1 makes the result a unit vector.
    ASSERT_EQ(cx_SphericalToXYZ(192.85948 * kDegree, 27.12825 * kDegree, 1.0, pole), kCxOK);
    ASSERT_EQ(cx_CoordinateConversion(doc, 5, 3, pole[0], pole[1], pole[2], galactic), kCxOK);
    ASSERT_EQ(cx_XYZToSpherical(galactic[0], galactic[1], galactic[2], angles), kCxOK);
    // Only the second angle is compared, because at a pole the first one has no meaning.
    EXPECT_NEAR(angles[1], 90.0 * kDegree, 1e-4);
    double azimuth = 0;
    ASSERT_EQ(cx_Mathematical2RealWorldAzimuth(7.0, &azimuth), kCxOK);
    // 7 radians are 0.7168 more than a full turn of 6.2832, and the export returns that remainder
    // with its sign reversed.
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
    // For two unit vectors this sum is the cosine of the angle between them. A tolerance of 1e-3
    // therefore allows the centre to be about 2.6 degrees off.
    EXPECT_NEAR(centre[0] * pole[0] + centre[1] * pole[1] + centre[2] * pole[2], 1.0, 1e-3);
}

TEST_F(PluginExportsTest, TheObserverMovesAndGoesToOtherBodiesAndIntoSpace) {
    StartFront();
    const CxObjectId doc = Front();
    DepthRaised raised;
    const double metres = 250.0;
    // The elevation is passed in astronomical units, so the 250 metres are divided here and
    // multiplied back when they are read. A wrong unit would miss by a factor of about 1.5e11.
    ASSERT_EQ(cx_SetViewerLocation(doc, 0.6, -1.2, metres / kMetresPerAU, 0), kCxOK);
    double lat = 0, lon = 0, elevation = 0;
    int32_t kind = 0;
    CxBoolean mode = 9;
    ASSERT_EQ(cx_GetViewerLocationInfo(doc, &lat, &lon, &elevation, &kind, &mode), kCxOK);
    EXPECT_EQ(kind, 901);
    EXPECT_NEAR(lat, 0.6, 1e-12);
    EXPECT_NEAR(lon, -1.2, 1e-12);
    EXPECT_NEAR(elevation * kMetresPerAU, metres, 1e-3);
    // The variable was set to 9 beforehand, so 0 shows that the export wrote it.
    EXPECT_EQ(mode, 0);
    unsigned char name[256] = {};
    ASSERT_EQ(cx_GetViewerPlanetName(doc, name), kCxOK);
    EXPECT_EQ(Text(name), "Earth");

    ASSERT_EQ(cx_GotoPlanet(doc, Pascal("Mars")), kCxOK);
    ASSERT_EQ(cx_GetViewerPlanetName(doc, name), kCxOK);
    EXPECT_EQ(Text(name), "Mars");

    // Into space where the observer stands, once: the second time it is there already.
    double before[3], after[3];
    // The position is taken before the move, since going into space must leave the observer in the
    // same place and change only what the place is tied to.
    ASSERT_EQ(cx_GetViewerHelioEcliptic(doc, before), kCxOK);
    ASSERT_EQ(cx_GotoFixedLocation(doc), kCxOK);
    EXPECT_EQ(cx_GotoFixedLocation(doc), kCxAlreadyFixed);
    ASSERT_EQ(cx_GetViewerHelioEcliptic(doc, after), kCxOK);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(after[i], before[i], 1e-6) << i;
    ASSERT_EQ(cx_GetViewerLocationInfo(doc, &lat, &lon, &elevation, &kind, &mode), kCxOK);
    EXPECT_EQ(kind, 902);
    // In space the elevation is no longer a height above a body: it is the length of the
    // heliocentric position vector.
    EXPECT_NEAR(elevation, std::sqrt(before[0] * before[0] + before[1] * before[1] + before[2] * before[2]), 1e-6);
    // No body underfoot now: the name is emptied.
    name[0] = 3;
    EXPECT_EQ(cx_GetViewerPlanetName(doc, name), kCxNotOnSurface);
    // A count of 0 is the empty string. The name is cleared although the call returns an error, so
    // a module that ignores the code does not show an old name.
    EXPECT_EQ(name[0], 0);
}

TEST_F(PluginExportsTest, ADocumentIsMadeSavedAndOpenedAgainThroughTheExports) {
    StartFront();
    DepthRaised raised;
    // Preset to a number that is no result, so that the export has to replace it.
    CxObjectId made = 77;
    ASSERT_EQ(cx_NewWindow(&made), kCxOK);
    ASSERT_NE(made, 0u);
    ASSERT_EQ(TCaelixDoc::GetDocuments().size(), 2u);
    // StartFront stopped the clock of the first document alone, so the new one gets its own time
    // settings here before it is saved.
    ASSERT_EQ(cx_SetTimeFlowState(made, 1102), kCxOK);
    ASSERT_EQ(cx_SetCurrentTime(made, 2460000.5), kCxOK);
    const std::string path = mProgram + "Saved by plug-in.cxf";
    // The path travels as a counted string, so folder and file name together must fit in 255
    // bytes.
    ASSERT_EQ(cx_SaveAsWindow(made, 0, 0, Pascal(path)), kCxOK);
    ASSERT_TRUE(std::filesystem::exists(path));
    ASSERT_EQ(cx_CloseWindow(made), kCxOK);
    double day = 0;
    EXPECT_EQ(cx_GetCurrentTime(made, &day), kCxNoDocument);

    CxObjectId opened = 0;
    ASSERT_EQ(cx_OpenWindow(&opened, 0, 0, Pascal(path)), kCxOK);
    ASSERT_NE(opened, 0u);
    // The same file opened again is a new document with a new id; the id of the closed one is not
    // handed out a second time.
    EXPECT_NE(opened, made);
    ASSERT_EQ(cx_GetCurrentTime(opened, &day), kCxOK);
    // A thousandth of a day is 86.4 seconds.
    EXPECT_NEAR(day, 2460000.5, 1e-3);   // the saved day, not today
    // A file that cannot be written is a failure, and the document keeps its file.
    EXPECT_EQ(cx_SaveAsWindow(opened, 0, 0, Pascal(mProgram + "no such folder\\x.cxf")), kCxFailed);
    // Saving works without a path here because the document still has the file it was opened from,
    // even after the failed attempt to save it elsewhere.
    EXPECT_EQ(cx_SaveWindow(opened), kCxOK);
}

TEST_F(PluginExportsTest, ASettingIsReadAndWrittenByItsDocumentFileKey) {
    StartFront();
    const CxObjectId doc = Front();
    TLayer* stars = TCaelixDoc::GetDocuments()[0]->GetSituation()->FindLayer(kStarKindId);
    ASSERT_NE(stars, nullptr);
    ASSERT_NE(stars->GetOptions(), nullptr);
    LStr255 key;
    // The key is built by the options themselves, so the test does not depend on how keys are
    // spelled.
    stars->GetOptions()->MakeKey(kOptionKeysListID, 1, key);
    const std::string keyText(reinterpret_cast<const char*>(key.TextPtr()), key.Length());
    ASSERT_TRUE(stars->GetOptions()->IsEnabled());

    unsigned char value[256];
    // Eight bytes are the count and the seven letters. The buffer starts with this word so that
    // the next check can tell a value that was read from one left untouched.
    std::copy_n(Pascal("default"), 8, value);
    ASSERT_EQ(cx_GetWindowSetting(doc, Pascal(keyText), value), kCxOK);
    const std::string shown = Text(value);
    EXPECT_NE(shown, "default");
    // The written value switches the layer off in this document.
    ASSERT_EQ(cx_SetWindowSetting(doc, Pascal(keyText), Pascal("0")), kCxOK);
    EXPECT_FALSE(stars->GetOptions()->IsEnabled());
    ASSERT_EQ(cx_GetWindowSetting(doc, Pascal(keyText), value), kCxOK);
    EXPECT_NE(Text(value), shown);
    // Writing back the text that was read must restore the setting, so the exports have to accept
    // the form they give out.
    ASSERT_EQ(cx_SetWindowSetting(doc, Pascal(keyText), Pascal(shown)), kCxOK);
    EXPECT_TRUE(stars->GetOptions()->IsEnabled());
}

TEST_F(PluginExportsTest, SettingOneDocumentLeavesTheOtherAsItWas) {
    StartFront();
    const CxObjectId first = Front();
    application->HandleCommand(cmd_New, nullptr);
    ASSERT_EQ(TCaelixDoc::GetDocuments().size(), 2u);
    TSituation* second = TCaelixDoc::GetDocuments()[1]->GetSituation();
    TLayer* firstStars = TCaelixDoc::GetDocuments()[0]->GetSituation()->FindLayer(kStarKindId);
    TLayer* secondStars = second->FindLayer(kStarKindId);
    ASSERT_NE(firstStars, nullptr);
    ASSERT_NE(secondStars, nullptr);
    // The second document turns its stars off; the options manager now holds its options.
    secondStars->GetOptions()->SetEnabled(false);
    // The options manager is shared by the documents. After this it holds the second one's options
    // with the stars off, and the test fails if those are applied to the first document.
    UOptions::Get()->CaptureFromSituation(*second);
    // Setting a key the options do not know applies the first document's own options to it.
    ASSERT_EQ(cx_SetWindowSetting(first, Pascal("NoSuchKey"), Pascal("1")), kCxOK);
    // The unknown key itself is accepted without an error, unlike in reading, where it gives -19.
    EXPECT_TRUE(firstStars->GetOptions()->IsEnabled());
}

TEST_F(PluginExportsTest, AWindowPointAndItsDirectionAgreeAtTheViewCentre) {
    StartFront();
    const CxObjectId doc = Front();
    TScene* scene = TCaelixDoc::GetDocuments()[0]->GetScene();
    ASSERT_NE(scene, nullptr);
    double centre[3];
    ASSERT_EQ(cx_GetWindowCentreCoords(doc, 6, centre), kCxOK);
    // Both start outside the view, so an export that leaves them alone cannot pass.
    double h = -1, v = -1;
    CxBoolean visible = 0;
    ASSERT_EQ(cx_XYZToWindowPoint(doc, 6, centre[0], centre[1], centre[2], &h, &v, &visible), kCxOK);
    EXPECT_EQ(visible, 1);
    int16_t width = 0, height = 0;
    scene->CopyFrameSize(width, height);
    // Dividing by 2.0 keeps the half pixel of an odd size: a width of 801 has its middle at 400.5.
    // One pixel either way is allowed for rounding.
    EXPECT_NEAR(h, width / 2.0, 1.0);
    EXPECT_NEAR(v, height / 2.0, 1.0);
    double back[3];
    CxBoolean valid = 0;
    ASSERT_EQ(cx_WindowPointToXYZ(doc, h, v, 6, back, &valid), kCxOK);
    EXPECT_EQ(valid, 1);
    // The point goes back through the opposite export. The tolerance on the cosine lets the
    // direction be about 0.08 degrees off.
    EXPECT_NEAR(back[0] * centre[0] + back[1] * centre[1] + back[2] * centre[2], 1.0, 1e-6);
}

TEST_F(PluginExportsTest, TheWindowIsPlacedSizedHiddenAndShown) {
    StartFront();
    const CxObjectId doc = Front();
    DepthRaised raised;
    // Items 0 and 2 of the rectangle bound one side and items 1 and 3 the other, so this one
    // measures 300 by 500.
    ASSERT_EQ(cx_SetWindowContentRect(doc, CxRect{120, 90, 420, 590}), kCxOK);
    int16_t content[4] = {};
    ASSERT_EQ(cx_GetWindowSizeAndLocation(doc, content, nullptr), kCxOK);
    EXPECT_EQ((std::array<int16_t, 4>{content[0], content[1], content[2], content[3]}),
              (std::array<int16_t, 4>{120, 90, 420, 590}));
    // -999 keeps the place, -1 a side.
    ASSERT_EQ(cx_SetWindowContentRect(doc, CxRect{-999, -999, -1000, -599}), kCxOK);
    ASSERT_EQ(cx_GetWindowSizeAndLocation(doc, content, nullptr), kCxOK);
    EXPECT_EQ(content[0], 120);
    EXPECT_EQ(content[1], 90);
    // The sides are worked out from the rectangle as given, before -999 is replaced by the old
    // place: -599 less -999 is 400, the new length, while -1000 less -999 is -1 and keeps the old
    // 300.
    EXPECT_EQ(content[3] - content[1], 400);
    EXPECT_EQ(content[2] - content[0], 300);
    // The window itself is asked, so the test sees what is on the screen and not just what the
    // document believes.
    HWND window = TCaelixDoc::GetDocuments()[0]->GetWindow()->GetWindowHandle();
    ASSERT_EQ(cx_ShowHideWindow(doc, 0), kCxOK);
    EXPECT_FALSE(IsWindowVisible(window));
    ASSERT_EQ(cx_ShowHideWindow(doc, 1), kCxOK);
    EXPECT_TRUE(IsWindowVisible(window));
}

TEST_F(PluginExportsTest, OrientationAndMirrorCodesSelectTheirModes) {
    StartFront();
    const CxObjectId doc = Front();
    TSituation* situation = TCaelixDoc::GetDocuments()[0]->GetSituation();
    DepthRaised raised;
    const struct {
        int32_t code, mode;
    } orientations[] = {{104, 4808}, {101, 4805}, {105, 4809}, {7, 4805}};
    // Code 7 is not refused but selects the same mode as 101. It comes after 105, so mode 4805
    // cannot be left over from the step before.
    for (const auto& o : orientations) {
        ASSERT_EQ(cx_SetOrientation(doc, o.code), kCxOK);
        EXPECT_EQ(situation->GetLocalizer()->GetMode(), o.mode) << o.code;
    }
    TScene* scene = TCaelixDoc::GetDocuments()[0]->GetScene();
    ASSERT_EQ(cx_SetFlip(doc, 202), kCxOK);
    EXPECT_EQ(scene->GetProjector().GetKind(), kProjectionMirrorLeftRight);
    // 0 ends the mirroring and brings back the flat projection.
    ASSERT_EQ(cx_SetFlip(doc, 0), kCxOK);
    EXPECT_EQ(scene->GetProjector().GetKind(), kProjectionFlat);
}

TEST_F(PluginExportsTest, ALayerIsSwitchedByPartOfItsNameAndTheFeetFollow) {
    StartFront();
    const CxObjectId doc = Front();
    TSituation* situation = TCaelixDoc::GetDocuments()[0]->GetSituation();
    TLayer* stars = situation->FindLayer(kStarKindId);
    ASSERT_NE(stars, nullptr);
    LStr255 name;
    stars->GetHandler()->GetName(name);
    // The middle of the name is enough.
    ASSERT_GT(name.Length(), 2);
    const std::string part(reinterpret_cast<const char*>(name.TextPtr()) + 1, name.Length() - 2);
    // Makes sure that the shortened name leads to the star layer, as a part that also fits another
    // layer could switch that one instead.
    ASSERT_EQ(situation->FindLayerByName(LStr255(part.c_str())), stars);
    DepthRaised raised;
    ASSERT_EQ(cx_TurnLayerOnOff(doc, Pascal(part), 0, 0), kCxOK);
    EXPECT_FALSE(stars->GetOptions()->IsEnabled());
    ASSERT_EQ(cx_TurnLayerOnOff(doc, Pascal(part), 1, 0), kCxOK);
    EXPECT_TRUE(stars->GetOptions()->IsEnabled());
    ASSERT_EQ(cx_TurnFeetOnOff(doc, 0), kCxOK);
    EXPECT_FALSE(situation->GetOptions().IsFeetShown());
    // 7 turns the feet on just as 1 would, so the flag is not compared with 1.
    ASSERT_EQ(cx_TurnFeetOnOff(doc, 7), kCxOK);
    EXPECT_TRUE(situation->GetOptions().IsFeetShown());
}

TEST_F(PluginExportsTest, MarsIsFoundByNameInAllLayersAndCentredOrSelected) {
    StartFront();
    const CxObjectId doc = Front();
    TCaelixDoc* document = TCaelixDoc::GetDocuments()[0];
    DepthRaised raised;
    PluginObjectRecord record{};
    // Neither centre nor select: the record is filled and names no object.
    ASSERT_EQ(cx_FindObject(doc, Pascal("Mars"), Pascal("All"), &record, 0, 0, 0, 0), kCxOK);
    EXPECT_EQ(Text(record.displayName), "Mars");
    // An id of 0 names no object, so a module cannot use this record to reach the planet later.
    EXPECT_EQ(record.selection, 0u);
    EXPECT_EQ(document->GetSituation()->GetSelectionList().GetCount(), 0);
    // "all" in lower case is a layer name like any other.
    EXPECT_EQ(cx_FindObject(doc, Pascal("Mars"), Pascal("all"), &record, 0, 0, 0, 0), kCxNoLayer);
    EXPECT_EQ(cx_FindObject(doc, Pascal("No Such Body"), Pascal("All"), &record, 0, 0, 0, 0), kCxNoObject);

    ASSERT_EQ(cx_FindObject(doc, Pascal("Mars"), Pascal("All"), &record, 1, 0, 0, 0), kCxOK);
    double mars[3], centre[3];
    // The record gives the place as two angles. Turned into a unit vector, it can be compared with
    // the centre of the view, read in the same system under code 6.
    ASSERT_EQ(cx_SphericalToXYZ(record.rightAscension, record.declination, 1.0, mars), kCxOK);
    ASSERT_EQ(cx_GetWindowCentreCoords(doc, 6, centre), kCxOK);
    EXPECT_NEAR(centre[0] * mars[0] + centre[1] * mars[1] + centre[2] * mars[2], 1.0, 1e-5);

    // The last argument selects the object, and reading the selection now succeeds where an empty
    // one is refused with -12.
    ASSERT_EQ(cx_FindObject(doc, Pascal("Mars"), Pascal("All"), &record, 0, 0, 0, 1), kCxOK);
    PluginObjectRecord selected{};
    ASSERT_EQ(cx_GetPSelection(doc, &selected), kCxOK);
    EXPECT_EQ(Text(selected.displayName), "Mars");
    ASSERT_EQ(cx_SetFieldOfView(doc, 30 * kDegree), kCxOK);
    // The view is turned away first. Mars was centred a few lines above, so without this step the
    // check below could pass even if centring the selection did nothing.
    ASSERT_EQ(cx_CentreWindowAtCoords(doc, 6, 1, 0, 0, 0, 0, 0.0, 0), kCxOK);
    ASSERT_EQ(cx_CentreSelection(doc, 0, 0, 0), kCxOK);
    ASSERT_EQ(cx_GetWindowCentreCoords(doc, 6, centre), kCxOK);
    EXPECT_NEAR(centre[0] * mars[0] + centre[1] * mars[1] + centre[2] * mars[2], 1.0, 1e-3);
}

// What the scene keeps as its find result: the found object (named by the record while it
// is kept), a copy of the selected one, or a marked spot; centring on coordinates drops it.
TEST_F(PluginExportsTest, TheFindResultModesKeepTheirObjectInTheScene) {
    StartFront();
    const CxObjectId doc = Front();
    TCaelixDoc* document = TCaelixDoc::GetDocuments()[0];
    TScene* scene = document->GetScene();
    TSituation* situation = document->GetSituation();
    DepthRaised raised;
    PluginObjectRecord record{};
    ASSERT_EQ(cx_FindObject(doc, Pascal("Mars"), Pascal("All"), &record, 1, 0, 0, 0), kCxOK);
    // The pointer belongs to the scene and lasts no longer than the find result. After the next
    // centring it must not be followed, which is why the later check goes through the record's id.
    const TSelection* kept = scene->GetTrackedObject();
    ASSERT_NE(kept, nullptr);
    LStr255 name;
    kept->GetDisplayName(name, situation, false);
    EXPECT_EQ(caelix_test::Text(name), "Mars");
    // The id in the record leads to the very object the scene keeps, not to a copy of it.
    EXPECT_EQ(GetPluginIds().Find(record.selection, TPluginIdKind::kSelection), kept);
    EXPECT_EQ(situation->GetSelectionList().GetCount(), 0) << "a find result is not selected";

    // Centring on coordinates drops it; the record's id then names nothing.
    ASSERT_EQ(cx_CentreWindowAtCoords(doc, 6, 1, 0, 0, 0, 0, 0.0, 0), kCxOK);
    EXPECT_EQ(scene->GetTrackedObject(), nullptr);
    EXPECT_EQ(GetPluginIds().Find(record.selection, TPluginIdKind::kSelection), nullptr);

    // With the spot marked, the scene keeps a spot at the coordinates.
    const double pole[3] = {0.0, 0.0, 1.0};
    // The last argument asks for the mark; the call above passed 0 there and left the scene
    // without a find result.
    ASSERT_EQ(cx_CentreWindowAtCoords(doc, 6, pole[0], pole[1], pole[2], 0, 0, 0.0, 1), kCxOK);
    const TSelection* spot = scene->GetTrackedObject();
    ASSERT_NE(spot, nullptr);
    EXPECT_FALSE(spot->IsSelectable());
    TCartesian direction, expected;
    spot->GetDirection(situation, direction, 0.0);
    // The spot gives its direction in J2000, so the coordinates passed under code 6 are converted
    // to that frame before the two are compared.
    situation->GetLocalizer()->Convert(FrameForCoordinateCode(6), kFrameJ2000, TCartesian(pole[0], pole[1], pole[2]), expected);
    EXPECT_LT(AngleBetween(direction, expected, false), 1e-9);

    // As a find result, the selected object is kept as a copy; otherwise nothing is kept.
    ASSERT_EQ(cx_FindObject(doc, Pascal("Mars"), Pascal("All"), &record, 0, 0, 0, 1), kCxOK);
    const TSelection* selected = situation->GetSelectionList().GetItem(0);
    ASSERT_EQ(cx_CentreSelection(doc, 0, 0, 1), kCxOK);
    kept = scene->GetTrackedObject();
    ASSERT_NE(kept, nullptr);
    // Another pointer to the same object means a copy: the scene can drop its find result while
    // the selection list keeps its own entry, which is checked two lines further on.
    EXPECT_NE(kept, selected);
    EXPECT_TRUE(kept->IsSameObject(*selected));
    EXPECT_EQ(situation->GetSelectionList().GetItem(0), selected);
    // Drops the copy kept above, so that the null at the end speaks for the next call.
    ASSERT_EQ(cx_CentreWindowAtCoords(doc, 6, 1, 0, 0, 0, 0, 0.0, 0), kCxOK);
    ASSERT_EQ(cx_CentreSelection(doc, 0, 0, 0), kCxOK);
    EXPECT_EQ(scene->GetTrackedObject(), nullptr);
}

TEST_F(PluginExportsTest, AnItemOutsideItsTableStillSwitchesTheLayer) {
    StartFront();
    const CxObjectId doc = Front();
    TSituation* situation = TCaelixDoc::GetDocuments()[0]->GetSituation();
    TLayer* figures = situation->FindLayer(6000);
    TLayer* info = situation->FindLayer(60000);
    ASSERT_NE(figures, nullptr);
    ASSERT_NE(info, nullptr);
    DepthRaised raised;
    // The figures' own answer also counts their parts: the switch itself is read.
    ASSERT_EQ(cx_TurnConstellationsOnOff(doc, 1, 800, 0), kCxOK);
    EXPECT_TRUE(figures->GetOptions()->TOptions::IsEnabled());
    // The code is refused, but the layer has been switched off by then. A caller must not read
    // this error as a sign that nothing has changed.
    EXPECT_EQ(cx_TurnConstellationsOnOff(doc, 0, 999, 0), kCxBadCode);
    EXPECT_FALSE(figures->GetOptions()->TOptions::IsEnabled());
    EXPECT_EQ(cx_TurnOnscreenInfoOnOff(doc, 1, 699, 0), kCxBadCode);
    EXPECT_TRUE(info->GetOptions()->IsEnabled());
}

TEST_F(PluginExportsTest, AGuideElementSetsItsOptionUnderItsKey) {
    StartFront();
    const CxObjectId doc = Front();
    TLayer* guides = TCaelixDoc::GetDocuments()[0]->GetSituation()->FindLayer(5000);
    ASSERT_NE(guides, nullptr);
    TOptions* options = guides->GetOptions();
    LStr255 key;
    // The key ties the element code to the option: 600 in the call below must change the entry
    // made from this list and number.
    options->MakeKey(10101, 3, key);
    DepthRaised raised;
    // Both values are tried, so at least one pass has to change the option, whatever it was at the
    // start.
    for (CxBoolean on : {CxBoolean(1), CxBoolean(0)}) {
        ASSERT_EQ(cx_TurnGuidesOnOff(doc, 501, 600, on), kCxOK);
        TValueList written(nullptr);
        options->WriteToValueList(written);
        // Starts as the opposite of what is expected, so a value that is not filled in fails the
        // check.
        bool value = !on;
        ASSERT_TRUE(written.GetBoolean(key, value));
        EXPECT_EQ(value, on != 0);
    }
}

// Keeps the address and reports success, so a failure in these tests comes from the export's own
// checks or from having no connector.
struct RecordingConnector : TInternetConnector {
    std::vector<std::string> opened;
    bool OpenURL(const char* url) override {
        opened.push_back(url);
        return true;
    }
};

TEST(PluginWebExports, OnlyWebAddressesReachTheBrowserEscapedWhenAsked) {
    RecordingConnector browser;
    UNetscape::SetConnector(&browser);
    // Declared after the browser and therefore destroyed before it, so the shared pointer is
    // cleared while the object still exists, even if an assertion ends the test early.
    struct Restore {
        ~Restore() { UNetscape::SetConnector(nullptr); }
    } restore;
    EXPECT_EQ(cx_OpenURL(nullptr, 1), kCxNullPointer);
    EXPECT_EQ(cx_OpenURL("http://example.org/a b", 1), kCxOK);
    // With the 19 bytes of the start and the last two, the address is 321 bytes long. It is still
    // opened, with its blank left as it is.
    const std::string long_(300, 'x');
    EXPECT_EQ(cx_OpenURL(("http://example.org/" + long_ + " y").c_str(), 1), kCxOK);   // too long to escape
    // The kind of address is checked whether or not escaping is asked for. The count of two below
    // shows that neither refused text reached the connector.
    EXPECT_EQ(cx_OpenURL("file:///c:/windows/system32/calc.exe", 0), kCxFailed);
    EXPECT_EQ(cx_OpenURL("cmd.exe /c del x", 1), kCxFailed);
    ASSERT_EQ(browser.opened.size(), 2u);
    EXPECT_EQ(browser.opened[0], "http://example.org/a%20b");
    EXPECT_EQ(browser.opened[1], "http://example.org/" + long_ + " y");
    // Without a connector even a good web address fails, and the export must cope with the null.
    UNetscape::SetConnector(nullptr);
    EXPECT_EQ(cx_OpenURL("http://example.org/", 1), kCxFailed);
}

TEST_F(PluginExportsTest, AScreenshotIsABitmapOfTheView) {
    StartFront();
    const CxObjectId doc = Front();
    void* bitmap = nullptr;
    // The refused call comes first, before the depth is raised for the rest of the test.
    EXPECT_EQ(cx_GrabScreenshot(doc, &bitmap), kCxNotInPluginCall);
    DepthRaised raised;
    ASSERT_EQ(cx_GrabScreenshot(doc, &bitmap), kCxOK);
    ASSERT_NE(bitmap, nullptr);
    BITMAP info{};
    ASSERT_NE(GetObjectA(static_cast<HBITMAP>(bitmap), sizeof info, &info), 0);
    int16_t width = 0, height = 0;
    TCaelixDoc::GetDocuments()[0]->GetScene()->CopyFrameSize(width, height);
    EXPECT_EQ(info.bmWidth, width);
    // Only the size of the height counts, so a bitmap passes whichever way its rows run.
    EXPECT_EQ(std::abs(info.bmHeight), height);
    // The caller owns the bitmap it is given and has to delete it.
    DeleteObject(static_cast<HBITMAP>(bitmap));
}

TEST_F(PluginExportsTest, TheOnlineLinkOfARecordOpensWithTheRecordsValues) {
    StartFront();
    RecordingConnector browser;
    UNetscape::SetConnector(&browser);
    struct Restore {
        ~Restore() { UNetscape::SetConnector(nullptr); }
    } restore;
    // The record is filled by hand and belongs to no real object: the link is built from its
    // values alone. The name is a counted string, with its length in the first byte.
    PluginObjectRecord record{};
    record.lookupKey = 1234;
    record.layerKind = 9000;
    const std::string name = "Alpha/Beta";
    record.listName[0] = static_cast<unsigned char>(name.size());
    std::copy(name.begin(), name.end(), record.listName + 1);
    EXPECT_EQ(cx_OpenOrbicastLink(nullptr), kCxNullPointer);
    // The null record above was refused for its pointer at the same depth, so the pointer is
    // checked before the depth.
    EXPECT_EQ(cx_OpenOrbicastLink(&record), kCxNotInPluginCall);
    EXPECT_TRUE(browser.opened.empty());
    DepthRaised raised;
    ASSERT_EQ(cx_OpenOrbicastLink(&record), kCxOK);
    ASSERT_EQ(browser.opened.size(), 1u);
    const std::string& address = browser.opened[0];
    // The slash in the name is escaped twice: it becomes %2F, and then the percent sign becomes
    // %25, which gives %252F. Searching backwards from position 0 can match at the start alone, so
    // the rest of the address is left open.
    EXPECT_EQ(address.rfind("https://objects.caelix.invalid/object?k=1234&n=Alpha%252FBeta&g=9000&", 0), 0u) << address;
}

// A display whose ramps the test keeps: linear until written.
class FakeGammaDisplay : public TGammaDevice {
public:
    FakeGammaDisplay() { ResetGammaRampToLinear(ramp); }
    bool ReadRamp(GammaRamp& out) override {
        out = ramp;
        return readable;
    }
    bool WriteRamp(const GammaRamp& in) override {
        ramp = in;
        return true;
    }
    // Each call moves the clock on by half a second, so whatever is timed by this device gets to
    // its end without real waiting.
    double Seconds() override { return clock += 0.5; }
    GammaRamp ramp{};
    bool readable = true;
    double clock = 0;
};

TEST_F(PluginExportsTest, NightVisionTurnsOnAndOffFromAPlugInWithoutAsking) {
    StartFront();
    FakeGammaDisplay display;
    SetGammaDevice(&display);
    // Takes the device back before the display goes out of scope, as the display is a local of
    // this test.
    struct Restore {
        ~Restore() { SetGammaDevice(nullptr); }
    } restore;
    GammaRamp linear;
    ResetGammaRampToLinear(linear);
    EXPECT_EQ(cx_ToggleRedMode(1), kCxNotInPluginCall);
    EXPECT_FALSE(application->IsNightVisionOn());
    // The number is noted here and compared after switching on and off, to show that a plug-in's
    // calls raise no alert.
    const size_t alerts = program_test::gSeams.alerts.size();
    {
        DepthRaised raised;
        ASSERT_EQ(cx_ToggleRedMode(1), kCxOK);
        EXPECT_TRUE(application->IsNightVisionOn());
        // The ramps lie one after another with 256 entries each, so this index, 511, is the last
        // and brightest entry of the second one.
        EXPECT_LT(display.ramp[256 + 255], linear[256 + 255]);   // green dimmed
        EXPECT_EQ(cx_ToggleRedMode(0), kCxOK);
    }
    EXPECT_FALSE(application->IsNightVisionOn());
    // The whole ramp is compared, so switching off must bring back what was there before, entry
    // for entry.
    EXPECT_EQ(display.ramp, linear);
    EXPECT_EQ(program_test::gSeams.alerts.size(), alerts);

    // The menu command asks before it ends night vision; Cancel keeps it.
    application->HandleCommand(4018, nullptr);
    ASSERT_TRUE(application->IsNightVisionOn());
    // This answer serves one alert. The command after it finds no Cancel waiting, and night vision
    // ends.
    program_test::gSeams.answers.push_back(kAlertAnswerCancel);
    application->HandleCommand(4018, nullptr);
    EXPECT_TRUE(application->IsNightVisionOn());
    EXPECT_EQ(program_test::gSeams.alerts.back(), "Turn night vision off?");
    application->HandleCommand(4018, nullptr);
    EXPECT_FALSE(application->IsNightVisionOn());

    // A display that keeps its ramp to itself leaves night vision off.
    display.readable = false;
    DepthRaised raised;
    // The call reports success although the mode stays off, so a module cannot tell from the code
    // whether the screen has changed.
    EXPECT_EQ(cx_ToggleRedMode(1), kCxOK);
    EXPECT_FALSE(application->IsNightVisionOn());
}

TEST_F(PluginExportsTest, TheFactoryDefaultsComeBackOnlyFromWithinAPlugInCall) {
    StartFront();
    TPreferences& preferences = application->GetPreferences();
    // Set to something other than the default of 0.5, so that both the refused call and the reset
    // can be seen in it.
    preferences.mNightVisionFactor = 3.0;
    EXPECT_EQ(cx_UseFactoryDefaultPrefsAndOptions(), kCxNotInPluginCall);
    EXPECT_DOUBLE_EQ(preferences.mNightVisionFactor, 3.0);
    DepthRaised raised;
    EXPECT_EQ(cx_UseFactoryDefaultPrefsAndOptions(), kCxOK);
    EXPECT_DOUBLE_EQ(preferences.mNightVisionFactor, 0.5);
}

}  // namespace
