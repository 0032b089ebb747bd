// The host builds have no panes: the sets show nothing and hear only what a test sends.
#include "scene/options/magnitude_options.h"
#include "scene/options/option_fields.h"
#include "scene/options/options.h"
#include "scene/options/situation_options.h"

void TOptions::AttachPanes(LView&) {}
void TOptions::UpdatePanes(LView&) {}
void TLabelOptions::AttachPanes(LView&) {}
void TLabelOptions::UpdatePanes(LView&) {}
void TMagnitudeOptions::AttachPanes(LView&) {}
void TMagnitudeOptions::UpdatePanes(LView&) {}
// Passes the message on unchanged, so whatever a test sends gets the base class's handling and
// nothing more.
void TMagnitudeOptions::ReceiveMessage(TMessage* message) { TLabelOptions::ReceiveMessage(message); }
// Forwards to the base version, which is empty here too, so the view stays untouched.
void TSituationOptions::AttachPanes(LView& view) { TOptions::AttachPanes(view); }
void TSituationOptions::UpdatePanes(LView& view) { TOptions::UpdatePanes(view); }
void TSituationOptions::ReceiveMessage(TMessage* message) { TOptions::ReceiveMessage(message); }
// These three stand in for the field helpers: a caller may run them for any set, and neither the
// view nor the value is read.
void option_fields::AttachFieldPane(TOptions&, LView&, int32_t) {}
void option_fields::ShowInFieldPane(LView&, int32_t, TOptionPane, double) {}
void option_fields::ShowInFieldPane(LView&, int32_t, TOptionPane, const TRGBColor&) {}
