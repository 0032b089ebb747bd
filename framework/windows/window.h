#pragma once
// LWindow: the top of a pane hierarchy. A view that owns one top-level Win32 window and
// its toolbox port, and a commander in the command chain. Its Win32 window comes from a
// 'WIND' template with the styles of its kind and layer (window_layering.h).
#include "framework/commander/commander.h"
#include "framework/framework_commands.h"
#include "framework/layout/class_registry.h"
#include "framework/views/view.h"
#include <vector>

// Attribute bits; the layer bits come from the record's layer field.
enum : uint32_t {
    windAttr_Modal = 0x80000000,
    windAttr_Floating = 0x40000000,
    windAttr_Regular = 0x20000000,
    windAttr_CloseBox = 0x10000000,
    windAttr_Resizable = 0x04000000,
    windAttr_SizeBox = 0x02000000,
    windAttr_Zoomable = 0x01000000,
    windAttr_ShowNew = 0x00800000,
    windAttr_Enabled = 0x00400000,
    windAttr_Targetable = 0x00200000,
    windAttr_GetSelectClick = 0x00100000,
    windAttr_HideOnSuspend = 0x00080000,
    windAttr_DelaySelect = 0x00040000,
    windAttr_EraseOnUpdate = 0x00020000,
};

// Zooming a window that is not zoomable.
constexpr int32_t kNotZoomableError = -10003;
// The side of the size grip square at the bottom right of the content.
constexpr int16_t kSizeBoxSide = 15;

class LWindow : public LView, public LCommander {
public:
    // Reads 'PPob' id under supercommander; shows the window when it asks to be shown.
    // Raises 'nilP' when the layout yields no window.
    static LWindow* CreateFromLayout(int16_t layoutID, LCommander* superCommander,
                                     const LayoutClassRegistry& registry = ProgramLayoutRegistry());

    explicit LWindow(LStream* stream);
    LWindow(int16_t templateID, uint32_t attributes, LCommander* superCommander);
    ~LWindow() override;

    static LWindow* FindByNativeHandle(HWND window);
    // Every window, in creation order.
    static const std::vector<LWindow*>& GetWindowList();

    // ---- overrides of LPane and LView ----
    LWindow* GetOwnerWindow() override { return this; }
    TWin32DragDrop* GetDropTarget() override;
    void ShowNativeWindow() override {}
    void HideNativeWindow() override {}
    void PlaceNativeWindow(bool) override {}
    GrafPtr GetOwnerPort() override { return mPort; }
    GrafPtr GetFocusPort() override { return mPort; }
    LString& GetCaption(LString& text) override;
    void SetCaption(const LString& text) override;
    bool GetFrameRectInWindow(QDRect& rect) const override;
    void GrowFrameBy(int16_t dw, int16_t dh, bool refresh) override;
    void ShowPane() override;
    void ActivatePane() override;
    void DeactivatePane() override;
    void EnablePane() override;
    void InvalidateWindowRect(const QDRect& windowRect, bool erase = false) override;
    void InvalidateWindowRegion(RgnHandle windowRegion, bool erase = false) override;
    void ValidateWindowRect(const QDRect& windowRect) override;
    void ValidateWindowRegion(RgnHandle windowRegion) override;
    void ApplyWindowColours() override;
    void SetWindowColours(const TRGBColor& fore, const TRGBColor& back) override;
    void GetWindowColours(TRGBColor& fore, TRGBColor& back) override;
    void PaintNow() override;
    void DrawContent() override;
    void ScreenPointToWindow(QDPoint& point) override;
    void WindowPointToScreen(QDPoint& point) override;
    void OnShow() override;
    void OnHide() override;
    void OnActivate() override;
    void OnDeactivate() override;
    bool RestorePortState() override;
    void FitSubPaneToFrame(LPane* pane, bool fitWidth, bool fitHeight) override;

    // ---- overrides of LCommander ----
    bool HandleCommand(CommandT command, void* parameter) override;
    void GetCommandStatus(CommandT command, bool& enabled, bool& usesMark, uint16_t& mark,
                          unsigned char* itemText) override;
    void FocusNativeWindow() override;

