// The go-to dialog in the running program: opened by the sky window's command, its fields
// typed as text, its buttons clicked through their native controls, the view read back
// from the scene's projector.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "app/windows/sky_window.h"
#include "foundation/geometry/angle_functions.h"
#include "foundation/messaging/command_status.h"
#include "foundation/text/angle_text.h"
#include "foundation/time/flowing_time.h"
#include "foundation/time/localizer.h"
#include "framework/controls/control.h"
#include "framework/registry/layout_creation.h"
#include "panels/info/goto_dialog.h"
#include "panels/info/goto_panels.h"
#include "panels/panel_string_lists.h"
#include "scene/pane/scene.h"
#include "scene/scene_string_lists.h"
#include "scene/selection/selection.h"
#include "scene/situation/situation.h"
#include "tests/app/win32/sky_window_run.h"
#include "support/angle_units.h"
#include "scene/scene_services.h"

namespace {

using namespace program_test;

// The first pair of fields belongs to the equatorial panel, opened as tab 1, and the second to the
// local panel, tab 2.
constexpr PaneIDT kRA = 0x52417363;     // 'RAsc'
constexpr PaneIDT kDec = 0x4465636C;    // 'Decl'
constexpr PaneIDT kAzim = 0x417A696D;   // 'Azim'
constexpr PaneIDT kAlti = 0x416C7469;   // 'Alti'
using caelix_test::kDegree;

// Tests drive the dialog through Open, SetField and Press, then compare Centre with the angles
// expected. Dialog() searches the window list afresh at each call, because a button may close the
// dialog and leave an older pointer dangling.
class GotoDialogRun : public SkyWindowRun {
protected:
    void SetUp() override {
        SkyWindowRun::SetUp();
        StartSkyWindow();
        // A failed ASSERT inside StartSkyWindow returns only from that function, so without this
        // check the lines below would go on with a window that did not start.
        if (HasFatalFailure()) return;
        // With running time the local sky would turn against J2000 between a reading and its
        // comparison.
        situation->GetTime()->SetRunning(kStopped);
        TScene::SetCurrentScene(scene);
        // The view looks well above the ground, where the centre needs no notice.
        TCartesian up;
        // Longitude 1 radian, altitude 30 degrees: the starting view that the tests below move
        // away from.
        up.SetFromSpherical(TSpherical(1.0, 30 * kDegree, 1.0));
        scene->CentreOnLocalDirection(up, false, false, 0.0);
        // Kept for TearDown before the next line turns the animation off. Without animation the
        // tests can read the new centre right after pressing a button.
        mSavedPan = GetPanToObjects();
        *SceneServices().panToObjects = false;
        // An empty placement keeps the position used by an earlier test from reaching this one.
        TGotoDialog::Placement() = TWindowPlacement{};
    }
    void TearDown() override {
        // Closes what a failed test left open, while the window and scene beneath still exist. The
        // loop ends because a deleted dialog leaves the window list.
        for (TGotoDialog* open = Dialog(); open != nullptr; open = Dialog()) delete open;
        *SceneServices().panToObjects = mSavedPan;
        TGotoDialog::Placement() = TWindowPlacement{};
        SkyWindowRun::TearDown();
    }

