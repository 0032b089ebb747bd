// LWindow: painting, invalidation, colours, the size box, and the show, hide, activate
// and enable states that layering carries out on the Win32 window.
#include "framework/app/exception_report.h"
#include "framework/windows/window.h"
#include "framework/windows/window_layering.h"
#include "render/port/tavrin_gdi.h"
#include "toolbox/win32/ports.h"
#include "toolbox/win32/region_native.h"
#include <functional>

namespace {

template <typename Act>
void ForEachPane(TArray<LPane*>& panes, Act act) {
    LPane* pane = nullptr;
    TArrayIterator<LPane*> walk(panes);
    while (walk.Advance(pane)) act(pane);
}

}  // namespace

// ---- painting ---------------------------------------------------------------------------

void LWindow::OnPaint() {
    // The window's own device context keeps the origin and clip of whichever pane drew last,
    // and BeginPaint measures the area to paint through them: a pane's clip would leave the
    // rest of the update unpainted yet validated.
    if (mDC != nullptr) {
        SelectClipRgn(mDC, nullptr);
        SetViewportOrgEx(mDC, 0, 0, nullptr);
    }
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(mNativeWindow, &paint);
    TTavrinGDI& gdi = TTavrinGDI::Get();
    GrafPtr saved = GetCurrentPort();
    gdi.SelectToolboxPort(mPort);
    gdi.SetTarget(mNativeWindow, dc);
    SetPortOrigin(0, 0);
    ClearFocusedView(nullptr);
    // The port's own device context is the window's (class DC); the paint DC is the same one.
    StRegion update(QDRect{int16_t(paint.rcPaint.top - mContentTop), int16_t(paint.rcPaint.left),
                           int16_t(paint.rcPaint.bottom - mContentTop), int16_t(paint.rcPaint.right)});
    ApplyWindowColours();
    // Painting ends properly whatever the panes do; the failure is told after it.
    std::exception_ptr failure;
    try {
        DrawPane(update, true, true);
    } catch (...) {
        failure = std::current_exception();
    }
    if (saved != nullptr) gdi.SelectToolboxPort(saved);
    ClearFocusedView(nullptr);
    gdi.ForgetDC(dc);
    EndPaint(mNativeWindow, &paint);
    if (failure) ReportException("window paint", failure);
}

LRESULT LWindow::CallDefWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcA(window, message, wParam, lParam);
}

void LWindow::DrawContent() {
    if (HasAttribute(windAttr_EraseOnUpdate) && mPort != nullptr) {
        TTavrinGDI::Get().SetBackgroundColor(mBackColor);
        TTavrinGDI::Get().FillWithBackground(GetPortRect(mPort));
    }
    DrawSizeBox();
}

void LWindow::DrawSizeBox() {
    if (!HasAttribute(windAttr_SizeBox) || !IsVisible() || mDC == nullptr) return;
    EstablishFocus(nullptr);
    QDRect box = SizeBoxRect();
    RECT r{box.left, box.top, box.right, box.bottom};
    DrawFrameControl(mDC, &r, DFC_SCROLL, DFCS_SCROLLSIZEGRIP);
}

void LWindow::PaintNow() {
    GrafPtr saved = GetCurrentPort();
    TTavrinGDI::Get().SelectToolboxPort(mPort);
    SetPortOrigin(0, 0);
    ClearFocusedView(nullptr);
    SendMessageA(mNativeWindow, WM_PAINT, 0, 0);
    if (saved != nullptr) TTavrinGDI::Get().SelectToolboxPort(saved);
    ClearFocusedView(nullptr);
}

bool LWindow::RestorePortState() {
    if (mPort == nullptr) return false;
    if (GetCurrentPort() != mPort) TTavrinGDI::Get().SelectToolboxPort(mPort);
    TTavrinGDI::Get().SetTarget(mNativeWindow, mDC);
    return true;
}

void LWindow::InvalidateWindowRect(const QDRect& r, bool erase) {
    RECT area{r.left, r.top + mContentTop, r.right, r.bottom + mContentTop};
    InvalidateRect(mNativeWindow, &area, erase ? TRUE : FALSE);
}

void LWindow::InvalidateWindowRegion(RgnHandle region, bool erase) {
    InvalidateWindowRect(GetRegionBounds(region), erase);
}

void LWindow::ValidateWindowRect(const QDRect& r) {
    RECT area{r.left, r.top + mContentTop, r.right, r.bottom + mContentTop};
    ValidateRect(mNativeWindow, &area);
}

