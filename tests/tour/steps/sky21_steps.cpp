// A Messier object without a picture of its own is drawn once: M110 and M32 are the deep-sky
// catalogue's NGC 205 and NGC 221, whose outlines mark them, and the Messier list no longer
// lays its own tinted ellipses over the same galaxies (two crossing outlines on a red blot).
#include <windows.h>

#include <string>

#include "tour/steps/side_panels.h"
#include "tour/tour_driver.h"

namespace {

using namespace side_panels;

bool Tinted(COLORREF c) {
    const int r = GetRValue(c), g = GetGValue(c), b = GetBValue(c);
    return r > g + 30 && r > b + 30 && g - b < 20 && b - g < 20;
}

struct Tints {
    int lines = 0;   // tinted pixels
    int blots = 0;   // tinted pixels whose neighbours 2 pixels away are all tinted: inside a filled shape
};

// The tints of the sky right of the side strip.
Tints TintsOfSky(const tour::Picture& p, int left) {
    Tints t;
    for (int y = 40; y < p.height - 2; ++y)
        for (int x = left; x < p.width - 2; ++x) {
            if (!Tinted(p.At(x, y))) continue;
            ++t.lines;
            if (Tinted(p.At(x - 2, y)) && Tinted(p.At(x + 2, y)) && Tinted(p.At(x, y - 2)) && Tinted(p.At(x, y + 2)))
                ++t.blots;
        }
    return t;
}

}  // namespace

TOUR_STEP("SK1", "sky21_a_messier_object_without_a_picture_is_drawn_once") {
    HWND sky = tour.SkyWindow();
    FindAndCentre(tour, sky, "M31");
    const RECT client = tour.ClientRectOnScreen(tour.SkyPane());
    const POINT middle{int(client.right - client.left) / 2, int(client.bottom - client.top) / 2};
    tour.Wheel(tour.SkyPane(), middle, 20);   // to some 7 degrees: M31 with M32 and M110
    tour.ParkPointer();
    tour.Settle();
    tour.Screenshot("zoomed");
    const Strip strip = ReadStrip(tour, sky);
    const Tints seen = TintsOfSky(tour.Grab(sky), strip.Column() + 30);
    tour.Note("tinted " + std::to_string(seen.lines) + ", inside blots " + std::to_string(seen.blots));
    TOUR_CHECK(seen.blots < 20, "tinted blots over the galaxies: " + std::to_string(seen.blots) + " pixels inside them");
    TOUR_CHECK(seen.lines > 100, "no outlines about the galaxies: " + std::to_string(seen.lines) + " tinted pixels");
    tour.Restart();
}
