// LWindow: construction from a layout or a template, the window list, destruction,
// commands and closing.
#include "framework/framework_string_lists.h"
#include "framework/windows/window.h"
#include "foundation/core/exceptions.h"
#include "foundation/io/stream.h"
#include "framework/app/application.h"
#include "framework/controls/appearance_theme.h"
#include "framework/dragdrop/win32_drag_drop.h"
#include "framework/layout/window_records.h"
#include "framework/menus/menu_bar.h"
#include "framework/registry/layout_creation.h"
#include "framework/windows/window_layering.h"
#include "framework/windows/window_settings.h"
#include "framework/winproc/window_registry.h"
#include "toolbox/resource_files.h"
#include "render/port/tavrin_gdi.h"
#include <algorithm>

namespace {
// Destroying a window destroys its menu: the shared bar is taken off first.
void KeepSharedMenuBar(HWND native) {
    // Only the shared bar is detached; a window with another menu, or with none, is left as it is.
    if (native != nullptr && gMenuBarHandle != nullptr && GetMenu(native) == gMenuBarHandle) SetMenu(native, nullptr);
}

// Built on first use. Constructors append a window once its native window stands and the
// destructor removes it, so the order is that of creation and the list holds no deleted window.
std::vector<LWindow*>& WindowList() {
    static std::vector<LWindow*> windows;
    return windows;
}

}  // namespace

const std::vector<LWindow*>& LWindow::GetWindowList() { return WindowList(); }

LWindow* LWindow::FindByNativeHandle(HWND window) {
    // Without this test a null handle would match a listed window whose own handle is null.
    if (window == nullptr) return nullptr;
    for (LWindow* w : WindowList())
        if (w->mNativeWindow == window) return w;
    return nullptr;
}

// Compares ports over the live list and never reads through the port, so one that no listed window
// owns answers null.
LWindow* CallForHighKindWindow(GrafPtr port) {
    if (port == nullptr) return nullptr;
    for (LWindow* w : WindowList())
        if (w->GetOwnerPort() == port) return w;
    return nullptr;
}

// ---- construction ---------------------------------------------------------------------

LWindow::LWindow(LStream* stream) : LView(), LCommander() {
    WindowRecord record;
    ThrowIfNil(stream);
    ReadWindowRecord(*stream, record);
    InitFromWindowRecord(record);
    SetDefaultSuperView(this);
    // Listed last: if reading the record or making the native window raises, no pointer to a
    // half-built window stays behind.
    WindowList().push_back(this);
}

LWindow::LWindow(int16_t templateID, uint32_t attributes, LCommander* superCommander)
    : LView(), LCommander(superCommander) {
    // Set before the native window is made, because its style and class are chosen from these
    // bits.
    mAttributes = attributes;
    MakeNativeWindow(templateID);
    RestorePortState();
    TTavrinGDI::Get().GetDrawColor(mForeColor);
    TTavrinGDI::Get().GetBackgroundColor(mBackColor);
    WindowList().push_back(this);
}

void LWindow::InitFromWindowRecord(const WindowRecord& record) {
    // Layer 0 is modal, 1 floating and any other value regular; layer 1, for instance, adds
    // 0x40000000 to the record's bits.
    uint32_t layerBit = record.layer == 0 ? windAttr_Modal : record.layer == 1 ? windAttr_Floating : windAttr_Regular;
    mAttributes = record.attributes | layerBit;
    mMinWidth = record.minimumWidth;
    mMinHeight = record.minimumHeight;
    // A negative size in the record stands for no limit of its own: a maximum of -1 becomes 16000,
    // a standard size of -1 becomes 32767.
    mMaxWidth = record.maximumWidth < 0 ? 16000 : record.maximumWidth;
    mMaxHeight = record.maximumHeight < 0 ? 16000 : record.maximumHeight;
    mStandardWidth = record.standardWidth < 0 ? 32767 : record.standardWidth;
    mStandardHeight = record.standardHeight < 0 ? 32767 : record.standardHeight;
    // Must precede MakeNativeWindow, which leads to code that reads the user value: 111 forces
    // window kind 5, and 1 leaves the menu bar off.
    SetUserValue(record.userValue);
    MakeNativeWindow(record.templateID);
    RestorePortState();
    mBackColor = SystemColour(COLOR_BTNFACE);
    mForeColor = SystemColour(COLOR_WINDOWTEXT);
}

