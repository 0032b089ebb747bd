// The host builds have no panes: the star options show nothing in a dialog.
#include "stars/options/star_options.h"

void TStarOptions::AttachPanes(LView& view) { TMagnitudeOptions::AttachPanes(view); }
void TStarOptions::UpdatePanes(LView& view) { TMagnitudeOptions::UpdatePanes(view); }
void TStarOptions::ReceiveMessage(TMessage* message) { TMagnitudeOptions::ReceiveMessage(message); }
