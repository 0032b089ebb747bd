#pragma once
// The H-R diagram window tests' start: a sky window of the Zentor edition with its information
// panel open on the diagram view.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "framework/controls/control.h"
#include "framework/views/multi_panel_view.h"
#include "panels/info/hr_diagram_rows.h"
#include "panels/info/info_browser.h"
#include "panels/info/info_panel.h"
#include "panels/info/info_rows.h"
#include "panels/tabs/scene_tabs.h"
#include "panels/tabs/vertical_tab_button.h"
#include "plugins/host/plugin_records.h"
#include "plugins/hrdiagram/hr_diagram_pane.h"
#include "plugins/hrdiagram/hr_mark_points.h"
#include "plugins/hrdiagram/hr_settings.h"
#include "plugins/views/hr_diagram_options.h"
#include "scene/selection/selection_geometry.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"
#include "foundation/time/flowing_time.h"
#include "toolbox/clock.h"
#include "tests/app/win32/sky_window_run.h"
#include "tests/support/win32/window_pixels.h"

namespace hr_window_test {

using namespace program_test;

constexpr PaneIDT Id(const char (&id)[5]) {
    return PaneIDT(uint32_t(uint8_t(id[0])) << 24 | uint32_t(uint8_t(id[1])) << 16 | uint32_t(uint8_t(id[2])) << 8 |
                   uint32_t(uint8_t(id[3])));
}

// A drawn Hipparcos-Tycho star at 10 parsecs (100 mas), so its absolute magnitude is its
// apparent one.
inline PluginHookRecord StarAt(double colourIndex, double magnitude) {
    PluginHookRecord r{};
    r.catalogue = kHTHookKind;
    r.magnitude = int32_t(magnitude * 100.0);
    r.secondPhotometry = int32_t(colourIndex * 1000.0);
    r.catalogueNumber = 2000;
    r.layerFlag = 1;
    return r;
}

class HRDiagramWindow : public SkyWindowRun {
protected:
    void SetUp() override {
        TProduct::SetConfiguredEdition('p', false);
        SkyWindowRun::SetUp();
        const std::string data = mProgram + "Caelix Zentor Data/";
        std::filesystem::create_directories(data);
        std::filesystem::copy_file(DataFolder() + "Planets.dat", data + "Planets.dat");
        PrepareData(data);
        TurnOpenGLOff();   // the flash is read from the window's software frame
        StartSkyWindow();
        if (HasFatalFailure()) return;
        hwnd = window->GetWindowHandle();
        // A flowing clock draws new frames, and each frame gathers the diagram afresh from the
        // sky: stopped, what a test gathers stays on the diagram.
        doc->GetSituation()->GetTime()->SetRunning(kStopped);
        panel = OpenSidePanel<TInfoPanel>(*window, "Info");
        ASSERT_NE(panel, nullptr);
        browser = panel->GetBrowser();
        ResetHRDiagramSettings();
        dynamic_cast<LControl*>(panel->FindPaneWithId(kInfoViewPaneID))->SetNumericValue(1);
    }
    // Lets the window draw and show its pending frame, which regathers the diagram.
    void SettleFrames() {
        scene->DrawNow();
        caelix_test::PumpPending();
    }
    // More data in the edition's folder before the start.
    virtual void PrepareData(const std::string&) {}
    void TearDown() override {
        ResetHRDiagramSettings();
        SkyWindowRun::TearDown();
        TProduct::SetConfiguredEdition('y', false);
    }
    TInfoGroup* Group(const char* title) const {
        for (ArrayIndexT i = 1; i <= browser->GetRows().GetCount(); ++i)
            if (auto* group = dynamic_cast<TInfoGroup*>(browser->RowAt(i)); group != nullptr && Text(group->GetTitle()) == title)
                return group;
        return nullptr;
    }
    // Opens the group and answers its pane row's pane.
    LPane* OpenPaneGroup(const char* title) {
        TInfoGroup* group = Group(title);
        if (group == nullptr) return nullptr;
        group->SetOpen(true);
        caelix_test::PumpPending();
        auto* row = group->CountChildren() > 0 ? dynamic_cast<TPaneItem*>(group->GetChildren()->ItemAt(1)) : nullptr;
        return row != nullptr ? row->GetPane() : nullptr;
    }
    // The pixel of the pane's local point, as the window shows it.
    COLORREF PanePixel(LPane& pane, int16_t v, int16_t h) {
        QDRect frame;
        pane.GetFrameRectInWindow(frame);
        // Window coordinates start below the native button bar of the edition.
        const int top = pane.GetOwnerWindow()->GetContentTop();
        return caelix_test::ClientPixel(hwnd, frame.left + h, top + frame.top + v);
    }
    static bool IsDark(COLORREF c) { return GetRValue(c) < 40 && GetGValue(c) < 40 && GetBValue(c) < 40; }

    HWND hwnd = nullptr;
    TInfoPanel* panel = nullptr;
    TInfoBrowser* browser = nullptr;
};

}  // namespace hr_window_test
