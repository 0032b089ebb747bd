#pragma once
// The looks the framework's own buttons are made of, drawn on the drawing object's current
// device context in local coordinates. A graphic that cannot be loaded draws nothing.
#include "foundation/geometry/points_rects.h"
#include <cstdint>

// The light grey 8 x 8 pattern of the default look, outlined in the drawing colour.
void DrawDefaultButtonLook(const QDRect& frame);
// The program's icon resource of the id, drawn at its size at (left, top) or into the rect.
void DrawIconResourceAt(int16_t id, int16_t left, int16_t top);
void DrawIconResourceIn(int16_t id, const QDRect& rect);
// The program's bitmap resource of the id stretched to the rect.
void DrawBitmapResourceIn(int16_t id, const QDRect& rect);
// 'ICN#' squares: 32 x 32, centred, the halves truncated toward zero.
QDRect CentredIconSquare(const QDRect& frame);
