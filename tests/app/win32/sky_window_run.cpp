#include "tests/app/win32/sky_window_run.h"

namespace program_test {

void SkyWindowRun::StartSkyWindow() {
    doc = nullptr;
    scene = nullptr;
    situation = nullptr;
    ProgramRun::StartSkyWindow(window);
    if (window == nullptr) return;
    doc = Docs()[0];
    scene = window->GetScene();
    situation = doc->GetSituation();
}

}  // namespace program_test
