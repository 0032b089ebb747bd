#pragma once
// What the heads-up box is drawn with: the heads-up display's font, its corner switch and
// its two text colours. The heads-up display keeps its own record and puts it in the scene
// record for its life; without it the defaults serve.
#include "foundation/values/rgb_color.h"
#include "render/port/font_face.h"

struct THoverBoxStyle {
    THoverBoxStyle();
    TFontFace font;           // "Verdana" at 12 points
    bool corner = false;      // the box at the window's top left instead of at the mouse
    TRGBColor titleColour{0xA000, 0xC000, 0xFFFF};
    TRGBColor valueColour{0xFFFF, 0xFFFF, 0xFFFF};
};

const THoverBoxStyle& GetHoverBoxStyle();

// The heads-up display's appearance delay: the ticks the pointer rests on one object before
// its box comes up (the scene record's; 8 without it).
int32_t GetHoverBoxDelay();
