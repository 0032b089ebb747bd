// The sky draws through OpenGL when the OpenGL preference is on, and its frames reach the
// screen: the scene's OpenGL window exists over the sky and the sky area shows stars or the
// ground, not a black rectangle; the Milky Way glows among the stars, and the ground is the
// photograph of a landscape, not a flat colour.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "tour/steps/drawing_preference.h"
#include "tour/tour_driver.h"

namespace {

using drawing_preference::SceneOpenGLWindow;

int Brightness(COLORREF c) { return GetRValue(c) + GetGValue(c) + GetBValue(c); }

}  // namespace

TOUR_STEP("55", "opengl_sky_reaches_the_screen") {
    HWND sky = tour.SkyWindow();
    tour.ParkPointer();
    tour.Settle();
    HWND gl = SceneOpenGLWindow(sky);
    TOUR_CHECK(gl != nullptr, "the sky window has no OpenGL window: the sky draws through GDI");
    // The sky pane's rectangle (the OpenGL window covers it): stars (bright dots) or the
    // ground (a lit band), not a black rectangle.
    RECT pane{};
    GetWindowRect(gl, &pane);
    const tour::Picture picture = tour.GrabScreen(pane);
    long lit = 0, bright = 0, total = 0;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const int b = Brightness(picture.At(x, y));
            ++total;
            if (b > 30) ++lit;
            if (b >= 450) ++bright;
        }
    tour.Note("sky pixels " + std::to_string(total) + ", lit " + std::to_string(lit) + ", bright " +
              std::to_string(bright));
    TOUR_CHECK(lit * 50 > total || bright >= 20,
               "the sky area is black: " + std::to_string(lit) + " lit and " + std::to_string(bright) +
                   " bright pixels of " + std::to_string(total));

    // Above the lowest star: the Milky Way's diffuse blue light (not the white dots of
    // stars). Under it: the ground, a photograph of many shades even at night.
    const int groundStart = tour::BelowLowestStar(picture, RECT{0, 0, picture.width, picture.height});
    long milkyWay = 0, skyArea = 0;
    std::set<COLORREF> shades;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const COLORREF c = picture.At(x, y);
            if (y < groundStart) {
                ++skyArea;
                const int b = Brightness(c);
                if (b >= 90 && b < 400 && GetBValue(c) >= GetRValue(c) + 15) ++milkyWay;
            } else if (Brightness(c) < 120) {
                shades.insert(c);
            }
        }
    tour.Note("Milky Way pixels " + std::to_string(milkyWay) + " of " + std::to_string(skyArea) +
              ", shades of the ground " + std::to_string(shades.size()) + " under row " + std::to_string(groundStart));
    TOUR_CHECK(milkyWay * 100 > skyArea, "no Milky Way: " + std::to_string(milkyWay) + " pixels of its light in " +
                                              std::to_string(skyArea));
    TOUR_CHECK(groundStart < picture.height * 9 / 10 && shades.size() >= 40,
               "no photograph of the ground: " + std::to_string(shades.size()) + " shades under row " +
                   std::to_string(groundStart));
    tour.Screenshot("milky-way-and-ground");
}

namespace {

// The compass inset's colours over a night sky: the horizon disc's blue-green and the wedge's
// brown, each at the strength its translucence leaves.
bool IsDiscInk(COLORREF c) {
    const int r = GetRValue(c), g = GetGValue(c), b = GetBValue(c);
    return b >= r + 12 && g >= r + 8 && r + g + b < 240;
}
bool IsWedgeInk(COLORREF c) {
    const int r = GetRValue(c), g = GetGValue(c), b = GetBValue(c);
    return r >= g + 15 && g >= b + 8 && r + g + b < 300;
}

struct InsetInk {
    long disc = 0, wedge = 0;
    std::vector<int> discGreens;
};

// The inset stands in the sky pane's top-right corner: 120 pixels square, 35 from the top and
// 20 from the right edge.
InsetInk ReadInset(tour::Driver& tour, const RECT& pane) {
    const RECT inset{pane.right - 140, pane.top + 35, pane.right - 20, pane.top + 155};
    const tour::Picture picture = tour.GrabScreen(inset);
    InsetInk ink;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const COLORREF c = picture.At(x, y);
            if (IsDiscInk(c)) {
                ++ink.disc;
                ink.discGreens.push_back(GetGValue(c));
            }
            if (IsWedgeInk(c)) ++ink.wedge;
        }
    return ink;
}

}  // namespace

TOUR_STEP("56", "opengl_compass_inset_while_dragging") {
    HWND sky = tour.SkyWindow();
    HWND gl = SceneOpenGLWindow(sky);
    TOUR_CHECK(gl != nullptr, "the sky window has no OpenGL window: the sky draws through GDI");
    RECT pane{};
    GetWindowRect(gl, &pane);
    POINT from{(pane.left + pane.right) / 2, (pane.top + pane.bottom) / 2};
    ScreenToClient(sky, &from);
    const POINT to{from.x + 60, from.y};
    tour.ParkPointer();
    tour.Settle();
    const InsetInk still = ReadInset(tour, pane);
    // While the sky is held, the overlay draws the inset: a translucent disc with the view's
    // wedge on it.
    InsetInk held;
    tour.Drag(sky, from, to, tour::kNone, 12, [&] {
        tour.WaitUntil([&] { return ReadInset(tour, pane).disc > 0; }, 3000);
        Sleep(300);
        held = ReadInset(tour, pane);
        tour.Screenshot("held");
    });
    tour.Settle();
    // Back where the tour's view was for the steps after this one.
    tour.Drag(sky, to, from);
    tour.ParkPointer();
    tour.Settle();
    std::vector<int> greens = held.discGreens;
    std::sort(greens.begin(), greens.end());
    const int medianGreen = greens.empty() ? -1 : greens[greens.size() / 2];
    tour.Note("inset ink still: disc " + std::to_string(still.disc) + ", wedge " + std::to_string(still.wedge) +
              "; held: disc " + std::to_string(held.disc) + " (median green " + std::to_string(medianGreen) +
              "), wedge " + std::to_string(held.wedge));
    TOUR_CHECK(held.disc >= 800, "no compass disc while the sky is dragged: " + std::to_string(held.disc) + " pixels");
    TOUR_CHECK(held.wedge >= 40, "no field-of-view wedge on the compass: " + std::to_string(held.wedge) + " pixels");
    // The disc's fill is 0.25 green at half strength over a dark sky; drawn opaque it would
    // be 64.
    TOUR_CHECK(medianGreen >= 20 && medianGreen <= 52,
               "the compass disc is not translucent: median green " + std::to_string(medianGreen));
    TOUR_CHECK(still.disc * 4 < held.disc, "the compass shows when the sky is still: " + std::to_string(still.disc));
}
