/*
 * Lends a pane to a host view and returns it. InstallOccupant saves the pane's placement and
 * superview, moves it into this view and applies the position and size PlaceOccupant works out;
 * RemoveOccupant reverses the move and reads the placement back. The saved superview is kept as a
 * plain pointer, so it has to outlive the loan.
 */
#include "framework/views/place_holder.h"
#include "foundation/io/memory_streams.h"

OccupantPlacement PlaceOccupant(int16_t alignment, int16_t hostWidth, int16_t hostHeight, int16_t width,
                                int16_t height) {
    OccupantPlacement p;
    p.width = width;
    p.height = height;
    // Each axis is worked out by itself: code 0x05 centres both, so a 50 by 40 pane in a 200 by
    // 100 host lands at 75, 30 with its size kept.
    switch (alignment & 0x0C) {
        case 0x0C: p.h = hostWidth - width; break;
        case 0x08: p.h = 0; break;
        case 0x04: p.h = (hostWidth - width) / 2; break;
        default: p.h = 0, p.width = hostWidth, p.resize = true; break;
    }
    switch (alignment & 0x03) {
        case 0x03: p.v = hostHeight - height; break;
        case 0x02: p.v = 0; break;
        case 0x01: p.v = (hostHeight - height) / 2; break;
        default: p.v = 0, p.height = hostHeight, p.resize = true; break;
    }
    return p;
}

LPlaceHolder::LPlaceHolder(LStream* stream) : LView(stream) { mDefaultAlignment = stream->ReadShort(); }

LPlaceHolder::LPlaceHolder(const PaneRecord& pane, const ViewRecord& view, int16_t defaultAlignment)
    : LView(pane, view), mDefaultAlignment(defaultAlignment) {}

// An occupant still installed goes home before this view is destroyed.
LPlaceHolder::~LPlaceHolder() { RemoveOccupant(); }

void LPlaceHolder::InstallOccupant(LPane* pane, int16_t alignment) {
    if (mOccupant != nullptr) RemoveOccupant();
    if (pane == nullptr) return;
    if (alignment == -1) alignment = mDefaultAlignment;
    LHandleStream placement;
    // Recorded before MoveIntoView, which gives the pane another superview.
    pane->WritePlacement(placement);
    mSavedPlacement = placement.TakeHandle();
    mSavedSuperView = pane->GetSuperView();
    mOccupant = pane;
    pane->MoveIntoView(this, true);
    int16_t width = 0, height = 0;
    pane->CopyFrameSize(width, height);
    const OccupantPlacement p = PlaceOccupant(alignment, mWidth, mHeight, width, height);
    pane->PositionInSuperview(p.h, p.v, false);
    if (p.resize) pane->SetFrameSize(p.width, p.height, false);
}

LPane* LPlaceHolder::RemoveOccupant() {
    if (mOccupant == nullptr) return nullptr;
    LPane* occupant = mOccupant;
    occupant->MoveIntoView(mSavedSuperView, false);
    {
        LHandleStream placement(mSavedPlacement);   // frees the handle
        // The stream has the handle now; a pointer kept here would dangle.
        mSavedPlacement = nullptr;
        occupant->ReadPlacement(placement);
    }
    if (mSavedSuperView != nullptr) mSavedSuperView->SyncSubPaneState(occupant);
    mOccupant = nullptr;
    mSavedSuperView = nullptr;
    return occupant;
}

void LPlaceHolder::CountPrintPanels(uint32_t& across, uint32_t& down) {
    // An empty holder counts as one panel.
    across = down = 1;
    if (mOccupant != nullptr) mOccupant->CountPrintPanels(across, down);
}

bool LPlaceHolder::ScrollToPrintPanel(const PanelSpec& panel) {
    return mOccupant != nullptr && mOccupant->ScrollToPrintPanel(panel);
}
