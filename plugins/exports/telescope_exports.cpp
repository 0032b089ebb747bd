// The telescope plug-in's status, shown in the telescope panel of every sky window.
#include "plugins/exports/export_context.h"

#include "foundation/time/clock_owner.h"
#include "panels/toolbar/telescope_panel.h"
#include "scene/pane/scene.h"

using namespace PluginExports;

extern "C" {

CX_EXPORT int32_t cx_SetPluginStatusText(const unsigned char* statusText, const unsigned char* detailText,
                                         double firstAngle, double secondAngle) {
    return Boundary([&] {
        int32_t result = kCxOK;
        for (int32_t i = 0; i < CountClockScenes(); ++i) {
            auto* scene = dynamic_cast<TScene*>(GetClockScene(i));
            if (scene == nullptr) continue;
            bool hasStrip = false;
            TTelescopePanel* panel = FindTelescopePanel(*scene, hasStrip);
            // A window with side panels but no telescope panel is reported; the others still show it.
            if (panel != nullptr) panel->SetStatusText(statusText, detailText, firstAngle, secondAngle);
            else if (hasStrip) result = kCxFailed;
        }
        return result;
    });
}

}  // extern "C"
