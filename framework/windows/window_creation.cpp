// The Win32 window of an LWindow from its 'WIND' template: styles by kind and layer, the
// placement by position code, the owner (the program's hidden frame window) and the port.
#include "framework/menus/menu_bar.h"
#include "foundation/core/exceptions.h"
#include "foundation/core/lstring.h"
#include "framework/app/program_entry.h"
#include "framework/layout/layout_resources.h"
#include "foundation/os/frame_window.h"
#include "foundation/os/window_placement.h"
#include "framework/windows/window.h"
#include "framework/windows/window_layering.h"
#include "framework/winproc/window_registry.h"
#include "toolbox/memory_handles.h"
#include "toolbox/resource_files.h"
#include <algorithm>
#include <span>

namespace {

// The user value that turns any template into a movable modal one.
constexpr int32_t kMovableModalUserValue = 111;
// Centring never puts the content's top above this row.
constexpr int16_t kMinimumPlacedTop = 40;

// A missing resource raises an error here, while one that cannot be parsed answers false, and the
// caller then raises resNotFound.
bool LoadWindowTemplate(int16_t id, WindowTemplate& wind) {
    Handle h = GetResource(FourCC("WIND"), id);
    if (h == nullptr || *h == nullptr) {
        OSErr err = LastResourceError();
        // The resource call may fail without recording an error; resNotFound is raised then, so a
        // zero code is never thrown.
        ThrowLException(err != noErr ? int32_t(err) : int32_t(resNotFound));
    }
    int32_t size = GetMemoryHandleSize(h);
    std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(*h), size_t(std::max(size, 0)));
    bool ok = ParseWindowTemplate(bytes, wind);
    // Released only after parsing, because the span points straight into the resource's memory.
    ReleaseResource(h);
    return ok;
}

}  // namespace

QDRect GetMainScreenBounds() {
    // Caption height plus the client height of a full-screen window; the sizes are capped at 32767
    // to fit the 16-bit rectangle.
    int height = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFULLSCREEN);
    int width = GetSystemMetrics(SM_CXFULLSCREEN);
    return QDRect{0, 0, int16_t(std::min(height, 32767)), int16_t(std::min(width, 32767))};
}

TFrameBorders FrameBordersOf(DWORD style, DWORD exStyle, bool hasMenu) {
    // Growing an empty rectangle leaves just the borders. Left and top come out negative and are
    // negated: -3, -26, 3, 3 gives borders of 3, 26, 3 and 3.
    RECT border{0, 0, 0, 0};
    AdjustWindowRectEx(&border, style, hasMenu, exStyle);
    return TFrameBorders{int16_t(-border.left), int16_t(-border.top), int16_t(border.right), int16_t(border.bottom)};
}

QDRect FitContentToWorkArea(const QDRect& content, const TFrameBorders& borders) {
    // The work area is looked up for the whole frame, not just the content, and the borders are
    // then passed on so the frame fits as well.
    const QDRect frame{int16_t(content.top - borders.top), int16_t(content.left - borders.left),
                       int16_t(content.bottom + borders.bottom), int16_t(content.right + borders.right)};
    return FitContentInArea(content, borders, WorkAreaFor(frame));
}

QDRect PlaceRectByPositionCode(const QDRect& bounds, const WindowTemplate& wind, const QDRect& screen) {
    if (wind.position != WindowPositionKind::centre && wind.position != WindowPositionKind::alert) return bounds;
    int width = bounds.right - bounds.left;
    int height = bounds.bottom - bounds.top;
    int screenWidth = screen.right - screen.left;
    int screenHeight = screen.bottom - screen.top;
    // Content of 400 by 300 on a screen of 1920 by 1040 gets left 960 - 200 = 760. Its top is 520
    // - 150 = 370 when centred and 346 - 150 = 196 as an alert. Content 1000 high would get 20 and
    // is moved down to 40.
    int left = screenWidth / 2 - width / 2;
    int centreV = wind.position == WindowPositionKind::centre ? screenHeight / 2 : screenHeight / 3;
    int top = std::max(centreV - height / 2, int(kMinimumPlacedTop));
    auto c = [](int v) { return int16_t(std::clamp(v, -32768, 32767)); };
    return QDRect{c(top), c(left), c(top + height), c(left + width)};
}

namespace {
constexpr const char* kCentringProperty = "CaelixTemplateCentring";
}

// A centred window whose size changes before it is shown is centred again for the new size. Once
// it is seen visible the property is dropped, so later placements are left as asked.
QDRect RecentredWhileHidden(HWND window, const QDRect& content) {
    const auto kind = WindowPositionKind(reinterpret_cast<intptr_t>(GetPropA(window, kCentringProperty)));
    if (kind != WindowPositionKind::centre && kind != WindowPositionKind::alert) return content;
    if (IsWindowVisible(window)) {
        ForgetTemplateCentring(window);
        return content;
    }
    // Only the position is read from this template, so the other fields can keep their defaults.
    WindowTemplate wind;
    wind.position = kind;
    return PlaceRectByPositionCode(content, wind, GetMainScreenBounds());
}

void ForgetTemplateCentring(HWND window) { RemovePropA(window, kCentringProperty); }

