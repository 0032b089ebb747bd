/*
 * Ties the document windows to their document, the screen and their controls. While a layout is
 * read, the window and its scene pane both ask for the document being built, so they share one
 * situation. When the layout is complete, TSkyWindow finds the scene and hands it to the drop
 * target and the graph before it makes the button bar. Commands come in through HandleCommand, and
 * GetCommandStatus answers for them from the same window mode and control visibility, so the two
 * must change together.
 */
#include "app/windows/sky_window.h"
#include "app/windows/sky_droppers.h"
#include "app/windows/sky_button_bar.h"
#include "app/windows/side_panel_commands.h"
#include "framework/windows/window_settings.h"
#include "scene/pane/stereo_scene.h"

#include "planner/graphs/win32/graph_view.h"

#include <windows.h>
#include <algorithm>

#include "app/app_string_lists.h"
#include "app/documents/caelix_doc.h"
#include "app/product/product.h"
#include "foundation/io/layout_records.h"
#include "foundation/os/event_record.h"
#include "framework/framework_string_lists.h"
#include "framework/menus/window_menu.h"
#include "panels/tabs/scene_tabs.h"
#include "panels/toolbar/win32/scene_toolbar.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"

namespace {

constexpr int16_t kUntitledItem = 1;
constexpr int16_t kNumberedUntitledItem = 2;
constexpr int32_t kMostNumberedTitles = 49;
constexpr int16_t kHideAllControlsItem = 19;
constexpr int16_t kShowAllControlsItem = 20;

// Without a product the name is copied as it stands, so out is filled either way.
void Expanded(const LString& name, LString& out) {
    if (TProduct* edition = TProduct::Get(false)) edition->GetEditionStringExpanded(name, out);
    else out.Assign(name);
}

// Compares the native window text, which carries the edition's pattern, so the title passed in
// must already be expanded. The lengths are compared first, which keeps the byte comparison inside
// both strings. The window being named is passed as except, or its own title could count as taken.
bool TitleInUse(const LString& title, const LWindow* except) {
    for (LWindow* window : LWindow::GetWindowList()) {
        if (window == except) continue;
        char buffer[256] = {0};
        const int count = GetWindowTextA(window->GetWindowHandle(), buffer, sizeof buffer);
        if (count == title.Length() && std::equal(buffer, buffer + count, title.TextPtr())) return true;
    }
    return false;
}

// Corners run top, left, bottom, right. On a 1920 x 1080 primary display a border of 16 gives 0,
// 0, 1096, 1936, so the border overhangs at the right and bottom only.
QDRect ScreenContentRect(int16_t border) {
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    return QDRect{0, 0, int16_t(height + border), int16_t(width + border)};
}

struct SecondDisplay {
    bool found = false;
    RECT rect{};
};

// Returning FALSE ends the enumeration, so the first display that is not the primary one is taken
// and further ones are ignored. GetMonitorInfoA needs cbSize filled in beforehand.
BOOL CALLBACK FindSecondDisplay(HMONITOR monitor, HDC, LPRECT, LPARAM data) {
    auto* result = reinterpret_cast<SecondDisplay*>(data);
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (GetMonitorInfoA(monitor, &info) && (info.dwFlags & MONITORINFOF_PRIMARY) == 0) {
        result->found = true;
        result->rect = info.rcMonitor;
        return FALSE;
    }
    return TRUE;
}

}  // namespace

// ---- TBaseWindow ----

TBaseWindow::TBaseWindow(LStream* stream) : LWindow(stream) {
    // Both pointers stay null when no document is being built, so code that uses them later has to
    // test for it.
    mDocument = TCaelixDoc::GetDocumentBeingBuilt();
    mSituation = mDocument != nullptr ? mDocument->GetSituation() : nullptr;
}

TBaseWindow::~TBaseWindow() { FlagCommandStatusRefresh(true); }

void TBaseWindow::AssignUniqueTitle() {
    LStr255 name(kWindowTitlesListID, kUntitledItem);
    LStr255 title;
    Expanded(name, title);
    // Each turn tests the title the turn before it made. With the plain title and number 1 both
    // taken, the third test finds number 2 free and the loop ends. The name is loaded afresh each
    // time because AppendLong adds to what is there.
    for (int32_t n = 1; n <= kMostNumberedTitles && TitleInUse(title, this); ++n) {
        name.AssignStringListItem(kWindowTitlesListID, kNumberedUntitledItem);
        name.AppendLong(n);
        Expanded(name, title);
    }
    // The base class sets the caption here because the window has no Window menu entry yet;
    // TBaseWindow::SetCaption would begin by removing one.
    LWindow::SetCaption(title);
    WindowMenu::AddWindow(this);
}

