#pragma once
// A comet's tail on the screen: a band from just sunward of the head out along the
// anti-solar direction, a tenth as wide as it is long, and how large it looks. The head
// fades as the tail grows.
#include <cstdint>
#include <optional>

#include "ephemeris/drawing/screen/body_screen_view.h"
#include "foundation/geometry/points_rects.h"

class TDynamicPlanet;

struct TCometTail {
    // Either side of the base (by the head), then either side of the tip.
    FPoint base1, base2, tip1, tip2;
    int32_t size = 0;   // pixels across the tail's bounding box
};

// Nothing when the tail lies off the view or spans more than 1500 pixels (the observer is
// in it or very near). length and width in AU.
std::optional<TCometTail> MakeCometTail(const TDynamicPlanet& comet, const TBodyScreenView& view, double length,
                                        double width);
// The way the tail leaves the head on the screen (not normalised); nothing when the comet
// stands at the Sun or the observer.
std::optional<FPoint> CometTailDirection(const TDynamicPlanet& comet, const TBodyScreenView& view);
// A name is laid right of its object; a comet's goes left of its head when its tail runs to
// the right, so that the text stays off the tail.
bool CometNameGoesLeft(FPoint tailDirection);

// Hundredths of a magnitude the head is drawn fainter for a tail of the size: up to four
// magnitudes as it grows toward 20 pixels.
int32_t CometHeadFade(int32_t tailSize);
// The tail intensity kept within what the drawing takes (at most 65036); 0 or less: none.
int32_t ClampTailIntensity(int32_t intensity);
