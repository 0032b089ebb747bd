#pragma once
// TPanelRow: panels side by side in a scroller that scrolls them sideways. When the row
// narrows, its last panel (the one that ends at the image's right edge) gives up room down
// to kLeastLastWidth; narrower still, the image stays wider than the frame and the
// scroller's bar reaches the rest, so that every panel keeps its controls in reach. Wider
// than its panels, the row gives the room to the last one. The panels and their dividers
// are bound to neither side, so that they scroll with the image.
#include "framework/views/view.h"

// The row's image width once its frame is `frame` wide: the image follows a frame as wide
// or wider, and otherwise shrinks by at most `slack` (what the last panel can give up).
int32_t PanelRowImageWidth(int32_t image, int32_t frame, int32_t slack);

class TPanelRow : public LView {
public:
    static constexpr int16_t kLeastLastWidth = 100;

    explicit TPanelRow(LStream* stream);
    void GrowFrameBy(int16_t dw, int16_t dh, bool refresh) override;
    // Drawn afresh rather than moved: every panel and divider paints its whole frame again.
    void ScrollImageBy(int32_t dh, int32_t dv, bool refresh) override;

private:
    LPane* LastPane() const;
};
