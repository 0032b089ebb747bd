#pragma once
// LPane: the rectangle every visible element is made of. It lives in a superview, keeps
// its frame in window coordinates, has an id, a user value, three tri-states and four
// edge anchors, and may own a Win32 child window of its own.
#include "foundation/core/lstring.h"
#include "foundation/io/layout_records.h"
#include "foundation/messaging/attachment.h"
#include "framework/layout/layout_object.h"
#include "framework/panes/pane_types.h"
#include "foundation/values/rgb_color.h"
#include "toolbox/win32/ports.h"
#include <windows.h>

class LView;
class LWindow;
class TWin32DragDrop;
class LStream;

class LPane : public virtual LAttachable, public LayoutObject {
public:
    LPane();
    explicit LPane(const PaneRecord& record);
    explicit LPane(LStream* stream);
    ~LPane() override;

    void InitFromRecord(const PaneRecord& record);
    // The superview deletes its subpanes.
    const LayoutObject* LayoutOwner() const override;
    void MoveIntoView(LView* view, bool sync);
    LPane* GetRootView();
    LView* GetSuperView() const { return mSuperView; }

    // ---- virtual operations, in slot order ----
    virtual LWindow* GetOwnerWindow();
    virtual bool AskContainerChain();
    virtual void GetLocalMousePoint(QDPoint& point);
    virtual void FillBackground(const QDRect& rect);
    virtual void HandleMiddleMouseDown(SMouseDownEvent& event);
    virtual void OnMiddleMouseDown(SMouseDownEvent& event);
    virtual void HandleRightMouseDown(SMouseDownEvent& event);
    virtual void OnRightMouseDown(SMouseDownEvent& event);
    virtual void MovePenTo(int16_t h, int16_t v);
    virtual void DrawLineTo(int16_t h, int16_t v);
    virtual void WindowRectToLocal(QDRect& rect);
    virtual void LocalRectToWindow(QDRect& rect);
    virtual void ApplyBackgroundTheme();
    virtual void SetBackgroundThemes(int16_t activeTheme, int16_t inactiveTheme);
    virtual bool GetHelpString(int32_t context, LString& text);
    virtual void SetHelpString(int16_t listId, int16_t index);
    virtual HDC AcquireDC();
    virtual HWND GetParentNativeWindow();
    virtual void CreateNativeParts();
    virtual HWND GetNativeWindow();
    virtual void ShowNativeWindow();
    virtual void HideNativeWindow();
    virtual void EnableNativeWindow();
    virtual void PlaceNativeWindow(bool refresh);
    virtual bool GetNativeFrameRect(QDRect& rect);
    // The OLE drop target of the pane's window (made by the window on first use).
    virtual TWin32DragDrop* GetDropTarget();
    virtual void CompleteCreation();
    virtual LPane* FindPaneWithId(PaneIDT id);
    virtual const LPane* FindPaneWithIdConst(PaneIDT id) const;
    virtual GrafPtr GetOwnerPort();
    virtual GrafPtr GetFocusPort();
    virtual QDPoint GetOwnerPortOrigin();
    virtual int32_t GetNumericValue() const;
    virtual void SetNumericValue(int32_t value);
    virtual LString& GetCaption(LString& text);
    virtual void SetCaption(const LString& text);
    virtual int32_t GetUserValue() const;
    virtual void SetUserValue(int32_t value);
    virtual int32_t ReservedQuery(int32_t, int32_t);
    virtual bool GetFrameRectInWindow(QDRect& rect) const;
    virtual bool GetFrameRectLocal(QDRect& rect);
    virtual bool GetRevealedFrameRect(QDRect& rect, bool evenWhenHidden = false);
    virtual void GrowFrameBy(int16_t dw, int16_t dh, bool refresh);
    virtual void ShiftFrameBy(int32_t dh, int32_t dv, bool refresh);
    virtual void PositionInSuperview(int32_t h, int32_t v, bool refresh);
    virtual void WritePlacement(LStream& stream);
    virtual void ReadPlacement(LStream& stream);
    virtual void OnSuperviewChanged();
    virtual void FollowSuperviewResize(int16_t dw, int16_t dh, bool refresh);
    virtual void FollowSuperviewScroll(int32_t dh, int32_t dv);
    virtual bool ContainsPoint(int32_t h, int32_t v) const;
    virtual bool AcceptsHitAt(int32_t h, int32_t v) const;
    virtual LPane* FindSubPaneAt(int32_t h, int32_t v);
    virtual bool FrameContainsPoint(int32_t h, int32_t v) const;
    virtual LPane* FindDeepestSubPaneAt(int32_t h, int32_t v);
    virtual LPane* FindSubPaneContaining(int32_t h, int32_t v);
    virtual void HandleLeftMouseDown(SMouseDownEvent& event);
    virtual void OnClick(SMouseDownEvent& event);
    virtual void NoteMouseDownTime(const ToolboxEventRecord& event);
    virtual void CountClicks(SMouseDownEvent& event);
    virtual void UpdateCursorRegion(QDPoint point, const ToolboxEventRecord& event, RgnHandle region);
    virtual void SetPaneCursor(QDPoint point, const ToolboxEventRecord& event, RgnHandle region);
    virtual void HandleMouseWheel(QDPoint point, uint32_t modifiers, int16_t axis, int32_t notches);
    virtual void OnMouseWheel(QDPoint point, uint32_t modifiers, int16_t axis, int32_t notches);
    virtual void PointerEntered(QDPoint windowPoint, const ToolboxEventRecord& event);
    virtual void PointerLeft();
    virtual void PointerMovedInside(QDPoint windowPoint, const ToolboxEventRecord& event);
    virtual bool ClicksAreNear(QDPoint a, QDPoint b) const;
    virtual bool IsWithinDoubleClickTime(uint32_t eventTime) const;
    virtual void StoreVisibleState(uint8_t state);
    virtual void ShowPane();
    virtual void HidePane();
    virtual void ActivatePane();
    virtual void DeactivatePane();
    virtual void EnablePane();
    virtual void DisablePane();
    virtual void InvalidateFrame();
    virtual void InvalidateFrameRect(const QDRect& localRect);
    virtual void InvalidateFrameRegion(RgnHandle localRegion);
    virtual void ValidateFrame(bool evenWhenHidden = false);
    virtual void ValidateFrameRect(const QDRect& localRect, bool evenWhenHidden = false);
    virtual void ValidateFrameRegion(RgnHandle localRegion, bool evenWhenHidden = false);
    virtual void InvalidateWindowRect(const QDRect& windowRect, bool erase = false);
    virtual void InvalidateWindowRegion(RgnHandle windowRegion, bool erase = false);
    virtual void ValidateWindowRect(const QDRect& windowRect);
    virtual void ValidateWindowRegion(RgnHandle windowRegion);
    virtual RgnHandle CopyLocalDrawRegion();
    virtual void ApplyWindowColours();
    virtual void SetWindowColours(const TRGBColor& fore, const TRGBColor& back);
    virtual void GetWindowColours(TRGBColor& fore, TRGBColor& back);
    virtual void GetStateTextColour(int16_t depth, bool colourScreen, bool active, TRGBColor& colour);
    virtual void FocusOwnerPort();
    virtual void PaintNow();
    virtual bool EstablishFocus(LPane* pane);
    virtual bool PrepareToDraw(bool force);
    virtual void DrawPane(RgnHandle updateRegion, bool withSubpanes, bool withSelf);
    virtual void DrawContent();
    virtual void CountPrintPanels(uint32_t& across, uint32_t& down);
    virtual bool ScrollToPrintPanel(const PanelSpec& panel);
    virtual void PrintOnePanel(const PanelSpec& panel, RgnHandle clip);
    virtual void PrintPanelContent(const PanelSpec& panel, RgnHandle clip);
    virtual void PrintContent(const PanelSpec& panel);
    virtual void WindowPointToLocal(QDPoint& point);
    virtual void LocalPointToWindow(QDPoint& point);
    virtual void ScreenPointToWindow(QDPoint& point);
    virtual void WindowPointToScreen(QDPoint& point);
    virtual void OnCreationComplete();
    virtual void OnShow();
    virtual void SuperviewShown();
    virtual void OnHide();
    virtual void SuperviewHidden();
    virtual void OnActivate();
    virtual void SuperviewActivated();
    virtual void OnDeactivate();
    virtual void SuperviewDeactivated();
    virtual void OnEnable();
    virtual void SuperviewEnabled();
    virtual void OnDisable();
    virtual void SuperviewDisabled();

