#pragma once
// Clusters: an etched box around a group of panes whose title is a control of its own, a
// check box that switches the group on or off or a popup that picks a variant. The title
// control's messages are passed on to the cluster's listeners.
#include <cstdint>

#include "foundation/messaging/broadcaster.h"
#include "framework/views/view.h"

class LControl;
class LStream;

inline constexpr uint32_t kClusteredCheckBoxClassID = 0x43436865;   // 'CChe'
inline constexpr uint32_t kClusteredPopupClassID = 0x43706F50;      // 'CpoP'

class TCluster : public LView {
public:
    explicit TCluster(LStream* stream);
    ~TCluster() override;

    // ---- virtual operations after those of LView, in slot order ----
    virtual int32_t GetTitleMaximum();
    virtual void UpdateGroup() {}

    int32_t GetNumericValue() const override;
    void SetNumericValue(int32_t value) override;
    void DrawContent() override;

    LControl* GetTitleControl() const { return mTitleControl; }
    int16_t GetTextStyle() const { return mTextStyle; }

protected:
    // The title control, made a subpane of the cluster with the pane record given.
    void AdoptTitleControl(LControl* control, LListener* listener);

    LControl* mTitleControl = nullptr;   // a subpane
    int16_t mTextStyle = 0;
};

class TClusteredCheckBox : public TCluster, public LListener, public LBroadcaster {
public:
    explicit TClusteredCheckBox(LStream* stream);
    void UpdateGroup() override;
    void ReceiveMessage(TMessage* message) override;
    // The group takes the box's state once all its panes are read.
    void OnCreationComplete() override;
};

class TClusteredPopup : public TCluster, public LListener, public LBroadcaster {
public:
    explicit TClusteredPopup(LStream* stream);
    void ReceiveMessage(TMessage* message) override;
};

void RegisterClusterClasses();
