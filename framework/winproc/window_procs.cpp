#include "framework/winproc/window_procs.h"
#include "framework/framework_services.h"
#include "framework/app/application.h"
#include "framework/app/exception_report.h"
#include "framework/dragdrop/win32_drag_drop.h"
#include "framework/app/single_instance.h"
#include "framework/controls/popup_button.h"
#include "framework/controls/win32_control.h"
#include "framework/controls/scroll_bar.h"
#include "foundation/os/event_record.h"
#include "framework/app/os_layer.h"
#include "framework/windows/window.h"
#include "framework/windows/window_layering.h"
#include "framework/windows/window_snap.h"
#include "render/port/tavrin_gdi.h"
#include "toolbox/win32/regions.h"
#include "toolbox/win32/system_events.h"
#include "framework/winproc/online_services.h"
#include "framework/winproc/plugin_seam.h"

UINT gWakeupMessage = 0;
UINT gServerMessage = 0;

namespace {

void DispatchMouseDown(HWND window, LPane* target, int button, int32_t x, int32_t y);

// The key messages of a dialog's OK and cancel commands: Return, and Escape with its key code.
constexpr uint32_t kReturnKeyMessage = 0x0000000D;
constexpr uint32_t kEscapeKeyMessage = 0x0000351B;

void DispatchKeyToTarget() {
    if (LCommander* target = LCommander::GetTarget()) target->DispatchKey(gToolboxEventRecord);
}

// Alt with a key that types a character opens a menu of the bar: that key is the bar's, and
// no target (the sky, a list, a field) acts on it as well.
bool IsMenuAccessKey(WPARAM key, LPARAM lParam) {
    const bool altDown = (lParam & (LPARAM(1) << 29)) != 0;
    return altDown && (MapVirtualKeyA(UINT(key), MAPVK_VK_TO_CHAR) & 0xFFFFu) != 0;
}

// The system's menu loop as its owner hears it: whether it runs and how many of its menus
// stand open.
struct MenuLoop {
    bool running = false;
    int openMenus = 0;
};
MenuLoop gMenuLoop;

// Escape in a menu of the bar closes the menu but leaves the loop running with the bar lit,
// and the clock stood still until the next click. Once a closed menu's key has been handled
// (an arrow opens the next menu in the same key) a loop with no menu open is ended.
void FollowMenuLoop(HWND window, UINT message) {
    switch (message) {
    case WM_ENTERMENULOOP: gMenuLoop = {true, 0}; break;
    case WM_EXITMENULOOP: gMenuLoop = {}; break;
    case WM_INITMENUPOPUP: ++gMenuLoop.openMenus; break;
    case WM_UNINITMENUPOPUP:
        if (gMenuLoop.openMenus > 0 && --gMenuLoop.openMenus == 0) PostMessageA(window, WM_CX_MENU_CLOSED, 0, 0);
        break;
    case WM_CX_MENU_CLOSED:
        if (gMenuLoop.running && gMenuLoop.openMenus == 0) EndMenu();
        break;
    default: break;
    }
}

void DispatchCommandToTarget(int16_t identifier) {
    LCommander* target = LCommander::GetTarget();
    if (target == nullptr) return;
    FlagCommandStatusRefresh(true);
    int32_t parameter = 0;
    target->DispatchCommand(CommandT(identifier), &parameter);
}

void OnActivateApp(bool activated) {
    const bool running = gApplication != nullptr && gApplication->IsRunning();
    if (activated) {
        if (!running) return;
        FlagCommandStatusRefresh(true);
        if (LCommander::GetTarget() == nullptr) gApplication->RestoreLatentTarget();
    } else if (running) {
        LCommander::ChangeTarget(nullptr);
    }
}

LRESULT FrameMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (gWakeupMessage != 0 && message == gWakeupMessage && gApplication != nullptr && gApplication->IsRunning()) {
        ReceiveWakeupArguments(window, wParam);
        return 0;
    }
    if (message == WM_COPYDATA)
        return ReceiveHandedOverCommandLine(window, reinterpret_cast<const COPYDATASTRUCT*>(lParam)) ? TRUE : FALSE;
    if (OfferMessageToPlugins(window, message, wParam, lParam)) return 0;
    if (HandleServerMessage(message, wParam)) return 0;
    switch (message) {
    case WM_ACTIVATEAPP:
        OnActivateApp(wParam != FALSE);
        return 0;
    case WM_COMMAND:
        if (HIWORD(wParam) == 0 || HIWORD(wParam) == 1) DispatchCommandToTarget(int16_t(LOWORD(wParam)));
        break;
    case WM_CX_DOWNLOAD_DONE:
        // Any process may post this: only the request the downloader has in flight counts.
        CompleteDownloadIfInFlight(reinterpret_cast<DownloadRequest>(wParam));
        return 0;
    case WM_CLOSE:
        if (gApplication != nullptr) gApplication->AskToQuit();
        return 0;
    case WM_QUERYENDSESSION:
        if (gApplication == nullptr) return TRUE;
        return gApplication->MayQuitAll(FourCC("ask ")) ? TRUE : FALSE;
    case WM_ENDSESSION:
        if (wParam != FALSE && gApplication != nullptr) gApplication->SavePreferences();
        return 0;
    default:
        break;
    }
    return FrameworkDefWindowProc(window, message, wParam, lParam);
}

