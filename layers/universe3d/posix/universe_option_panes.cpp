// The native build has no dialogs: the universe's panes are neither attached nor shown.
#include "layers/universe3d/universe_options.h"

int16_t T3dOptions::GetDialogId() const { return kUniverseOptionsLayout; }
void T3dOptions::AttachPanes(LView& view) { TLabelOptions::AttachPanes(view); }
void T3dOptions::UpdatePanes(LView& view) { TLabelOptions::UpdatePanes(view); }
bool T3dOptions::TakePaneValue(const TMessage&) { return false; }
void T3dOptions::ReceiveMessage(TMessage* message) { TLabelOptions::ReceiveMessage(message); }
