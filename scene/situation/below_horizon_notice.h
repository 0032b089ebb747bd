#pragma once
// The notice shown before centring an object that lies below the ground: when it rises and
// culminates (or that it does not), how far down it is, and which answers the alert offers.
#include <cstdint>

#include "foundation/core/lstring.h"

class TSelection;
class TSituation;

struct TBelowHorizonNotice {
    LStr255 title;
    LStr255 text;
    // The alert's three button titles (items of the list, or the alert's keep and hide).
    int16_t buttons[3] = {0, 0, 0};
    // Whether an answer acts (hide the horizon, go to the rise); else the alert only informs.
    bool answered = false;
    // The rise found, or the present when none was.
    double riseTime = 0.0;
};

// Solves the object's rise and transit on a scratch copy of the place, half a day ahead of
// the situation's present; extended editions offer to hide the horizon.
TBelowHorizonNotice ComposeBelowHorizonNotice(TSituation& situation, const TSelection& object, bool extended);

// The notice after the daylight went off so that a faint object shows: what happened and
// how to have the daylight back; for an object the ground hides, that the ground hides it.
void ComposeDaylightOffNotice(TSituation& situation, const TSelection& object, bool belowHorizon, LStr255& title,
                              LStr255& text);
