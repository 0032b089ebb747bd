// The unit editors of a running program, answered with real messages: the time-unit editor
// opened from the time step's popup and the preset editor from the field-of-view menu. A
// robot running with the modal loops takes one step each time the dialog it names is the
// one on top and nothing is waiting in the queue: it clicks buttons, sets the texts of
// fields and reads what the dialog shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/windows/sky_window.h"
#include "foundation/messaging/periodical.h"
#include "foundation/text/angle_text.h"
#include "foundation/time/flowing_time.h"
#include "foundation/time/time_step_list.h"
#include "panels/popup_helper.h"
#include "panels/time/time_step_control.h"
#include "panels/time/time_unit_dialog.h"
#include "panels/tools/field_presets.h"
#include "panels/tools/fov_display.h"
#include "panels/tools/fov_unit_dialog.h"
#include "panels/toolbar/zoom_slider.h"
#include "panels/widgets/unit_list.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"
#include "support/win32/window_pixels.h"
#include "tests/app/win32/sky_window_run.h"
#include "toolbox/sound.h"
#include "toolbox/win32/system_events.h"
#include "support/angle_units.h"

namespace {

using namespace program_test;

using caelix_test::kDegree;

// Makes a unit's name a std::string, so names compare by content in EXPECT_EQ and std::find and
// print readably on failure.
std::string Name(const TUnit& unit) { return Text(unit.GetName()); }

// ---- the robot ----

struct Step {
    // The layout that must be on top before the step runs. It is compared with the number the
    // dialog was announced with.
    int16_t layout;
    // Runs inside the robot's Tick with the topmost dialog. What it captures by reference must
    // live until the opening call has returned.
    std::function<void(LWindow&)> act;
};

// Plays a script against nested dialogs. Shown pushes each announced dialog on a stack and Tick
// drops the closed ones from its top, so when a question or a new-unit dialog closes, the editor
// beneath is on top again and its next step can run. Steps are taken strictly from the front: one
// whose layout is not on top holds back all those after it.
class DialogRobot : public LPeriodical {
public:
    // Joining the repeaters is what gets Tick called while a modal loop runs. The destructor
    // leaves again, so a destroyed robot is never ticked.
    DialogRobot() { JoinRepeaters(); }
    ~DialogRobot() override { LeaveRepeaters(); }

    // Reached through DriveByRobot for each dialog the driver hook reports. The window is not
    // owned, and its pointer may go stale, so Tick puts it through Alive before using it.
    void Shown(int16_t layout, LWindow& window) {
        shown.emplace_back(layout, &window);
        seen.push_back(layout);
    }
    void Tick(ToolboxEventRecord*) override {
        while (!shown.empty() && !Alive(shown.back().second)) shown.pop_back();
        // A pass that took a message may still be answering it: the robot acts only in a
        // pass after one that found the queue empty, so its own messages are never mixed
        // with the answer of an earlier one.
        if (shown.empty() || MessagesWaiting()) {
            // Work in the queue withdraws the quiet mark, so two further passes with an empty
            // queue are needed before the next step: one to set the mark, one to act.
            quiet = false;
            return;
        }
        // The mark stays set after a step. A step that posts a click loses it at the next pass,
        // because the click is then waiting; a step that only sends messages may be followed by
        // the next step on the very next pass.
        if (!quiet) {
            quiet = true;
            return;
        }
        // Covers both a finished script with a dialog still open and a script waiting for another
        // layout.
        if (steps.empty() || steps.front().layout != shown.back().first) {
            // A dialog the script does not answer is cancelled after a while, so no test hangs.
            if (++idleTicks > 2000) {
                // Recorded so that the opening helper fails the test afterwards; closing the
                // dialog alone would hide the mismatch.
                stray.push_back(shown.back().first);
                // Posted, not sent, so the dialog closes from its own message loop once this pass
                // has returned.
                PostMessageA(shown.back().second->GetWindowHandle(), WM_CLOSE, 0, 0);
                idleTicks = 0;
            }
            return;
        }
        idleTicks = 0;
        // Copied because pop_front destroys the element while its function is still needed.
        // Popping before acting also means that a modal loop started inside act would find the
        // following step at the front.
        const Step step = steps.front();
        steps.pop_front();
        step.act(*shown.back().second);
    }
    // Messages waiting other than timers and paints.
    static bool MessagesWaiting() {
        // One look is enough: Windows hands out paint and timer messages only when no posted
        // message or input is waiting, so finding one of them first means the rest of the queue is
        // empty. PM_NOREMOVE leaves the message for the dialog's own loop.
        MSG m;
        return PeekMessageA(&m, nullptr, 0, 0, PM_NOREMOVE | PM_NOYIELD) && m.message != WM_TIMER &&
               m.message != WM_PAINT;
    }
    // Looks the pointer up among the existing windows and touches it only after a match, so a
    // destroyed dialog's pointer is compared but never followed. A dialog that still exists but is
    // hidden counts as gone too.
    static bool Alive(LWindow* window) {
        for (LWindow* w : LWindow::GetWindowList())
            if (w == window) return IsWindowVisible(w->GetWindowHandle()) != FALSE;
        return false;
    }