// The key field of the event record (character and key code) made from this character
// message, so that one sent straight to the window carries its own key.
void TakeKeyOfMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    MSG key{};
    key.hwnd = window;
    key.message = message;
    key.wParam = wParam;
    key.lParam = lParam;
    ToolboxEventRecord record;
    MakeEventRecordFromMessage(key, record);
    gToolboxEventRecord.message = record.message;
}

// Return and Escape reach the target on key-down: the character the translation of that
// key-down has queued would bring them a second time.
void DropTranslatedCharacter(HWND window, WPARAM key) {
    const WPARAM character = key == VK_RETURN ? '\r' : 0x1B;
    MSG queued{};
    if (PeekMessageA(&queued, window, WM_CHAR, WM_CHAR, PM_NOREMOVE) && queued.wParam == character)
        PeekMessageA(&queued, window, WM_CHAR, WM_CHAR, PM_REMOVE);
}

LRESULT KeyDown(HWND window, WPARAM key) {
    switch (key) {
    case VK_RETURN: case VK_ESCAPE:
        DropTranslatedCharacter(window, key);
        DispatchKeyToTarget();
        break;
    // The keys that move through a list or a text type no character of their own.
    case VK_LEFT: case VK_UP: case VK_RIGHT: case VK_DOWN:
    case VK_PRIOR: case VK_NEXT: case VK_HOME: case VK_END:
        DispatchKeyToTarget();
        break;
    default:
        if (const uint32_t code = FunctionKeyMessage(key); code != 0 && LCommander::GetTarget() != nullptr) {
            gToolboxEventRecord.message = code;
            DispatchKeyToTarget();
        }
        break;
    }
    return 0;
}

LRESULT CharacterToTarget(HWND window, WPARAM wParam, LPARAM lParam) {
    TakeKeyOfMessage(window, WM_CHAR, wParam, lParam);
    DispatchKeyToTarget();
    return 0;
}

void OnWindowSize(LWindow& w, int16_t width, int16_t height) {
    if (HWND bar = w.GetSecondBarWindow()) {
        RECT r{};
        GetWindowRect(bar, &r);
        int barHeight = r.bottom - r.top;
        MoveWindow(bar, 0, height - barHeight, width, barHeight, TRUE);
    }
    if (HWND toolbar = w.GetToolbarWindow()) SendMessageA(toolbar, 0x0421 /* TB_AUTOSIZE */, 0, 0);
    w.OnNativeResize(width, height);
}

// The track sizes are the size limits of the content plus the borders.
void OnGetMinMaxInfo(LWindow& w, MINMAXINFO& info) {
    QDRect frame = w.GetFrameRectGlobal();
    QDRect content = w.GetContentRectGlobal();
    int borderWidth = (frame.right - frame.left) - (content.right - content.left);
    int borderHeight = (frame.bottom - frame.top) - (content.bottom - content.top);
    QDRect limits;
    w.GetSizeLimits(limits);
    info.ptMinTrackSize = POINT{limits.left + borderWidth, limits.top + borderHeight};
    info.ptMaxTrackSize = POINT{limits.right + borderWidth, limits.bottom + borderHeight};
}

int MouseButtonOf(UINT message) {
    switch (message) {
    case WM_LBUTTONDOWN: return 1;
    case WM_MBUTTONDOWN: return 2;
    case WM_RBUTTONDOWN: return 3;
    default: return 0;
    }
}

