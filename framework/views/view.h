/*
 * Translates between three coordinate systems: window points, which frames and hit-testing use;
 * 16-bit local points, shifted by the port origin; and 32-bit image points, counted from the
 * image's corner. A change of frame or image location renews the port origin and revealed
 * rectangle as needed and gives up the focus, which all views share. The next drawing call then
 * sets up the port again through EstablishFocus and passes a shrinking draw region down the tree.
 * State changes and resizes travel down the same subpane list, while clicks search it from the
 * front.
 */
#pragma once
// LView: the pane that contains panes. It keeps its subpanes back to front, a scrollable
// image that may be larger than its frame, the port origin of its local coordinates and
// the rectangle of itself that its containers leave visible.
#include "foundation/containers/tarray.h"
#include "framework/panes/pane.h"

// Horizontal comes first here, unlike in QDPoint. The 32-bit members let an image exceed the
// 16-bit local range.
struct SImagePoint {
    int32_t h = 0;
    int32_t v = 0;
};

// Members run top, left, bottom, right, the order QDRect uses, which matters for brace
// initialization.
struct SImageRect {
    int32_t top = 0;
    int32_t left = 0;
    int32_t bottom = 0;
    int32_t right = 0;
};

class LView : public LPane {
public:
    // Starts with an empty image and units of 1, and unlike the other two constructors does not
    // make the view the default superview.
    LView();
    LView(const PaneRecord& pane, const ViewRecord& view);
    explicit LView(LStream* stream);
    ~LView() override;

    // Sets image, units and scroll position from the record and makes a fresh draw region; the
    // subpane list is left alone.
    void InitFromRecord(const ViewRecord& record);

    // ---- overrides of LPane ----
    void GetLocalMousePoint(QDPoint& point) override;
    void HandleMiddleMouseDown(SMouseDownEvent& event) override;
    void HandleRightMouseDown(SMouseDownEvent& event) override;
    void CreateNativeParts() override;
    void CompleteCreation() override;
    LPane* FindPaneWithId(PaneIDT id) override;
    const LPane* FindPaneWithIdConst(PaneIDT id) const override;
    void GrowFrameBy(int16_t dw, int16_t dh, bool refresh) override;
    void ShiftFrameBy(int32_t dh, int32_t dv, bool refresh) override;
    void WritePlacement(LStream& stream) override;
    void ReadPlacement(LStream& stream) override;
    void OnSuperviewChanged() override;
    void FollowSuperviewResize(int16_t dw, int16_t dh, bool refresh) override;
    LPane* FindSubPaneAt(int32_t h, int32_t v) override;
    LPane* FindDeepestSubPaneAt(int32_t h, int32_t v) override;
    LPane* FindSubPaneContaining(int32_t h, int32_t v) override;
    void HandleLeftMouseDown(SMouseDownEvent& event) override;
    void UpdateCursorRegion(QDPoint point, const ToolboxEventRecord& event, RgnHandle region) override;
    void HandleMouseWheel(QDPoint point, uint32_t modifiers, int16_t axis, int32_t notches) override;
    void ShowPane() override;
    void HidePane() override;
    void ActivatePane() override;
    void DeactivatePane() override;
    void EnablePane() override;
    void DisablePane() override;
    void InvalidateFrame() override;
    void ValidateFrame(bool evenWhenHidden = false) override;
    // The caller owns the region returned and has to dispose of it.
    RgnHandle CopyLocalDrawRegion() override;
    bool EstablishFocus(LPane* pane) override;
    bool PrepareToDraw(bool force) override;
    // The update region is in window coordinates; null means no limit beyond the revealed
    // rectangle.
    void DrawPane(RgnHandle updateRegion, bool withSubpanes, bool withSelf) override;
    void CountPrintPanels(uint32_t& across, uint32_t& down) override;
    bool ScrollToPrintPanel(const PanelSpec& panel) override;
    void PrintOnePanel(const PanelSpec& panel, RgnHandle clip) override;
    void PrintPanelContent(const PanelSpec& panel, RgnHandle clip) override;
    void WindowPointToLocal(QDPoint& point) override;
    void LocalPointToWindow(QDPoint& point) override;
    void SuperviewShown() override;
    void SuperviewHidden() override;
    void SuperviewActivated() override;
    void SuperviewDeactivated() override;
    void SuperviewEnabled() override;
    void SuperviewDisabled() override;

