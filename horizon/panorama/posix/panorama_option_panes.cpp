// The native build has no dialogs: the panorama options attach to and show nothing.
#include "horizon/panorama/panorama_layer.h"

void TPanoramaOptions::AttachPanes(LView& view) { TOptions::AttachPanes(view); }
void TPanoramaOptions::UpdatePanes(LView& view) { TOptions::UpdatePanes(view); }
void TPanoramaOptions::ReceiveMessage(TMessage* message) { TOptions::ReceiveMessage(message); }
