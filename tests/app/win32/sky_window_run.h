#pragma once
// The program run of the tests of a sky window and what it holds: the program started on
// scratch folders, its first document, that document's sky window, the window's scene and
// the document's situation.
#include "app/documents/caelix_doc.h"
#include "app/windows/sky_window.h"
#include "panels/tabs/scene_tabs.h"
#include "panels/tabs/side_panel.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"
#include "tests/app/win32/program_run_support.h"

namespace program_test {

// The side strip down the sky window's left edge, or null.
TSceneTabs* SideStripOf(TSkyWindow& window);
// Brings the strip's tab of this title forward and opens the strip, as a click on the tab
// does, and lets the messages that follow be handled; answers the tab's panel, or null when
// the strip has no such tab.
TPanel* OpenSidePanel(TSkyWindow& window, const char* tabTitle);
template <class T>
T* OpenSidePanel(TSkyWindow& window, const char* tabTitle) {
    return dynamic_cast<T*>(OpenSidePanel(window, tabTitle));
}

class SkyWindowRun : public ProgramRun {
protected:
    // The start, and the members below of its first document; they stay null after a failed
    // assertion, which the caller sees through HasFatalFailure(). A test may call it again
    // after ending the application, for the parts of the new start.
    void StartSkyWindow();

    TCaelixDoc* doc = nullptr;
    TSkyWindow* window = nullptr;
    TScene* scene = nullptr;
    TSituation* situation = nullptr;
};

}  // namespace program_test