void LWindow::MakeNativeWindow(int16_t templateID) {
    SetPaneID(templateID);
    // A constructor that throws runs no destructor: what is made so far is undone here.
    try {
        // The creation function stores the native handle in this object before it makes the port,
        // so when the port fails the handler below finds a window to unregister and destroy.
        mPort = CreateNativeWindowFromTemplate(*this, templateID, mLaidOutSize);
        ThrowIfNil(mPort);
    } catch (...) {
        if (mNativeWindow != nullptr) {
            UnregisterFrameworkWindow(mNativeWindow);
            KeepSharedMenuBar(mNativeWindow);
            DestroyNativeWindow();
        }
        throw;
    }
    mDC = GetDC(mNativeWindow);
    mPort->refCon = reinterpret_cast<intptr_t>(this);
    // The size comes from the port and not from the template, since the window may have been made
    // smaller to fit the work area. mLaidOutSize keeps the template's size for FitPanesToFrame.
    QDRect portRect = GetPortRect(mPort);
    int16_t width = int16_t(portRect.right - portRect.left);
    int16_t height = int16_t(portRect.bottom - portRect.top);
    SetFrameSize(width, height, false);
    mImageWidth = width;
    mImageHeight = height;
    CalcRevealedRect();
    mUserRect = GetContentRectGlobal();
    // A new window starts hidden and inactive whatever its attributes; CreateFromLayout shows it
    // later when windAttr_ShowNew is set.
    mVisible = triState_Off;
    mActive = triState_Off;
    mEnabled = HasAttribute(windAttr_Enabled) ? triState_On : triState_Off;
}

// The defaults are set first because the objects are built while the resource is read. The panes
// are then fitted before their native parts are made, and showing comes last, when the window is
// complete.
LWindow* LWindow::CreateFromLayout(int16_t layoutID, LCommander* superCommander, const LayoutClassRegistry& registry) {
    LCommander::SetDefaultCommander(superCommander);
    LAttachable::SetDefaultHost(nullptr);
    LPane::SetDefaultSuperView(nullptr);
    LayoutReading reading = ReadLayoutResource(FourCC("PPob"), layoutID, registry);
    auto* window = dynamic_cast<LWindow*>(reading.first);
    if (reading.failed || window == nullptr) ThrowLException(kNilPointerCode);
    // Holds the window during the steps that follow, so that an exception in any of them deletes
    // it instead of leaking it.
    std::unique_ptr<LayoutObject> owned = reading.TakeFirst();
    window->FitPanesToFrame();
    window->CreateNativeParts();
    window->CompleteCreation();
    // Set for each window made from a layout: a click that brings it forward is also given to its
    // panes, as HandleContentClick decides.
    window->SetAttribute(windAttr_GetSelectClick, true);
    if (window->HasAttribute(windAttr_ShowNew)) window->ShowPane();
    owned.release();   // the window lives until it is closed
    return window;
}

void LWindow::FitPanesToFrame() {
    const int16_t width = mWidth, height = mHeight;
    // Nothing to do when no template size is known or the window got the size the layout was made
    // for.
    if (mLaidOutSize.h <= 0 || mLaidOutSize.v <= 0 || (width == mLaidOutSize.h && height == mLaidOutSize.v)) return;
    // The panes stand as the layout placed them in a window of the template's size; a resize
    // from that size binds them to the frame the window really has.
    mWidth = mLaidOutSize.h;
    // For a template of 800 by 600 whose window came out 780 by 560, the frame is first put back
    // to 800 by 600 and then grown by -20 and -40, so the panes follow as in any resize.
    mHeight = mLaidOutSize.v;
    GrowFrameBy(int16_t(width - mWidth), int16_t(height - mHeight), false);
    mImageWidth = mWidth;
    mImageHeight = mHeight;
}

