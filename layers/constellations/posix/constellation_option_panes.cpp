// The native build has no dialogs: the constellation panes are neither attached nor shown.
#include "layers/constellations/constellation_options.h"

void TConstellationOptions::AttachPanes(LView& view) { TLabelOptions::AttachPanes(view); }
void TConstellationOptions::UpdatePanes(LView& view) { TLabelOptions::UpdatePanes(view); }
bool TConstellationOptions::TakePaneValue(const TMessage&) { return false; }
void TConstellationOptions::ReceiveMessage(TMessage* message) { TLabelOptions::ReceiveMessage(message); }