    // Filled by Script before an editor is opened; the opening helpers expect it to be empty when
    // they return.
    std::deque<Step> steps;
    // The dialogs believed open, the innermost last.
    std::vector<std::pair<int16_t, LWindow*>> shown;
    // Every layout announced, in order. Unlike shown it is never trimmed, so it also tells whether
    // an unexpected dialog came up and went.
    std::vector<int16_t> seen;
    // Layouts of the dialogs the robot had to cancel itself.
    std::vector<int16_t> stray;
    // Passes in which the top dialog had no step. It starts again from zero after each step and
    // after each forced close.
    int idleTicks = 0;
    // True once a pass has found a dialog open and the queue empty.
    bool quiet = false;
};

// The driver hook is given a plain function, which cannot carry the fixture's robot along, so the
// function finds it here. It is null outside a test, and announcements are then ignored.
DialogRobot* gRobot = nullptr;
void DriveByRobot(int16_t layout, LWindow& window) {
    if (gRobot != nullptr) gRobot->Shown(layout, window);
}

// Like the recorders below, a global that outlives the single test, so SetUp starts it from zero.
int gBeeps = 0;
void CountBeep() { ++gBeeps; }
std::vector<int16_t> gSounds;
void RecordSound(int16_t id) { gSounds.push_back(id); }
// The command Choose answers with, to be set before a popup is opened. With 0 a test only reads
// the menu's items and no editor opens.
int32_t gChoice = 0;
std::vector<UINT> gMenuCommands;
// Stands in for the tracked menu: notes the items' commands in menu order and answers at once, so
// no popup waits for the mouse.
int32_t Choose(HMENU menu) {
    gMenuCommands.clear();
    for (int i = 0; i < GetMenuItemCount(menu); ++i) gMenuCommands.push_back(GetMenuItemID(menu, i));
    return gChoice;
}

// ---- what a step does ----

void Click(LWindow& window, PaneIDT id) {
    // The click is posted, so the button answers after the step has returned. Sent instead, a
    // click that opens another dialog would run that dialog's whole modal loop inside the robot's
    // Tick. The assertion leaves only this function; the rest of the calling step still runs.
    LPane* pane = window.FindPaneWithId(id);
    ASSERT_NE(pane, nullptr) << id;
    PostMessageA(pane->GetNativeWindow(), BM_CLICK, 0, 0);
}

// The field's text replaced as the edit control's own message does it.
void SetText(LWindow& window, PaneIDT id, const char* text) {
    // Sent, not posted: the text is in the field when this returns, so a Click later in the same
    // step is answered with the new text.
    LPane* pane = window.FindPaneWithId(id);
    ASSERT_NE(pane, nullptr) << id;
    SendMessageA(pane->GetNativeWindow(), WM_SETTEXT, 0, LPARAM(text));
}

std::string Caption(LWindow& window, PaneIDT id) {
    LStr255 text;
    if (LPane* pane = window.FindPaneWithId(id)) pane->GetCaption(text);
    return Text(text);
}

// Null when the dialog has no such pane or it is of another type; the scripts call it only on the
// two editor layouts.
TUnitList* ListOf(LWindow& window) { return dynamic_cast<TUnitList*>(window.FindPaneWithId(kUnitListPaneID)); }

// A dialog without the button also gives false, so a false result alone does not prove that the
// button is there and disabled.
bool RemoveEnabled(LWindow& window) {
    LPane* remove = window.FindPaneWithId(kRemoveUnitButtonID);
    return remove != nullptr && remove->IsEnabled();
}

// Runs the sky window with the robot and the recorders hooked in. The time steps and field presets
// are shared by the whole process, so each test works on the real lists and TearDown puts back
// copies taken at the start. A test scripts the steps first and then calls an opening helper,
// which plays them while the dialogs run.
class UnitEditorsRun : public SkyWindowRun {
protected:
    void SetUp() override {
        SkyWindowRun::SetUp();
        StartSkyWindow();
        // A fatal assertion inside StartSkyWindow leaves only that function, so it has to be asked
        // about here before window and situation are used.
        if (HasFatalFailure()) return;
        stepControl = dynamic_cast<TTimeStepControl*>(window->FindPaneWithId(kTimeStepControlClassID));
        ASSERT_NE(stepControl, nullptr);
        situation->GetTime()->SetRunning(kStopped);
        caelix_test::PumpPending();
        // Copied by value, since the list owns its steps through unique pointers and an accepted
        // edit may destroy them.
        for (const auto& step : GetTimeStepList()) savedSteps.push_back(*step);
        savedPresets = TFieldPresets::Get().GetPresets();
        savedSwitch = TFieldPresets::Get().ShowsIndicators();
        gRobot = &robot;
        SetUnitDialogDriver(&DriveByRobot);
        SetBeepSink(&CountBeep);
        SetSoundPlayer(&RecordSound);
        SetPopupMenuChooser(&Choose);
        gBeeps = 0;
        gSounds.clear();
    }
    // The hooks are taken out first, so nothing below can reach the recorders or the robot. The
    // lists are restored before the base class ends the run.
    void TearDown() override {
        SetPopupMenuChooser(nullptr);
        SetSoundPlayer(nullptr);
        SetBeepSink(nullptr);
        SetUnitDialogDriver(nullptr);
        gRobot = nullptr;
        TimeStepList& steps = GetTimeStepList();
        steps.clear();
        // Each step is built anew from its copy, in the saved order; the list's earlier objects
        // went with clear.
        for (const TTimeStep& step : savedSteps) steps.push_back(std::make_unique<TTimeStep>(step));
        TFieldPresets::Get().GetPresets() = savedPresets;
        TFieldPresets::Get().SetShowsIndicators(savedSwitch);
        SkyWindowRun::TearDown();
    }
    // The time step's popup, its last item chosen.
    void OpenTimeUnitEditor() {
        // Choose hands this command back as soon as the popup is tracked, which opens the editor
        // without any mouse input.
        gChoice = cmd_EditTimeUnits;
        stepControl->OpenUnitPopup();
        caelix_test::PumpPending();
        // A step left over means that its dialog never came to the top. Together with the stray
        // check it catches both a script longer than the dialogs and one shorter.
        EXPECT_TRUE(robot.steps.empty()) << robot.steps.size() << " steps left";
        EXPECT_TRUE(robot.stray.empty());
    }
    // Tracks the popup through the helper directly, because a click on the field display shows no
    // menu in the edition that runs here.
    void OpenPresetEditor() {
        gChoice = cmd_FieldPresetEditor;
        auto* display = dynamic_cast<TFOVDisplay*>(window->FindPaneWithId(kFieldDisplayPaneID));
        ASSERT_NE(display, nullptr);
        TFieldPopupHelper helper(scene);
        helper.TrackPopup(display, QDPoint{0, 0});
        caelix_test::PumpPending();
        EXPECT_TRUE(robot.steps.empty()) << robot.steps.size() << " steps left";
        EXPECT_TRUE(robot.stray.empty());
    }
    // Replaces whatever was left of an earlier script. It must come before the opening call, which
    // returns only after the dialogs have run.
    void Script(std::vector<Step> steps) { robot.steps.assign(steps.begin(), steps.end()); }
    // Names in list order, so comparing two results checks the order as well as the contents.
    static std::vector<std::string> StepNames() {
        std::vector<std::string> names;
        for (const auto& step : GetTimeStepList()) names.push_back(Name(*step));
        return names;
    }

