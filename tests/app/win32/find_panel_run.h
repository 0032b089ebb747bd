#pragma once
// The find panel of a document's sky window in the running program, for the window tests:
// keys typed into its field reach it as real messages and a fake clock stands in for the
// typing pause. A fixture may put data files into the data folder before the start.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/windows/sky_window.h"
#include "framework/views/multi_panel_view.h"
#include "panels/browsers/selection_browser.h"
#include "panels/browsers/selection_item.h"
#include "panels/find/find_edit_text.h"
#include "panels/find/find_panel.h"
#include "panels/tabs/scene_tabs.h"
#include "scene/pane/scene.h"
#include "scene/selection/selection.h"
#include "scene/situation/situation.h"
#include "tests/app/win32/sky_window_run.h"
#include "toolbox/clock.h"
#include "scene/scene_services.h"

namespace find_test {

using namespace program_test;

inline uint64_t gMicroseconds = 0;
inline uint64_t FakeMicroseconds() { return gMicroseconds; }
inline void AdvanceTicks(uint32_t ticks) { gMicroseconds += uint64_t(ticks) * 1000000 / 60 + 1; }

class FindPanelRun : public SkyWindowRun {
protected:
    void SetUp() override {
        SkyWindowRun::SetUp();
        BeforeStart();
        StartSkyWindow();
        if (HasFatalFailure()) return;
        panel = OpenSidePanel<TFindPanel>(*window, "Find");
        ASSERT_NE(panel, nullptr);
        field = panel->GetField();
        browser = panel->GetBrowser();
        ASSERT_NE(field, nullptr);
        ASSERT_NE(browser, nullptr);
        gMicroseconds = MicrosecondCount();
        SetMicrosecondSource(&FakeMicroseconds);
        mSavedPan = GetPanToObjects();
        *SceneServices().panToObjects = false;
    }
    void TearDown() override {
        *SceneServices().panToObjects = mSavedPan;
        SetMicrosecondSource(nullptr);
        SkyWindowRun::TearDown();
    }

    // Data files the test needs in the data folder before the program starts.
    virtual void BeforeStart() {}

    void Type(const char* text) {
        for (const char* c = text; *c != '\0'; ++c) {
            PostMessageA(field->GetNativeWindow(), WM_CHAR, WPARAM(uint8_t(*c)), 1);
            caelix_test::PumpPending();
        }
    }
    void Backspace() {
        PostMessageA(field->GetNativeWindow(), WM_CHAR, WPARAM(8), 1);
        caelix_test::PumpPending();
    }
    // Lets the typing pause pass and the trigger fire.
    void Pause() {
        AdvanceTicks(kFindDelayTicks);
        panel->GetTrigger().Tick(nullptr);
    }
    std::vector<std::string> RowNames() const {
        std::vector<std::string> names;
        for (ArrayIndexT i = 1; i <= browser->GetRows().GetCount(); ++i) {
            auto* row = dynamic_cast<TSelectionItem*>(browser->RowAt(i));
            if (row == nullptr) continue;
            LStr255 name;
            row->GetRowName(name);
            names.push_back(Text(name));
        }
        return names;
    }
    std::string Status() const {
        LStr255 text;
        panel->FindPaneWithId(kFindStatusPaneID)->GetCaption(text);
        return Text(text);
    }
    static bool Has(const std::vector<std::string>& names, const char* name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    }

    TFindPanel* panel = nullptr;
    TFindEditText* field = nullptr;
    TSelectionBrowser* browser = nullptr;

private:
    bool mSavedPan = true;
};


}  // namespace find_test
