#pragma once
// What the scene tests in real windows share: the program's frame window around the pane
// host, pixels read back from the host window, and an OpenGL drawer stand-in.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ephemeris/drawing/win32/body_drawer.h"
#include "ephemeris/drawing/win32/ephemeris_drawing_services.h"
#include "foundation/os/frame_window.h"
#include "render/opengl/gl_services.h"
#include "render/opengl/opengl_drawer.h"
#include "render/port/tavrin_gdi.h"
#include "scene/layers/handler_list.h"
#include "scene/layers/layer.h"
#include "scene/options/options.h"
#include "scene/pane/scene.h"
#include "scene/pane/scene_frame_parts.h"
#include "tests/framework/win32/pane_test_support.h"
#include "tests/framework/win32/window_test_support.h"
#include "tests/render/win32/scoped_opengl_services.h"
#include "tests/support/test_environment.h"
#include "toolbox/hook_list.h"
#include "scene/scene_services.h"

namespace scene_test {

class SceneWindowTest : public pane_test::PaneTest {
protected:
    void SetUp() override {
        caelix_test::EnsureFrameworkClasses();
        mSavedFrame = gFrameWindow;
        mFrame = CreateFrameWindow(GetModuleHandleA(nullptr));
        ASSERT_NE(mFrame, nullptr) << "the tests need a display";
        gFrameWindow = mFrame;
        // These scenes show the sky alone: no ground, whatever an earlier test installed.
        mDrawing.emplace(EphemerisDrawingServices, InstallEphemerisDrawingServices);
        (*mDrawing)->groundViewPainter = nullptr;
        mDrawing->Install();
        PaneTest::SetUp();
    }
    // The scenes go with the host; their situations after.
    void TearDown() override {
        mOpenGL.reset();
        PaneTest::TearDown();
        gFrameWindow = mSavedFrame;
        mDrawing.reset();
        DestroyWindow(mFrame);
        caelix_test::PumpPending();
    }

    // A square scene of the situation in the host, its timer stopped and the host shown; on
    // OpenGL when asked. Null when no OpenGL drawer could be attached.
    template <class GLServices>
    TScene* ShowSquareScene(TSituation* situation, int16_t side, bool openGL, GLServices& services) {
        LPane::SetDefaultSuperView(host.get());
        auto* scene = new TScene(pane_test::MakePaneRecord(0, 0, 0, side, side), ViewRecord{}, situation, -1.0, true);
        scene->CompleteCreation();
        scene->StopTimer();
        ShowWindow(host->Window(), SW_SHOW);
        caelix_test::PumpPending();
        if (openGL) {
            ForgetOpenGLFailure();
            UseOpenGLServices(services);
            if (!scene->AttachOpenGLDrawer()) return nullptr;
        }
        return scene;
    }

    // The OpenGL services until the test ends.
    void UseOpenGLServices(TOpenGLServices& services) { mOpenGL.emplace(&services); }

    COLORREF PixelAt(int x, int y) {
        HDC dc = GetDC(host->Window());
        const COLORREF colour = GetPixel(dc, x, y);
        ReleaseDC(host->Window(), dc);
        return colour;
    }
    // The window's pixel as 0x00RRGGBB, as a frame's read-back gives it.
    uint32_t RgbAt(int x, int y) {
        const COLORREF c = PixelAt(x, y);
        return uint32_t(GetRValue(c)) << 16 | uint32_t(GetGValue(c)) << 8 | GetBValue(c);
    }

