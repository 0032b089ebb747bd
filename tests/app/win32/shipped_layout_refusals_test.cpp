// Every dialog of the program with a number or angle field, opened in the running program: a
// field left by Tab with a text it does not take tells so once the program is idle, and then has
// the keyboard back from the control Tab went on to (outside the place dialog the keyboard stayed
// there, and the next key typed changed that control). The location dialogs are set on a place
// as their openers set them, so that their latitude and longitude are there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/preferences/win32/preference_dialog.h"
#include "app/preferences/win32/preference_panes.h"
#include "foundation/messaging/periodical.h"
#include "panels/widgets/validated_fields.h"
#include "tests/app/win32/shipped_layouts_support.h"

namespace {

using namespace program_test;
using namespace shipped_layouts;

class ShippedLayoutRefusals : public ProgramRun {
protected:
    void SetUp() override {
        ProgramRun::SetUp();
        Start();
        mLastPanel = GetLastPreferencePanel();
    }
    void TearDown() override {
        // The Preferences layout made here records its first panel as the last one shown, and
        // that outlives the window for the whole run: it is left as it was found.
        if (GetLastPreferencePanel() != mLastPanel && application->HandleCommand(cmd_Preferences, nullptr)) {
            caelix_test::PumpPending();
            if (TPreferenceDialog* open = GetPreferenceDialog()) {
                if (auto* chooser = dynamic_cast<LControl*>(open->FindPaneWithId(kPaneChooser)))
                    chooser->SetNumericValue(mLastPanel);
                open->PerformClose();
            }
        }
        ProgramRun::TearDown();
    }
    int16_t mLastPanel = 1;
};

// A field that checks its text when the user leaves it: a number field, or a field with its
// own check (an angle, a distance).
bool ChecksWhenLeft(const LEditText& field) {
    return dynamic_cast<const TValidationField*>(&field) != nullptr || field.HasLeaveAction();
}

// The field given a text no number or angle field takes and left by Tab; a problem when the
// refusal was not told or the keyboard stayed where Tab put it.
void CheckRefusedOnLeaving(LEditText& field, std::vector<std::string>& problems) {
    HWND native = field.GetOwnNativeWindow();
    SetFocus(native);
    caelix_test::PumpPending();
    if (GetFocus() != native) return;
    SendMessageA(native, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("abc"));
    gSeams.alerts.clear();
    OfferKey(VK_TAB);
    const HWND wentTo = GetFocus();
    if (wentTo == native) return;   // the only control Tab reaches
    LPeriodical::RunIdlers(nullptr);
    caelix_test::PumpPending();
    const std::string name = "field " + IdText(field.GetPaneID());
    if (gSeams.alerts.empty())
        problems.push_back(name + " left with \"abc\" told nothing");
    else if (GetFocus() != native)
        problems.push_back(name + " refused on leaving left the keyboard with the control Tab went on to");
}

TEST_F(ShippedLayoutRefusals, ANumberFieldRefusedOnLeavingGetsTheKeyboardBack) {
    int fields = 0;
    for (int16_t id : ShippedLayoutIDs()) {
        std::vector<std::string> problems;
        VisitLayout(id, application.get(), [&](LWindow& window, LPane& root) {
            if (&root != &window) return;   // a panel
            if (!window.TakesDialogKeys() && !window.HasAttribute(windAttr_Modal)) return;
            SetUpAsOpened(window);
            window.ShowPane();
            SetActiveWindow(window.GetWindowHandle());
            caelix_test::PumpPending();
            std::vector<LEditText*> shown;
            ForEachPane(root, [&](LPane& pane) {
                auto* field = dynamic_cast<LEditText*>(&pane);
                HWND native = field != nullptr && ChecksWhenLeft(*field) ? field->GetOwnNativeWindow() : nullptr;
                if (native != nullptr && IsWindowVisible(native) && IsWindowEnabled(native)) shown.push_back(field);
            });
            for (LEditText* field : shown) {
                ++fields;
                CheckRefusedOnLeaving(*field, problems);
            }
        });
        for (const std::string& p : problems) ADD_FAILURE() << "layout " << id << ": " << p;
    }
    RecordProperty("checked fields", fields);
    EXPECT_GT(fields, 10);
}

}  // namespace
