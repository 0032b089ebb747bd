#pragma once
// The orbital-elements window tests' program run: the program started on scratch folders,
// its open body windows closed after each test, and helpers that find bodies and windows,
// press buttons, move sliders and read the preview's pixels.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ephemeris/bodies/static_planet.h"
#include "ephemeris/elements/keplerian_elements.h"
#include "framework/controls/edit_text.h"
#include "framework/controls/tabs_control.h"
#include "panels/neo_slider.h"
#include "scene/pane/scene.h"
#include "solarsystem/editors/win32/add_planet_dialog.h"
#include "solarsystem/editors/win32/element_editor_forms.h"
#include "solarsystem/editors/win32/oe_window.h"
#include "solarsystem/planet_handler.h"
#include "tests/app/win32/program_run_support.h"

namespace elements_window_test {

using namespace program_test;

constexpr int32_t kSun = 1, kEarth = 4, kMars = 5;

inline TStaticPlanet* FindBody(const char* name) {
    TStaticPlanet* root = gPlanetHandler != nullptr ? gPlanetHandler->GetPlanetData().GetStaticRoot() : nullptr;
    return root != nullptr ? root->FindByName(LStr255(name), true) : nullptr;
}

inline TOEWindow* OnlyWindow() {
    const auto& open = TOEWindow::GetOpenWindows();
    return open.size() == 1 ? open.front() : nullptr;
}

inline void Click(LView& window, PaneIDT id) {
    LPane* button = window.FindPaneWithId(id);
    ASSERT_NE(button, nullptr);
    SendMessageA(button->GetOwnNativeWindow(), BM_CLICK, 0, 0);
}

// The preview's pixels as the window shows them, read through a context of the system's
// cache: the window's own context keeps the origin and clip of the pane that drew last.
inline std::vector<uint32_t> PreviewPixels(TOEWindow& window) {
    TScene* scene = window.GetScene();
    if (scene == nullptr) return {};
    scene->DrawNow();
    QDRect frame;
    scene->GetFrameRectInWindow(frame);
    const int width = frame.right - frame.left, height = frame.bottom - frame.top;
    GdiFlush();
    HDC dc = GetDCEx(window.GetWindowHandle(), nullptr, DCX_CACHE);
    HDC memory = CreateCompatibleDC(dc);
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, dc, frame.left, frame.top, SRCCOPY);
    std::vector<uint32_t> pixels(static_cast<uint32_t*>(bits), static_cast<uint32_t*>(bits) + width * height);
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(window.GetWindowHandle(), dc);
    return pixels;
}

inline int CountDifferent(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    int n = 0;
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) n += (a[i] & 0xFFFFFF) != (b[i] & 0xFFFFFF);
    return n;
}

// A slider dragged to a value: the slider's own announcement.
inline void Drag(LView& view, uint32_t id, double value) {
    auto* slider = dynamic_cast<TNeoSlider*>(view.FindPaneWithId(PaneIDT(id)));
    ASSERT_NE(slider, nullptr);
    slider->SetHighValue(value, true);
    slider->AnnounceValue();
}

class ElementsWindow : public ProgramRun {
protected:
    void SetUp() override {
        ProgramRun::SetUp();
        Start();
    }
    void TearDown() override {
        while (!TOEWindow::GetOpenWindows().empty()) delete TOEWindow::GetOpenWindows().front();
        ProgramRun::TearDown();
    }
};

}  // namespace elements_window_test