    // Null means that no dialog is open, which is how the tests see that a button closed it.
    static TGotoDialog* Dialog() {
        for (LWindow* w : LWindow::GetWindowList())
            if (auto* dialog = dynamic_cast<TGotoDialog*>(w)) return dialog;
        return nullptr;
    }
    // The stored setting decides which panel the new dialog shows, so it must be set before the
    // command is sent. The result is null if no dialog opened.
    TGotoDialog* Open(int32_t tab) {
        ApplicationPreferences().mGotoSetting = tab;
        situation->DispatchCommand(4015, nullptr);
        caelix_test::PumpPending();
        return Dialog();
    }
    TGotoPanelBase* Panel() const { return Dialog()->GetPanels()->CurrentGotoPanel(); }
    // ASSERT cannot be used in a function that returns a value, so a missing field is recorded as
    // a failure and the null test keeps the call from crashing.
    std::string FieldText(PaneIDT id) const {
        LStr255 text;
        LPane* field = Dialog()->FindPaneWithId(id);
        EXPECT_NE(field, nullptr) << "field " << id;
        if (field != nullptr) field->GetCaption(text);
        return Text(text);
    }
    // Gives radians, read by the program's own parser. Unreadable text fails the test and is shown
    // in the message.
    double FieldAngle(PaneIDT id) const {
        bool ok = false;
        const double angle = ParseAngleText(LStr255(FieldText(id).c_str()), ok);
        EXPECT_TRUE(ok) << FieldText(id);
        return angle;
    }
    void SetField(PaneIDT id, const std::string& text) { Dialog()->FindPaneWithId(id)->SetCaption(LStr255(text.c_str())); }
    // Seven decimals of a degree round by at most 5e-8 degree, about 1e-9 radian, far below the
    // tolerances used on the results.
    void SetDegrees(PaneIDT id, double radians) {
        char text[64];
        std::snprintf(text, sizeof text, "%.7f", radians / kDegree);
        SetField(id, text);
    }
    // The click goes through the native button, as a user's would, and the pump then handles what
    // it posted. A failed ASSERT here leaves only Press, not the calling test.
    void Press(PaneIDT id) {
        LPane* button = Dialog()->FindPaneWithId(id);
        ASSERT_NE(button, nullptr);
        SendMessageA(button->GetNativeWindow(), BM_CLICK, 0, 0);
        caelix_test::PumpPending();
    }
    void ShowTab(int32_t tab) {
        Dialog()->FindPaneWithId(kGotoTabsPaneID)->SetNumericValue(tab);
        caelix_test::PumpPending();
    }
    // The longitude is brought into one turn from 0, so that it compares with what the fields
    // show; the latitude needs no such step.
    TSpherical Centre(int32_t frame) {
        TCartesian gaze;
        scene->GetProjector().GetGazeInFrame(frame, gaze);
        TSpherical s;
        s.SetFromCartesian(gaze);
        s.longitude = NormalizeAngle2Pi(s.longitude);
        return s;
    }
    // The J2000 angles of a point of the local sky.
    TSpherical EquatorialOf(double azimuthFrameLongitude, double altitude) {
        TCartesian local, j2000;
        local.SetFromSpherical(TSpherical(azimuthFrameLongitude, altitude, 1.0));
        // Starting from a local direction guarantees a target above the horizon whatever the sky's
        // date. Refraction is left out here, unlike in SwitchingPanelsCarriesThePointOver.
        situation->GetLocalizer()->Convert(kFrameLocal, kFrameJ2000, local, j2000);
        TSpherical s;
        s.SetFromCartesian(j2000);
        s.longitude = NormalizeAngle2Pi(s.longitude);
        return s;
    }
    // Measures the short way round the circle: 359 and 1 degrees are 2 apart, not 358. Longitudes
    // need this, latitudes do not.
    static double Gap(double a, double b) { return std::fabs(NormalizeAnglePi(a - b)); }

private:
    bool mSavedPan = true;
};

TEST_F(GotoDialogRun, TheCommandOpensTheDialogOnTheViewsCentre) {
    ASSERT_NE(Open(1), nullptr);
    ASSERT_NE(Dialog()->GetPanels(), nullptr);
    ASSERT_NE(Panel(), nullptr);
    const TSpherical centre = Centre(kFrameJ2000);
    EXPECT_LT(Gap(FieldAngle(kRA), centre.longitude), 0.01 * kDegree) << FieldText(kRA);
    EXPECT_NEAR(FieldAngle(kDec), centre.latitude, 0.01 * kDegree) << FieldText(kDec);
    // Closed first, so that Dialog() cannot find the equatorial dialog once the local one opens.
    delete Dialog();

    // The local panel shows the azimuth the other way round from the frame's longitude.
    ASSERT_NE(Open(2), nullptr);
    const TSpherical local = Centre(kFrameLocal);
    // A frame longitude of 1 radian, about 57.3 degrees, is shown as an azimuth of about 302.7.
    EXPECT_LT(Gap(FieldAngle(kAzim), kAngleTwoPi - local.longitude), 0.01 * kDegree) << FieldText(kAzim);
    EXPECT_NEAR(FieldAngle(kAlti), local.latitude, 0.01 * kDegree) << FieldText(kAlti);
}

TEST_F(GotoDialogRun, GoTurnsTheViewFollowsTheEquatorialPointAndUndoes) {
    ASSERT_NE(Open(1), nullptr);
    const TSpherical before = Centre(kFrameJ2000);
    // About 10 degrees higher than the starting view at the same local longitude, so a view that
    // did not move would miss the 1e-4 tolerance widely.
    const TSpherical target = EquatorialOf(1.0, 40 * kDegree);
    SetDegrees(kRA, target.longitude);
    SetDegrees(kDec, target.latitude);
    // 900 is the button that carries out the move; 901, used further down, closes the dialog
    // without it.
    Press(900);
    EXPECT_EQ(Dialog(), nullptr);
    const TSpherical after = Centre(kFrameJ2000);
    EXPECT_LT(Gap(after.longitude, target.longitude), 1e-4);
    EXPECT_NEAR(after.latitude, target.latitude, 1e-4);
    ASSERT_NE(scene->GetTrackedObject(), nullptr);   // the view stays locked on the point
    EXPECT_EQ(situation->GetSingleSelection(), nullptr);   // a bare point is not selected

    bool enabled = false, usesMark = false;
    uint16_t mark = 0;
    unsigned char undoText[256] = {0};
    LCommander::GetTarget()->QueryCommandStatus(cmd_Undo, enabled, usesMark, mark, undoText);
    EXPECT_TRUE(enabled);
    // The text is a Pascal string: byte 0 holds the length and the characters start at byte 1.
    // Searching backwards from position 0 tests for a prefix, so whatever follows "&Undo Centre"
    // is left open.
    EXPECT_EQ(std::string(reinterpret_cast<char*>(undoText + 1), undoText[0]).rfind("&Undo Centre", 0), 0u);
    LCommander::GetTarget()->DispatchCommand(cmd_Undo, nullptr);
    const TSpherical undone = Centre(kFrameJ2000);
    EXPECT_LT(Gap(undone.longitude, before.longitude), 1e-4);
    EXPECT_NEAR(undone.latitude, before.latitude, 1e-4);
}

TEST_F(GotoDialogRun, GoFromTheLocalPanelLeavesTheViewFree) {
    ASSERT_NE(Open(2), nullptr);
    SetField(kAzim, "100");
    SetField(kAlti, "35.5");
    Press(900);
    EXPECT_EQ(Dialog(), nullptr);
    const TSpherical after = Centre(kFrameLocal);
    // Azimuth 100 is frame longitude 260, and 360 - 260 gives the 100 back.
    EXPECT_LT(Gap(kAngleTwoPi - after.longitude, 100 * kDegree), 1e-4);
    EXPECT_NEAR(after.latitude, 35.5 * kDegree, 1e-4);
    // A local direction is fixed to the ground, so nothing is tracked, in contrast to the
    // equatorial point of the test before.
    EXPECT_EQ(scene->GetTrackedObject(), nullptr);
    EXPECT_EQ(ApplicationPreferences().mGotoSetting, 2);
}

TEST_F(GotoDialogRun, TheOppositePointTwiceGivesThePointBack) {
    ASSERT_NE(Open(1), nullptr);
    SetField(kRA, "0");
    SetField(kDec, "0");
    Press(kOppositePointPaneID);
    // The opposite of 0, 0 is 180, 0: the longitude turns by half a circle and the latitude
    // changes sign.
    EXPECT_LT(Gap(FieldAngle(kRA), 180 * kDegree), 1e-6) << FieldText(kRA);
    EXPECT_NEAR(FieldAngle(kDec), 0.0, 1e-6);
    // 30, -20 becomes 210, 20 and then 30, -20 again. The second press reads the text written by
    // the first, so the tolerance is wider than above to allow for rounding.
    SetField(kRA, "30");
    SetField(kDec, "-20");
    Press(kOppositePointPaneID);
    Press(kOppositePointPaneID);
    EXPECT_LT(Gap(FieldAngle(kRA), 30 * kDegree), 1e-5) << FieldText(kRA);
    EXPECT_NEAR(FieldAngle(kDec), -20 * kDegree, 1e-5);
}

TEST_F(GotoDialogRun, SwitchingPanelsCarriesThePointOver) {
    ASSERT_NE(Open(1), nullptr);
    SetDegrees(kRA, 83.0 * kDegree);
    SetDegrees(kDec, 22.0 * kDegree);
    TCartesian point, local;
    point.SetFromSpherical(TSpherical(83.0 * kDegree, 22.0 * kDegree, 1.0));
    situation->GetLocalizer()->Convert(kFrameJ2000, kFrameLocal, point, local);
    // Convert gives the geometric place; refraction must follow it, since it depends on the
    // altitude in the local frame.
    situation->GetLocalizer()->ApplyRefraction(local);   // the altitude as seen
    TSpherical expected;
    expected.SetFromCartesian(local);
    ShowTab(2);
    ASSERT_EQ(Panel()->GetFrame(), kFrameLocal);
    EXPECT_LT(Gap(FieldAngle(kAzim), kAngleTwoPi - expected.longitude), 0.01 * kDegree) << FieldText(kAzim);
    EXPECT_NEAR(FieldAngle(kAlti), expected.latitude, 0.01 * kDegree) << FieldText(kAlti);
    // The way back must take the refraction off again as well as turn the frame, or a point above
    // the horizon would not return to 83, 22.
    ShowTab(1);
    EXPECT_LT(Gap(FieldAngle(kRA), 83.0 * kDegree), 0.01 * kDegree) << FieldText(kRA);
    EXPECT_NEAR(FieldAngle(kDec), 22.0 * kDegree, 0.01 * kDegree) << FieldText(kDec);

    // Empty fields carry the point of longitude and latitude 0 of the old frame.
    SetField(kRA, "");
    SetField(kDec, "");
    point.SetFromSpherical(TSpherical(0.0, 0.0, 1.0));
    situation->GetLocalizer()->Convert(kFrameJ2000, kFrameLocal, point, local);
    situation->GetLocalizer()->ApplyRefraction(local);   // seen, when the point is up
    expected.SetFromCartesian(local);
    ShowTab(2);
    EXPECT_NEAR(FieldAngle(kAlti), expected.latitude, 0.01 * kDegree) << FieldText(kAlti);
    // Switching with empty fields is no error, while pressing Go with just one of them empty is.
    EXPECT_TRUE(gSeams.alerts.empty());
}

// An angle that cannot be read, or one left empty beside a filled one, is named by its label in an alert; the dialog stays with the typed text
// and the view does not move.
TEST_F(GotoDialogRun, AnUnreadableAngleKeepsTheDialogAndItsText) {
    // The alert number tells which field is to be named: 1 for the right ascension, 2 for the
    // declination.
    struct Case {
        const char* ra;
        const char* dec;
        int16_t alert;
    };
    // With both fields unreadable the first is named, as "east", "north" shows. An empty field
    // counts as unreadable only beside a filled one; both empty is the case of
    // EmptyFieldsGoToTheCentreWithoutAnAlert.
    for (const Case& c : {Case{"12", "north", 2}, Case{"east", "north", 1}, Case{"east", "10", 1}, Case{"12", "", 2},
                          Case{"", "10", 1}}) {
        ASSERT_NE(Open(1), nullptr);
        const TSpherical before = Centre(kFrameJ2000);
        // Alerts pile up in the seams, so they are emptied for each case; otherwise the exact
        // comparison below would see those of the case before.
        gSeams.alerts.clear();
        gSeams.explanations.clear();
        SetField(kRA, c.ra);
        SetField(kDec, c.dec);
        Press(900);
        ASSERT_NE(Dialog(), nullptr) << c.ra << " " << c.dec;
        // Named by the field's label: "the first coordinate" said not which field it was.
        std::string named = Text(LStr255(kCommonNamesListID, 4));
        // The list string holds the placeholder "^0", two characters long, where the program puts
        // the field's label.
        named.replace(named.find("^0"), 2, c.alert == 1 ? "Right ascension" : "Declination");
        EXPECT_EQ(gSeams.alerts, (std::vector<std::string>{named}));
        EXPECT_EQ(gSeams.explanations, (std::vector<std::string>{Text(LStr255(kCommonNamesListID, 3))}));
        EXPECT_EQ(FieldText(kRA), c.ra);
        EXPECT_EQ(FieldText(kDec), c.dec);
        const TSpherical after = Centre(kFrameJ2000);
        EXPECT_LT(Gap(after.longitude, before.longitude), 1e-9);
        EXPECT_NEAR(after.latitude, before.latitude, 1e-9);
        // Each case gets a dialog of its own, so no text typed for one is carried into the next.
        delete Dialog();
    }
}

// A declination or an altitude past a pole is refused with its range, named by its label: the
// dialog stays with the typed text and the view does not move (95 was taken and the view
// looked straight up, the point folded over the pole).
TEST_F(GotoDialogRun, AnAnglePastAPoleKeepsTheDialogAndItsText) {
    struct Case {
        int32_t tab;
        PaneIDT longitudeField, latitudeField;
        const char* latitude;
        const char* label;
    };
    // Covers both poles on both panels. In "-100 30" the first part alone is already beyond -90,
    // so the angle is out of range however the second part counts.
    for (const Case& c : {Case{2, kAzim, kAlti, "95", "Altitude"}, Case{2, kAzim, kAlti, "-90.5", "Altitude"},
                          Case{1, kRA, kDec, "91", "Declination"}, Case{1, kRA, kDec, "-100 30", "Declination"}}) {
        ASSERT_NE(Open(c.tab), nullptr);
        const TSpherical before = Centre(kFrameJ2000);
        gSeams.alerts.clear();
        gSeams.explanations.clear();
        // 100 is a valid longitude on either panel, which leaves the latitude as the one reason to
        // refuse.
        SetField(c.longitudeField, "100");
        SetField(c.latitudeField, c.latitude);
        Press(900);
        ASSERT_NE(Dialog(), nullptr) << c.latitude;
        std::string named = Text(LStr255(kFieldRefusalsListID, kNamedPoleAngleItem));
        named.replace(named.find("^0"), 2, c.label);
        EXPECT_EQ(gSeams.alerts, (std::vector<std::string>{named})) << c.latitude;
        EXPECT_EQ(FieldText(c.latitudeField), c.latitude);
        const TSpherical after = Centre(kFrameJ2000);
        EXPECT_LT(Gap(after.longitude, before.longitude), 1e-9) << c.latitude;
        EXPECT_NEAR(after.latitude, before.latitude, 1e-9) << c.latitude;
        delete Dialog();
    }
}

TEST_F(GotoDialogRun, EmptyFieldsGoToTheCentreWithoutAnAlert) {
    ASSERT_NE(Open(1), nullptr);
    const TSpherical before = Centre(kFrameJ2000);
    SetField(kRA, "");
    SetField(kDec, "");
    Press(900);
    // The dialog closes as after any accepted Go, though the view stays where it was.
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_TRUE(gSeams.alerts.empty());
    const TSpherical after = Centre(kFrameJ2000);
    EXPECT_LT(Gap(after.longitude, before.longitude), 1e-4);
    EXPECT_NEAR(after.latitude, before.latitude, 1e-4);
}

TEST_F(GotoDialogRun, TheAnimationBoxAndThePlaceAreKeptForTheNextDialog) {
    *SceneServices().panToObjects = true;
    ASSERT_NE(Open(1), nullptr);
    auto* box = dynamic_cast<LControl*>(Dialog()->FindPaneWithId(kGotoAnimatePaneID));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetNumericValue(), 1);
    SendMessageA(box->GetNativeWindow(), BM_CLICK, 0, 0);
    caelix_test::PumpPending();
    // The box takes effect at the click, before the dialog is closed.
    EXPECT_FALSE(GetPanToObjects());
    Dialog()->MoveToGlobal(QDPoint{120, 140});
    // The place is read back from the window and compared with a second reading, so the test does
    // not depend on how MoveToGlobal's point relates to the client area.
    const QDRect place = Dialog()->GetClientScreenRect();
    // Closing without a move still keeps both the box and the place.
    Press(901);
    EXPECT_EQ(Dialog(), nullptr);

