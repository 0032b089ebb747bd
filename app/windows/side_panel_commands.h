#pragma once
// The menu commands that show and hide the sky window's side panels: Show Info..., Find...
// and Show View Options, each a toggle of the side strip on its panel.
#include <cstdint>

#include "framework/commander/commander.h"

class LWindow;
class TLocation;

// True when the command is one of the panel toggles; it is then carried out (nothing
// happens in a window without the strip or the panel).
bool HandleSidePanelCommand(LWindow& window, CommandT command);
// True when the command is one of the panel toggles; its status is then written. `place`
// is the observer's location (null when the window shows none).
bool GetSidePanelCommandStatus(LWindow& window, const TLocation* place, CommandT command, bool& enabled,
                               bool& usesMark, uint16_t& mark, unsigned char* itemText);
