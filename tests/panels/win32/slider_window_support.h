#pragma once
// Windows holding the program's sliders, pressed with real mouse messages: a press goes to
// the window, the button stays held through the key-state seam while the pointer walks a
// path of screen points (one per poll of the button), then it is up. The slider's thumbs
// come from generated pictures of plain colours, so pixels read back tell them apart.
#include "../../framework/win32/theme_texture_folder.h"
#include "../../framework/win32/window_test_fixture.h"
#include "framework/layout/class_registry.h"
#include "framework/winproc/window_procs.h"
#include "panels/neo_slider.h"
#include "support/win32/pointer_moves.h"
#include "support/win32/window_pixels.h"
#include "toolbox/win32/system_events.h"
#include <cstdlib>
#include <memory>
#include <vector>

namespace slider_test {

constexpr uint32_t kLowThumbColour = 0xC03030;
constexpr uint32_t kHighThumbColour = 0x30A040;
constexpr uint32_t kSingleThumbColour = 0x3040C0;
constexpr int kThumbWidth = 11;
constexpr int kThumbHeight = 16;

// The display may report an earlier place of the pointer late, moving it back: a point is
// only taken once it has stayed put for a few polls of its own.
inline void SettlePointer(POINT to) {
    for (int stable = 0, tries = 0; stable < 4 && tries < 200; ++tries) {
        caelix_test::MovePointer(to);
        Sleep(5);
        POINT now{};
        GetCursorPos(&now);
        stable = now.x == to.x && now.y == to.y ? stable + 1 : 0;
    }
}

inline std::vector<POINT> gPath;
inline size_t gStep = 0;
inline bool ButtonAlongPath(int virtualKey) {
    if (virtualKey != VK_LBUTTON || gStep >= gPath.size()) return false;
    SettlePointer(gPath[gStep++]);
    return true;
}

// Close enough to the colour for a picture drawn through the port.
inline bool Near(COLORREF pixel, uint32_t rgb) {
    const COLORREF want = theme_test::AsColorRef(rgb);
    return std::abs(int(GetRValue(pixel)) - int(GetRValue(want))) <= 8 &&
           std::abs(int(GetGValue(pixel)) - int(GetGValue(want))) <= 8 &&
           std::abs(int(GetBValue(pixel)) - int(GetBValue(want))) <= 8;
}

class SliderWindowTest : public window_test::WindowFixture {
protected:
    void SetUp() override {
        GetCursorPos(&mPointerBefore);
        WindowFixture::SetUp();
        RegisterLayoutClass(kNeoSliderClassID, [](LStream& stream) -> std::unique_ptr<LayoutObject> {
            return std::make_unique<TNeoSlider>(&stream);
        });
        textures = std::make_unique<theme_test::TextureFolder>();
        textures->Write(kSliderLowThumbItem, theme_test::Solid(kThumbWidth, kThumbHeight, kLowThumbColour));
        textures->Write(kSliderHighThumbItem, theme_test::Solid(kThumbWidth, kThumbHeight, kHighThumbColour));
        textures->Write(kSliderSingleThumbItem, theme_test::Solid(kThumbWidth, kThumbHeight, kSingleThumbColour));
    }
    // The pointer goes back where it was, so no later window finds it over itself.
    void TearDown() override {
        SetKeyDownSource(nullptr);
        WindowFixture::TearDown();
        textures.reset();
        SettlePointer(mPointerBefore);
    }
    void Open(LWindow* made) {
        window = made;
        window->ShowPane();
        caelix_test::PumpPending();
        UpdateWindow(Native());
    }
    HWND Native() const { return window->GetWindowHandle(); }
    POINT Screen(int x, int y) const {
        POINT p{x, y};
        ClientToScreen(Native(), &p);
        return p;
    }
    // A press at (x, y) of the window's content, the pointer then walking through the given
    // points; the button is up after the last.
    void Drag(int x, int y, std::vector<POINT> to) {
        std::vector<POINT> path{Screen(x, y)};
        for (POINT p : to) path.push_back(Screen(p.x, p.y));
        gPath = path;
        gStep = 0;
        SetKeyDownSource(ButtonAlongPath);
        SettlePointer(gPath.front());
        gToolboxEventRecord = ToolboxEventRecord{};
        gToolboxEventRecord.what = 1;
        gToolboxEventRecord.when = mWhen += 600;
        SendMessageA(Native(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
        SetKeyDownSource(nullptr);
        SendMessageA(Native(), WM_LBUTTONUP, 0, MAKELPARAM(to.empty() ? x : to.back().x, to.empty() ? y : to.back().y));
        caelix_test::PumpPending();
        UpdateWindow(Native());
    }
    COLORREF Pixel(int x, int y) const { return caelix_test::WindowPixel(Native(), x, y); }

    std::unique_ptr<theme_test::TextureFolder> textures;
    LWindow* window = nullptr;
    uint32_t mWhen = 100000;
    POINT mPointerBefore{};
};

}  // namespace slider_test
