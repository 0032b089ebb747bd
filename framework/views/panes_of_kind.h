#pragma once
// Finding the panes of one kind inside a view, at any depth.
#include "framework/views/view.h"

#include <vector>

// Every pane of the kind below the view, back to front, a view's own panes after it.
template <class Kind>
void CollectPanesOfKind(LView& view, std::vector<Kind*>& found) {
    const TArray<LPane*>& panes = view.GetSubPanes();
    for (uint32_t i = 1; i <= panes.GetCount(); ++i) {
        LPane* pane = panes.ItemAt(i);
        if (auto* match = dynamic_cast<Kind*>(pane)) found.push_back(match);
        if (auto* sub = dynamic_cast<LView*>(pane)) CollectPanesOfKind(*sub, found);
    }
}