// Panes see presses only in an enabled window; the toolbar strip above them is not theirs.
void OnWindowMouseDown(LWindow& w, HWND window, int button, LPARAM lParam) {
    if (!w.HasAttribute(windAttr_Enabled)) return;
    int toolbarHeight = 0;
    if (HWND toolbar = w.GetToolbarWindow(); toolbar != nullptr && IsWindowVisible(toolbar)) {
        RECT r{};
        GetWindowRect(toolbar, &r);
        toolbarHeight = r.bottom - r.top;
    }
    DispatchMouseDown(window, &w, button, int16_t(LOWORD(lParam)), int16_t(HIWORD(lParam)) - toolbarHeight);
}

void OnMouseUp() {
    if (LPane* pane = LPane::GetLastClickedPane()) pane->NoteMouseDownTime(gToolboxEventRecord);
}

QDPoint ClientPointOfCurrentMessage(HWND window) {
    POINT p = gCurrentMessage.pt;
    ScreenToClient(window, &p);
    if (LWindow* w = LWindow::FindByNativeHandle(window)) p.y -= w->GetContentTop();
    return QDPoint{int16_t(p.y), int16_t(p.x)};
}

void OnMouseWheel(LWindow& w, HWND window, WPARAM wParam) {
    const int32_t notches = int32_t(int16_t(HIWORD(wParam))) / WHEEL_DELTA;   // toward zero
    w.HandleMouseWheel(ClientPointOfCurrentMessage(window), GetMessageModifierFlags(), kWheelAxisVertical,
                       notches);
}

// WM_SETCURSOR of both procedures: the pane kept in the window's user data sets the cursor
// when the pointer is over its client area and the pane takes hits there.
bool AdjustCursor(HWND window, LPARAM lParam) {
    if (LOWORD(lParam) != HTCLIENT) return false;
    auto* pane = reinterpret_cast<LPane*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (pane == nullptr || !pane->EnabledAndVisible() || !pane->ActiveAndVisible()) return false;
    const QDPoint point = ClientPointOfCurrentMessage(window);
    if (!pane->AcceptsHitAt(point.h, point.v)) return false;
    StRegion region;
    pane->UpdateCursorRegion(point, gToolboxEventRecord, region);
    return true;
}

bool SnapsWhileMoving(const LWindow& w) {
    const WindowSettings& settings = ApplicationWindowSettings();
    return gApplication != nullptr && settings.snapping && settings.snapDistance > 0 && !w.HasAttribute(windAttr_Modal);
}

// The branches of a framework window that has its LWindow; false for messages left to
// the common handling.
bool FrameworkWindowMessage(LWindow& w, HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    result = 0;
    switch (message) {
    case WM_SIZE:
        OnWindowSize(w, int16_t(LOWORD(lParam)), int16_t(HIWORD(lParam)));
        return true;
    case WM_ACTIVATE:
        if ((LOWORD(wParam) == WA_ACTIVE || LOWORD(wParam) == WA_CLICKACTIVE) && IsWindowEnabled(window)) {
            ActivateLayeredWindow(w);
            w.BringToFront();
            FlagCommandStatusRefresh(true);
        } else if (LOWORD(wParam) == WA_INACTIVE) {
            w.OnNativeDeactivate();
        }
        return true;
    case WM_PAINT:
        w.OnPaint();
        return true;
    case WM_NOTIFY:
        result = w.OnNotify(window, wParam, lParam);
        return true;
    case WM_CLOSE:
        w.HandleCommand(cmd_Close, nullptr);
        return true;
    case WM_DROPFILES:
        ReceiveShellFileDrop(&w, reinterpret_cast<HDROP>(wParam));
        return true;
    case WM_ERASEBKGND:
        result = w.CallDefWindowProc(window, message, wParam, lParam);
        return true;
    case WM_MOUSEACTIVATE:
        result = !w.HasAttribute(windAttr_GetSelectClick) && !IsFrontWindowOfLayer(w) ? MA_ACTIVATEANDEAT : MA_ACTIVATE;
        return true;
    case WM_GETMINMAXINFO:
        OnGetMinMaxInfo(w, *reinterpret_cast<MINMAXINFO*>(lParam));
        return true;
    case WM_NCHITTEST: {
        QDPoint point{int16_t(HIWORD(lParam)), int16_t(LOWORD(lParam))};
        if (!w.IsInSizeBox(point)) return false;
        result = HTBOTTOMRIGHT;
        return true;
    }
    case WM_CX_REDRAW_CAPTION: {
        BOOL active = w.ActiveAndVisible() && IsWindowEnabled(window);
        result = FrameworkDefWindowProc(window, WM_NCACTIVATE, active, lParam);
        return true;
    }
    case WM_LBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_RBUTTONDOWN:
        OnWindowMouseDown(w, window, MouseButtonOf(message), lParam);
        return true;
    case WM_MOUSEWHEEL:
        OnMouseWheel(w, window, wParam);
        return true;
    case WM_MOVING:
        if (!SnapsWhileMoving(w)) return false;
        SnapWindowPosition(*reinterpret_cast<RECT*>(lParam), w);
        return true;
    case WM_SYSCOMMAND:
        if (wParam == SC_MINIMIZE) w.OnMinimizeCommand(window, wParam, lParam);
        if (wParam == SC_MAXIMIZE) w.OnMaximizeCommand(window, wParam, lParam);
        if (wParam == SC_RESTORE) w.OnRestoreCommand(window, wParam, lParam);
        return false;
    default:
        return false;
    }
}

