// The native build has no dialogs: the planet options find no panes, and a pane message's
// value is the message's own.
#include "solarsystem/options/planet_options.h"

void TPlanetOptions::AttachPanes(LView& view) { TSolarSystemOptions::AttachPanes(view); }
void TPlanetOptions::UpdatePanes(LView& view) { TSolarSystemOptions::UpdatePanes(view); }
double TPlanetOptions::SliderValue(const TMessage& message) { return double(message.GetFirstValue()); }
void TPlanetOptions::EnablePaneBeside(const TMessage&, int32_t, bool) {}