    // Looked up anew in each SetUp; it belongs to the window.
    TTimeStepControl* stepControl = nullptr;
    // As a member it joins the repeaters before SetUp and leaves after TearDown. With no dialog
    // announced, its ticks in between do nothing.
    DialogRobot robot;
    std::vector<TTimeStep> savedSteps;
    std::vector<TUnit> savedPresets;
    bool savedSwitch = true;
};

TEST_F(UnitEditorsRun, CancelKeepsTheTimeUnitsAndOkGivesThemBackAsPlainUnitsSorted) {
    // One stored unit that counts 5 and is a rate: the editor keeps only name and length.
    TimeStepList& steps = GetTimeStepList();
    // Fatal, because index 1 is used right below.
    ASSERT_GE(steps.size(), 3u);
    steps[1]->SetMultiplier(5);
    steps[1]->SetSecondsStep(true);
    const std::vector<std::string> names = StepNames();
    // Held by value, to be compared after the list has been edited.
    const TTimeStep clockStep = situation->GetTime()->GetStep();

    // In all these dialogs pane 900 accepts and pane 901 cancels.
    Script({{kTimeUnitEditorLayout, [](LWindow& w) { Click(w, 901); }}});
    OpenTimeUnitEditor();
    EXPECT_EQ(robot.seen, std::vector<int16_t>{kTimeUnitEditorLayout});
    EXPECT_EQ(StepNames(), names);
    // The count of 5 survives a cancelled editor; after the accepted run below, every step counts
    // 1 and none is a rate.
    EXPECT_EQ(steps[1]->GetMultiplier(), 5.0);

    uint32_t rowsShown = 0;
    Script({{kTimeUnitEditorLayout, [&](LWindow& w) {
                 rowsShown = ListOf(w)->CountUnits();
                 EXPECT_FALSE(RemoveEnabled(w));   // nothing selected yet
                 Click(w, 900);
             }}});
    OpenTimeUnitEditor();
    EXPECT_EQ(rowsShown, names.size());
    // The same names in the same order although the result is sorted: the stored list was already
    // in order of length.
    EXPECT_EQ(StepNames(), names);
    for (size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(steps[i]->GetMultiplier(), 1.0) << i;
        EXPECT_FALSE(steps[i]->IsSecondsStep()) << i;
        if (i > 0) {
            EXPECT_LE(steps[i - 1]->GetUnitLength(), steps[i]->GetUnitLength());
        }
    }
    // The document's own step, its undo and its modified state are left alone.
    EXPECT_TRUE(situation->GetTime()->GetStep().IsEqual(clockStep));
}

// The dialog speaks hours while the list stores days: the typed 36 becomes 36 / 24 = 1.5 days, and
// the editor's row shows it as 36 hours again.
TEST_F(UnitEditorsRun, ANewUnitTypedInHoursJoinsTheListAsDays) {
    std::string sizeShown, nameShown, rowText;
    Script({
        {kTimeUnitEditorLayout, [](LWindow& w) { Click(w, kAddUnitButtonID); }},
        {kNewTimeUnitLayout,
         [&](LWindow& w) {
             nameShown = Caption(w, kUnitNamePaneID);
             sizeShown = Caption(w, kUnitSizePaneID);
             SetText(w, kUnitNamePaneID, "Watch");
             SetText(w, kUnitSizePaneID, "36");
             Click(w, 900);
         }},
        {kTimeUnitEditorLayout,
         [&](LWindow& w) {
             TUnitList* list = ListOf(w);
             const SCellPos selected = list->GetFirstSelectedCell();
             // If this fails, the step ends without its click; the robot's idle count then closes
             // the dialog and reports it as stray.
             ASSERT_NE(list->UnitAt(selected.row), nullptr);
             EXPECT_EQ(Name(*list->UnitAt(selected.row)), "Watch");   // the new row is selected
             EXPECT_TRUE(RemoveEnabled(w));
             LStr255 text;
             // The cast rests on the step's layout, which is that of a unit editor. The dialog
             // formats the stored length itself, so the text is what its row shows.
             static_cast<TUnitDialog&>(w).FormatUnitValue(list->UnitAt(selected.row)->GetUnitLength(), text);
             rowText = Text(text);
             Click(w, 900);
         }},
    });
    OpenTimeUnitEditor();
    EXPECT_EQ(nameShown, Text(LStr255(10021, 18)));
    // stod reads the leading number, so the decimals the field is filled with do not matter.
    EXPECT_EQ(std::stod(sizeShown), 24.0);   // a new unit starts as one day
    EXPECT_EQ(rowText, "36.000000000000000 " + Text(LStr255(10021, 17)));
    const TimeStepList& steps = GetTimeStepList();
    auto watch = std::find_if(steps.begin(), steps.end(), [](const auto& s) { return Name(*s) == "Watch"; });
    ASSERT_NE(watch, steps.end());
    EXPECT_DOUBLE_EQ((*watch)->GetUnitLength(), 1.5);
    // Sorted in between the day and the synodic month.
    ASSERT_NE(watch, steps.begin());
    // Strictly less: the neighbour before it may be the day at 1.0, but nothing of 1.5 days or
    // longer.
    EXPECT_LT((*(watch - 1))->GetUnitLength(), 1.5);
}

// A unit of no length or going backwards, or one without a name (a blank item of the time
// step's popup), is refused and told; the dialog stays with what was typed.
TEST_F(UnitEditorsRun, ANewTimeUnitOfNoLengthOrWithoutANameIsToldAndTheDialogStays) {
    const std::vector<std::string> names = StepNames();
    // Each case has a single fault: "Watch" is a good name beside a bad length, and 36 hours a
    // good length beside a missing name. The last column is the index of the expected message in
    // string list 10186.
    const struct {
        const char* name;
        const char* hours;
        int16_t told;
    } cases[] = {{"Watch", "0", 43}, {"Watch", "-5", 43}, {"", "36", 42}, {"   ", "36", 42}};
    for (const auto& c : cases) {
        std::string hoursAfter;
        Script({
            {kTimeUnitEditorLayout, [](LWindow& w) { Click(w, kAddUnitButtonID); }},
            {kNewTimeUnitLayout,
             [&](LWindow& w) {
                 SetText(w, kUnitNamePaneID, c.name);
                 SetText(w, kUnitSizePaneID, c.hours);
                 Click(w, 900);
             }},
            {kNewTimeUnitLayout,   // still open, the text as typed
             [&](LWindow& w) {
                 hoursAfter = Caption(w, kUnitSizePaneID);
                 Click(w, 901);
             }},
            {kTimeUnitEditorLayout, [](LWindow& w) { Click(w, 900); }},
        });
        // The recorded alerts pile up, so they are emptied for each case; the comparison below
        // then demands exactly one. Being recorded, an alert is no dialog the robot must answer.
        gSeams.alerts.clear();
        gSeams.explanations.clear();
        OpenTimeUnitEditor();
        EXPECT_EQ(gSeams.alerts, std::vector<std::string>{Text(LStr255(10186, c.told))}) << c.hours;
        EXPECT_EQ(gSeams.explanations, std::vector<std::string>{Text(LStr255(10186, 21))}) << c.hours;
        EXPECT_EQ(std::stod(hoursAfter), std::stod(c.hours));   // written to the field's decimals
        EXPECT_EQ(StepNames(), names) << "'" << c.name << "' " << c.hours;
    }
}

// The hours follow the typing without settling it: a lone "-" on the way to "-5" stayed
// no "-" (24 came back with a beep, and the 5 typed next made a unit of 5 hours).
TEST_F(UnitEditorsRun, TheHoursOnTheWayToANumberStayAsTyped) {
    // The text is set in one step and read in a later one, so whatever the field does in answer to
    // the change has happened by then. Nothing is accepted, so no check of the whole number comes
    // into play.
    std::string shown;
    Script({
        {kTimeUnitEditorLayout, [](LWindow& w) { Click(w, kAddUnitButtonID); }},
        {kNewTimeUnitLayout, [](LWindow& w) { SetText(w, kUnitSizePaneID, "-"); }},
        {kNewTimeUnitLayout,
         [&](LWindow& w) {
             shown = Caption(w, kUnitSizePaneID);
             Click(w, 901);
         }},
        {kTimeUnitEditorLayout, [](LWindow& w) { Click(w, 901); }},
    });
    OpenTimeUnitEditor();
    EXPECT_EQ(shown, "-");
    EXPECT_EQ(gBeeps, 0);
}

// The presets' editor refuses a nameless preset the same way.
TEST_F(UnitEditorsRun, ANewPresetWithoutANameIsToldAndTheDialogStays) {
    // The size 2 is acceptable, so the missing name is the only ground for refusal. The editor
    // itself is then accepted, which shows that the refused preset left no trace in the list.
    Script({
        {kFieldPresetEditorLayout, [](LWindow& w) { Click(w, kAddUnitButtonID); }},
        {kNewFieldPresetLayout,
         [](LWindow& w) {
             SetText(w, kUnitNamePaneID, "");
             SetText(w, kUnitSizePaneID, "2");
             Click(w, 900);
         }},
        {kNewFieldPresetLayout, [](LWindow& w) { Click(w, 901); }},
        {kFieldPresetEditorLayout, [](LWindow& w) { Click(w, 900); }},
    });
    gSeams.alerts.clear();
    OpenPresetEditor();
    EXPECT_EQ(gSeams.alerts, std::vector<std::string>{Text(LStr255(10186, 42))});
    EXPECT_EQ(TFieldPresets::Get().GetPresets().size(), savedPresets.size());
}

// OK clicked with a size that is no number whole is refused with a message and the dialog
// stays, as Return refuses it ("5x" was added as a unit of 5 hours without a word).
TEST_F(UnitEditorsRun, OKWithASizeThatIsNoNumberIsToldAndTheDialogStays) {
    // The name is left as the dialog offers it, so only the size can be at fault. The script
    // itself proves that the dialog stayed: its second new-unit step needs that layout still on
    // top.
    const std::vector<std::string> names = StepNames();
    Script({
        {kTimeUnitEditorLayout, [](LWindow& w) { Click(w, kAddUnitButtonID); }},
        {kNewTimeUnitLayout,
         [](LWindow& w) {
             SetText(w, kUnitSizePaneID, "5x");
             Click(w, 900);
         }},
        {kNewTimeUnitLayout, [](LWindow& w) { Click(w, 901); }},
        {kTimeUnitEditorLayout, [](LWindow& w) { Click(w, 900); }},
    });
    gSeams.alerts.clear();
    OpenTimeUnitEditor();
    EXPECT_EQ(gSeams.alerts.size(), 1u);
    EXPECT_EQ(StepNames(), names);
}

// Plays the question twice: declined, it leads back to the new unit with its texts intact;
// accepted, the typed unit takes the place of the stored one. The typed name is the stored one in
// capitals, so names are matched without regard to case.
TEST_F(UnitEditorsRun, AUnitNamedLikeAnotherAsksFirstAndDecliningReturnsToTheNewUnit) {
    const std::string days = Text(LStr255(10021, 10));
    std::string upper = days;
    // toupper is undefined for negative values, which a plain char above 127 may be; hence the
    // cast.
    for (char& c : upper) c = char(std::toupper(static_cast<unsigned char>(c)));
    std::string question;
    Script({
        {kTimeUnitEditorLayout, [](LWindow& w) { Click(w, kAddUnitButtonID); }},
        {kNewTimeUnitLayout,
         [&](LWindow& w) {
             SetText(w, kUnitNamePaneID, upper.c_str());
             SetText(w, kUnitSizePaneID, "48");
             Click(w, 900);
         }},
        {kReplaceUnitLayout,
         [&](LWindow& w) {
             question = Caption(w, kConfirmTextPaneID);
             Click(w, 901);
         }},
        {kNewTimeUnitLayout,
         [&](LWindow& w) {
             EXPECT_EQ(Caption(w, kUnitNamePaneID), upper);   // as it was left
             Click(w, 900);
         }},
        {kReplaceUnitLayout, [](LWindow& w) { Click(w, 900); }},
        {kTimeUnitEditorLayout, [](LWindow& w) { Click(w, 900); }},
    });
    OpenTimeUnitEditor();
    EXPECT_NE(question.find(upper), std::string::npos) << question;
    EXPECT_EQ(question.find('*'), std::string::npos);
    // The question comes up twice, yet the sound is expected only once.
    EXPECT_EQ(std::count(gSounds.begin(), gSounds.end(), kUnitConfirmSound), 1);
    const std::vector<std::string> names = StepNames();
    // Exact comparison: the old spelling must be gone, not merely joined by the new one.
    EXPECT_EQ(std::count(names.begin(), names.end(), days), 0);
    auto replaced = std::find(names.begin(), names.end(), upper);
    ASSERT_NE(replaced, names.end());
    // The names were collected in list order, so the position found also indexes the list. The
    // typed 48 hours are 2 days.
    EXPECT_DOUBLE_EQ(GetTimeStepList()[size_t(replaced - names.begin())]->GetUnitLength(), 2.0);
}

TEST_F(UnitEditorsRun, RemovingEveryUnitLeavesAnEmptyListAndThePopupOffersOnlyTheRates) {
    // Counted before the script is built, because each unit needs two steps, the removal and its
    // confirmation. Three units, for example, make 3 * 2 + 1 = 7 steps with the closing one.
    const size_t count = GetTimeStepList().size();
    std::vector<Step> steps;
    bool disabledAtEnd = false;
    for (size_t i = 0; i < count; ++i) {
        steps.push_back({kTimeUnitEditorLayout, [](LWindow& w) {
                             // Rows count from 1. Each removal moves the next unit up into row 1,
                             // so the same cell serves every time.
                             ListOf(w)->SelectCell(SCellPos{1, 1});
                             EXPECT_TRUE(RemoveEnabled(w));
                             Click(w, kRemoveUnitButtonID);
                         }});
        steps.push_back({kRemoveUnitLayout, [](LWindow& w) { Click(w, 900); }});
    }
    steps.push_back({kTimeUnitEditorLayout, [&](LWindow& w) {
                         EXPECT_EQ(ListOf(w)->CountUnits(), 0u);
                         disabledAtEnd = !RemoveEnabled(w);
                         Click(w, 900);
                     }});
    Script(steps);
    OpenTimeUnitEditor();
    EXPECT_TRUE(disabledAtEnd);
    EXPECT_TRUE(GetTimeStepList().empty());
    // The popup: the rate heading, five rates and the editor's item; no unit heading.
    gChoice = 0;
    // With no command chosen the popup only records its items, so no dialog opens and no script is
    // needed.
    stepControl->OpenUnitPopup();
    EXPECT_EQ(gMenuCommands, (std::vector<UINT>{1003, 1004, 1005, 1006, 1007, 1008, 1000}));
}

// The list's lookup is called directly for every case within a single step; the results are kept
// and checked only after the editor has closed.
TEST_F(UnitEditorsRun, TypingFindsTheRowByNameAndBackspaceWithoutASelectionIsTaken) {
    struct Case {
        const char* typed;
        const char* row;
        bool exact;
    };
    std::vector<std::pair<std::string, bool>> found;
    bool backspaceTaken = false;
    uint32_t rowsAfter = 0;
    // Against the rows Alpha, Beta, Betamax, Gamma: "betaz" sorts after Betamax and starts no
    // name, so the row before its place is found, and "zzz" ends on the last row for the same
    // reason. Only "BETA" equals a name, again without regard to case.
    const Case cases[] = {
        {"", "Alpha", false},
        {"BETA", "Beta", true},         // an equal name is not passed over for a longer one
        {"bet", "Beta", false},         // a later name that starts with the text wins
        {"betaz", "Betamax", false},    // else the last one before it
        {"gam", "Gamma", false},
        {"aaa", "Alpha", false},        // all after: the first row
        {"zzz", "Gamma", false},
    };
    Script({{kTimeUnitEditorLayout, [&](LWindow& w) {
                 TUnitList* list = ListOf(w);
                 for (const Case& c : cases) {
                     SCellPos cell;
                     // Starts as true, so an inexact result has to be written by the call itself.
                     bool exact = true;
                     list->FindCellForName(LStr255(c.typed), cell, exact);
                     found.emplace_back(Name(*list->UnitAt(cell.row)), exact);
                 }
                 ToolboxEventRecord backspace{};
                 backspace.what = 3;
                 backspace.message = 8;
                 // With no row selected there is nothing to remove. The key must still count as
                 // handled, while the rows stay at four and no confirmation opens.
                 list->UnselectAllCells();
                 backspaceTaken = list->HandleKey(backspace);
                 rowsAfter = list->CountUnits();
                 Click(w, 901);
             }}});
    // Rows named plainly, so the table reads the same in every language.
    TimeStepList& steps = GetTimeStepList();
    steps.clear();
    // Lengths and names rise together, so the rows come out the same whether ordered by length or
    // by name.
    for (auto [name, days] : {std::pair{"Alpha", 1.0 / 24}, {"Beta", 1.0}, {"Betamax", 30.0}, {"Gamma", 365.0}}) {
        auto step = std::make_unique<TTimeStep>();
        step->SetName(LStr255(name));
        step->SetUnitLength(days);
        steps.push_back(std::move(step));
    }
    OpenTimeUnitEditor();
    // Fatal, since the loop below indexes both tables together.
    ASSERT_EQ(found.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(found[i].first, cases[i].row) << cases[i].typed;
        EXPECT_EQ(found[i].second, cases[i].exact) << cases[i].typed;
    }
    EXPECT_TRUE(backspaceTaken);
    EXPECT_EQ(rowsAfter, 4u);
    EXPECT_EQ(robot.seen, std::vector<int16_t>{kTimeUnitEditorLayout});   // no question asked
}

// Split over two steps: the first selects row 2 and repaints, the second samples pixels from the
// window and only then cancels.
TEST_F(UnitEditorsRun, RowsAreGreyInTwoShadesAndTheSelectedRowIsBlack) {
    COLORREF name = 0, size = 0, line = 0, selected = 0;
    auto select = [](LWindow& w) {
        ListOf(w)->SelectCell(SCellPos{2, 1});
        InvalidateRect(w.GetWindowHandle(), nullptr, FALSE);
        // Forces the paint at once instead of leaving it to a later pass, so the pixels read in
        // the next step show the selection.
        UpdateWindow(w.GetWindowHandle());
    };
    auto read = [&](LWindow& w) {
        TUnitList* list = ListOf(w);
        QDRect first, second;
        ASSERT_TRUE(list->GetLocalCellRect(SCellPos{1, 1}, first));
        ASSERT_TRUE(list->GetLocalCellRect(SCellPos{2, 1}, second));
        list->LocalRectToWindow(first);
        list->LocalRectToWindow(second);
        HWND native = w.GetWindowHandle();
        // Three samples in the unselected first row: near its left edge, further right in the size
        // column, and on its bottom line. The fourth, at the same offsets as the first, is in the
        // selected row.
        name = caelix_test::WindowPixel(native, first.left + 3, first.top + 2);
        size = caelix_test::WindowPixel(native, first.left + 124, first.top + 2);
        line = caelix_test::WindowPixel(native, first.left + 60, first.bottom - 1);
        selected = caelix_test::WindowPixel(native, second.left + 3, second.top + 2);
        Click(w, 901);
    };
    Script({{kTimeUnitEditorLayout, select}, {kTimeUnitEditorLayout, read}});
    OpenTimeUnitEditor();
    EXPECT_EQ(name, caelix_test::DrawnColour(0xDDDD, 0xDDDD, 0xDDDD));
    EXPECT_EQ(size, caelix_test::DrawnColour(0xEEEE, 0xEEEE, 0xEEEE));
    EXPECT_EQ(line, RGB(255, 255, 255));
    EXPECT_EQ(selected, RGB(0, 0, 0));
}

// ---- the field-of-view presets ----

TEST_F(UnitEditorsRun, ThePresetEditorOpensFromTheFieldMenusLastItemAndAddsATypedAngle) {
    std::string sizeShown;
    Script({
        {kFieldPresetEditorLayout, [](LWindow& w) { Click(w, kAddUnitButtonID); }},
        {kNewFieldPresetLayout,
         [&](LWindow& w) {
             // Read before the field is overwritten: a new preset is offered at ten degrees,
             // written as FormatAngleLargestUnit writes it.
             sizeShown = Caption(w, kUnitSizePaneID);
             SetText(w, kUnitNamePaneID, "Finder");
             SetText(w, kUnitSizePaneID, "no angle");
             Click(w, 900);
         }},
        {kNewFieldPresetLayout,   // still open, the text as typed
         [](LWindow& w) {
             EXPECT_EQ(Caption(w, kUnitSizePaneID), "no angle");
             // Zero is refused like the unreadable text; the next step depends on the dialog still
             // being open.
             SetText(w, kUnitSizePaneID, "0");
             Click(w, 900);
         }},
        {kNewFieldPresetLayout,
         [](LWindow& w) {
             // Read as 2 degrees and 30 minutes, that is 2 + 30 / 60 = 2.5 degrees.
             SetText(w, kUnitSizePaneID, "2 30");
             Click(w, 900);
         }},
        {kFieldPresetEditorLayout,
         [](LWindow& w) {
             Click(w, kShowIndicatorsPaneID);
             Click(w, 900);
         }},
    });
    // Gives the switch a known state, so the one click in the script must turn it off. TearDown
    // restores the saved setting.
    TFieldPresets::Get().SetShowsIndicators(true);
    OpenPresetEditor();
    ASSERT_FALSE(gMenuCommands.empty());
    EXPECT_EQ(gMenuCommands.back(), 1000u);
    LStr255 tenDegrees;
    FormatAngleLargestUnit(10 * kDegree, tenDegrees, true);
    EXPECT_EQ(sizeShown, Text(tenDegrees));
    const std::vector<TUnit>& presets = TFieldPresets::Get().GetPresets();
    EXPECT_EQ(presets.size(), savedPresets.size() + 1);
    auto finder = std::find_if(presets.begin(), presets.end(), [](const TUnit& u) { return Name(u) == "Finder"; });
    ASSERT_NE(finder, presets.end());
    EXPECT_NEAR(finder->GetUnitLength(), 2.5 * kDegree, 1e-12);
    for (size_t i = 1; i < presets.size(); ++i) EXPECT_LE(presets[i - 1].GetUnitLength(), presets[i].GetUnitLength());
    EXPECT_FALSE(TFieldPresets::Get().ShowsIndicators());
}

// The removal itself is confirmed and only the editor is cancelled, so this shows that the editor
// changes a working copy and writes back on acceptance.
TEST_F(UnitEditorsRun, CancellingThePresetEditorKeepsThePresets) {
    Script({
        {kFieldPresetEditorLayout,
         [](LWindow& w) {
             ListOf(w)->SelectCell(SCellPos{1, 1});
             Click(w, kRemoveUnitButtonID);
         }},
        {kRemoveUnitLayout, [](LWindow& w) { Click(w, 900); }},
        {kFieldPresetEditorLayout, [](LWindow& w) { Click(w, 901); }},
    });
    OpenPresetEditor();
    const std::vector<TUnit>& presets = TFieldPresets::Get().GetPresets();
    // Fatal, because the loop indexes the saved list by the size of the current one.
    ASSERT_EQ(presets.size(), savedPresets.size());
    for (size_t i = 0; i < presets.size(); ++i) EXPECT_EQ(Name(presets[i]), Name(savedPresets[i]));
}

}  // namespace
