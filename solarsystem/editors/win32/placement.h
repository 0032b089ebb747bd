#pragma once
// Where the orbital-elements windows open: the saved placement of the last one closed,
// kept inside the work area.
#include "foundation/geometry/points_rects.h"

class LWindow;
struct TWindowPlacement;

// Moves and sizes a new window as the placement says; an unset one leaves the layout's.
void PlaceElementsWindow(LWindow& window);
// The content's screen rectangle becomes the placement.
void StoreElementsWindowPlacement(const QDRect& content);
