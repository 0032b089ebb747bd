// Sliders and check boxes send themselves, as a pane, in their message's second value.
#include "scene/options/option_pane_messages.h"

#include "foundation/messaging/broadcaster.h"
#include "framework/controls/real_range_control.h"
#include "framework/panes/pane.h"
#include "framework/views/view.h"

namespace {

LPane* Sender(const TMessage& message) { return reinterpret_cast<LPane*>(message.GetSecondValue()); }

}  // namespace

bool GetSliderMessageValue(const TMessage& message, double& value) {
    // The cast gives null both for a missing sender and for a pane that is no range control; value
    // is then left untouched.
    const auto* slider = dynamic_cast<const LRealRangeControl*>(Sender(message));
    if (slider == nullptr) return false;
    value = slider->GetHighValue();
    return true;
}

void EnablePaneBesideSender(const TMessage& message, int32_t paneId, bool on) {
    LPane* sender = Sender(message);
    // Climbs to the outermost view, so paneId is looked for in the sender's whole tree and not
    // only beside it. A sender without a superview gives no root, and nothing changes.
    LView* root = sender != nullptr ? sender->GetSuperView() : nullptr;
    while (root != nullptr && root->GetSuperView() != nullptr) root = root->GetSuperView();
    LPane* pane = root != nullptr ? root->FindPaneWithId(PaneIDT(paneId)) : nullptr;
    if (pane == nullptr) return;
    on ? pane->EnablePane() : pane->DisablePane();
}
