#pragma once
// The appearance theme on Win32: theme fonts become text traits, theme brushes system or
// fixed colours, theme cursors Win32 cursors. Everything works on the drawing object's
// current port. Operations without a Win32 counterpart draw nothing and answer
// kThemeUnsupported.
#include "foundation/geometry/points_rects.h"
#include "foundation/values/rgb_color.h"
#include <cstdint>
#include <vector>

inline constexpr int32_t kThemeUnsupported = -30580;

// ---- fonts and text -----------------------------------------------------------------------
int32_t ThemeSetFont(uint16_t fontId, int16_t script = 0);
// Nothing for a rectangle whose right edge is not past its left one.
int32_t ThemeDrawTextBox(const unsigned char* text, const QDRect& rect, uint16_t fontId, int16_t state,
                         int16_t justification, bool oneLine, int16_t truncation);
// v: ascent + descent + leading, h: the text's width; baseline gets the descent.
QDPoint ThemeGetTextHeight(const unsigned char* text, int16_t& baseline, uint16_t fontId, int16_t state);
// With wrap, extent.v becomes the height of the text wrapped to extent.h; without, extent
// becomes the text's one-line size.
int32_t ThemeMeasureText(const unsigned char* text, uint16_t fontId, int16_t state, bool wrap, QDPoint& extent,
                         int16_t& baseline);
// Unknown metrics leave value as the caller set it.
int32_t ThemeGetMetric(int32_t metric, int32_t& value);

// ---- brushes and colours --------------------------------------------------------------------
// A Win32 system colour (COLOR_WINDOW and the like) as the drawing object's colour.
TRGBColor SystemColour(int index);
int32_t ThemeSetBackground(int16_t brush, int16_t depth = 32, bool colourScreen = true);
int32_t ThemeSetFillColour(int16_t brush);
int32_t ThemeSetTextColor(int16_t colourId, int16_t depth = 32, bool colourScreen = true);
int32_t ThemeDrawSeparator(const QDRect& rect, int16_t state);

// ---- cursors ----------------------------------------------------------------------------------
int32_t ThemeSetCursor(int32_t cursorId);
// The cursor resource of that id ('CURS'); false, leaving the cursor, when there is none.
bool SetResourceCursor(int16_t cursorId);
// Sets the colour cursor ('crsr') of that id; false (the cursor stays) when there is none.
bool SetColourCursor(int16_t cursorId);

// ---- without a Win32 counterpart ------------------------------------------------------------
int32_t ThemeGetDrawingState(void** state);
int32_t ThemeSetDrawingState(void* state, bool dispose);
int32_t ThemeDrawEditTextFrame(const QDRect& rect, int16_t state);
int32_t ThemeDrawListBoxFrame(const QDRect& rect, int16_t state);

// ---- texture strips -------------------------------------------------------------------------
// The cell group of a theme state and value (the value is on only when exactly 1).
int16_t ThemeStateGroup(int32_t state, int32_t value);

// One texture cell drawn into a destination: texture columns (or rows) cell·u to cell·u + u.
struct ThemeCellPlacement {
    int16_t cell;
    QDRect destination;
};
// The cells of a frame along its main axis: start cap, end cap, then the middle stretched
// between them when there is room.
std::vector<ThemeCellPlacement> ThemeTextureFrameCells(const QDRect& rect, int16_t group, bool horizontal,
                                                       bool startCap, bool endCap, int16_t unit);
