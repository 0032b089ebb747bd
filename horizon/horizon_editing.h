#pragma once
// Horizon editing: one switch for the whole program. While it is on, the scenery horizon's
// elements show their marks and the scene's selection tool picks them.
#include "foundation/time/scenery_switch.h"

class TSituation;

// Nothing happens when the switch already has that state. Leaving clears the situation's
// selection; with a situation, it is told to redraw.
void SetHorizonEditing(TSituation* situation, bool on);
