// The native build has no dialogs: the planet options find no panes.
#include "solarsystem/options/planet_options.h"

void TPlanetOptions::AttachPanes(LView& view) { TSolarSystemOptions::AttachPanes(view); }
void TPlanetOptions::UpdatePanes(LView& view) { TSolarSystemOptions::UpdatePanes(view); }
