#pragma once
// The codes of the seven sky frames a direction can be given in. Each has a rotation to the
// orientation frame (6), the frame the orientation mode names (see TLocalizer).
#include <cstdint>

enum SkyFrame : int32_t {
    kFrameLocal = 1,
    kFrameGalactic = 2,
    kFrameEclipticOfDate = 3,
    kFrameJ2000 = 4,
    kFrameEquatorOfDate = 5,
    kFrameOrientation = 6,
    kFrameSupergalactic = 7,
};
