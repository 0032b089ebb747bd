#pragma once
// The toolbox's colour-picking dialog: the system colour dialog opened on a colour, with a
// prompt. Tests put a picker of their own in its place.
#include "foundation/values/rgb_color.h"

// True with the chosen colour when the user confirmed; false for a cancel.
using ColourPicker = bool (*)(const unsigned char* prompt, const TRGBColor& initial, TRGBColor& chosen);
void SetColourPicker(ColourPicker picker);   // null: the system dialog
bool PickColour(const unsigned char* prompt, const TRGBColor& initial, TRGBColor& chosen, void* owner = nullptr);