    HWND mFrame = nullptr;
    OSWindowHandle mSavedFrame = nullptr;
    std::optional<TScopedServices<TEphemerisDrawingServices>> mDrawing;
    std::optional<gl_test::ScopedOpenGLServices> mOpenGL;
};

// Reads a box of every frame back before the frame ends (the OpenGL path; empty on GDI),
// installed as the scene's hooks while it lives.
class FrameBoxReadBack : public TScenePluginHooks {
public:
    void SendBeforeSceneDraw(TScene&) override {}
    void SelectActiveHooks(TScene&) override {}
    void SendAfterSceneDraw(TScene&) override {
        TOpenGLDrawer* drawer = TTavrinGDI::Get().GetDrawer();
        pixels = drawer != nullptr ? drawer->ReadBackPixels(box) : std::vector<uint32_t>{};
    }
    // The pixel read back at (h, v) of the box, black outside it or when none was read.
    uint32_t At(int h, int v) const {
        const int width = box.right - box.left, height = box.bottom - box.top;
        const size_t i = size_t(v) * size_t(width) + size_t(h);
        return h >= 0 && v >= 0 && h < width && v < height && i < pixels.size() ? pixels[i] : 0;
    }
    VRect box;
    std::vector<uint32_t> pixels;   // 0x00RRGGBB, top row first

private:
    const TScopedField<TSceneServices, TScenePluginHooks*> mInstalled{SceneServices, InstallSceneServices,
                                                      &TSceneServices::pluginHooks, this};
};

// A test layer with an option set of its handler's kind, as the program's layers have.
class OptionedLayer : public TLayer {
public:
    OptionedLayer(TSituation* situation, TLayerHandler* handler) : TLayer(situation, handler) {
        auto options = std::make_unique<TLabelOptions>();
        LStr255 name;
        handler->GetName(name);
        options->SetIdentity(handler->GetKindId(), name);
        SetOptions(std::move(options));
    }
};

// A layer that fills the scene's frame with red and counts its frames; it notes whether it
// drew on the given window DC, and can act on one frame.
class FillLayer : public OptionedLayer {
public:
    using OptionedLayer::OptionedLayer;
    void Draw(TScene* scene, intptr_t, bool) override {
        static const TRGBColor red{0xFFFF, 0, 0};
        ++frames;
        drawnOnWindowDC = TTavrinGDI::Get().CurrentDC() == windowDC;
        int16_t width = 0;
        int16_t height = 0;
        scene->GetFrameSize(width, height);
        TTavrinGDI::Get().SetDrawColor(&red);
        TTavrinGDI::Get().FillRectNoOutline(FRect{0.0f, 0.0f, float(height), float(width)});
        if (onFrame && frames == actOnFrame) onFrame();
    }
    int frames = 0;
    HDC windowDC = nullptr;
    bool drawnOnWindowDC = true;
    int actOnFrame = 0;
    std::function<void()> onFrame;
};

// The handler of a test layer kind; it keeps the layer it made last.
template <class Layer, int32_t kKind>
class MadeLayerLH : public TLayerHandler {
public:
    MadeLayerLH() : TLayerHandler(kKind, kKind) {}
    std::unique_ptr<TLayer> CreateLayer(TSituation* situation) override {
        auto layer = std::make_unique<Layer>(situation, this);
        last = layer.get();
        return layer;
    }
    Layer* last = nullptr;
};

using FillLH = MadeLayerLH<FillLayer, 9000>;

// An active OpenGL drawer that draws nothing; it notes its calls when given a list.
class StubDrawer : public TSceneGLDrawer {
public:
    explicit StubDrawer(std::vector<std::string>* calls = nullptr) : mCalls(calls) {}
    bool IsActive() const override { return true; }
    void MakeCurrent() override {}
    void BeginFrame(TScene&) override { Note("gl begin"); }
    void EndFrame(TScene&) override { Note("gl end"); }
    void SwapBuffers(TScene&) override { Note("gl swap"); }
    bool InvertRect(const FRect&) override { return false; }

private:
    void Note(const char* call) {
        if (mCalls != nullptr) mCalls->push_back(call);
    }
    std::vector<std::string>* mCalls;
};

// Drawn last: reads the OpenGL frame's pixels of one rectangle before the swap.
class ReadBackProbeLayer : public TLayer {
public:
    ReadBackProbeLayer(TSituation* situation, TLayerHandler* handler, VRect area)
        : TLayer(situation, handler), mArea(area) {}
    void Draw(TScene*, intptr_t, bool) override {
        pixels.clear();
        if (TOpenGLDrawer* drawer = TTavrinGDI::Get().GetDrawer()) pixels = drawer->ReadBackPixels(mArea);
    }
    std::vector<uint32_t> pixels;   // 0x00RRGGBB, top row first

private:
    VRect mArea;
};

class ReadBackProbeLH : public TLayerHandler {
public:
    explicit ReadBackProbeLH(VRect area) : TLayerHandler(58000, 58000), mArea(area) {}
    std::unique_ptr<TLayer> CreateLayer(TSituation* situation) override {
        auto layer = std::make_unique<ReadBackProbeLayer>(situation, this, mArea);
        last = layer.get();
        return layer;
    }
    ReadBackProbeLayer* last = nullptr;

private:
    VRect mArea;
};

// A white bitmap standing in for a printer's page.
class PaperBitmap {
public:
    PaperBitmap(int width, int height) {
        HDC screen = GetDC(nullptr);
        mDC = CreateCompatibleDC(screen);
        mBitmap = CreateCompatibleBitmap(screen, width, height);
        ReleaseDC(nullptr, screen);
        mOld = SelectObject(mDC, mBitmap);
        const RECT all{0, 0, width, height};
        FillRect(mDC, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    }
    ~PaperBitmap() {
        SelectObject(mDC, mOld);
        DeleteObject(mBitmap);
        DeleteDC(mDC);
    }
    PaperBitmap(const PaperBitmap&) = delete;
    PaperBitmap& operator=(const PaperBitmap&) = delete;
    HDC DC() const { return mDC; }
    // Runs the drawing with the port aimed at the paper, then aims it back where it was.
    void DrawInto(const std::function<void()>& draw) {
        TTavrinGDI& gdi = TTavrinGDI::Get();
        HWND savedWindow = gdi.CurrentWindow();
        HDC savedDC = gdi.CurrentDC();
        gdi.SetTarget(nullptr, mDC);
        draw();
        gdi.SetTarget(savedWindow, savedDC);
    }

private:
    HDC mDC = nullptr;
    HBITMAP mBitmap = nullptr;
    HGDIOBJ mOld = nullptr;
};

}  // namespace scene_test