    ASSERT_NE(Open(1), nullptr);
    box = dynamic_cast<LControl*>(Dialog()->FindPaneWithId(kGotoAnimatePaneID));
    EXPECT_EQ(box->GetNumericValue(), 0);
    const QDRect again = Dialog()->GetClientScreenRect();
    EXPECT_EQ(again.top, place.top);
    EXPECT_EQ(again.left, place.left);
}

// The box and the place are kept in the preferences file: a new start reads them back.
TEST_F(GotoDialogRun, TheAnimationBoxAndThePlaceOutliveAQuitAndANewStart) {
    *SceneServices().panToObjects = true;   // the factory value: the box turned off must come back off
    ASSERT_NE(Open(1), nullptr);
    auto* box = dynamic_cast<LControl*>(Dialog()->FindPaneWithId(kGotoAnimatePaneID));
    ASSERT_NE(box, nullptr);
    SendMessageA(box->GetNativeWindow(), BM_CLICK, 0, 0);
    caelix_test::PumpPending();
    EXPECT_FALSE(ApplicationPreferences().mPanToObjects);
    Dialog()->MoveToGlobal(QDPoint{110, 150});
    const QDRect place = Dialog()->GetClientScreenRect();
    Press(901);
    // Saved by an explicit call, so that the result of the write can be checked before the
    // application goes.
    ASSERT_EQ(application->SavePreferencesNow(), noErr);

    application.reset();
    // Both values also live in memory that outlasts the application object. Unless they are reset
    // here, between the quit and the new start, the test would pass without anything having been
    // read from the file.
    ApplicationPreferences().SetFactoryDefaults(nullptr);
    TGotoDialog::Placement() = TWindowPlacement{};
    ASSERT_NO_FATAL_FAILURE(StartSkyWindow());
    // The new start made a new scene, so it has to be made current again, as in SetUp.
    TScene::SetCurrentScene(scene);
    EXPECT_FALSE(GetPanToObjects());
    // The place must be back before a dialog is opened, so it came from the start itself.
    ASSERT_TRUE(TGotoDialog::Placement().IsSet());
    ASSERT_NE(Open(1), nullptr);
    box = dynamic_cast<LControl*>(Dialog()->FindPaneWithId(kGotoAnimatePaneID));
    EXPECT_EQ(box->GetNumericValue(), 0);
    const QDRect again = Dialog()->GetClientScreenRect();
    EXPECT_EQ(again.top, place.top);
    EXPECT_EQ(again.left, place.left);
}

