#include "render/opengl/gl_services.h"
#include "toolbox/hook_list.h"

namespace {
TOpenGLServices gDefaultServices;
TOpenGLServices* gServices = &gDefaultServices;
const THookName kOpenGLServicesHook("render/opengl: OpenGL services", [] { return gServices != &gDefaultServices; });
bool gFailedThisRun = false;
}  // namespace

TOpenGLServices& GetOpenGLServices() { return *gServices; }
void SetOpenGLServices(TOpenGLServices* services) { gServices = services != nullptr ? services : &gDefaultServices; }

bool OpenGLEnabledInPreferences() { return !gFailedThisRun && gServices->OpenGLPreference(); }
void RecordOpenGLFailure() { gFailedThisRun = true; }
void ForgetOpenGLFailure() { gFailedThisRun = false; }
bool OpenGLFailedThisRun() { return gFailedThisRun; }
