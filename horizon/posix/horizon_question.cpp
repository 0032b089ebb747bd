#include "horizon/horizon_options.h"

// Without a window system nobody can be asked: the view stays as it is.
bool AskToTurnToLocalHorizon() { return false; }
