// The host build has no panes: no message comes from a slider and no pane is found.
#include "scene/options/option_pane_messages.h"

bool GetSliderMessageValue(const TMessage&, double&) { return false; }
void EnablePaneBesideSender(const TMessage&, int32_t, bool) {}
