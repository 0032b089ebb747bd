#pragma once
// TToolbarView ('xToo'): a strip of controls that slides out of sight and back by its own
// height, taking its follower pane along (the follower grows into the freed space), and
// draws its background and a two-line rule along its bottom edge.
#include "framework/commander/commander.h"
#include "framework/views/view.h"

inline constexpr uint32_t kToolbarViewClassID = 0x78546F6F;   // 'xToo'

class TToolbarView : public LView, public LCommander {
public:
    explicit TToolbarView(LStream* stream);
    ~TToolbarView() override;

    void DrawContent() override;
    void OnCreationComplete() override;

    // ---- own operations, in slot order ----
    virtual void ToggleSlide();
    // After each intermediate step of a slide.
    virtual void SlideStep() {}

    bool GetKeptFlag() const { return mKeptFlag; }
    PaneIDT GetFollowerPaneId() const { return mFollowerPaneId; }

private:
    void Slide(bool hiding);

    bool mKeptFlag = false;
    PaneIDT mFollowerPaneId = 0;
};
