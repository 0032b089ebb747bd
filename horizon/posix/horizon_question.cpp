#include "horizon/horizon_options.h"

// Without a window system nobody can be asked: the view stays as it is.
bool AskToTurnToLocalHorizon() { return false; }

#include "horizon/horizon_drawer.h"

// Nobody can be asked: the edits stay, unsaved.
THorizonSaveAnswer AskToSaveHorizon(const std::string&) { return THorizonSaveAnswer::kCancel; }

// No dialog to choose a file in: nothing is saved under another name.
bool ChooseHorizonFileToSave(const std::string&, const std::string&, FSSpec&) { return false; }
void TellHorizonSaveFailed(OSErr) {}
