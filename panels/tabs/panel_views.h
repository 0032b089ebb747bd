#pragma once
// The views that hold the side panels and show one of them. TSlipperyMultiPanelView slides
// the incoming panel in from the left when the slide-panels preference is on;
// TTabsMultiPanelView also slides in step with the tab strip's own resize, driven by its
// messages 3333 (start), 3334 (a step) and 3335 (end); TMultiPanelViewAssociatedWithScene
// ('MuSc') gives each panel it brings forward its scene and the keyboard.
#include "foundation/messaging/broadcaster.h"
#include "framework/views/multi_panel_view.h"
#include "panels/panel_messages.h"

class TSceneAssociationHost;

// The start of a tab slide: the index of the panel to bring in, and the strip's width
// change (positive when it grows).
class TTabSlideMessage : public TMessage {
public:
    TTabSlideMessage(int16_t index, void* strip, int16_t widthChange)
        : TMessage(msg_TabSlideStart, index, reinterpret_cast<intptr_t>(strip)), mWidthChange(widthChange) {}
    int16_t GetWidthChange() const { return mWidthChange; }

private:
    int16_t mWidthChange;
};

inline constexpr uint32_t kSceneMultiPanelClassID = 0x4D755363;   // 'MuSc'

class TSlipperyMultiPanelView : public LMultiPanelView {
public:
    explicit TSlipperyMultiPanelView(LStream* stream) : LMultiPanelView(stream) {}
    void BringPanelForward(uint16_t index, bool deleteOld) override;

protected:
    // The window paints itself at once (a step of an animation).
    void PaintStep();
};

class TTabsMultiPanelView : public TSlipperyMultiPanelView {
public:
    explicit TTabsMultiPanelView(LStream* stream) : TSlipperyMultiPanelView(stream) {}
    void BringPanelForward(uint16_t index, bool deleteOld) override;
    void ReceiveMessage(TMessage* message) override;
    bool IsSliding() const { return mSliding; }

private:
    void StartSlide(const TTabSlideMessage& message);
    void MoveBoth(int16_t distance);
    void EndSlide();

    int16_t mTargetIndex = 0;
    LPane* mOutgoing = nullptr;
    LPane* mIncoming = nullptr;
    bool mSliding = false;
    int16_t mIncomingWidth = 0;
    int16_t mWidthChange = 0;
    int16_t mMoved = 0;
    int16_t mDistance = 0;
};

class TMultiPanelViewAssociatedWithScene : public TTabsMultiPanelView {
public:
    explicit TMultiPanelViewAssociatedWithScene(LStream* stream) : TTabsMultiPanelView(stream) {}
    void BringPanelForward(uint16_t index, bool deleteOld) override;
    LPane* BuildPanel(uint16_t index) override;
    virtual void SetScene(TSceneAssociationHost* scene) { mScene = scene; }
    TSceneAssociationHost* GetScene() const { return mScene; }

private:
    TSceneAssociationHost* mScene = nullptr;   // not owned
};
