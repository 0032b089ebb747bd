#pragma once
// The sky window's divider 'Divi' between the graph band above and the sky below: its
// position is the graph's height. The application keeps the last one for the next window,
// and each document keeps its own.
#include "framework/panes/pane_types.h"
#include <cstdint>

class LPane;
class TDividerControl;
class TValueList;

inline constexpr PaneIDT kSkyDividerPaneID = PaneIDT(0x44697669);   // 'Divi'
inline constexpr PaneIDT kGraphBandPaneID = PaneIDT(0x546F7070);    // 'Topp'

TDividerControl* FindSkyDivider(LPane* window);
// The panes' minimums bound whatever position is asked for.
void PlaceSkyDivider(LPane* window, int16_t position, bool animate);
// The document's own position, when its list holds one; the move slides when it may.
void ReadSkyDivider(LPane* window, const TValueList& list);
void WriteSkyDivider(LPane* window, TValueList& list);
// The window's divider position for the next window (the preferences' panel sizes), and
// that position given to a new window, not animated.
void KeepSkyDividerPosition(LPane* window);
void ApplyKeptSkyDividerPosition(LPane* window);
