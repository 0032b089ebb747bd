// The orbital-elements window and the add-body dialog in the running program: adding a
// comet and shaping its orbit in the preview, keeping it across a restart, undoing a new
// body, the questions when quitting, read-only built-in bodies and the satellite forms.
#include <gtest/gtest.h>

#include <numbers>
#include <utility>

#include "ephemeris/elements/keplerian_elements.h"
#include "foundation/messaging/periodical.h"
#include "framework/controls/edit_text.h"
#include "ephemeris/ephemeris_messages.h"
#include "framework/controls/tabs_control.h"
#include "tests/solarsystem/editors/win32/elements_window_support.h"
#include "tests/support/win32/clipboard_text.h"

namespace elements_window_test {

TEST_F(ElementsWindow, ACometAddedThroughTheDialogIsShapedKeptAndBackAfterARestart) {
    TAddPlanetDialog* dialog = OpenAddPlanetDialog();
    ASSERT_NE(dialog, nullptr);
    auto* kind = dynamic_cast<LControl*>(dialog->FindPaneWithId(PaneIDT(FourCC("Kind"))));
    ASSERT_NE(kind, nullptr);
    // The number set here comes out as the body's mBodyType, and that in turn decides the editor:
    // 2 gives a TCometEditor, 5 a TAsteroidEditor, 4 a TNASA2LineEditor.
    kind->SetNumericValue(2);
    dialog->FindPaneWithId(PaneIDT(FourCC("Name")))->SetCaption(LStr255("Test Comet"));
    // A failed ASSERT inside Click leaves only Click, so the test would go on; the null check on
    // OnlyWindow is what stops it when no window came up.
    Click(*dialog, 900);
    TOEWindow* window = OnlyWindow();
    ASSERT_NE(window, nullptr);
    TStaticPlanet* comet = window->GetBody();
    ASSERT_NE(comet, nullptr);
    EXPECT_EQ(comet->mBodyType, 2);
    EXPECT_EQ(comet->GetParentCode(), kSun);
    ASSERT_NE(dynamic_cast<TCometEditor*>(window->GetEditor()), nullptr);
    EXPECT_FALSE(window->IsReadOnly());

    const double T = window->GetTime();
    TKeplerianElements* elements = comet->GetElements();
    // Read before the drag, as the value that has to survive it. With the perihelion distance q
    // held, the semi-major axis is q / (1 - e), so at an eccentricity of 0.9 it grows to ten times
    // q.
    const double q = elements->GetPerihelionDistanceAt(T);
    Drag(*window->GetEditor(), FourCC("Ecce"), 0.9);
    EXPECT_NEAR(elements->GetEccentricityAt(T), 0.9, 1e-9);
    EXPECT_NEAR(elements->GetPerihelionDistanceAt(T), q, 1e-9 * q);   // the perihelion stays

    // The answer is put in place first because the question is asked and answered inside
    // RequestClose. OK keeps the body and lets the window close.
    gSeams.answers = {kAlertAnswerOK};
    window->RequestClose();
    ASSERT_EQ(gSeams.alerts.size(), 1u);
    EXPECT_NE(gSeams.alerts[0].find("Test Comet"), std::string::npos);
    EXPECT_TRUE(TOEWindow::GetOpenWindows().empty());

    // The document's modified mark is cleared so that unsaved changes in it raise no question of
    // their own when the quit is asked for.
    Docs()[0]->SetModified(false);
    application->RequestQuit(FourCC("ask "));
    // From here on window, comet and elements belong to a program that no longer exists and must
    // not be used. The old program has to be gone before Start makes the next one.
    application.reset();
    Start();
    TStaticPlanet* back = FindBody("Test Comet");
    ASSERT_NE(back, nullptr) << "the kept comet comes back from the user-body file";
    EXPECT_EQ(back->mBodyType, 2);
    // The comparison is wider than the 1e-9 after the drag, since this value has been through the
    // user-body file.
    EXPECT_NEAR(back->GetElements()->GetEccentricityAt(T), 0.9, 1e-6);
}

TEST_F(ElementsWindow, ThePreviewShowsTheEditedOrbit) {
    AddBodyInElementsWindow(kSun, 2, LStr255("Drawn"));
    TOEWindow* window = OnlyWindow();
    ASSERT_NE(window, nullptr);
    // PreviewPixels draws the scene at once and returns a copy, so the picture taken here is not
    // touched by the drags that follow.
    const std::vector<uint32_t> before = PreviewPixels(*window);
    ASSERT_FALSE(before.empty());
    Drag(*window->GetEditor(), FourCC("Ecce"), 0.9);
    Drag(*window->GetEditor(), FourCC("Pdis"), 2.5);
    // The threshold keeps a few stray pixels from passing as a new orbit. CountDifferent leaves
    // the top byte of a pixel out, so only colour counts.
    EXPECT_GT(CountDifferent(before, PreviewPixels(*window)), 20) << "the new orbit is drawn in the preview";
}

// A node typed into the slider's field beyond a turn is refused with a message; the node,
// the slider and the field go back to the node the body had before the typing, even when
// the keys typed on the way ("4", "40" of "400") moved it. One within the turn is taken.
TEST_F(ElementsWindow, ANodeTypedOutOfRangeIsRefusedAndTheFieldGoesBack) {
    // OnlyWindow returns null unless exactly one window is open, so a round has to remove its own
    // window before the next one adds a body. It is deleted directly, which brings up no question
    // that would need an answer.
    for (int32_t kind : {2, 5}) {   // a comet, an asteroid
        AddBodyInElementsWindow(kSun, kind, LStr255(kind == 2 ? "Node Comet" : "Node Asteroid"));
        TOEWindow* window = OnlyWindow();
        ASSERT_NE(window, nullptr);
        auto* slider = dynamic_cast<TNeoSlider*>(window->GetEditor()->FindPaneWithId(PaneIDT(FourCC("Asce"))));
        ASSERT_NE(slider, nullptr);
        auto* field = dynamic_cast<LEditText*>(window->GetEditor()->FindPaneWithId(PaneIDT(slider->GetHighFieldID())));
        ASSERT_NE(field, nullptr);
        TKeplerianElements* elements = window->GetBody()->GetElements();
        const double T = window->GetTime();
        const double before = elements->GetNodeAt(T);
        // The caption is kept as the field itself wrote it, so the later comparisons don't depend
        // on how many digits the editor shows.
        LStr255 shown;
        field->GetCaption(shown);
        LCommander::ChangeTarget(field);
        gSeams.alerts.clear();
        for (const char* typed : {"1e9", "-5", "360.5", "400"}) {
            if (std::string(typed) == "400") {
                field->SetCaption(LStr255("4"));
                field->SetCaption(LStr255("40"));
            }
            field->SetCaption(LStr255(typed));
            // The value in before was read ahead of the loop and is not refreshed. After "400" a
            // node left at 4 or 40 degrees by the keys on the way therefore fails here.
            EXPECT_NEAR(elements->GetNodeAt(T), before, 1e-9) << typed;
            EXPECT_NEAR(slider->GetHighValue(), before * 180.0 / std::numbers::pi, 1e-6) << typed;
            LStr255 now;
            field->GetCaption(now);
            EXPECT_EQ(Text(now), Text(shown)) << typed;
        }
        // One message for each of the four refused texts; the passing "4" and "40" are in range
        // and add none.
        ASSERT_EQ(gSeams.alerts.size(), 4u) << kind;
        EXPECT_NE(gSeams.alerts[0].find("Node"), std::string::npos) << gSeams.alerts[0];
        EXPECT_NE(gSeams.alerts[0].find(" must be a number from 0 to 360"), std::string::npos) << gSeams.alerts[0];
        field->SetCaption(LStr255("123.5"));
        // The elements hold the node in radians while the field takes degrees: 123.5 typed is
        // stored as about 2.1555.
        EXPECT_NEAR(elements->GetNodeAt(T) * 180.0 / std::numbers::pi, 123.5, 1e-9) << kind;
        // The list was not cleared after the refusals, so a count still at four shows that the
        // accepted value raised no message.
        EXPECT_EQ(gSeams.alerts.size(), 4u) << kind;
        delete window;
    }
}

// The body tab's pole declination and brightness typed past what the body takes are pulled in
// to the nearer end, as the body clamps them, and the user is told (they were cut without a
// word); a value within is taken as typed.
TEST_F(ElementsWindow, ThePoleAndTheBrightnessTypedPastTheBodysLimitsArePulledInWithAMessage) {
    AddBodyInElementsWindow(kSun, 5, LStr255("Pole Asteroid"));
    TOEWindow* window = OnlyWindow();
    ASSERT_NE(window, nullptr);
    struct Case {
        PaneIDT slider;
        const char* typed;
        // In the slider's own units: degrees for the pole, magnitudes for the brightness.
        double taken;
    };
    const PaneIDT kPole = FourCC("PDec"), kBrightness = FourCC("Magn");
    // The pole is tried beyond both of its ends, the brightness beyond its upper end only.
    for (const Case& c : {Case{kPole, "95", 90.0}, Case{kPole, "-120", -90.0}, Case{kBrightness, "45", 30.0}}) {
        auto* slider = dynamic_cast<TNeoSlider*>(window->FindPaneWithId(c.slider));
        ASSERT_NE(slider, nullptr) << c.typed;
        auto* field = dynamic_cast<LEditText*>(window->FindPaneWithId(PaneIDT(slider->GetHighFieldID())));
        ASSERT_NE(field, nullptr) << c.typed;
        LCommander::ChangeTarget(field);
        gSeams.alerts.clear();
        field->SetCaption(LStr255(c.typed));
        // The checks wait for a pass of the idlers, so it makes no difference to them whether the
        // value is pulled in during the typing or in idle time.
        LPeriodical::RunIdlers(nullptr);
        // The body keeps the declination in radians and the magnitude in hundredths, so both are
        // brought to the slider's units. A brightness of 45 is cut to 30, held in the body as
        // 3000, and 3000 * 0.01 gives the 30 expected.
        const double now = c.slider == kPole ? window->GetBody()->mPoleDeclination * 180.0 / std::numbers::pi
                                                            : window->GetBody()->GetAbsoluteMagnitude() * 0.01;
        EXPECT_NEAR(now, c.taken, 1e-6) << c.typed;
        EXPECT_NEAR(slider->GetHighValue(), c.taken, 1e-6) << c.typed;
        ASSERT_EQ(gSeams.alerts.size(), 1u) << c.typed;
        EXPECT_NE(gSeams.alerts[0].find("must be a number from"), std::string::npos) << gSeams.alerts[0];
        // Leaving the field and running the idlers here finishes this case: a message raised by
        // the leaving is in the list before the next round clears it and is not counted there.
        LCommander::ChangeTarget(window);
        LPeriodical::RunIdlers(nullptr);
    }
    // The last brightness case left its message behind, and the final check needs an empty list.
    gSeams.alerts.clear();
    auto* pole = dynamic_cast<TNeoSlider*>(window->FindPaneWithId(PaneIDT(FourCC("PDec"))));
    auto* field = dynamic_cast<LEditText*>(window->FindPaneWithId(PaneIDT(pole->GetHighFieldID())));
    LCommander::ChangeTarget(field);
    field->SetCaption(LStr255("45"));
    LPeriodical::RunIdlers(nullptr);
    // The same "45" that was cut to 30 in the brightness field lies within -90 to 90 here, so it
    // must be stored as typed, about 0.7854 radians, without a message.
    EXPECT_NEAR(window->GetBody()->mPoleDeclination * 180.0 / std::numbers::pi, 45.0, 1e-9);
    EXPECT_TRUE(gSeams.alerts.empty());
    LCommander::ChangeTarget(window);
    delete window;
}

// For a body that is new in this window the answer Other means deleting it. The pointer is read
// after the window has closed, so the test counts on the undo marking the object through mDeleted
// and not freeing it.
TEST_F(ElementsWindow, UndoingANewBodyDeletesIt) {
    AddBodyInElementsWindow(kSun, 5, LStr255("Pebble"));
    TOEWindow* window = OnlyWindow();
    ASSERT_NE(window, nullptr);
    TStaticPlanet* body = window->GetBody();
    ASSERT_NE(dynamic_cast<TAsteroidEditor*>(window->GetEditor()), nullptr);
    gSeams.answers = {kAlertAnswerOther};
    window->RequestClose();
    EXPECT_TRUE(TOEWindow::GetOpenWindows().empty());
    EXPECT_TRUE(body->mDeleted);
}

// A close that reaches the window while its question is up (a second Escape, a close posted
// to it) asked a second question inside the first, whose answer closed the window under it.
TOEWindow* gClosedAgain = nullptr;
// Plays the second close from inside the first question. AnswerAlert is called only so that the
// request is recorded in gSeams.alerts; its answer is dropped for Other, which undoes. The pointer
// is emptied by the exchange before RequestClose runs, so a nested question would not start yet
// another close.
uint32_t CloseAgainThenUndo(const AlertRequest& request) {
    AnswerAlert(request);
    if (TOEWindow* window = std::exchange(gClosedAgain, nullptr)) window->RequestClose();
    return kAlertAnswerOther;
}

TEST_F(ElementsWindow, ACloseWhileTheQuestionIsUpWaitsForItsAnswer) {
    AddBodyInElementsWindow(kSun, 5, LStr255("Pebble"));
    TOEWindow* window = OnlyWindow();
    ASSERT_NE(window, nullptr);
    gClosedAgain = window;
    SetAlertAnswerer(CloseAgainThenUndo);
    window->RequestClose();
    // The answerer is shared by the whole program run, so the usual one goes back as soon as the
    // close returns.
    SetAlertAnswerer(AnswerAlert);
    // Had the inner RequestClose asked as well, its request would have been recorded too and the
    // count would be two.
    EXPECT_EQ(gSeams.alerts.size(), 1u);
    EXPECT_TRUE(TOEWindow::GetOpenWindows().empty());
}

// Keeping the body and opening it again starts a second round of editing, whose undo goes back to
// the values at that opening and does not delete the body as it does for a new one.
TEST_F(ElementsWindow, UndoingAnExistingBodyPutsItsValuesBack) {
    AddBodyInElementsWindow(kSun, 5, LStr255("Boulder"));
    TOEWindow* window = OnlyWindow();
    ASSERT_NE(window, nullptr);
    TStaticPlanet* body = window->GetBody();
    // The code is taken while the window is open, because the window is gone after the close and
    // the body is opened again by its code.
    const int32_t code = body->GetOwnCode();
    gSeams.answers = {kAlertAnswerOK};
    window->RequestClose();
    ASSERT_TRUE(OpenElementsWindowFor(code));
    window = OnlyWindow();
    ASSERT_NE(window, nullptr);
    const double a = body->GetElements()->GetSemiMajorAxis();
    window->FindPaneWithId(PaneIDT(FourCC("Name")))->SetCaption(LStr255("Renamed"));
    // Setting the caption and announcing the change are two steps, as with the slider in Drag.
    dynamic_cast<LEditText*>(window->FindPaneWithId(PaneIDT(FourCC("Name"))))->AnnounceTextChange();
    Drag(*window->GetEditor(), FourCC("Mdis"), 2.0 * a);
    // Shows that the drag really moved the axis; otherwise the comparison after the undo would
    // hold without anything having been put back.
    EXPECT_NE(body->GetElements()->GetSemiMajorAxis(), a);
    gSeams.answers = {kAlertAnswerOther};
    window->RequestClose();
    EXPECT_FALSE(body->mDeleted);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(body->Name().TextPtr()), body->Name().Length()), "Boulder");
    // Only rounding in the last places is allowed, so the old axis has to come back as it was.
    EXPECT_DOUBLE_EQ(body->GetElements()->GetSemiMajorAxis(), a);
}