void LWindow::ValidateWindowRegion(RgnHandle region) { ValidateWindowRect(GetRegionBounds(region)); }

int16_t NativeContentTop(HWND child) {
    const LWindow* window = child != nullptr ? LWindow::FindByNativeHandle(GetParent(child)) : nullptr;
    return window != nullptr ? window->GetContentTop() : 0;
}

void LWindow::SetContentTop(int16_t top) {
    if (top == mContentTop) return;
    mContentTop = top;
    // Native children of the window's panes follow.
    std::function<void(const TArray<LPane*>&)> place = [&](const TArray<LPane*>& panes) {
        ForEachPane(const_cast<TArray<LPane*>&>(panes), [&](LPane* p) {
            p->PlaceNativeWindow(false);
            if (auto* view = dynamic_cast<LView*>(p)) place(view->GetSubPanes());
        });
    };
    if (mPort != nullptr) {
        mPort->deviceOffset.v = int16_t(-top);
        if (GetCurrentPort() == mPort) SetPortOrigin(mPort->origin.h, mPort->origin.v);
    }
    place(mSubPanes);
}

void LWindow::ApplyWindowColours() {
    TTavrinGDI::Get().SetDrawColor(&mForeColor);
    TTavrinGDI::Get().SetBackgroundColor(mBackColor);
}

void LWindow::SetWindowColours(const TRGBColor& fore, const TRGBColor& back) {
    mForeColor = fore;
    mBackColor = back;
}

void LWindow::GetWindowColours(TRGBColor& fore, TRGBColor& back) {
    fore = mForeColor;
    back = mBackColor;
}

// ---- states -------------------------------------------------------------------------------

void LWindow::ShowPane() {
    if (mVisible == triState_On) return;
    mVisible = triState_On;
    OnShow();
    ForEachPane(mSubPanes, [](LPane* p) { p->SuperviewShown(); });
    // The keyboard focus follows only when the show made the window active: focusing a
    // window shown behind a modal one would activate it past the modal phase.
    if (GetActiveWindow() != mNativeWindow) return;
    auto* targetPane = dynamic_cast<LPane*>(LCommander::GetTarget());
    HWND focus = targetPane != nullptr ? targetPane->GetNativeWindow() : nullptr;
    SetFocus(focus != nullptr ? focus : mNativeWindow);
}

void LWindow::ActivatePane() {
    if (IsWindowEnabled(mNativeWindow)) SetActiveWindow(mNativeWindow);
    if (mActive == triState_On) return;
    mActive = triState_On;
    OnActivate();
    ForEachPane(mSubPanes, [](LPane* p) { p->SuperviewActivated(); });
    if (HasAttribute(windAttr_Targetable) && !IsOnDuty()) RestoreLatentTarget();
}

void LWindow::DeactivatePane() {
    LView::DeactivatePane();
    // The keyboard goes up from here only while it is this window's own or a question's: a
    // window whose commands pass through this one (a controls window serving a sky window)
    // may have taken it already, and keeps it.
    LWindow* holder = nullptr;
    for (LCommander* c = LCommander::GetTarget(); c != nullptr && holder == nullptr; c = c->GetSuperCommander())
        holder = dynamic_cast<LWindow*>(c);
    const bool served = holder != nullptr && holder != this && !holder->HasAttribute(windAttr_Modal);
    if (IsOnDuty() && !served) LCommander::ChangeTarget(GetSuperCommander());
}

void LWindow::EnablePane() {
    if (mEnabled == triState_On) return;
    mEnabled = triState_On;
    OnEnable();
    ForEachPane(mSubPanes, [](LPane* p) { p->SuperviewEnabled(); });
}

void LWindow::OnShow() { ShowLayeredWindow(*this); }

void LWindow::OnHide() {
    HideLayeredWindow(*this);
    DeactivatePane();
}

void LWindow::OnActivate() {
    SendActivationState(*this, true);
    DrawSizeBox();
}

void LWindow::OnDeactivate() {
    SendActivationState(*this, false);
    DrawSizeBox();
}

void LWindow::BringToFront() { SelectLayeredWindow(*this); }

void LWindow::SuspendForDeactivation() {
    if (HasAttribute(windAttr_HideOnSuspend))
        SuperviewHidden();
    else if (IsActive() && IsVisible())
        DeactivatePane();
}

void LWindow::ResumeAfterActivation() {
    if (HasAttribute(windAttr_HideOnSuspend)) SuperviewShown();
    if (HasAttribute(windAttr_Floating) && !IsModalWindowInFront()) ActivatePane();
}