    // ---- the window's own operations ----
    virtual void OnNativeResize(int16_t width, int16_t height);
    // The window's display mode (the sky window's command 8100 to 8103); 0 for other windows.
    virtual int32_t GetWindowMode() const { return 0; }
    virtual bool IsInSizeBox(QDPoint screenPoint);
    virtual LRESULT CallDefWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    virtual LRESULT OnNotify(HWND window, WPARAM wParam, LPARAM lParam) { return 0; }
    virtual void OnRestoreCommand(HWND, WPARAM, LPARAM) {}
    virtual void OnMaximizeCommand(HWND, WPARAM, LPARAM) {}
    virtual void OnMinimizeCommand(HWND, WPARAM, LPARAM) {}
    virtual void OnPaint();
    // The window stopped being the active one (WM_ACTIVATE, WA_INACTIVE); nothing here.
    virtual void OnNativeDeactivate() {}
    // A press in the content (screen point in the event): brings the window forward as its
    // layer and attributes ask and gives the press to the panes when they should see it.
    virtual void HandleContentClick(SMouseDownEvent& event);
    virtual void BringToFront();
    virtual void SuspendForDeactivation();
    virtual void ResumeAfterActivation();
    virtual void MoveToGlobal(QDPoint topLeft);
    virtual void ApplyNativeBounds(const QDRect& content);
    virtual bool HasStandardBounds(QDRect& standard);
    virtual void CalcStandardBounds(const QDRect& screen, QDRect& standard);
    virtual void SetZoomState(bool toStandard);
    virtual void RequestClose();
    virtual void PerformClose();
    virtual void DrawSizeBox();
    // Thickness of scroll bars along the content's bottom and right edges that windows
    // dragged nearby also snap to; 0 when the window shows none.
    virtual int16_t SnapScrollBarThickness() const { return 0; }

    // ---- geometry ----
    QDRect GetFrameRectGlobal() const;
    QDRect GetContentRectGlobal() const;
    // The content exactly there, also past the work area (the full-screen modes); every
    // other placement goes through ApplyNativeBounds, which keeps the frame in the work area.
    void CoverNativeBounds(const QDRect& content);
    void ResizeContentTo(int16_t width, int16_t height);
    void ResizeContentBy(int16_t dw, int16_t dh);

    uint32_t GetAttributes() const { return mAttributes; }
    bool HasAttribute(uint32_t bit) const { return (mAttributes & bit) != 0; }
    void SetAttribute(uint32_t bit, bool on) { mAttributes = on ? (mAttributes | bit) : (mAttributes & ~bit); }
    HWND GetWindowHandle() const { return mNativeWindow; }
    void GetSizeLimits(QDRect& limits) const;   // top/left: minimum height/width; bottom/right: maximum
    void SetMinimumWidth(int16_t width) { mMinWidth = width; }
    void SetMinimumHeight(int16_t height) { mMinHeight = height; }
    // The user may resize the window by its border; the content keeps its size.
    void SetResizable(bool on);
    QDPoint GetStandardSize() const { return QDPoint{mStandardHeight, mStandardWidth}; }
    const QDRect& GetUserRect() const { return mUserRect; }
    HWND GetToolbarWindow() const { return mToolbar; }
    void SetToolbarWindow(HWND toolbar) { mToolbar = toolbar; }
    // The client row where window coordinates start (below a toolbar); drawing, invalidation
    // and screen points follow it.
    void SetContentTop(int16_t top);
    int16_t GetContentTop() const { return mContentTop; }
    HWND GetSecondBarWindow() const { return mSecondBar; }
    void SetSecondBarWindow(HWND bar) { mSecondBar = bar; }
    bool WantsDialogMessages() const { return mDialogMessages != 0; }
    // A modeless window that answers the standard dialog keys: Tab and Shift+Tab move
    // through its controls, Return and Escape come to it as its OK and cancel.
    virtual bool TakesDialogKeys() const { return false; }

private:
    void InitFromWindowRecord(const struct WindowRecord& record);
    void MakeNativeWindow(int16_t templateID);
    // Fits the panes of a layout made for the template's size to the window's frame, where
    // the window was made smaller than its template to fit its screen.
    void FitPanesToFrame();
    void ToggleBar(HWND bar, bool invalidate);
    QDRect SizeBoxRect() const;

    TWin32DragDrop* mDropTarget = nullptr;
    HWND mSecondBar = nullptr;
    HWND mToolbar = nullptr;
    int16_t mContentTop = 0;
    uint8_t mDialogMessages = 1;
    HDC mDC = nullptr;
    GrafPtr mPort = nullptr;
    int16_t mMinHeight = 0;
    int16_t mMinWidth = 0;
    int16_t mMaxHeight = 16000;
    int16_t mMaxWidth = 16000;
    int16_t mStandardWidth = 32767;
    int16_t mStandardHeight = 32767;
    QDRect mUserRect;
    QDPoint mLaidOutSize{0, 0};   // the template's content size (h: width, v: height)
    uint32_t mAttributes = 0;
    TRGBColor mForeColor{0, 0, 0};
    TRGBColor mBackColor{0xFFFF, 0xFFFF, 0xFFFF};
};

// The content top of the framework window a native child sits in directly (0 for others):
// window coordinates start that far down its client area.
int16_t NativeContentTop(HWND child);

// The window stored in a port whose kind is 20000 or more, else null.
LWindow* CallForHighKindWindow(GrafPtr port);
