// A place a little above the ground (an aircraft's or a hilltop's height): the stars stand above
// a horizon dipped by under a degree, the ground fills only the view below it, and by day the
// sky is blue down to that horizon, through OpenGL and GDI.
#include "tour/steps/drawing_preference.h"
#include "tour/steps/scenario_documents.h"
#include "tour/tour_driver.h"

#include <algorithm>
#include <string>

namespace {

using namespace scenario;

// Pixels of a rectangle bright enough for a star (or a horizon's label), on a dark sky.
int LitPixels(const tour::Picture& picture, const RECT& area) {
    int count = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            if (Brightness(picture.At(x, y)) > 240) ++count;
    return count;
}

HWND OpenHigh(tour::Driver& tour, const std::string& name, const Entries& entries, bool openGL) {
    HWND window = OpenScenario(tour, name, entries);
    TOUR_CHECK((drawing_preference::SceneOpenGLWindow(window) != nullptr) == openGL,
               std::string("the window does not draw through ") + (openGL ? "OpenGL" : "GDI"));
    return window;
}

// The scenario's sky as it opens, saved under its name; the window is closed again.
tour::Picture Look(tour::Driver& tour, const std::string& name, const Entries& entries, bool openGL) {
    HWND window = OpenHigh(tour, name, entries, openGL);
    const tour::Picture picture = tour.Grab(window);
    tour.SavePicture(picture, name);
    CloseWithoutSaving(tour, window);
    return picture;
}

// Lit pixels of the sky's upper half, clear of the time controls' lower edge (taller in some
// editions).
int UpperHalfStars(tour::Driver& tour, const tour::Picture& picture, const std::string& name) {
    const RECT sky = SkyArea(picture);
    const int stars = LitPixels(picture, RECT{sky.left, sky.top + 20, sky.right, (sky.top + sky.bottom) / 2});
    tour.Note(Count(name + ": lit pixels in the upper half", stars));
    return stars;
}

std::string Rgb(COLORREF c) {
    return std::to_string(GetRValue(c)) + "," + std::to_string(GetGValue(c)) + "," + std::to_string(GetBValue(c));
}

// The pixel in the middle of the sky area, the share of its height down.
COLORREF SkyAt(const tour::Picture& picture, double down) {
    const RECT sky = SkyArea(picture);
    return picture.At((sky.left + sky.right) / 2, sky.top + int(down * (sky.bottom - sky.top)));
}

bool IsDayBlue(COLORREF c, int least) { return GetBValue(c) > least && GetBValue(c) > GetRValue(c) + 40; }
// Ground (its picture, or the software frame's plain green), not the navy of a globe's unlit disc.
bool IsGround(COLORREF c, int slack) { return GetBValue(c) <= std::max(GetRValue(c), GetGValue(c)) + slack; }

// Paris at 3 AM, looking north 15 degrees up, 1000 m and 5000 m up: the upper half of the view
// shows stars; a dark disc of the ground below covered them all.
void CheckTheNightAtHeight(tour::Driver& tour, const std::string& prefix, bool openGL) {
    const double night = JulianDay(2026, 12, 31, 2.0);
    for (double metres : {1000.0, 5000.0, 30000.0}) {
        const std::string name = prefix + "HighNight" + Number(metres, 0);
        const Surface paris{"Paris", 4, 48.8566, 2.3522, metres, 3600};
        const int stars = UpperHalfStars(tour, Look(tour, name, Place(night, paris, {15.0, 0.0, 60.0}), openGL), name);
        TOUR_CHECK(stars > 20, Count("lit pixels of the night sky's upper half " + Number(metres, 0) + " m up", stars));
    }
}

// The equator at Greenwich at noon, 5000 m up, looking north 5 degrees up: the sky is the day's
// blue down to the horizon, and the ground below it lit.
void CheckTheDayAtHeight(tour::Driver& tour, const std::string& prefix, bool openGL) {
    const std::string name = prefix + "HighDay";
    const Surface equator{"Equator", 4, 0.0, 0.0, 5000.0, 0};
    const tour::Picture picture =
        Look(tour, name, Place(JulianDay(2026, 12, 31, 12.0), equator, {5.0, 0.0, 60.0}), openGL);
    for (double down : {0.05, 0.4}) {
        const std::string what = "the sky " + Number(down, 2) + " of the way down: " + Rgb(SkyAt(picture, down));
        tour.Note(what);
        TOUR_CHECK(IsDayBlue(SkyAt(picture, down), 150), what);
    }
    const std::string seen = "the ground 0.9 of the way down: " + Rgb(SkyAt(picture, 0.9));
    tour.Note(seen);
    TOUR_CHECK(IsGround(SkyAt(picture, 0.9), 0), seen);
}

}  // namespace

