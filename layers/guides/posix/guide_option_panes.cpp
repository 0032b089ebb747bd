// The native build has no dialogs: the guides' panes are neither attached nor shown.
#include "layers/guides/guide_options.h"

void TGuideOptionsBase::AttachPanes(LView& view) { TLabelOptions::AttachPanes(view); }
void TGuideOptionsBase::UpdatePanes(LView& view) { TLabelOptions::UpdatePanes(view); }
bool TGuideOptionsBase::TakePaneValue(const TMessage&) { return false; }
void TGuideOptionsBase::ReceiveMessage(TMessage* message) { TLabelOptions::ReceiveMessage(message); }
