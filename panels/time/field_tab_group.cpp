#include "panels/time/field_tab_group.h"

#include "panels/time/field_view.h"

TFieldTabGroup::TFieldTabGroup(TFieldView& view) : LTabGroup(static_cast<LCommander*>(&view)), mView(view) {}

bool TFieldTabGroup::TargetEndsRound(bool backward) {
    const TArray<LCommander*>& subs = GetSubCommanders();
    const uint32_t count = subs.GetCount();
    // The group made the target itself (its view's keys restored) passes it to its own first field.
    const uint32_t at = subs.FetchIndexOf(GetTarget());
    if (at == 0) return false;
    for (uint32_t index = backward ? at - 1 : at + 1; index >= 1 && index <= count; backward ? --index : ++index) {
        // Asked as the walk asks them, so that both agree on which fields take the target.
        if (LCommander* sub = subs.ItemAt(index); sub->DispatchCommand(cmd_TabSelect, &backward)) return false;
    }
    return true;
}

void TFieldTabGroup::RotateTarget(bool backward) {
    if (TargetEndsRound(backward) && mView.PassTabToNeighbour(backward)) return;
    LTabGroup::RotateTarget(backward);
}

void TFieldTabGroup::EnterFromOutside(bool backward) { LTabGroup::RotateTarget(backward); }
