#pragma once
// A thin engraved line: a dark and a white line side by side, across the longer side of
// the frame (down it when the sides are equal).
#include "framework/panes/pane.h"

class LSeparatorLine : public LPane {
public:
    explicit LSeparatorLine(LStream* stream);
    explicit LSeparatorLine(const PaneRecord& pane);

    void DrawContent() override;
};
