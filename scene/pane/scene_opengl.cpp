/*
 * Passes the scene's frame calls on to a wrapped OpenGL drawer and adds two operations on pixels
 * already in the frame. InvertRect and CopyRectRightward do their work only while the drawer is in
 * a frame. Both also call OpenGL directly, past the drawer, so each sets state again before it
 * returns.
 */
#include "scene/pane/scene_opengl.h"

#include <GL/gl.h>

#include <algorithm>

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
    // With a white source each channel becomes 1 - destination, so 0.2 turns into 0.8.
    glBlendFunc(GL_ONE_MINUS_DST_COLOR, GL_ZERO);
    mDrawer.FillRect(rect, TFloatColour(1, 1, 1, 1));
    mDrawer.SetMode(kPresetAfterInvert);
    return true;
}

void TSceneOpenGLDrawer::CopyRectRightward(const QDRect& from, int16_t distance) {
    LPane* view = mDrawer.GetView();
    // A negative width or height would make glCopyPixels fail with GL_INVALID_VALUE.
    if (!mDrawer.InFrame() || view == nullptr || from.right <= from.left || from.bottom <= from.top) return;
    int16_t width = 0;
    int16_t height = 0;
    view->CopyFrameSize(width, height);
    // The attribute stack puts back what the drawer's state cache believes in force.
    glPushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT | GL_PIXEL_MODE_BIT | GL_CURRENT_BIT);
    glDisable(GL_BLEND);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_ALPHA_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_DEPTH_TEST);
    glPixelZoom(1.0f, 1.0f);
    glReadBuffer(GL_BACK);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    // One unit is one pixel. glOrtho rejects equal bounds, so an empty pane counts as 1 by 1.
    glOrtho(0.0, std::max<int>(width, 1), 0.0, std::max<int>(height, 1), -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    // OpenGL counts rows from the bottom.
    const GLint bottom = height - from.bottom;
    // With height 600 and from.bottom 500 the copy starts at row 100. A start outside the
    // projection makes the raster position invalid, and glCopyPixels then draws nothing.
    glRasterPos2i(from.left + distance, bottom);
    glCopyPixels(from.left, bottom, from.right - from.left, from.bottom - from.top, GL_COLOR);
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    // The attribute mask does not cover the matrix mode, so it is set by hand.
    glMatrixMode(GL_MODELVIEW);
    glPopAttrib();
}
