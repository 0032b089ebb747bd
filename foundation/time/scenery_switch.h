#pragma once
// The process-wide horizon-editing switch: while it is on, the horizon of the location's
// scenery is being edited in the sky view.
class TClockOwner;

// Sets the switch; nothing happens when it already has that state. Switching off tells
// the situation to redraw (its refresh); the rest of leaving the editor joins it later.
void ApplySceneryToLocation(TClockOwner* situation, bool on);
bool IsHorizonEditing();
