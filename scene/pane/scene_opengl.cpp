#include "scene/pane/scene_opengl.h"

#include <GL/gl.h>

#include "render/port/tavrin_gdi.h"
#include "scene/pane/scene.h"

namespace {
constexpr int32_t kPresetReset = 1;
constexpr int32_t kPresetAfterInvert = 3;
}  // namespace

TSceneOpenGLDrawer::TSceneOpenGLDrawer(TScene& scene) { mDrawer.AttachToView(&scene); }

void TSceneOpenGLDrawer::MakeCurrent() { TTavrinGDI::Get().UseGLContext(&mDrawer); }

void TSceneOpenGLDrawer::BeginFrame(TScene&) {
    mDrawer.BeginFrame();
    mDrawer.Clear(TFloatColour(0, 0, 0, 1));
}

void TSceneOpenGLDrawer::EndFrame(TScene&) { mDrawer.EndFrame(); }

void TSceneOpenGLDrawer::SwapBuffers(TScene&) {
    mDrawer.SwapBuffers();
}

bool TSceneOpenGLDrawer::InvertRect(const FRect& rect) {
    if (!mDrawer.InFrame()) return false;
    mDrawer.DisableTexturing();
    mDrawer.SetMode(kPresetReset);
    glBlendFunc(GL_ONE_MINUS_DST_COLOR, GL_ZERO);
    mDrawer.FillRect(rect, TFloatColour(1, 1, 1, 1));
    mDrawer.SetMode(kPresetAfterInvert);
    return true;
}