// A layout that names no sky frame gives a panel that neither reads nor shows a point.
TEST_F(GotoDialogRun, APanelWithoutASkyFrameReadsAndShowsNothing) {
    ASSERT_NE(Open(1), nullptr);
    // The dialog owns the panel.
    auto* panel = dynamic_cast<TGotoPanelBase*>(CreatePaneFromLayout(29998, Dialog(), Dialog()));
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->HasValidFrame());
    // Both texts are readable angles, so the refusal below can come only from the missing frame.
    // The fields are looked up from the panel because the dialog's own local panel uses the same
    // ids.
    panel->FindPaneWithId(kAzim)->SetCaption(LStr255("10"));
    panel->FindPaneWithId(kAlti)->SetCaption(LStr255("20"));
    TCartesian direction(0.25, 0.5, 0.75);
    EXPECT_FALSE(panel->GetDirection(direction));
    // A refused read leaves the caller's vector alone. 0.25 is exact in binary, so plain equality
    // is enough.
    EXPECT_EQ(direction.x, 0.25);
    panel->SetFromDirection(TCartesian(1.0, 0.0, 0.0));
    LStr255 text;
    panel->FindPaneWithId(kAzim)->GetCaption(text);
    // Had the direction been shown, the typed 10 would have been replaced.
    EXPECT_EQ(Text(text), "10");
}

}  // namespace
