#include "panels/find/find_edit_text.h"

#include "foundation/io/memory_streams.h"
#include "framework/windows/window.h"
#include "panels/browsers/selection_browser.h"
#include "panels/browsers/selection_item.h"
#include "panels/find/find_menu.h"
#include "panels/find/find_panel.h"
#include "panels/tabs/scene_tabs.h"
#include "scene/pane/scene.h"
#include "scene/selection/selection.h"
#include <algorithm>
#include <windows.h>

namespace {

constexpr uint8_t kEnterKey = 3;
constexpr uint8_t kReturnKey = 13;
constexpr int16_t kTextTopInset = 5;
constexpr int16_t kTextRightInset = 2;
constexpr int16_t kTextBottomInset = 2;
// The native control's sunken edge and the one-pixel margin it keeps around its line only
// when its client area has room for both (otherwise the line and caret sit on the edge).
constexpr int16_t kNativeEdgeAndMargin = 2 * 2 + 2 * 1;

// The height of one line in the native control's font, as the control lays its line out.
int16_t NativeLineHeight(HWND window) {
    HDC dc = GetDC(window);
    if (dc == nullptr) return 0;
    auto font = reinterpret_cast<HGDIOBJ>(SendMessageA(window, WM_GETFONT, 0, 0));
    HGDIOBJ old = font != nullptr ? SelectObject(dc, font) : nullptr;
    TEXTMETRICA metrics{};
    const bool measured = GetTextMetricsA(dc, &metrics) != 0;
    if (old != nullptr) SelectObject(dc, old);
    ReleaseDC(window, dc);
    return measured ? int16_t(metrics.tmHeight) : 0;
}

}  // namespace

// The text area is inset within the whole laid-out frame, so the field keeps the frame's
// height, which a plain field gives up to its native control.
void TFindEditText::CreateNativeParts() {
    int16_t width = 0, height = 0;
    CopyFrameSize(width, height);
    LEditText::CreateNativeParts();
    SetFrameSize(width, height, false);
    PlaceNativeWindow(false);   // again, now that the control has its font
}

bool TFindEditText::GetNativeFrameRect(QDRect& rect) {
    if (!GetFrameRectInWindow(rect)) return false;
    rect.left = int16_t(rect.left + kFindIconWidth);
    rect.top = int16_t(rect.top + kTextTopInset);
    rect.right = int16_t(rect.right - kTextRightInset);
    rect.bottom = int16_t(rect.bottom - kTextBottomInset);
    // Where the text area is too short for a line of the font with the control's edge and
    // margin, the control grows up into the top inset, so the line keeps its margin.
    if (HWND window = GetOwnNativeWindow()) {
        const int16_t wanted = int16_t(NativeLineHeight(window) + kNativeEdgeAndMargin);
        const int16_t top = std::max(int16_t(rect.bottom - wanted), int16_t(rect.top - kTextTopInset));
        rect.top = std::min(rect.top, top);
    }
    return true;
}

// The native control draws the text; the icon area stays the panel's background.
void TFindEditText::DrawContent() { LEditText::DrawContent(); }

void TFindEditText::OnClick(SMouseDownEvent& event) {
    QDRect frame;
    if (!GetFrameRectLocal(frame) || event.whereLocal.h >= frame.left + kFindIconWidth) {
        LEditText::OnClick(event);
        return;
    }
    EstablishFocus(nullptr);
    TFindPopupHelper menu(mOwner);
    menu.TrackPopup(this, QDPoint{frame.bottom, int16_t(frame.left + 5)});
}

bool TFindEditText::HandleKey(const ToolboxEventRecord& event) {
    const uint8_t key = uint8_t(event.message & 0xFFu);
    if (key != kEnterKey && key != kReturnKey) return LEditText::HandleKey(event);
    if (mOwner == nullptr) return LCommander::HandleKey(event);
    mOwner->GetTrigger().Disarm();
    mOwner->SearchNow();
    TSelectionBrowser* browser = mOwner->GetBrowser();
    auto* first = browser != nullptr ? dynamic_cast<TSelectionItem*>(browser->RowAt(1)) : nullptr;
    if (first == nullptr || first->GetObject() == nullptr) return LCommander::HandleKey(event);
    SelectAllText();
    TScene* scene = mOwner->GetScene();
    LWindow* window = scene != nullptr ? scene->GetOwnerWindow() : nullptr;
    if (auto* strip = dynamic_cast<TSceneTabs*>(window != nullptr ? window->FindPaneWithId(kSceneTabsPaneID) : nullptr)) {
        strip->RestoreState();
        strip->DrawPane(nullptr, true, true);
    }
    GoToFoundObject(scene, first->GetObject()->Clone().release());
    return true;
}

void TFindEditText::NoteProgress() { EstablishFocus(nullptr); }

void TFindEditText::Redraw() { DrawPane(nullptr, true, true); }
