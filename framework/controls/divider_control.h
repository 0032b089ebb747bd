#pragma once
// TDividerControl: the thin bar between two panes that the user drags to give one more room
// and the other less. Taller than wide it moves left and right and works on widths,
// otherwise up and down on heights. It keeps each pane's minimum, snaps to a preferred
// position, remembers the last open position and can slide there in visible steps.
// TSceneGraphDivider and TRightView keep their left edge against the side-panel strip.
#include "framework/controls/control.h"
#include "framework/framework_messages.h"
#include "framework/views/view.h"
#include <vector>

// The delta along the axis after the minimums: the first pane's wins when both cannot be met.
int32_t ClampDividerDelta(int32_t delta, int32_t firstExtent, int16_t firstMinimum, bool hasSecond,
                          int32_t secondExtent, int16_t secondMinimum);
// Within 30 pixels of the snap position the divider jumps there.
int32_t SnapDividerDelta(int32_t delta, int32_t position, int16_t snapPosition);
// The steps of an animated move of delta pixels: 14 each, then the rest (0 to 14).
std::vector<int32_t> DividerAnimationSteps(int32_t delta);

class TDividerControl : public LControl {
public:
    explicit TDividerControl(LStream* stream);
    ~TDividerControl() override;

    void OnClick(SMouseDownEvent& event) override;
    void SetPaneCursor(QDPoint point, const ToolboxEventRecord& event, RgnHandle region) override;
    void DrawContent() override;
    void OnCreationComplete() override;
    void OnPartTracking(int16_t part, bool inside, bool wasInside) override;

    int16_t GetPosition();
    void SetPosition(int16_t position, bool animate);
    void SetFlag(bool alternate);

    bool IsVertical() const { return mVertical; }
    int16_t GetSavedPosition() const { return mSavedPosition; }
    LPane* GetFirstPane() const { return mFirstPane; }
    LPane* GetSecondPane() const { return mSecondPane; }

    // The snapshots a drag or a move works from, and one drag step to a local mouse point.
    void TakeSnapshots();
    void DragStep(QDPoint mouse);
    void SetClickPoint(QDPoint point) { mClickPoint = point; }

    // Whether moves may be animated now (the sky view draws through OpenGL); installed by
    // the layer that knows the scene. Null: never.
    static void SetAnimationCheck(bool (*check)());

private:
    struct PaneShot {
        int32_t left = 0, top = 0;
        int16_t width = 0, height = 0;
    };
    static PaneShot Shoot(LPane* pane);
    int32_t Extent(const PaneShot& shot) const { return mVertical ? shot.width : shot.height; }
    void ApplyDelta(int32_t delta);
    void DrawAllNow();

    bool mAlternateLook = false;
    int16_t mSavedPosition = 100;
    QDPoint mClickPoint;
    QDRect mFrameShot;
    PaneShot mSelfShot;
    bool mVertical = false;
    LPane* mFirstPane = nullptr;
    PaneIDT mFirstID = 0;
    int16_t mFirstMinimum = 0;
    PaneShot mFirstShot;
    LPane* mSecondPane = nullptr;
    PaneIDT mSecondID = 0;
    int16_t mSecondMinimum = 0;
    PaneShot mSecondShot;
    int16_t mSnapPosition = 0;
    int32_t mLastDelta = 0;
};

// Moves the pane's left edge onto the strip's right edge (its left edge when it is hidden),
// keeping the pane's right edge.
void FollowSidePanels(LPane& pane, TMessage* message);

class TSceneGraphDivider : public TDividerControl, public LListener {
public:
    explicit TSceneGraphDivider(LStream* stream) : TDividerControl(stream) {}
    void ReceiveMessage(TMessage* message) override { FollowSidePanels(*this, message); }
};

class TRightView : public LView, public LListener {
public:
    explicit TRightView(LStream* stream) : LView(stream) {}
    void ReceiveMessage(TMessage* message) override { FollowSidePanels(*this, message); }
};
