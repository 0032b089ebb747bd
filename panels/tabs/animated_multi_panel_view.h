#pragma once
// TAnimatedMultiPanelView ('aMuP'): a multi-panel view whose superview grows or shrinks in
// steps of its vertical scroll unit until the incoming panel fits, then shows the panel.
#include "framework/views/multi_panel_view.h"
#include "panels/tabs/reveal_steps.h"

inline constexpr uint32_t kAnimatedMultiPanelClassID = 0x614D7550;   // 'aMuP'

class TAnimatedMultiPanelView : public LMultiPanelView {
public:
    explicit TAnimatedMultiPanelView(LStream* stream) : LMultiPanelView(stream) {}
    ~TAnimatedMultiPanelView() override;

    void RevealPanel(uint16_t index) override;
};