// Turns the native title back into the plain name. Code that needs the title as shown must read
// the native text, as TitleInUse does.
LString& TBaseWindow::GetCaption(LString& text) {
    LStr255 native;
    LWindow::GetCaption(native);
    if (TProduct* edition = TProduct::Get(false)) edition->GetEditionStringFor(native, text);
    else text.Assign(native);
    return text;
}

// The menu entry is removed under the old caption and added again under the new one. The text is
// used as given, without the edition's pattern.
void TBaseWindow::SetCaption(const LString& text) {
    WindowMenu::RemoveWindow(this);
    LWindow::SetCaption(text);
    WindowMenu::AddWindow(this);
}

void TBaseWindow::OnActivate() {
    FlagCommandStatusRefresh(true);
    LWindow::OnActivate();
}

bool TBaseWindow::HandleCommand(CommandT command, void* parameter) {
    switch (command) {
    case cmd_WindowModeNormal:
        ApplyWindowMode(cmd_WindowModeNormal);
        return true;
    case cmd_WindowModeFullScreen:
    case cmd_WindowModeFullScreenMenu:
    case cmd_WindowModeSecondDisplay:
        // Giving the command of the present mode again returns to normal, while another mode's
        // command switches straight over.
        ApplyWindowMode(mWindowMode == command ? int32_t(cmd_WindowModeNormal) : int32_t(command));
        return true;
    case cmd_ShowAllControls:
        ToggleAllControls();
        return true;
    case cmd_HideShowToolbar:
        // The toolbar is not in the target's chain: the window hands it the command.
        if (auto* toolbar = dynamic_cast<TCXToolbarView*>(FindPaneWithId(kToolbarPaneID)))
            return toolbar->HandleCommand(command, parameter);
        return LWindow::HandleCommand(command, parameter);
    default:
        if (HandleSidePanelCommand(*this, command)) return true;
        return LWindow::HandleCommand(command, parameter);
    }
}

// A strip without tabs stays hidden: there is nothing in it to show, so it counts as missing.
LPane* TBaseWindow::FindSideStrip() {
    LPane* strip = FindPaneWithId(kSceneTabsPaneID);
    if (auto* tabs = dynamic_cast<TSceneTabs*>(strip); tabs != nullptr && tabs->CountTabs() == 0) return nullptr;
    return strip;
}

// The controls show as the side strip does; without one, as the toolbar, then the button bar.
bool TBaseWindow::AllControlsShown() {
    if (LPane* strip = FindSideStrip()) return strip->IsVisible();
    if (LPane* toolbar = FindPaneWithId(kToolbarPaneID)) return toolbar->IsVisible();
    if (HWND bar = GetToolbarWindow()) return IsWindowVisible(bar) != FALSE;
    // With no strip, toolbar or button bar the controls count as shown, so the menu item offers to
    // hide them.
    return true;
}

// The side strip shows or hides, the toolbar slides to match it, and a native button bar
// that agreed with it follows; then the sky is drawn again over the room they freed or took.
void TBaseWindow::ToggleAllControls() {
    // Read before anything moves, because hiding the strip changes what AllControlsShown answers.
    // The toolbar and button bar toggle only if they agreed with this value: if the strip was
    // shown and the toolbar already hidden, the strip hides and the toolbar stays as it is.
    const bool wasShown = AllControlsShown();
    if (LPane* strip = FindSideStrip()) {
        if (wasShown)
            strip->HidePane();
        else
            strip->ShowPane();
    }
    auto* toolbar = dynamic_cast<TToolbarView*>(FindPaneWithId(kToolbarPaneID));
    if (toolbar != nullptr && toolbar->IsVisible() == wasShown) toolbar->ToggleSlide();
    if (HWND bar = GetToolbarWindow(); bar != nullptr && (IsWindowVisible(bar) != FALSE) == wasShown)
        LWindow::HandleCommand(cmd_ToggleButtonBar, nullptr);
    FlagCommandStatusRefresh(true);
}