    // ---- non-virtual operations ----
    void SetFrameSize(int16_t width, int16_t height, bool refresh);
    void PositionInSuperFrame(int32_t h, int32_t v, bool refresh);
    void CopyFrameSize(int16_t& width, int16_t& height) const;
    void CopyFrameLocation(int32_t& left, int32_t& top) const;
    void SetEdgeAnchors(uint8_t left, uint8_t top, uint8_t right, uint8_t bottom);
    void GetEdgeAnchors(uint8_t& left, uint8_t& top, uint8_t& right, uint8_t& bottom) const;
    void SetNativeWindow(HWND window) { mNativeWindow = window; }
    HWND GetOwnNativeWindow() const { return mNativeWindow; }
    void GetLocationInNativeParent(int32_t& h, int32_t& v);
    QDRect GetClientScreenRect();
    bool ScreenPointHits(QDPoint& point);
    bool ActiveAndVisible() const { return mActive == triState_On && mVisible == triState_On; }
    bool EnabledAndVisible() const { return mEnabled == triState_On && mVisible == triState_On; }
    void DestroyNativeWindow();
    void DisableNativeWindow();

    PaneIDT GetPaneID() const { return mPaneID; }
    void SetPaneID(PaneIDT id) { mPaneID = id; }
    TriState GetVisibleState() const { return mVisible; }
    TriState GetActiveState() const { return mActive; }
    TriState GetEnabledState() const { return mEnabled; }
    bool IsVisible() const { return mVisible == triState_On; }
    bool IsActive() const { return mActive == triState_On; }
    bool IsEnabled() const { return mEnabled == triState_On; }
    void SetRefreshWholeOnResize(bool whole) { mRefreshWholeOnResize = whole ? 1 : 0; }

