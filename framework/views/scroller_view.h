#pragma once
// LScrollerView: frames one scrolled view with up to two native scroll bars (bottom and
// right edge) and keeps their ranges, values and page sizes in step with the view's image,
// frame and scroll units. The vertical bar hides, giving its room to the view, while there
// is nothing to scroll vertically.
#include "foundation/messaging/broadcaster.h"
#include "framework/views/view.h"

class LScrollBar;

// Pane ids of the bars the scroller makes.
constexpr PaneIDT kScrollerHorizontalBarId = -3;
constexpr PaneIDT kScrollerVerticalBarId = -4;

class LScrollerView : public LView, public LListener {
public:
    explicit LScrollerView(LStream* stream);
    ~LScrollerView() override;

    // ---- overrides ----
    bool GetRevealedFrameRect(QDRect& rect, bool evenWhenHidden = false) override;
    void GrowFrameBy(int16_t dw, int16_t dh, bool refresh) override;
    void ReadPlacement(LStream& stream) override;
    void OnMouseWheel(QDPoint point, uint32_t modifiers, int16_t axis, int32_t notches) override;
    void DrawContent() override;
    void OnCreationComplete() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnSubviewImageChanged(LView* view) override;
    void FitSubPaneToFrame(LPane* pane, bool fitWidth, bool fitHeight) override;
    void ReceiveMessage(TMessage* message) override;

    // ---- own virtual operations, in slot order ----
    virtual void InstallScrolledView(LView* view);
    virtual void AdjustScrollBars();
    virtual void CalcScrollerRevealedRect();
    virtual void ScrollVerticallyByPart(int16_t part);
    virtual void ScrollHorizontallyByPart(int16_t part);
    virtual void ScrollToBarValue(LScrollBar* bar, int32_t value);
    virtual int16_t BarThickness() const { return mBarThickness; }
    virtual void InvalidateBorder();

    LView* GetScrolledView() const { return mScrolledView; }
    LScrollBar* GetVerticalBar() const { return mVerticalBar; }
    LScrollBar* GetHorizontalBar() const { return mHorizontalBar; }

private:
    void FillBorderRing(const QDRect& frame);
    LScrollBar* MakeBar(PaneIDT id, int32_t left, int32_t top, int32_t width, int32_t height, bool vertical);
    void AdjustVerticalBar(const SImagePoint& units, const SImagePoint& position, const SImagePoint& image);
    void ScrollByPart(int16_t part, bool vertical);
    void ScrollBySteps(int32_t steps, bool vertical);

    // A suspension of the adjustment for the life of the object.
    class SuspendAdjust {
    public:
        explicit SuspendAdjust(LScrollerView& scroller) : mScroller(scroller), mOld(scroller.mAdjustSuspended) {
            scroller.mAdjustSuspended = true;
        }
        ~SuspendAdjust() { mScroller.mAdjustSuspended = mOld; }
        SuspendAdjust(const SuspendAdjust&) = delete;
        SuspendAdjust& operator=(const SuspendAdjust&) = delete;

    private:
        LScrollerView& mScroller;
        bool mOld;
    };

    LView* mScrolledView = nullptr;
    LScrollBar* mVerticalBar = nullptr;     // subpanes of the scroller
    LScrollBar* mHorizontalBar = nullptr;
    PaneIDT mScrolledViewID = 0;
    int16_t mBarThickness = 16;
    bool mAdjustSuspended = false;
    int32_t mVerticalBarShown = -1;         // 0: hidden by the adjustment
    bool mAutoFit = true;
};
