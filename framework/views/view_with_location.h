#pragma once
// A view that shows one observer location: it holds the location (without owning it) and
// hands it down to each direct sub-pane that holds locations too, so one call on the
// outermost view reaches every holder below it through views that are holders themselves.
#include "framework/views/view.h"
#include "location/location.h"

class TViewWithLocation : public LView, public TLocationAssociationMixin {
public:
    TViewWithLocation() = default;
    // From a layout stream (class id 'ViLo'); no location yet.
    explicit TViewWithLocation(LStream* stream) : LView(stream) {}
    ~TViewWithLocation() override;

    void SetLocation(TLocation* location) override;
};