TEST_F(ElementsWindow, QuittingAsksEachEditedBodyAndACancelStaysOpen) {
    AddBodyInElementsWindow(kSun, 2, LStr255("First"));
    AddBodyInElementsWindow(kSun, 2, LStr255("Second"));
    ASSERT_EQ(TOEWindow::GetOpenWindows().size(), 2u);
    // The answers are used in the order of the questions: First is kept and its window closes,
    // then the cancel leaves Second open and calls off the whole quit. What was settled for First
    // before the cancel stays settled.
    gSeams.answers = {kAlertAnswerOK, kAlertAnswerCancel};
    application->RequestQuit(FourCC("ask "));
    ASSERT_EQ(gSeams.alerts.size(), 2u);
    EXPECT_NE(gSeams.alerts[0].find("First"), std::string::npos);
    EXPECT_NE(gSeams.alerts[1].find("Second"), std::string::npos);
    ASSERT_EQ(TOEWindow::GetOpenWindows().size(), 1u);
    EXPECT_FALSE(application->IsQuitting());
    EXPECT_TRUE(FindBody("First")->mEdited);
}

TEST_F(ElementsWindow, ABuiltInPlanetIsShownReadOnly) {
    ASSERT_TRUE(OpenElementsWindowFor(kMars));
    TOEWindow* window = OnlyWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->IsReadOnly());
    EXPECT_TRUE(OpenElementsWindowFor(kMars));   // the open window comes forward
    EXPECT_EQ(TOEWindow::GetOpenWindows().size(), 1u);
    auto* tabs = dynamic_cast<LTabsControl*>(window->FindPaneWithId(PaneIDT(FourCC("Tabs"))));
    ASSERT_NE(tabs, nullptr);
    // A read-only body opens on tab 2, where the Name field is hidden and ROna is shown; the
    // controls on the other tabs still exist and can be found by id.
    EXPECT_EQ(tabs->GetNumericValue(), 2);
    EXPECT_FALSE(window->FindPaneWithId(PaneIDT(FourCC("Name")))->IsVisible());
    EXPECT_TRUE(window->FindPaneWithId(PaneIDT(FourCC("ROna")))->IsVisible());
    EXPECT_FALSE(window->FindPaneWithId(PaneIDT(FourCC("Magn")))->IsEnabled());
    ASSERT_NE(window->GetEditor(), nullptr);
    EXPECT_FALSE(window->GetEditor()->IsEnabled());
    window->RequestClose();
    // No answer was queued for this close: a read-only body has nothing to keep or undo, so no
    // question may come up.
    EXPECT_TRUE(gSeams.alerts.empty());
    EXPECT_TRUE(TOEWindow::GetOpenWindows().empty());
}