LRESULT WindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (OfferMessageToPlugins(window, message, wParam, lParam)) return 0;
    if (HandleServerMessage(message, wParam)) return 0;
    if (LWindow* w = LWindow::FindByNativeHandle(window)) {
        LRESULT result = 0;
        if (FrameworkWindowMessage(*w, window, message, wParam, lParam, result)) return result;
    }
    switch (message) {
    case WM_NCACTIVATE:
        return 1;   // the caption keeps its look
    case WM_SETCURSOR:
        return AdjustCursor(window, lParam) ? 1 : FrameworkDefWindowProc(window, message, wParam, lParam);
    case WM_LBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_RBUTTONDOWN:
        return 0;
    case WM_LBUTTONUP:
        OnMouseUp();
        return 0;
    case WM_KEYDOWN:
        return KeyDown(window, wParam);
    case WM_KEYUP:
        return 0;
    case WM_CHAR:
        return CharacterToTarget(window, wParam, lParam);
    case WM_SYSKEYDOWN:
        // Alt alone and F10 enter the menu bar when they come up again: the system does that
        // only for a key down it has seen.
        if (wParam == VK_MENU || wParam == VK_F10) return FrameworkDefWindowProc(window, message, wParam, lParam);
        if (!IsMenuAccessKey(wParam, lParam)) DispatchKeyToTarget();
        return 0;
    case WM_COMMAND:
        HandleWindowCommandMessage(window, int16_t(LOWORD(wParam)), reinterpret_cast<HWND>(lParam), HIWORD(wParam));
        return 0;
    case WM_HSCROLL:
    case WM_VSCROLL:
        HandleScrollBarNotification(reinterpret_cast<HWND>(lParam), LOWORD(wParam), int16_t(HIWORD(wParam)));
        return 0;
    case WM_MEASUREITEM:
        return MeasureComboItem(*reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)) ? 1 : 0;
    case WM_DRAWITEM:
        DrawComboItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        return 1;
    case WM_MENUSELECT:
        gTimerTicksSuspended = !(HIWORD(wParam) == 0xFFFF && lParam == 0);
        return 0;
    case WM_INITMENU:
        if (gApplication != nullptr && gApplication->IsOnDuty() && gCommandStatusRefreshFlagged)
            gApplication->RefreshMenus();
        return 0;
    case WM_ENTERMENULOOP:
    case WM_EXITMENULOOP:
    case WM_INITMENUPOPUP:
    case WM_UNINITMENUPOPUP:
    case WM_CX_MENU_CLOSED:
        FollowMenuLoop(window, message);
        return message == WM_CX_MENU_CLOSED ? 0 : FrameworkDefWindowProc(window, message, wParam, lParam);
    default:
        return FrameworkDefWindowProc(window, message, wParam, lParam);
    }
}

LRESULT ViewMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint{};
        BeginPaint(window, &paint);
        EndPaint(window, &paint);
        return 0;
    }
    case WM_SETCURSOR:
        return AdjustCursor(window, lParam) ? 1 : FrameworkDefWindowProc(window, message, wParam, lParam);
    case WM_SETFOCUS:
        // The keys belong to the pane's window, which turns them into commands and sends them
        // to the target; a view's own window would swallow the shortcuts.
        if (HWND owner = GetParent(window)) SetFocus(owner);
        return 0;
    case WM_CHAR:
        return CharacterToTarget(window, wParam, lParam);
    case WM_LBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_RBUTTONDOWN:
        if (auto* pane = reinterpret_cast<LPane*>(GetWindowLongPtrA(window, GWLP_USERDATA)))
            DispatchMouseDown(window, pane, MouseButtonOf(message), int16_t(LOWORD(lParam)),
                              int16_t(HIWORD(lParam)));
        return 0;
    case WM_LBUTTONUP:
        OnMouseUp();
        return 0;
    default:
        return FrameworkDefWindowProc(window, message, wParam, lParam);
    }
}

