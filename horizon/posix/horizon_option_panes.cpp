// The host builds have no panes: the horizon options show nothing in a panel.
#include "horizon/horizon_options.h"

void THorizonOptions::AttachPanes(LView& view) { TOptions::AttachPanes(view); }
void THorizonOptions::UpdatePanes(LView& view) { TOptions::UpdatePanes(view); }
bool THorizonOptions::ReceivePanelMessage(TMessage*) { return false; }
void THorizonOptions::RefreshPanelOf(TMessage*) {}