void TBaseWindow::GetCommandStatus(CommandT command, bool& enabled, bool& usesMark, uint16_t& mark,
                                   unsigned char* itemText) {
    switch (command) {
    case cmd_ShowAllControls: {
        enabled = true;
        usesMark = false;
        mark = 0;
        // The text names what the command will do next, so it rests on the same test as
        // ToggleAllControls.
        LStr255 text(kToggleMenuTextsListID, AllControlsShown() ? kHideAllControlsItem : kShowAllControlsItem);
        // A Pascal string has its length byte in front, hence the extra one: a text of 5
        // characters copies 6 bytes.
        if (itemText != nullptr) std::copy_n(text.PStringPtr(), text.Length() + 1, itemText);
        return;
    }
    case cmd_HideShowToolbar:
        if (auto* toolbar = dynamic_cast<TCXToolbarView*>(FindPaneWithId(kToolbarPaneID))) {
            toolbar->GetCommandStatus(command, enabled, usesMark, mark, itemText);
            return;
        }
        LWindow::GetCommandStatus(command, enabled, usesMark, mark, itemText);
        return;
    case cmd_WindowModeNormal:
    case cmd_WindowModeFullScreen:
    case cmd_WindowModeFullScreenMenu:
    case cmd_WindowModeSecondDisplay:
        enabled = true;
        usesMark = true;
        // The mode is stored as its command number, so it can be compared with the command
        // directly.
        mark = mWindowMode == command ? 0x12 : 0;
        return;
    default:
        if (const TLocation* place = mSituation != nullptr ? mSituation->GetLocation() : nullptr;
            GetSidePanelCommandStatus(*this, place, command, enabled, usesMark, mark, itemText))
            return;
        LWindow::GetCommandStatus(command, enabled, usesMark, mark, itemText);
    }
}

// Repeating the present mode does nothing, except for the second display, which is looked up again
// and covered at its present bounds.
void TBaseWindow::ApplyWindowMode(int32_t mode) {
    if (mode == mWindowMode && mode != cmd_WindowModeSecondDisplay) return;
    HWND native = GetWindowHandle();
    const int16_t border = 16;   // no scroller: its bars would lie just off the screen
    // The bounds are recorded only on leaving normal mode. Going from full screen to the second
    // display must not replace them with the full-screen rectangle, or normal mode would have
    // nothing to go back to.
    auto recordNormal = [&] {
        if (mWindowMode != cmd_WindowModeNormal) return;
        mNormalRect = GetContentRectGlobal();
        mHasNormalRect = true;
    };
    auto setCaption = [&](bool on) {
        LONG_PTR style = GetWindowLongPtrA(native, GWL_STYLE);
        // The mask is widened before it is inverted, so clearing the caption leaves the upper bits
        // of a 64-bit style alone.
        style = on ? (style | WS_CAPTION) : (style & ~LONG_PTR(WS_CAPTION));
        SetWindowLongPtrA(native, GWL_STYLE, style);
    };
    switch (mode) {
    case cmd_WindowModeNormal:
        setCaption(true);
        if (mHasNormalRect) ApplyNativeBounds(mNormalRect);
        break;
    case cmd_WindowModeFullScreen:
    case cmd_WindowModeFullScreenMenu: {
        recordNormal();
        setCaption(false);
        QDRect rect = ScreenContentRect(border);
        // Only the top moves, which leaves the height of a menu bar free above the content; the
        // bottom edge stays where it was.
        if (mode == cmd_WindowModeFullScreenMenu) rect.top = int16_t(GetSystemMetrics(SM_CYMENU));
        InvalidateRect(native, nullptr, TRUE);
        CoverNativeBounds(rect);
        break;
    }
    case cmd_WindowModeSecondDisplay: {
        SecondDisplay display;
        EnumDisplayMonitors(nullptr, nullptr, FindSecondDisplay, reinterpret_cast<LPARAM>(&display));
        if (!display.found) break;
        recordNormal();
        CoverNativeBounds(QDRect{int16_t(display.rect.top), int16_t(display.rect.left), int16_t(display.rect.bottom),
                                 int16_t(display.rect.right)});
        break;
    }
    default:
        break;
    }
    // Set last, because recordNormal has to see the mode being left.
    mWindowMode = mode;
}

