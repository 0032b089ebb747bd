#pragma once
// Jupiter in the tour's sky (London, 2026-12-18 03:00 UTC): the view turned to it and where its
// light is drawn, for the steps that click on it.
#include <cstdlib>

#include "tour/tour_driver.h"

namespace jupiter_light {

inline int Brightness(COLORREF c) { return GetRValue(c) + GetGValue(c) + GetBValue(c); }
inline bool IsDark(COLORREF c) { return Brightness(c) < 60; }
// Jupiter's light: bright and yellowish, where the bright stars are white or blue.
inline bool IsJupiterInk(COLORREF c) { return Brightness(c) >= 550 && int(GetRValue(c)) - int(GetBValue(c)) >= 50; }

// The middle of the largest patch of Jupiter's light in the sky window; (-1, -1) when none is seen.
inline POINT BrightestYellowPatch(tour::Driver& tour, HWND sky) {
    const tour::Picture south = tour.Grab(sky);
    const RECT area{south.width / 10, south.height / 10, south.width * 9 / 10, south.height * 3 / 4};
    POINT best{-1, -1};
    long bestSize = 0;
    for (const RECT& box : tour::FindInk(south, area, IsJupiterInk, 2)) {
        const long size = long(box.right - box.left) * long(box.bottom - box.top);
        if (size > bestSize) best = POINT{(box.left + box.right) / 2, (box.top + box.bottom) / 2}, bestSize = size;
    }
    return best;
}

// The view turned to Jupiter (some 50 degrees up in the south-southeast) and where its light is.
// Under load the turn may still be gliding when the settling wait ends: Jupiter is taken where
// two grabs a moment apart agree, so the click lands where it is drawn.
inline POINT FaceJupiter(tour::Driver& tour, HWND sky) {
    tour.Activate(sky);
    tour.Key('S');
    for (int i = 0; i < 6; ++i) tour.Key(VK_UP);
    tour.ParkPointer();
    tour.Settle();
    POINT last = BrightestYellowPatch(tour, sky);
    for (int tries = 0; tries < 20; ++tries) {
        Sleep(400);
        const POINT now = BrightestYellowPatch(tour, sky);
        if (now.x >= 0 && last.x >= 0 && std::abs(now.x - last.x) <= 3 && std::abs(now.y - last.y) <= 3) return now;
        last = now;
    }
    tour.Note("Jupiter's light did not stay put between two grabs");
    return last;
}

}  // namespace jupiter_light
