/*
 * Drives the sky window's time controls from tests with a replaceable clock and sound player.
 * SetUp starts the window, looks up the controls, puts the fake time source and the sound recorder
 * in place and stops the document's clock; TearDown takes the hooks out again. Tests then set a
 * date, focus a field and type, and each typed key moves the fake time on, so a typing pause
 * passes without real waiting. The fake time and the recorded sounds are globals that outlive a
 * single test.
 */
#pragma once
// A running document's sky window with its date and time field and time-step control, a fake
// clock standing in for the typing pause, and real key messages typed to the window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>
#include "app/windows/sky_window.h"
#include "foundation/messaging/command_status.h"
#include "foundation/time/date_text.h"
#include "foundation/time/edition_limits.h"
#include "framework/commander/key_codes.h"
#include "framework/controls/key_filters.h"
#include "foundation/time/flowing_time.h"
#include "foundation/time/time_step_list.h"
#include "framework/controls/appearance_theme.h"
#include "panels/popup_helper.h"
#include "panels/time/julian_dialog.h"
#include "panels/time/time_popup.h"
#include "location/location.h"
#include "panels/widgets/drawn_buttons.h"
#include "panels/widgets/validated_fields.h"
#include "panels/time/edit_time_view.h"
#include "panels/time/time_controller.h"
#include "panels/time/time_registrations.h"
#include "panels/time/time_step_control.h"
#include "panels/time/time_window.h"
#include "framework/app/application.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"
#include "support/win32/window_pixels.h"
#include "tests/app/win32/sky_window_run.h"
#include "toolbox/clock.h"
#include "toolbox/sound.h"

namespace {

using namespace program_test;

uint64_t gMicroseconds = 0;
uint64_t FakeMicroseconds() { return gMicroseconds; }
// Ticks are sixtieths of a second. The division rounds down, so the extra microsecond keeps the
// advance from falling short: 10 ticks give 166666 + 1 = 166667.
void AdvanceTicks(uint32_t ticks) { gMicroseconds += uint64_t(ticks) * 1000000 / 60 + 1; }

std::vector<int16_t> gSounds;
void RecordSound(int16_t id) { gSounds.push_back(id); }

class TimeControlsRun : public SkyWindowRun {
protected:
    void SetUp() override {
        SkyWindowRun::SetUp();
        StartSkyWindow();
        // A failed ASSERT in the base steps returns only from its own function, so the failure is
        // checked here before the window is used.
        if (HasFatalFailure()) return;
        clock = situation->GetTime();
        ASSERT_NE(clock, nullptr);
        editor = dynamic_cast<TEditTimeView*>(window->FindPaneWithId(kEditTimeViewClassID));
        stepControl = dynamic_cast<TTimeStepControl*>(window->FindPaneWithId(kTimeStepControlClassID));
        ASSERT_NE(editor, nullptr);
        ASSERT_NE(stepControl, nullptr);
        caelix_test::PumpPending();
        // Read before the source is swapped, so that the fake time carries on from the current
        // count instead of jumping back to 0.
        gMicroseconds = MicrosecondCount();
        SetMicrosecondSource(&FakeMicroseconds);
        gSounds.clear();
        SetSoundPlayer(&RecordSound);
        clock->SetRunning(kStopped);
        clock->DisableDeferredJumps();
    }
    // Runs even after SetUp has stopped early. The popup chooser is installed by single tests but
    // reset here for all of them.
    void TearDown() override {
        SetSoundPlayer(nullptr);
        SetPopupMenuChooser(nullptr);
        SetMicrosecondSource(nullptr);
        SkyWindowRun::TearDown();
    }
    TTimeController* Button(PaneIDT id) { return dynamic_cast<TTimeController*>(window->FindPaneWithId(id)); }
    // Calls the pane's handler directly, without a mouse message; the pump then handles what the
    // click posted.
    void Click(LPane* pane) {
        ASSERT_NE(pane, nullptr);
        SMouseDownEvent click{};
        click.whereLocal = QDPoint{5, 5};
        pane->OnClick(click);
        caelix_test::PumpPending();
    }
    TField* Field(PaneIDT id) {
        for (TTimeField* field : editor->GetFields())
            if (field->GetPaneID() == id) return field;
        return nullptr;
    }
    void Focus(TField* field) {
        ASSERT_NE(field, nullptr);
        Click(field);
        ASSERT_EQ(LCommander::GetTarget(), field);
    }
    // Time also passes after the last key: "1999" takes 40 ticks in all, two thirds of a second.
    void Type(const char* text) {
        for (const char* c = text; *c != 0; ++c) {
            PostMessageA(window->GetWindowHandle(), WM_CHAR, WPARAM(uint8_t(*c)), 1);
            caelix_test::PumpPending();
            AdvanceTicks(10);
        }
    }
    // Goes through a C string, so code 0 would type nothing.
    void Key(uint8_t code) { Type(std::string(1, char(code)).c_str()); }
    DateTimeRecord Shown() {
        DateTimeRecord date;
        situation->GetLocation()->GetLocalDate(date);
        return date;
    }
    void SetDate(int32_t year, int16_t month, int16_t day, int16_t hour = 10) {
        DateTimeRecord date;
        date.year = year, date.month = month, date.day = day, date.hour = hour;
        situation->GetLocation()->SetLocalDate(date, false);
        caelix_test::PumpPending();
    }
    // A fresh entry of the year field on 15 June 2024, with no alert heard yet.
    void TypeYearOn15June2024(const char* digits) {
        SetDate(2024, 6, 15);
        Focus(Field(kYearFieldID));
        // Three seconds let the pause of an earlier entry run out, so the digits don't join it.
        AdvanceTicks(3 * 60);
        gSeams.alerts.clear();
        Type(digits);
    }
    void Undo() {
        situation->DispatchCommand(cmd_Undo, nullptr);
        caelix_test::PumpPending();
    }
    // Ends an edit by moving the target to the scene, without Escape or Return.
    void Leave() {
        LCommander::ChangeTarget(window->GetScene());
        caelix_test::PumpPending();
    }

    // Looked up in SetUp and not deleted here; null if SetUp stops before reaching them.
    TFlowingTime* clock = nullptr;
    TEditTimeView* editor = nullptr;
    TTimeStepControl* stepControl = nullptr;
};

}  // namespace