// ---- TControlsWindow ----

bool TControlsWindow::HandleCommand(CommandT command, void* parameter) {
    if (command != cmd_Close) return LWindow::HandleCommand(command, parameter);
    HidePane();
    return true;
}

// ---- TSkyWindow ----

TSkyWindow::TSkyWindow(LStream* stream) : TBaseWindow(stream) {}

// Defined here, where TDocDropper is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
TSkyWindow::~TSkyWindow() = default;

void TSkyWindow::OnCreationComplete() {
    TBaseWindow::OnCreationComplete();
    mScene = dynamic_cast<TScene*>(FindPaneWithId(kScenePaneID));
    if (GetDocument() != nullptr) {
        mDropper = std::make_unique<TDocDropper>(this, GetDocument());
        mDropper->SetScene(mScene);
    }
    if (auto* graph = dynamic_cast<TGraphView*>(FindPaneWithId(kGraphPaneID)); graph != nullptr && mScene != nullptr)
        graph->SetScene(mScene);
    if (TProduct* edition = TProduct::Get(false); edition != nullptr && edition->HasAdvancedFeatures()) {
        if (HWND bar = CreateSkyButtonBar(GetWindowHandle(), ApplicationWindowSettings().toolbarShown != 0)) {
            SetToolbarWindow(bar);
            // Its buttons are made enabled: the next pass sets them from the commands.
            FlagCommandStatusRefresh(true);
            RECT client{};
            GetClientRect(GetWindowHandle(), &client);
            // The bar must already be registered through SetToolbarWindow, since the resize
            // measures it from there. Calling the resize by hand moves the content below the new
            // bar without waiting for the window to change size.
            OnNativeResize(int16_t(client.right), int16_t(client.bottom));
        }
    }
    // With the OpenGL preference on, the scene makes its context over its pane once the window
    // shows; when none can be made it says so once and draws through GDI.
    if (mScene != nullptr) mScene->AttachOpenGLDrawerWhenShown();
}

// For a client height of 700, a button bar of 40 and a second bar of 20, the content starts at 40
// and is 640 high. A window shorter than its bars gets a height of 0, not a negative one.
void TSkyWindow::OnNativeResize(int16_t width, int16_t height) {
    auto visibleHeight = [](HWND bar) {
        RECT r{};
        if (bar == nullptr || !IsWindowVisible(bar) || !GetWindowRect(bar, &r)) return 0;
        return int(r.bottom - r.top);
    };
    const int barHeight = visibleHeight(GetToolbarWindow());
    const int reduced = std::max(0, height - barHeight - visibleHeight(GetSecondBarWindow()));
    // The top changes when the bar appears, goes or changes height; the whole window is then
    // redrawn because its content has shifted.
    if (barHeight != GetContentTop()) {
        SetContentTop(int16_t(barHeight));
        InvalidateRect(GetWindowHandle(), nullptr, FALSE);
    }
    LWindow::OnNativeResize(width, int16_t(reduced));
}

LRESULT TSkyWindow::OnNotify(HWND window, WPARAM wParam, LPARAM lParam) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    LRESULT result = 0;
    if (header != nullptr && GetToolbarWindow() != nullptr) AnswerSkyButtonBarNotify(window, *header, result);
    return result;
}

// ---- the scene pane of a layout ----

namespace {

template <class Scene>
std::unique_ptr<LayoutObject> CreateSceneKindFromLayout(LStream& stream) {
    PaneRecord pane;
    ViewRecord view;
    // The pane record comes before the view record in the stream, and both are read even when
    // there is no document to show.
    ReadPaneRecord(stream, pane);
    ReadViewRecord(stream, view);
    TCaelixDoc* doc = TCaelixDoc::GetDocumentBeingBuilt();
    TSituation* situation = doc != nullptr ? doc->GetSituation() : nullptr;
    return std::make_unique<Scene>(pane, view, situation, -1.0, true);
}

}  // namespace

std::unique_ptr<LayoutObject> CreateScenePaneFromLayout(LStream& stream) {
    return CreateSceneKindFromLayout<TScene>(stream);
}

std::unique_ptr<LayoutObject> CreateStereoScenePaneFromLayout(LStream& stream) {
    return CreateSceneKindFromLayout<TStereoScene>(stream);
}
