#pragma once
// LMultiPanelView: a view that holds several panels, each the pane tree of its own layout,
// and shows one of them (or none). Panels are built when first shown and stay, hidden,
// when another comes forward unless the caller asks for the old one to go. Listening to
// its superview, the view switches on the superview's switch message.
#include "foundation/messaging/broadcaster.h"
#include "framework/views/view.h"
#include <vector>

struct SPanelAndID {
    LPane* pane = nullptr;   // a subpane of the view once built
    int16_t layoutID = 0;    // 0: only a pane the caller installs
};

class LMultiPanelView : public LView, public LListener {
public:
    explicit LMultiPanelView(LStream* stream);
    ~LMultiPanelView() override;

    void OnCreationComplete() override;
    void ReceiveMessage(TMessage* message) override;

    // ---- own virtual operations, in slot order ----
    virtual void AddPanelLayout(int16_t layoutID, LPane* pane, uint16_t position);
    // The entry's pane (null when never built), forgotten by the view, not deleted.
    virtual LPane* RemovePanel(uint16_t index);
    virtual void BringPanelForward(uint16_t index, bool deleteOld);
    virtual LPane* BuildPanel(uint16_t index);
    virtual void BuildAllPanels();
    virtual void ReplacePanelEntry(int16_t layoutID, LPane* pane, uint16_t index, bool deleteOld);
    virtual void RevealPanel(uint16_t index);

    LPane* PanelAt(uint16_t index) const;
    uint16_t GetPanelCount() const { return uint16_t(mPanels.size()); }
    uint16_t GetCurrentIndex() const { return mCurrentIndex; }
    int32_t GetSwitchMessage() const { return mSwitchMessage; }

protected:
    // For views that switch panels their own way (sliding): the index stored as it is, and
    // an entry whose pane was deleted, to be built again from its layout.
    void SetCurrentIndex(uint16_t index) { mCurrentIndex = index; }
    void ForgetPanelPane(uint16_t index) {
        if (IsValidIndex(index)) mPanels[index - 1u].pane = nullptr;
    }

private:
    bool IsValidIndex(uint16_t index) const { return index >= 1 && index <= mPanels.size(); }

    std::vector<SPanelAndID> mPanels;   // 1-based from outside
    int32_t mSwitchMessage = 0;
    uint16_t mCurrentIndex = 0;         // 0: no panel shown
};
