#include "render/opengl/gl_services.h"

namespace {
TOpenGLServices gDefaultServices;
TOpenGLServices* gServices = &gDefaultServices;
bool gFailedThisRun = false;
}  // namespace

TOpenGLServices& GetOpenGLServices() { return *gServices; }
void SetOpenGLServices(TOpenGLServices* services) { gServices = services != nullptr ? services : &gDefaultServices; }

bool OpenGLEnabledInPreferences() { return !gFailedThisRun && gServices->OpenGLPreference(); }
void RecordOpenGLFailure() { gFailedThisRun = true; }
void ForgetOpenGLFailure() { gFailedThisRun = false; }
bool OpenGLFailedThisRun() { return gFailedThisRun; }
