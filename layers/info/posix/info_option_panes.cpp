// Without panes the page's controls are only numbers: check boxes and radio buttons.
#include "layers/info/info_options.h"

void TInfoOptions::AttachPanes(LView& view) { TLabelOptions::AttachPanes(view); }
void TInfoOptions::UpdatePanes(LView& view) { TLabelOptions::UpdatePanes(view); }

void TInfoOptions::ReceiveMessage(TMessage* message) {
    if (DyingBroadcaster(message) == nullptr && TakePaneValue(message->GetNumber(), message->GetFirstValue())) {
        RedrawAssociatedScene();
        return;
    }
    TLabelOptions::ReceiveMessage(message);
}
