// What a newcomer met: a date past the Tavisk edition's years is refused with a message that
// names the dates the edition takes; on high ground the OpenGL daylight sky keeps its band.
#include "tour/steps/drawing_preference.h"
#include "tour/steps/scenario_documents.h"
#include "tour/steps/typed_fields.h"
#include "tour/tour_driver.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace typed_fields;

// The first line of ink in an alert (its message, drawn in bold above the explanation): its
// width and the alert's, in pixels of the alert's client area.
struct MessageLine {
    int width = 0, alertWidth = 0;
};

MessageLine FirstLineOf(tour::Driver& tour, HWND alert) {
    const tour::Picture p = tour.Grab(alert);
    constexpr int kMargin = 6;
    auto dark = [&](int x, int y) {
        const COLORREF c = p.At(x, y);
        return GetRValue(c) + GetGValue(c) + GetBValue(c) < 3 * 0x60;
    };
    MessageLine line{0, p.width};
    int left = p.width, right = -1;
    bool inLine = false;
    for (int y = kMargin; y < p.height - kMargin; ++y) {
        bool inked = false;
        for (int x = kMargin; x < p.width - kMargin; ++x)
            if (dark(x, y)) {
                inked = true;
                left = std::min(left, x);
                right = std::max(right, x);
            }
        if (inked) inLine = true;
        else if (inLine) break;
    }
    if (right >= left) line.width = right - left + 1;
    return line;
}

// Two dates make a message as wide as most of the alert: one that names no range ("... within the years this edition shows.") ends well short of it.
void CheckNamesARange(tour::Driver& tour, HWND alert, const std::string& what) {
    const MessageLine line = FirstLineOf(tour, alert);
    tour.Note(what + ": the message's first line is " + std::to_string(line.width) + " of " +
              std::to_string(line.alertWidth) + " pixels wide");
    TOUR_CHECK(line.width * 10 > line.alertWidth * 7,
               what + ": the message's first line is " + std::to_string(line.width) + " of " +
                   std::to_string(line.alertWidth) + " pixels wide, too short to name a range");
}

}  // namespace

// The Tavisk edition: a year past its last date typed into the toolbar's date is told, the
// message naming the first and the last date the edition takes ("from 1/2/200 BC to
// 1/2/3000"; it said only "within the years this edition shows").
TOUR_STEP("NE1", "newcomer9_tavisk_date_past_its_years_names_its_range") {
    tour.RestartWithSwitch("/edition:tavisk", "Caelix Tavisk - ");
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    tour.ParkPointer();
    tour.Settle();
    tour.Click(sky, YearField(tour, sky));
    tour.Type("3500");
    HWND alert = WaitForAlert(tour, 10000);
    tour.Screenshot("told");
    TOUR_CHECK(alert != nullptr, "the year 3500 was taken without a word");
    CheckNamesARange(tour, alert, "the refused date");
    Dismiss(tour, alert);
    tour.Restart();
}

namespace {

std::string Rgb(COLORREF c) {
    return std::to_string(GetRValue(c)) + "," + std::to_string(GetGValue(c)) + "," + std::to_string(GetBValue(c));
}

}  // namespace

// 1500 m up at 30 degrees N, 120 degrees E, 03:00 UTC (late morning there), looking north at
// the horizon through OpenGL: the sky runs from the day's blue near the top of the window to
// the paler band over the horizon (it came out all in the band's palest colour, from the
// second frame on).
TOUR_STEP("NE2", "newcomer9_daylight_band_on_high_ground_in_opengl") {
    const scenario::Surface hill{"High ground", 4, 30.0, 120.0, 1500.0, 8 * 3600};
    const double morning = scenario::JulianDay(2027, 3, 20, 3.0);
    HWND window = scenario::OpenScenario(tour, "HighGroundDay",
                                                   scenario::Place(morning, hill, {0.0, 0.0, 60.0}));
    TOUR_CHECK(drawing_preference::SceneOpenGLWindow(window) != nullptr, "the window does not draw through OpenGL");
    tour.Settle();
    const tour::Picture picture = tour.Grab(window);
    tour.SavePicture(picture, "high_ground_day");
    const RECT sky = scenario::SkyArea(picture);
    const int x = (sky.left + sky.right) / 2;
    const COLORREF top = picture.At(x, sky.top + 25);
    // Over the horizon: the first sky up from the view's middle, above the ground's skyline.
    COLORREF low = picture.At(x, (sky.top + sky.bottom) / 2 - 8);
    for (int y = (sky.top + sky.bottom) / 2; y > sky.top + 25; --y)
        if (const COLORREF c = picture.At(x, y); GetBValue(c) > 230 && GetBValue(c) > GetRValue(c)) {
            low = picture.At(x, y - 3);
            break;
        }
    tour.Note("the sky at the top " + Rgb(top) + ", over the horizon " + Rgb(low));
    // The colour model's sky there is (153,204,255), the band's palest (215,248,255).
    TOUR_CHECK(GetBValue(top) > 200 && GetRValue(top) < 195, "the sky at the top is " + Rgb(top));
    TOUR_CHECK(GetRValue(low) > GetRValue(top) + 20, "no band: the top " + Rgb(top) + ", the horizon " + Rgb(low));
    scenario::CloseWithoutSaving(tour, window);
}