TEST_F(ElementsWindow, NoWindowOpensForACodeNoBodyHas) {
    EXPECT_FALSE(OpenElementsWindowFor(987654));
    EXPECT_TRUE(TOEWindow::GetOpenWindows().empty());
}

TEST_F(ElementsWindow, AnEarthSatelliteTakesItsLinesFromTheClipboard) {
    AddBodyInElementsWindow(kEarth, 2, LStr255("Station"));
    TOEWindow* window = OnlyWindow();
    ASSERT_NE(window, nullptr);
    TStaticPlanet* body = window->GetBody();
    // Read before the type changes, as the base for the comparison below. Magnitudes are held in
    // hundredths, so 400 more means four magnitudes fainter.
    const int16_t magnitude = body->GetAbsoluteMagnitude();
    // The type popup turns the comet into an Earth satellite: small, fainter, two lines.
    auto* kind = dynamic_cast<LControl*>(window->FindPaneWithId(PaneIDT(FourCC("Kind"))));
    ASSERT_NE(kind, nullptr);
    kind->SetNumericValue(4);
    EXPECT_NEAR(body->GetRadius(), 2.005376137216737e-10, 1e-15);
    EXPECT_EQ(body->GetAbsoluteMagnitude(), magnitude + 400);
    EXPECT_EQ(body->GetElements()->GetReferenceFrame(), 5);
    auto* editor = dynamic_cast<TNASA2LineEditor*>(window->GetEditor());
    ASSERT_NE(editor, nullptr);

    // The two lines of 25544 stand among a name line, surrounding blanks and a first line for
    // 99999. The paste has to pick its lines out of this text; the checks look at the second line
    // and at the inclination taken from it.
    caelix_test::PutClipboardText(
        "ISS (ZARYA)\r\n"
        "  1 25544U 98067A   08264.51782528 -.00002182  00000-0 -11606-4 0  2927  \r\n"
        "1 99999U 00000A   00001.00000000  .00000000  00000-0  00000-0 0  0000\r\n"
        "2 25544  51.6416 247.4627 0006703 130.5360 325.0288 15.72125391563537 \r\n");
    Click(*editor, FourCC("Ptle"));
    char line[128] = {};
    int32_t length = 0;
    dynamic_cast<LEditText*>(editor->FindPaneWithId(PaneIDT(FourCC("Lin2"))))->GetText(line, sizeof line, length);
    // The first seven characters are the line number, a blank and the catalogue number, enough to
    // tell which line was taken.
    EXPECT_EQ(std::string(line, size_t(length)).substr(0, 7), "2 25544");
    EXPECT_NEAR(body->GetElements()->GetInclinationAt(window->GetTime()) * 57.29577951308232, 51.6416, 1e-3);
}

