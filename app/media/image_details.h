#pragma once
// The values the image details dialog reads back from its text fields.
#include <cstdint>

#include "foundation/core/lstring.h"

constexpr double kImageMagnitudeLowest = -20.0;
constexpr double kImageMagnitudeHighest = 50.0;
constexpr double kImageDistanceFarthest = 3e10;

// What became of a field's text: taken as it stands, a number pulled into the field's range,
// or refused (the value left as it was).
enum class TImageFieldReading { kTaken, kPulledIn, kRefused };

// The text for an unknown value gives the unknown field; an empty text reads as 0; a number
// past the field's range is pulled in. Text that is not one number whole is refused.
TImageFieldReading ReadMagnitudeText(const LString& text, const LString& unknownText, int16_t& magnitude);
TImageFieldReading ReadDistanceText(const LString& text, const LString& unknownText, float& distance);