LWindow::~LWindow() {
    // Hidden first, while its panes, port and list entry still exist.
    if (mPort != nullptr && mNativeWindow != nullptr && IsWindowVisible(mNativeWindow)) HideLayeredWindow(*this);
    // The panes go before the port, the device context and the native window they may still use.
    DeleteAllSubPanes();
    auto& list = WindowList();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    if (mPort != nullptr) DisposeWindowPort(mPort);
    mPort = nullptr;
    if (mDC != nullptr) {
        TTavrinGDI::Get().ForgetDC(mDC);
        // SelectObject returns the pen that was selected, which can be deleted only once a stock
        // pen has taken its place; the brush goes the same way. The context is released while its
        // window still exists.
        DeleteObject(SelectObject(mDC, GetStockObject(NULL_PEN)));
        SelectObject(mDC, GetStockObject(NULL_BRUSH));
        ReleaseDC(mNativeWindow, mDC);
        mDC = nullptr;
    }
    // Revoked while the native window still exists.
    delete mDropTarget;
    mDropTarget = nullptr;
    // The registry entry and the centring property are dropped while the handle is valid, and the
    // menu bar is detached last, just before the window is destroyed.
    UnregisterFrameworkWindow(mNativeWindow);
    ForgetTemplateCentring(mNativeWindow);
    KeepSharedMenuBar(mNativeWindow);
    DestroyNativeWindow();
}

TWin32DragDrop* LWindow::GetDropTarget() {
    // Made on first request and then kept; the destructor deletes it. Without a native window the
    // answer is null.
    if (mDropTarget == nullptr && mNativeWindow != nullptr) mDropTarget = new TWin32DragDrop(this);
    return mDropTarget;
}

// ---- commands ---------------------------------------------------------------------------

void LWindow::ToggleBar(HWND bar, bool invalidate) {
    bool show = !IsWindowVisible(bar);
    ShowWindow(bar, show ? SW_SHOW : SW_HIDE);
    RECT client{};
    GetClientRect(mNativeWindow, &client);
    // Showing or hiding a bar leaves the client area's size unchanged, so Windows sends no resize;
    // the resize step is run by hand with the present size.
    OnNativeResize(int16_t(client.right), int16_t(client.bottom));
    if (invalidate) InvalidateFrame();
}

bool LWindow::HandleCommand(CommandT command, void* parameter) {
    switch (command) {
    case cmd_Close:
        // The close may delete this window, so no member may be touched after the call.
        RequestClose();
        return true;
    case cmd_ToggleToolbar:
    case cmd_ToggleButtonBar:
        if (mToolbar != nullptr) {
            ToggleBar(mToolbar, true);
            ApplicationWindowSettings().toolbarShown = IsWindowVisible(mToolbar) ? 1 : 0;
        }
        // Answered as handled even without a toolbar, so the command does not go on to
        // LCommander's handling.
        return true;
    case cmd_ToggleSecondBar:
        if (mSecondBar != nullptr) ToggleBar(mSecondBar, false);
        return true;
    default:
        return LCommander::HandleCommand(command, parameter);
    }
}

void LWindow::GetCommandStatus(CommandT command, bool& enabled, bool& usesMark, uint16_t& mark,
                               unsigned char* itemText) {
    switch (command) {
    case cmd_Close:
        enabled = HasAttribute(windAttr_CloseBox);
        return;
    case cmd_ToggleToolbar:
    case cmd_ToggleButtonBar:
        enabled = mToolbar != nullptr;
        // Both commands toggle the one bar: "Hide Buttonbar" while it is shown, "Show Buttonbar" otherwise.
        if (enabled && itemText != nullptr)
            GetStringListItem(itemText, kToggleMenuTextsListID, IsWindowVisible(mToolbar) ? 3 : 4);
        return;
    case cmd_ToggleSecondBar:
        enabled = mSecondBar != nullptr;
        usesMark = enabled;
        mark = enabled && IsWindowVisible(mSecondBar) ? 18 : 0;
        return;
    default:
        LCommander::GetCommandStatus(command, enabled, usesMark, mark, itemText);
    }
}

void LWindow::FocusNativeWindow() {
    if (mNativeWindow != nullptr) SetFocus(mNativeWindow);
}

void LWindow::RequestClose() { PerformClose(); }

// Deleted when nothing above it objects.
void LWindow::PerformClose() {
    // Without a supercommander the window is deleted at once. A supercommander that answers false
    // keeps it alive, as StDialogHandler does with its dialog. The window must have been made with
    // new, and callers must not use it afterwards.
    LCommander* super = GetSuperCommander();
    if (super == nullptr || super->AllowSubCommanderRemoval(this)) delete this;
}
