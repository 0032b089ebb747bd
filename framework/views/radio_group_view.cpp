/*
 * Collects the view's direct subpanes into a radio group once the view is complete, and hands
 * every message it receives to RadioMembership, which keeps the group.
 */
#include "framework/views/radio_group_view.h"
#include "framework/controls/control.h"

LRadioGroupView::LRadioGroupView(LStream* stream) : LView(stream) {}

LRadioGroupView::LRadioGroupView(const PaneRecord& pane, const ViewRecord& view) : LView(pane, view) {}

LRadioGroupView::~LRadioGroupView() = default;

void LRadioGroupView::AddRadio(LControl* control) { mMembers.Add(*this, control); }

void LRadioGroupView::SetCurrentRadio(PaneIDT id) {
    if (auto* control = dynamic_cast<LControl*>(FindPaneWithId(id))) control->SetNumericValue(1);
}

void LRadioGroupView::ReceiveMessage(TMessage* message) { mMembers.Receive(message); }

void LRadioGroupView::OnCreationComplete() {
    LView::OnCreationComplete();
    const TArray<LPane*>& panes = GetSubPanes();
    for (uint32_t i = 1; i <= panes.GetCount(); ++i) {
        LPane* pane = nullptr;
        // A pane that is no control fails the cast and reaches AddRadio as null.
        if (panes.FetchItemAt(i, pane)) AddRadio(dynamic_cast<LControl*>(pane));
    }
}
