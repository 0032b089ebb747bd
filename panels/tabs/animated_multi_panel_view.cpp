/*
 * A hidden view leaves the reveal to its base class; a visible one resizes its superview through
 * the RevealStepHeights list and shows the panel last.
 */
#include "panels/tabs/animated_multi_panel_view.h"

TAnimatedMultiPanelView::~TAnimatedMultiPanelView() = default;

void TAnimatedMultiPanelView::RevealPanel(uint16_t index) {
    if (!IsVisible()) {
        LMultiPanelView::RevealPanel(index);
        return;
    }
    LPane* panel = BuildPanel(index);
    if (panel == nullptr) return;
    LView* super = GetSuperView();
    EstablishFocus(nullptr);
    if (super != nullptr) {
        int16_t sw = 0, sh = 0, vw = 0, vh = 0, pw = 0, ph = 0;
        super->CopyFrameSize(sw, sh);
        CopyFrameSize(vw, vh);
        panel->CopyFrameSize(pw, ph);
        SImagePoint unit;
        super->CopyScrollUnits(unit);
        // The view follows its superview's height, so this superview height fits the panel.
        const int32_t target = ph - vh + sh;
        // With a superview of 300, a view of 280 and a panel of 330, the target is 350.
        for (int32_t height : RevealStepHeights(sh, target, unit.v)) {
            super->SetFrameSize(sw, int16_t(height), true);
            EstablishFocus(nullptr);
        }
    }
    panel->ShowPane();
}
