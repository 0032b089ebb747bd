// The native build has no dialogs: the image options' panes are neither attached nor shown.
#include "layers/images/image_options.h"

void TImageOptions::AttachPanes(LView& view) { TLabelOptions::AttachPanes(view); }
void TImageOptions::UpdatePanes(LView& view) { TLabelOptions::UpdatePanes(view); }
void TImageOptions::ReceiveMessage(TMessage* message) { TLabelOptions::ReceiveMessage(message); }