TOUR_STEP("HT1", "sky_above_the_dipped_horizon_in_opengl") {
    CheckTheNightAtHeight(tour, "", true);
    CheckTheDayAtHeight(tour, "", true);
}

TOUR_STEP("HT2", "sky_above_the_dipped_horizon_in_gdi") {
    drawing_preference::SetDrawWithOpenGL(tour, tour.SkyWindow(), false);
    CheckTheNightAtHeight(tour, "GDI", false);
    CheckTheDayAtHeight(tour, "GDI", false);
    tour.Restart();   // the drawing preference back as the tour starts
}

namespace {

// Just above the height where the ground below the horizon gave way to the globe seen from
// above (some 11.5 km on the Earth): the equator at 2° 20' E, looking south 25 degrees up over
// a field of 100 degrees, at 7:13 in the evening and in the morning. The globe's coarse mesh
// covered the sky with a dark plain or cut it with a straight tilted edge.
const View kSouthWide{25.0, 180.0, 100.0};
const double kEvening = JulianDay(2026, 12, 31, 19.22), kMorning = JulianDay(2026, 12, 31, 7.22);
// The covered sky kept some 170 pixels of labels and marks; the clear one shows over 1500.
constexpr int kClearNightStars = 600;

void CheckJustAboveTheSwitch(tour::Driver& tour, const std::string& prefix, bool openGL) {
    for (double metres : {12000.0, 15000.0}) {
        const Surface high{"Equator", 4, 0.0, 2.3333, metres, 0};
        const std::string night = prefix + "SwitchNight" + Number(metres, 0);
        const int stars = UpperHalfStars(tour, Look(tour, night, Place(kEvening, high, kSouthWide), openGL), night);
        TOUR_CHECK(stars > kClearNightStars,
                   Count("lit pixels of the night sky's upper half " + Number(metres, 0) + " m up", stars));

        const std::string day = prefix + "SwitchDay" + Number(metres, 0);
        const tour::Picture picture = Look(tour, day, Place(kMorning, high, kSouthWide), openGL);
        for (double down : {0.05, 0.4, 0.7}) {
            const std::string what =
                day + ": the sky " + Number(down, 2) + " of the way down: " + Rgb(SkyAt(picture, down));
            tour.Note(what);
            TOUR_CHECK(IsDayBlue(SkyAt(picture, down), 120), what);
        }
        // The horizon dips some 3.5 degrees: the bottom rows are ground, not sky.
        const RECT sky = SkyArea(picture);
        const COLORREF ground = picture.At((sky.left + sky.right) / 2, sky.bottom - 10);
        const std::string seen = day + ": the ground at the bottom: " + Rgb(ground);
        tour.Note(seen);
        TOUR_CHECK(IsGround(ground, 10), seen);
    }
}

// The Moon, with no air, at the same share of its radius as 12 km of the Earth's: the stars
// stand above its horizon.
void CheckTheMoonJustAboveTheSwitch(tour::Driver& tour, const std::string& prefix, bool openGL) {
    const std::string name = prefix + "SwitchMoon";
    const Surface moon{"Moon", 5, 0.0, 2.3333, 12000.0 * 1737400.0 / 6378137.0, 0};
    const int stars = UpperHalfStars(tour, Look(tour, name, Place(kEvening, moon, kSouthWide), openGL), name);
    TOUR_CHECK(stars > kClearNightStars, Count("lit pixels of the Moon's sky's upper half", stars));
}

}  // namespace

TOUR_STEP("HB1", "sky_just_above_the_globe_switch_in_opengl") {
    CheckTheMoonJustAboveTheSwitch(tour, "", true);
    CheckJustAboveTheSwitch(tour, "", true);
}

TOUR_STEP("HB2", "sky_just_above_the_globe_switch_in_gdi") {
    drawing_preference::SetDrawWithOpenGL(tour, tour.SkyWindow(), false);
    CheckTheMoonJustAboveTheSwitch(tour, "GDI", false);
    CheckJustAboveTheSwitch(tour, "GDI", false);
    tour.Restart();   // the drawing preference back as the tour starts
}
