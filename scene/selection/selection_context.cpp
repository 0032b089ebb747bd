// What every selection offers the sky view's contextual menu.
#include "scene/selection/selection.h"
#include "scene/situation/situation.h"

void TSelection::AddContextualItems(TScene*, TSituation* situation, QDPoint, std::vector<TContextualMenuItem>& items,
                                    bool) const {
    TContextualMenuItem own;
    GetDisplayName(own.text, situation, false);
    own.command = kContextObjectEntry;
    own.order = 3000;
    items.push_back(own);
}

void TSelection::DoSelectionCommand(int32_t command, TScene*, TSituation* situation) {
    if (command != kContextSelectObject || situation == nullptr) return;
    if (situation->IsSelected(this))
        situation->Deselect(this, false);
    else
        situation->AddToSelection(this, false, false);
}