    // Process-wide values of the user-interface thread.
    static LView* GetDefaultSuperView();
    static void SetDefaultSuperView(LView* view);
    static LPane* GetPaneUnderPointer();
    static void SetPaneUnderPointer(LPane* pane);
    static LPane* GetLastClickedPane();
    static uint16_t GetClickCount();
    // The next click of the sequence counts as a first one.
    static void ResetClickCount();
    static int16_t GetCurrentDeviceDepth();
    static void SetCurrentDeviceDepth(int16_t depth);

protected:
    // The steps of a press in the pane that keeps it; which chooses the button's handler.
    enum class MouseButton { Left, Middle, Right };
    void ProcessMouseDown(SMouseDownEvent& event, MouseButton button);
    // This pane, the last clicked one, is going away: the next click counts as a first.
    void NoteClickedPaneGone();

    int16_t mActiveTheme = 0;
    int16_t mInactiveTheme = 0;
    HWND mNativeWindow = nullptr;
    PaneIDT mPaneID = kDefaultPaneId;
    int16_t mWidth = 0;
    int16_t mHeight = 0;
    int32_t mLeft = 0;
    int32_t mTop = 0;
    uint8_t mAnchors[4] = {0, 0, 0, 0};   // left, top, right, bottom
    int32_t mUserValue = 0;
    LView* mSuperView = nullptr;
    TriState mVisible = triState_Latent;
    TriState mActive = triState_Latent;
    TriState mEnabled = triState_Latent;
    uint8_t mRefreshWholeOnResize = 1;
};
