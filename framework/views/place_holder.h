#pragma once
// LPlaceHolder: an empty view that adopts another pane for a while (its occupant), places it
// inside itself by an alignment code and gives it back afterwards to its old superview with
// its old frame. Printing it prints its occupant's panels.
#include "framework/views/view.h"
#include "toolbox/memory_handles.h"

// Alignment bits: horizontal 0x0C (right 0x0C, left 0x08, centre 0x04, fill 0), vertical
// 0x03 (bottom 3, top 2, centre 1, fill 0).
struct OccupantPlacement {
    int32_t h = 0;
    int32_t v = 0;
    int16_t width = 0;
    int16_t height = 0;
    bool resize = false;
};
OccupantPlacement PlaceOccupant(int16_t alignment, int16_t hostWidth, int16_t hostHeight, int16_t width,
                                int16_t height);

class LPlaceHolder : public LView {
public:
    explicit LPlaceHolder(LStream* stream);
    LPlaceHolder(const PaneRecord& pane, const ViewRecord& view, int16_t defaultAlignment);
    ~LPlaceHolder() override;

    // -1 takes the default alignment. An occupant already installed goes back first.
    void InstallOccupant(LPane* pane, int16_t alignment = -1);
    // The occupant back where it came from, with its old frame; null when there is none.
    LPane* RemoveOccupant();
    LPane* GetOccupant() const { return mOccupant; }

    void CountPrintPanels(uint32_t& across, uint32_t& down) override;
    bool ScrollToPrintPanel(const PanelSpec& panel) override;

private:
    LPane* mOccupant = nullptr;
    LView* mSavedSuperView = nullptr;
    Handle mSavedPlacement = nullptr;
    int16_t mDefaultAlignment = 0;
};