template <class Handler>
LRESULT Guarded(Handler handler, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return CallGuarded("window procedure", LRESULT(0), [&] { return handler(window, message, wParam, lParam); });
}

}  // namespace

LRESULT FrameworkDefWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    ++gPluginCallDepth;
    struct Lower {
        ~Lower() { --gPluginCallDepth; }
    } lower;
    return DefWindowProcA(window, message, wParam, lParam);
}

bool HandleServerMessage(UINT message, WPARAM) {
    if (gServerMessage == 0 || message != gServerMessage) return false;
    // Any local process can post this message: it is acted on only while the server is
    // enabled, and what it carries is never read.
    if (!IsImageServerEnabled()) return false;
    StartImageServerRequest();
    return true;
}

namespace {
}  // namespace


void HandleWindowCommandMessage(HWND window, int16_t identifier, HWND control, uint16_t notification) {
    // A native control of a pane answers its own notifications.
    if (control != nullptr && HandleNativeControlNotification(control, uint16_t(identifier), notification)) return;
    if (notification != 0 && notification != 1) return;
    // OK and cancel of a framework window are its Return and Escape keys; the tool-set
    // commands need the tools; every other command goes to the target.
    if (identifier == IDOK || identifier == IDCANCEL) {
        if (LWindow* w = LWindow::FindByNativeHandle(window)) {
            ToolboxEventRecord key{};
            key.what = keyDown;
            key.message = identifier == IDOK ? kReturnKeyMessage : kEscapeKeyMessage;
            static_cast<LCommander&>(*w).HandleKey(key);
        }
        return;
    }
    if (identifier >= 7500 && identifier <= 7507) {
        if (const auto select = FrameworkServices().selectToolOfCommand) select(int16_t(identifier - 7500));
        return;
    }
    DispatchCommandToTarget(identifier);
}

namespace {

// The common press path: with the tracking flag set and the window's device context as the
// drawing target, the target (a window or the pane of a child window) gets the press at
// client point (x, y); button 1 left, 2 middle, 3 right.
void DispatchMouseDown(HWND window, LPane* target, int button, int32_t x, int32_t y) {
    // Nested presses (modal loops inside a handler) keep the outer flag.
    struct Tracking {
        bool saved = gTimerTicksSuspended;
        Tracking() { gTimerTicksSuspended = true; }
        ~Tracking() { gTimerTicksSuspended = saved; }
    } tracking;
    TTavrinGDI& gdi = TTavrinGDI::Get();
    HDC dc = GetDC(window);
    gdi.SetTarget(window, dc);
    struct Release {
        HWND window;
        HDC dc;
        ~Release() {
            TTavrinGDI::Get().ForgetDC(dc);
            ReleaseDC(window, dc);
        }
    } release{window, dc};

    SMouseDownEvent record;
    record.event = gToolboxEventRecord;
    QDPoint point{int16_t(y), int16_t(x)};
    target->LocalPointToWindow(point);
    record.whereWindow = point;
    record.whereLocal = point;
    StRegion region;
    target->UpdateCursorRegion(record.whereWindow, gToolboxEventRecord, region);
    FlagCommandStatusRefresh(true);
    switch (button) {
    case 1: target->HandleLeftMouseDown(record); break;
    case 2: target->HandleMiddleMouseDown(record); break;
    case 3: target->HandleRightMouseDown(record); break;
    default: break;
    }
}

}  // namespace

uint32_t FunctionKeyMessage(WPARAM virtualKey) {
    if (virtualKey < VK_F1 || virtualKey > VK_F15) return 0;
    return (uint32_t(KeyCodeOfVirtualKey(UINT(virtualKey))) << 8) + 0x10;
}

LRESULT CALLBACK MainFrameWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return Guarded(FrameMessage, window, message, wParam, lParam);
}

LRESULT CALLBACK LWindowClassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return Guarded(WindowMessage, window, message, wParam, lParam);
}

LRESULT CALLBACK LViewClassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return Guarded(ViewMessage, window, message, wParam, lParam);
}