// Lines that are no two-line set are refused with a word, not a lone beep: the fields show
// the body's own lines again and the body announces no change, for Set and for a save.
TEST_F(ElementsWindow, RefusedTwoLinesAreToldAndChangeNothing) {
    AddBodyInElementsWindow(kEarth, 4, LStr255("Lines"));
    TOEWindow* window = OnlyWindow();
    ASSERT_NE(window, nullptr);
    auto* editor = dynamic_cast<TNASA2LineEditor*>(window->GetEditor());
    ASSERT_NE(editor, nullptr);
    auto* first = dynamic_cast<LEditText*>(editor->FindPaneWithId(PaneIDT(FourCC("Lin1"))));
    ASSERT_NE(first, nullptr);
    // The body's own valid lines, composed before anything is typed. They serve both as material
    // for the cases and as the text a refused field must return to.
    std::string line1, line2;
    editor->ComposeLines(line1, line2);
    // Counts only orbit changes; other messages from the body pass without effect.
    struct Heard : LListener {
        void ReceiveMessage(TMessage* message) override { changes += message->GetNumber() == msg_BodyOrbitChanged; }
        int changes = 0;
    } heard;
    window->GetBody()->AttachListener(&heard);
    // A line of a two-line set has 69 characters, so the first case lacks its checksum digit, and
    // the second has the right length but the wrong line number. The refused cases come first,
    // while the body still has the lines composed above.
    const struct {
        std::string typed;
        bool taken;
    } cases[] = {{line1.substr(0, 68), false}, {"2" + line1.substr(1), false}, {line1, true}};
    for (const auto& c : cases) {
        gSeams.alerts.clear();
        heard.changes = 0;
        first->SetText(c.typed.data(), int32_t(c.typed.size()));
        Click(*editor, FourCC("SetN"));
        char text[128] = {};
        int32_t length = 0;
        first->GetText(text, sizeof text, length);
        // Refused, the field shows the body's own line again; taken, what was stored.
        std::string shown1, shown2;
        editor->ComposeLines(shown1, shown2);
        EXPECT_EQ(std::string(text, size_t(length)), c.taken ? shown1 : line1) << c.typed;
        EXPECT_EQ(gSeams.alerts.size(), c.taken ? 0u : 1u) << c.typed;
        if (!c.taken && !gSeams.alerts.empty()) {
            EXPECT_NE(gSeams.alerts[0].find("two-line"), std::string::npos) << gSeams.alerts[0];
        }
        // The accepted line is the body's own, yet one change is expected: the announcement
        // follows from the lines being taken, not from their being different.
        EXPECT_EQ(heard.changes, c.taken ? 1 : 0) << c.typed;
    }
    // The listener lives on this function's stack, so it must be detached before the test returns.
    // An ASSERT between attaching and here would leave early and skip this.
    window->GetBody()->DetachListener(&heard);
}

}  // namespace elements_window_test
