// The native build has no dialogs: of the panes' messages only the type boxes' are heard
// (the option rows switch types directly).
#include "layers/custom/custom_options.h"
#include "layers/custom/custom_record.h"

void TCustomOptions::AttachPanes(LView& view) { TMagnitudeOptions::AttachPanes(view); }
void TCustomOptions::UpdatePanes(LView& view) { TMagnitudeOptions::UpdatePanes(view); }

void TCustomOptions::ReceiveMessage(TMessage* message) {
    const int32_t number = message->GetNumber();
    if (number < kTypeBoxMessage || number >= kTypeBoxMessage + kCustomGroups) {
        TMagnitudeOptions::ReceiveMessage(message);
        return;
    }
    SetTypeShown(number - kTypeBoxMessage, message->GetFirstValue() != 0);
    RedrawAssociatedScene();
}
