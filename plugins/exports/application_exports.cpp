// What plug-ins may ask of the application as a whole: night vision and the factory defaults.
#include "plugins/exports/export_context.h"

#include "app/program/run_program.h"

using namespace PluginExports;

namespace {
TXApplication* Application() { return dynamic_cast<TXApplication*>(gApplication); }
}  // namespace

extern "C" {

CX_EXPORT int32_t cx_ToggleRedMode(CxBoolean on) {
    if (!InPluginCall()) return kCxNotInPluginCall;
    return Boundary([&] {
        TXApplication* application = Application();
        if (application == nullptr) return kCxOK;
        if (on != 0) application->EnterNightVision();
        else application->LeaveNightVision(false);
        return kCxOK;
    });
}

CX_EXPORT int32_t cx_UseFactoryDefaultPrefsAndOptions() {
    if (!InPluginCall()) return kCxNotInPluginCall;
    return Boundary([&] {
        if (TXApplication* application = Application()) application->ResetToFactoryDefaults(true);
        return kCxOK;
    });
}

}  // extern "C"