// Maps a template's window kind to extended style, style, class name and whether it carries the
// menu bar. The resizable flag counts only for kinds 5 and 1088; an unknown kind answers false,
// which the caller raises as an error.
bool StyleForWindowKind(int16_t kind, bool resizable, NativeWindowStyle& out) {
    out = NativeWindowStyle{};
    switch (kind) {
    case 0:
        out = {WS_EX_APPWINDOW | WS_EX_WINDOWEDGE, WS_CAPTION | WS_THICKFRAME, "LWindowClass", true};
        return true;
    case 1: case 2: case 3:
        out = {0, WS_POPUP | WS_DLGFRAME, "LDialogClass", false};
        return true;
    case 4:
        out = {WS_EX_APPWINDOW | WS_EX_WINDOWEDGE, WS_CAPTION, "LDialogClass", true};
        return true;
    case 5: case 1088:
        out = {WS_EX_DLGMODALFRAME, WS_POPUP | WS_CAPTION | (resizable ? WS_THICKFRAME : 0u), "LDialogClass", false};
        return true;
    case 8: case 12:
        out = {WS_EX_APPWINDOW | WS_EX_WINDOWEDGE, WS_OVERLAPPEDWINDOW, "LWindowClass", true};
        return true;
    case 1985: case 1993:
        out = {WS_EX_TOOLWINDOW | WS_EX_WINDOWEDGE, WS_CAPTION, "LWindowClass", false};
        return true;
    case 1987: case 1989: case 1991: case 1995: case 1997: case 1999:
        out = {WS_EX_TOOLWINDOW | WS_EX_WINDOWEDGE, WS_CAPTION | WS_THICKFRAME, "LWindowClass", false};
        return true;
    default:
        return false;
    }
}

GrafPtr CreateNativeWindowFromTemplate(LWindow& window, int16_t templateID, QDPoint& laidOut) {
    WindowTemplate wind;
    if (!LoadWindowTemplate(templateID, wind)) ThrowLException(resNotFound);
    // Taken from the template's bounds before any fitting, height first as in QDPoint, so
    // FitPanesToFrame can tell how much the window shrank.
    laidOut = QDPoint{int16_t(wind.bounds.bottom - wind.bounds.top), int16_t(wind.bounds.right - wind.bounds.left)};
    // Template titles are stored in the resource file's character set.
    const unsigned char* incoming = IncomingCharTable();
    // The cast keeps characters above 127 from becoming negative indexes where char is signed.
    for (char& c : wind.title) c = char(incoming[static_cast<unsigned char>(c)]);
    int16_t kind = window.GetUserValue() == kMovableModalUserValue ? int16_t(5) : wind.kind;
    NativeWindowStyle style;
    if (!StyleForWindowKind(kind, window.HasAttribute(windAttr_Resizable), style)) ThrowLException(kAssertCode);
    // A floating window made while a modal one is in front is not made topmost, so it does not
    // cover that window.
    if (window.HasAttribute(windAttr_Floating) && !IsModalWindowInFront()) style.exStyle |= WS_EX_TOPMOST;
    if (window.HasAttribute(windAttr_CloseBox)) style.style |= WS_SYSMENU;
    if (window.HasAttribute(windAttr_Modal)) style.className = "LDialogClass";
    // Every window of a kind that carries the menu bar shares the one bar.
    HMENU menu = style.wantsMenuBar && window.GetUserValue() != 1 ? gMenuBarHandle : nullptr;

    // A new window's frame starts inside the work area, however large its template.
    const QDRect placed = FitContentToWorkArea(PlaceRectByPositionCode(wind.bounds, wind, GetMainScreenBounds()),
                                               FrameBordersOf(style.style, style.exStyle, menu != nullptr));
    // The content rectangle is grown to the outer frame with the same styles and menu flag that
    // measured the borders above; different ones would undo the fit.
    RECT outer{placed.left, placed.top, placed.right, placed.bottom};
    AdjustWindowRectEx(&outer, style.style, menu != nullptr, style.exStyle);
    DWORD finalStyle = style.style | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;

    HWND native = CreateWindowExA(style.exStyle, style.className, wind.title.c_str(), finalStyle, outer.left,
                                  outer.top, outer.right - outer.left, outer.bottom - outer.top,
                                  static_cast<HWND>(gFrameWindow), menu, GetModuleHandleA(nullptr), nullptr);
    if (native == nullptr) ThrowLException(kNilPointerCode);
    // Stored as an LPane pointer, and must be read back as one: LWindow has several bases, so a
    // cast straight to another type could give a wrong address.
    SetWindowLongPtrA(native, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(static_cast<LPane*>(&window)));
    // Handed over before anything else can raise, since MakeNativeWindow's cleanup destroys only a
    // window it finds in the object.
    window.SetNativeWindow(native);
    RegisterFrameworkWindow(native);
    if (wind.position == WindowPositionKind::centre || wind.position == WindowPositionKind::alert)
        SetPropA(native, kCentringProperty, reinterpret_cast<HANDLE>(intptr_t(wind.position)));

    GrafPtr port = NewWindowPort(native);
    if (port == nullptr) ThrowLException(kNilPointerCode);
    return port;
}
