// The native build has no panels: the background options attach to and show nothing.
#include "layers/background/background_options.h"

void TBackgroundOptions::AttachPanes(LView& view) { TOptions::AttachPanes(view); }
void TBackgroundOptions::UpdatePanes(LView& view) { TOptions::UpdatePanes(view); }
