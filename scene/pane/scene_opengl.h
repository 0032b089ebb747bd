#pragma once
// The scene's own OpenGL drawer behind the frame's drawing seam: attached to the scene's pane
// once the window exists; while it is not active the scene draws through GDI.
#include "render/opengl/opengl_drawer.h"
#include "scene/pane/scene_frame_parts.h"

class TSceneOpenGLDrawer : public TSceneGLDrawer {
public:
    // Makes the context for the scene's pane (at most once); inactive when OpenGL is off in
    // the preferences or no context could be made.
    explicit TSceneOpenGLDrawer(TScene& scene);

    bool IsActive() const override { return mDrawer.IsActive(); }
    void MakeCurrent() override;
    // Every frame starts from a black sky, as a fresh software frame does.
    void BeginFrame(TScene& scene) override;
    void EndFrame(TScene& scene) override;
    void SwapBuffers(TScene& scene) override;
    // Texturing off, then white blended as one minus the destination colour: every pixel of
    // the rectangle becomes its complement.
    bool InvertRect(const FRect& rect) override;
    // Within the back buffer, with every fragment operation off.
    void CopyRectRightward(const QDRect& from, int16_t distance) override;

    TOpenGLDrawer& Drawer() { return mDrawer; }

private:
    TOpenGLDrawer mDrawer;
};
