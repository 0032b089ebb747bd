#pragma once
// The check box of a browser row's check-box column.
#include "foundation/geometry/points_rects.h"

class TDataBrowserItem;

// A theme check box at the top left of the cell, as tall as the row within the browser's
// cell inset, ticked when value is set, active while the browser is.
void DrawRowCheckbox(const TDataBrowserItem& row, const QDRect& cell, bool value);
