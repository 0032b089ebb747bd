#pragma once
// A titled frame around a group of panes: a view whose native part is a "button" window of
// the group-box style. Its subpanes get no native windows of their own from it.
#include "foundation/core/lstring.h"
#include "framework/views/view.h"
#include "render/port/tavrin_gdi.h"

// How far above its frame the group box's window sits: 3 pixels, and with no title half
// the line height too (the frame line then stands where the title's middle would be).
int32_t GroupBoxRaise(bool emptyTitle, int16_t ascent, int16_t descent, int16_t leading);

class LTextGroupBox : public LView {
public:
    explicit LTextGroupBox(LStream* stream);

    void CreateNativeParts() override;

    int16_t GetTextTraitsID() const { return mTextTraitsID; }
    const LStr255& GetTitle() const { return mTitle; }

private:
    FontMetricsRecord MeasureTraits();

    LStr255 mTitle;
    int16_t mTextTraitsID = 0;
};