    // ---- the view's own virtual operations ----
    virtual void CopyImageSize(SImagePoint& size) const;
    virtual void CopyImageOffset(SImagePoint& offset) const;
    virtual void ComputePortOrigin();
    virtual void CopyPortOrigin(QDPoint& origin) const;
    // LView just asks its superview, so the chain needs a container at the top that overrides
    // this; without one the answer is false.
    virtual bool RestorePortState();
    virtual void ScrollImageBy(int32_t dh, int32_t dv, bool refresh);
    virtual bool ScrollPinnedImageBy(int32_t dh, int32_t dv, bool refresh);
    virtual void ScrollPixels(int32_t dh, int32_t dv);
    virtual bool AutoScrollToward(QDPoint localPoint);
    virtual void GrowImageBy(int32_t dw, int32_t dh, bool refresh);
    virtual void OnSubviewImageChanged(LView* view);
    virtual int32_t GetPaneValue(PaneIDT id) const;
    virtual void SetPaneValue(PaneIDT id, int32_t value);
    virtual LString& GetPaneCaption(PaneIDT id, LString& text);
    virtual void SetPaneCaption(PaneIDT id, const LString& text);
    // Adds the pane at the end of the list, which is the front. It does not pass on the view's
    // states; SyncSubPaneState does that.
    virtual void AttachSubPane(LPane* pane);
    // Takes the pane off the list without deleting it.
    virtual void DetachSubPane(LPane* pane);
    virtual void SyncSubPaneState(LPane* pane);
    virtual void FitSubPaneToFrame(LPane* pane, bool fitWidth, bool fitHeight);
    virtual void DrawSubPanes();
    virtual void ReconcileImage(bool refresh);

    // ---- non-virtual operations ----
    void CalcRevealedRect();
    const QDRect& GetRevealedRect() const { return mRevealedRect; }
    void ScrollToPosition(int32_t h, int32_t v, bool refresh);
    bool ScrollPinnedToPosition(int32_t h, int32_t v, bool refresh);
    void SetImageSize(int32_t width, int32_t height, bool refresh);
    void SetScrollUnits(const SImagePoint& units);
    void CopyScrollUnits(SImagePoint& units) const { units = mScrollUnit; }
    void ImagePointToLocal(const SImagePoint& image, QDPoint& local) const;
    void LocalPointToImage(const QDPoint& local, SImagePoint& image) const;
    void LocalRectToImage(const QDRect& local, SImageRect& image) const;
    void ImageRectToLocal(const SImageRect& image, QDRect& local) const;
    bool ImagePointIsInFrame(int32_t h, int32_t v) const;
    bool ImageRectIntersectsFrame(int32_t left, int32_t top, int32_t right, int32_t bottom) const;
    void DeleteAllSubPanes();
    const TArray<LPane*>& GetSubPanes() const { return mSubPanes; }
    bool GetReconcileFlag() const { return mReconcile != 0; }
    int32_t GetImageLeft() const { return mImageLeft; }
    int32_t GetImageTop() const { return mImageTop; }

    static void ClearFocusedView(LView* view);
    static LView* GetFocusedView();

protected:
    static void SetFocusedView(LView* view);
    // For use after a change to the port origin or the revealed rectangle, so that the next
    // EstablishFocus applies the new values.
    void ClearFocusIfMine();
    // The draw region, made at construction.
    RgnHandle DrawRegion() const { return mDrawRegion.get(); }
    void PrintPanelTree(const PanelSpec& panel, RgnHandle clip, bool scrollToPanel);
    // Fits the pane's width and height, as asked, to the area (frame-relative); what is not
    // fitted keeps its size and its place in the frame.
    void FitSubPaneInto(LPane* pane, bool fitWidth, bool fitHeight, const QDRect& area);

    int32_t mImageWidth = 0;
    int32_t mImageHeight = 0;
    // Window coordinates of the image's top left corner. Scrolled to the right, the image starts
    // left of the frame, so this is less than mLeft.
    int32_t mImageLeft = 0;
    int32_t mImageTop = 0;
    SImagePoint mScrollUnit{1, 1};
    // Added to a window point to get a local one; derived from the image location by
    // ComputePortOrigin.
    QDPoint mPortOrigin;
    // Owned: the destructor deletes what is still listed. The order is both drawing order and,
    // reversed, hit-testing order.
    TArray<LPane*> mSubPanes;
    // In window coordinates, and cut by the superview's own revealed rectangle.
    QDRect mRevealedRect;
    // Regions are released through DisposeRegion, so the default delete would be wrong for them.
    struct RegionDeleter {
        void operator()(OpaqueRegion* region) const { DisposeRegion(region); }
    };
    // One region reused for each pass: DrawPane and PrintPanelTree fill it and empty it on the way
    // out, so its content means something only during drawing or printing.
    std::unique_ptr<OpaqueRegion, RegionDeleter> mDrawRegion;
    uint8_t mReconcile = 0;
};
