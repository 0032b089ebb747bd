#pragma once
// The coordinate-system codes of the call-back functions and the frames they select.
#include <cstdint>

// Code n selects frame n - 1 for codes 2 to 8; any other code the equatorial frame 5.
// Code 1 would select frame 0, which no converter defines: -1, and the call refuses it.
inline int32_t FrameForCoordinateCode(int32_t code) {
    if (code == 1) return -1;
    if (code >= 2 && code <= 8) return code - 1;
    return 5;
}
