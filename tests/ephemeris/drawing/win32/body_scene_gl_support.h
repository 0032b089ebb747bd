/*
 * Lets tests draw a body scene through OpenGL and then check single pixels of the result. The
 * fixture hooks in before each frame, giving the scene a fresh drawer wrapped in an adapter. When
 * the scene ends its frame, the adapter copies the pixels into memory, and the tests' lookups read
 * that copy, so they are valid only after a drawing and show the latest one.
 */
#pragma once
// The body scene window drawn through a real OpenGL drawer (Mesa under Xvfb), its frame read
// back with glReadPixels before it ends.
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "render/opengl/gl_services.h"
#include "render/opengl/opengl_drawer.h"
#include "render/port/tavrin_gdi.h"
#include "tests/ephemeris/drawing/win32/body_scene_support.h"
#include "tests/render/win32/opengl_fixture.h"

namespace body_scene_test {

// The scene's OpenGL seam over a real drawer: a black frame, read back whole before it ends.
class ReadBackDrawer : public TSceneGLDrawer {
public:
    explicit ReadBackDrawer(TOpenGLDrawer& gl) : mGL(gl) {}
    bool IsActive() const override { return mGL.IsActive(); }
    void MakeCurrent() override {}
    void BeginFrame(TScene&) override {
        mGL.BeginFrame();
        mGL.Clear(TFloatColour(0, 0, 0, 1));
    }
    void EndFrame(TScene& scene) override {
        QDRect frame;
        scene.GetFrameRectLocal(frame);
        width = frame.right - frame.left;
        // Copied before the drawer ends its frame; the width kept above is the row stride for
        // lookups.
        pixels = mGL.ReadBackPixels(VRect(frame));
        mGL.EndFrame();
    }
    void SwapBuffers(TScene&) override {}
    bool InvertRect(const FRect&) override { return false; }

    std::vector<uint32_t> pixels;
    int width = 0;

private:
    TOpenGLDrawer& mGL;
};

class BodySceneGL : public BodySceneFrame {
protected:
    void SetUp() override {
        BodySceneFrame::SetUp();
        ForgetOpenGLFailure();
        openGL.emplace(&services);
    }
    void TearDown() override {
        // Tests that draw repeatedly delete the scene themselves and leave it null. A remaining
        // one must drop its pointer to the adapter before that is destroyed.
        if (scene != nullptr) scene->SetGLDrawer(nullptr);
        TTavrinGDI::Get().UseGLContext(nullptr);
        // The adapter holds a reference to the drawer, so it goes first, and the services go last.
        adapter.reset();
        gl.reset();
        openGL.reset();
        ForgetOpenGLFailure();
        BodySceneFrame::TearDown();
    }
    void BeforeFrame() override {
        gl = std::make_unique<TOpenGLDrawer>();
        gl->AttachToView(scene);
        ASSERT_TRUE(gl->IsActive()) << "OpenGL is needed (llvmpipe under Xvfb)";
        adapter = std::make_unique<ReadBackDrawer>(*gl);
        scene->SetGLDrawer(adapter.get());
    }
    Rgb GL(double v, double h) {
        const int x = int(std::lround(h)), y = int(std::lround(v));
        if (adapter == nullptr || x < 0 || y < 0 || x >= adapter->width ||
            size_t(y) * adapter->width + x >= adapter->pixels.size())
            return {-1, -1, -1};
        const uint32_t p = adapter->pixels[size_t(y) * adapter->width + x];
        // Red is in bits 16 to 23: 0x00DBA62B gives 219, 166, 43.
        return {int(p >> 16 & 0xFF), int(p >> 8 & 0xFF), int(p & 0xFF)};
    }

    Rgb Drawn(double v, double h) override { return GL(v, h); }

    gl_test::TestGLServices services;
    std::optional<gl_test::ScopedOpenGLServices> openGL;
    std::unique_ptr<TOpenGLDrawer> gl;
    std::unique_ptr<ReadBackDrawer> adapter;
};

}  // namespace body_scene_test
