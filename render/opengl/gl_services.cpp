/*
 * Answers through the services installed in the render record, or a default object when none is,
 * and lets a failure flag for this run override the OpenGL preference.
 */
#include "render/opengl/gl_services.h"

#include "render/render_services.h"

namespace {
TOpenGLServices gDefaultServices;
bool gFailedThisRun = false;
}  // namespace

TOpenGLServices& GetOpenGLServices() {
    TOpenGLServices* installed = RenderServices().openGL;
    return installed != nullptr ? *installed : gDefaultServices;
}

bool OpenGLEnabledInPreferences() { return !gFailedThisRun && GetOpenGLServices().OpenGLPreference(); }
void RecordOpenGLFailure() { gFailedThisRun = true; }
void ForgetOpenGLFailure() { gFailedThisRun = false; }
bool OpenGLFailedThisRun() { return gFailedThisRun; }
