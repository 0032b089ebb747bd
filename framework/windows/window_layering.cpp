// Keeping the three layers: queries over the thread's z-order, showing, hiding, selecting
// and activating one window, and the modal and background phases.
#include "framework/windows/window_layering.h"
#include "foundation/os/frame_window.h"
#include "framework/windows/window.h"
#include <vector>

namespace {

// The thread's top-level windows from the top of the z-order.
std::vector<HWND> ZOrder() {
    // The handles are collected first, so callers can reorder, show or enable windows in their
    // loops without disturbing the walk.
    std::vector<HWND> windows;
    DWORD thread = GetCurrentThreadId();
    for (HWND w = GetTopWindow(nullptr); w != nullptr; w = GetWindow(w, GW_HWNDNEXT))
        if (GetWindowThreadProcessId(w, nullptr) == thread) windows.push_back(w);
    return windows;
}

// Visible framework windows from the top.
std::vector<LWindow*> VisibleFrameworkWindows() {
    // Goes by Win32 visibility, not the pane's own visible state, and leaves out foreign windows.
    std::vector<LWindow*> found;
    for (HWND w : ZOrder())
        if (IsWindowVisible(w))
            if (LWindow* window = LWindow::FindByNativeHandle(w)) found.push_back(window);
    return found;
}

LWindow* TopOfLayer(uint32_t layer) {
    for (LWindow* w : VisibleFrameworkWindows())
        if (w->HasAttribute(layer)) return w;
    return nullptr;
}

LWindow* BottomOfLayer(uint32_t layer) {
    // The walk runs from the top, so the last match is the lowest window of the layer.
    LWindow* bottom = nullptr;
    for (LWindow* w : VisibleFrameworkWindows())
        if (w->HasAttribute(layer)) bottom = w;
    return bottom;
}

// Changes the z-order alone: place, size and activation stay as they are.
void InsertAfter(LWindow& window, HWND after) {
    SetWindowPos(window.GetWindowHandle(), after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// The window just above which a window goes: it is put behind the given one, or at the top.
void InsertBelow(LWindow& window, LWindow* above) {
    // With no window to go behind, or only itself, a floating window goes to the top of the
    // topmost band and another to the top of the ordinary one.
    if (above != nullptr && above != &window)
        InsertAfter(window, above->GetWindowHandle());
    else
        InsertAfter(window, window.HasAttribute(windAttr_Floating) ? HWND_TOPMOST : HWND_TOP);
}

void DeactivateTopRegular(LWindow* except) {
    LWindow* top = FetchTopVisibleWindow();
    if (top != nullptr && top != except) top->DeactivatePane();
}

void EnableEveryThreadWindow() {
    // Foreign windows of the thread are enabled as well. Floating windows get back the topmost
    // state that SuspendWindowsForModal took from them.
    for (HWND w : ZOrder()) {
        EnableWindow(w, TRUE);
        LWindow* window = LWindow::FindByNativeHandle(w);
        if (window != nullptr && window->HasAttribute(windAttr_Floating))
            SetWindowPos(w, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
}

void ActivateTopRegular() {
    if (LWindow* top = FetchTopVisibleWindow()) top->ActivatePane();
}

}  // namespace

// ---- queries ---------------------------------------------------------------------------

LWindow* FetchTopVisibleWindow() { return TopOfLayer(windAttr_Regular); }
LWindow* FetchTopFloatingWindow() { return TopOfLayer(windAttr_Floating); }
LWindow* FetchBottomFloatingWindow() { return BottomOfLayer(windAttr_Floating); }
LWindow* FetchBottomModalWindow() { return BottomOfLayer(windAttr_Modal); }

// Asks for the active window, not the highest one: a modal window that is visible but not active
// gives null.
LWindow* FetchActiveModalWindow() {
    LWindow* active = LWindow::FindByNativeHandle(GetActiveWindow());
    return active != nullptr && active->HasAttribute(windAttr_Modal) ? active : nullptr;
}

// Only windows already on the screen count: a window being shown has its visible state on
// before Win32 shows it, and would otherwise hide the modal window behind it from this test.
bool IsModalWindowInFront() {
    // The first framework window that is visible in both senses decides, and foreign windows are
    // passed over. With a floating window above a modal one the answer is false.
    for (HWND w : ZOrder()) {
        LWindow* window = LWindow::FindByNativeHandle(w);
        if (window != nullptr && window->IsVisible() && IsWindowVisible(w))
            return window->HasAttribute(windAttr_Modal);
    }
    return false;
}

// Searches the windows of the process that owns gFrameWindow, or of the current process without
// one, and not just this thread's. The highest visible modal framework window wins, even below a
// message box; otherwise the highest enabled foreign window is returned, or null. The frame window
// itself is skipped.
HWND FindTopModalNativeWindow(HWND excluded) {
    DWORD process = 0;
    if (gFrameWindow != nullptr) GetWindowThreadProcessId(static_cast<HWND>(gFrameWindow), &process);
    if (process == 0) process = GetCurrentProcessId();
    HWND answer = nullptr;
    for (HWND w = GetTopWindow(nullptr); w != nullptr; w = GetWindow(w, GW_HWNDNEXT)) {
        DWORD owner = 0;
        GetWindowThreadProcessId(w, &owner);
        if (owner != process || !IsWindowVisible(w) || w == static_cast<HWND>(gFrameWindow)) continue;
        LWindow* window = LWindow::FindByNativeHandle(w);
        if (window != nullptr) {
            if (window->HasAttribute(windAttr_Modal) && w != excluded) return w;
        } else if (IsWindowEnabled(w) && answer == nullptr) {
            answer = w;
        }
    }
    return answer;
}

bool IsFrontWindowOfLayer(const LWindow& window) {
    // A modal window has to be the active one to count as front; the other layers go by z-order.
    if (window.HasAttribute(windAttr_Modal)) return FetchActiveModalWindow() == &window;
    if (window.HasAttribute(windAttr_Floating)) return FetchTopFloatingWindow() == &window;
    return FetchTopVisibleWindow() == &window;
}

// ---- one window ------------------------------------------------------------------------

void SelectLayeredWindow(LWindow& window) {
    if (IsFrontWindowOfLayer(window)) return;
    // Asked before anything moves. With a modal window in front, a floating or regular window is
    // put in its place within the layers but not activated.
    bool activate = !IsModalWindowInFront();
    if (window.HasAttribute(windAttr_Modal)) {
        SuspendWindowsForModal(&window);
        InsertAfter(window, HWND_TOP);
        activate = true;
    } else if (window.HasAttribute(windAttr_Floating)) {
        InsertBelow(window, FetchBottomModalWindow());
    } else {
        DeactivateTopRegular(&window);
        // A regular window goes behind the lowest floating window, failing that behind the lowest
        // modal one, and to the top if there is neither.
        LWindow* above = FetchBottomFloatingWindow();
        if (above == nullptr) above = FetchBottomModalWindow();
        InsertBelow(window, above);
    }
    if (activate) {
        SetActiveWindow(window.GetWindowHandle());
        window.ActivatePane();
    }
}

void ShowLayeredWindow(LWindow& window) {
    // Asked before ShowWindow, because afterwards this window could itself be the one found in
    // front.
    bool activate = !IsModalWindowInFront();
    if (window.HasAttribute(windAttr_Modal)) {
        activate = true;
        SuspendWindowsForModal(&window);
    } else if (window.HasAttribute(windAttr_Regular) && activate) {
        DeactivateTopRegular(&window);
    }
    // SW_SHOWNA shows the window and leaves the active one active.
    ShowWindow(window.GetWindowHandle(), activate ? SW_SHOW : SW_SHOWNA);
    // Shown without activation, the window may come up above the modal window: it goes
    // back into its own layer.
    if (!activate) {
        LWindow* above = window.HasAttribute(windAttr_Floating) ? nullptr : FetchBottomFloatingWindow();
        if (above == &window) above = nullptr;
        if (above == nullptr) above = FetchBottomModalWindow();
        InsertBelow(window, above);
    }
    if (activate) window.ActivatePane();
}

void HideLayeredWindow(LWindow& window) {
    HWND native = window.GetWindowHandle();
    if (!IsWindowVisible(native)) return;
    bool wasActive = GetActiveWindow() == native;
    if (wasActive) {
        // The successor is chosen before hiding, or Win32 would pick one itself. It is the next
        // visible window of this thread further down, foreign ones included, and it is enabled
        // first because a modal phase may have disabled it.
        for (HWND w = GetWindow(native, GW_HWNDNEXT); w != nullptr; w = GetWindow(w, GW_HWNDNEXT)) {
            if (!IsWindowVisible(w) || GetWindowThreadProcessId(w, nullptr) != GetCurrentThreadId()) continue;
            EnableWindow(w, TRUE);
            SetActiveWindow(w);
            break;
        }
    }
    if (window.HasAttribute(windAttr_Modal)) {
        // If another modal framework window is still up, just that one is enabled and activated
        // and the rest stay disabled. A foreign window has no LWindow and falls through to the
        // steps below.
        HWND other = FindTopModalNativeWindow(native);
        if (LWindow* otherWindow = LWindow::FindByNativeHandle(other)) {
            EnableWindow(other, TRUE);
            ShowWindow(native, SW_HIDE);
            otherWindow->ActivatePane();
            return;
        }
        if (wasActive) {
            // The others are enabled before the modal window disappears, and the front ones are
            // activated after it, when the walk over visible windows no longer finds it.
            EnableEveryThreadWindow();
            ShowWindow(native, SW_HIDE);
            ActivateFrontWindows();
        }
        ShowWindow(native, SW_HIDE);
        ActivateTopRegular();
        return;
    }
    if (window.HasAttribute(windAttr_Floating)) {
        ShowWindow(native, SW_HIDE);
        return;
    }
    // Must be read before hiding, since a hidden window is no longer in the list. The next regular
    // window takes over only if this one was the top regular window and no modal one is in front.
    LWindow* top = FetchTopVisibleWindow();
    ShowWindow(native, SW_HIDE);
    if (top == &window && !IsModalWindowInFront()) ActivateTopRegular();
}

void ActivateLayeredWindow(LWindow& window) {
    EnableWindow(window.GetWindowHandle(), TRUE);
    bool activate = !IsModalWindowInFront();
    if (window.HasAttribute(windAttr_Modal)) {
        SuspendWindowsForModal(&window);
        activate = true;
    } else if (window.HasAttribute(windAttr_Regular)) {
        // Other regular windows are deactivated first. Behind a modal window the asked one is
        // deactivated too, as it may not become active.
        for (LWindow* other : LWindow::GetWindowList())
            if (other->HasAttribute(windAttr_Regular) && (other != &window || !activate)) other->DeactivatePane();
    }
    if (activate) {
        SetActiveWindow(window.GetWindowHandle());
        window.ActivatePane();
    }
}

void SendActivationState(LWindow& window, bool active) {
    // SendMessage returns after the window procedure has handled the message, so OnActivate and
    // OnDeactivate draw the size box after that.
    SendMessageA(window.GetWindowHandle(), WM_USER + 56, active ? 1 : 0, 0);
}

// ---- phases ----------------------------------------------------------------------------

void SuspendWindowsForModal(LWindow* modal) {
    std::vector<LWindow*> visible = VisibleFrameworkWindows();
    // From the bottom up, because each floating window lands on top of the ordinary band when it
    // loses its topmost state: the highest is moved last and stays highest.
    for (auto it = visible.rbegin(); it != visible.rend(); ++it) {
        LWindow* w = *it;
        if (w == modal) continue;
        HWND native = w->GetWindowHandle();
        // Tested before the window is disabled. One disabled by an earlier modal phase is not
        // moved again.
        if (IsWindowEnabled(native) && w->HasAttribute(windAttr_Floating))
            SetWindowPos(native, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        EnableWindow(native, FALSE);
        w->DeactivatePane();
    }
}

void ResumeWindowsAfterModal() {
    // While another modal window is visible, it alone is enabled and activated; everything else
    // waits for the last one to go.
    if (LWindow* modal = TopOfLayer(windAttr_Modal)) {
        HWND native = modal->GetWindowHandle();
        EnableWindow(native, TRUE);
        SetActiveWindow(native);
        modal->ActivatePane();
        // Enabled again so that it ends up usable whatever the activation handlers did.
        EnableWindow(native, TRUE);
        return;
    }
    EnableEveryThreadWindow();
    ActivateFrontWindows();
}

void ReactivateAfterModalEnds() {
    // Nothing is excluded here, so a foreign window such as a message box can also be the one to
    // return to.
    HWND top = FindTopModalNativeWindow(nullptr);
    if (top == nullptr) {
        EnableEveryThreadWindow();
        ActivateFrontWindows();
        ActivateTopRegular();
        return;
    }
    LWindow* window = LWindow::FindByNativeHandle(top);
    if (window != nullptr) {
        // Showing a modal window also suspends the others; selecting it then does nothing if it is
        // already the active one.
        ShowLayeredWindow(*window);
        EnableWindow(top, TRUE);
        SelectLayeredWindow(*window);
    } else {
        ShowWindow(top, SW_SHOW);
        EnableWindow(top, TRUE);
        SetActiveWindow(top);
    }
}

void ActivateFrontWindows() {
    for (LWindow* w : VisibleFrameworkWindows()) {
        w->ActivatePane();
        // With two floating windows above two regular ones, both floating windows and the upper
        // regular one are activated, and the lower one is left alone.
        if (!w->HasAttribute(windAttr_Floating)) break;
    }
}

void SuspendWindowsForBackground() {
    // The loop runs over a local vector, so changes to the window list during the calls do not
    // upset it.
    std::vector<LWindow*> all = LWindow::GetWindowList();
    for (LWindow* w : all) w->SuspendForDeactivation();
}

void ResumeWindowsForForeground() {
    std::vector<LWindow*> all = LWindow::GetWindowList();
    for (LWindow* w : all) w->ResumeAfterActivation();
    LWindow* active = LWindow::FindByNativeHandle(GetActiveWindow());
    // An active foreign or floating window does not hold the regular layer's activation, so the
    // top regular window is activated instead. An active modal window keeps its place.
    if (active == nullptr || active->HasAttribute(windAttr_Floating)) active = FetchTopVisibleWindow();
    if (active != nullptr) active->ActivatePane();
}
