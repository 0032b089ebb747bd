// The host build has no dialogs: the comet, asteroid and satellite panes are neither attached
// nor filled.
#include "solarsystem/options/comet_options.h"
#include "solarsystem/options/minor_body_options.h"

void TCometOptions::AttachPanes(LView& view) { TLabelOptions::AttachPanes(view); }
void TCometOptions::UpdatePanes(LView& view) { TLabelOptions::UpdatePanes(view); }
void TAsteroidOptions::AttachPanes(LView& view) { TLabelOptions::AttachPanes(view); }
void TAsteroidOptions::UpdatePanes(LView& view) { TLabelOptions::UpdatePanes(view); }
void TSatelliteOptions::AttachPanes(LView& view) { TLabelOptions::AttachPanes(view); }
void TSatelliteOptions::UpdatePanes(LView& view) { TLabelOptions::UpdatePanes(view); }
