#include "framework/views/view_with_location.h"

// The mix-in leaves the holder list before the view parts go.
TViewWithLocation::~TViewWithLocation() { TLocationAssociationMixin::SetLocation(nullptr); }

void TViewWithLocation::SetLocation(TLocation* location) {
    TLocationAssociationMixin::SetLocation(location);
    const TArray<LPane*>& panes = GetSubPanes();
    for (uint32_t i = 1; i <= panes.GetCount(); ++i) {
        if (auto* holder = dynamic_cast<TLocationAssociationMixin*>(panes.ItemAt(i))) holder->SetLocation(location);
    }
}
