#pragma once
// The values the image details dialog reads back from its text fields.
#include <cstdint>

#include "foundation/core/lstring.h"

constexpr double kImageMagnitudeLowest = -20.0;
constexpr double kImageMagnitudeHighest = 50.0;
constexpr double kImageDistanceFarthest = 3e10;

// The text for an unknown value gives the unknown field; an empty text reads as 0; a number
// is kept within the field's range. Text that is no number is refused (false), the field
// left as it was.
bool ReadMagnitudeText(const LString& text, const LString& unknownText, int16_t& magnitude);
bool ReadDistanceText(const LString& text, const LString& unknownText, float& distance);
