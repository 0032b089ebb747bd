#pragma once
// The mark of a list that has the keys: a dotted outline just inside its frame, drawn while
// the list is the target and its window has the focus, so that a list reached by Tab shows
// it has the keys whichever of its rows is in sight.
#include "foundation/geometry/points_rects.h"

class LPane;

// Whether the pane takes the keys now: it is the target and the window it draws in has the
// focus.
bool PaneHasKeyboard(LPane& pane);

// The dotted outline just inside a local rectangle, black or white to show against what is
// there: drawn over it rather than inverting it, so that drawing it twice (a row redrawn in
// parts) leaves it as once.
void DrawKeyboardMark(const QDRect& rect);

// The mark round a pane's frame, when the pane has the keys.
void DrawKeyboardMarkOf(LPane& pane);
