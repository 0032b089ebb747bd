// Windows on a small screen (800 x 600): the Orlin edition's controls window keeps its Info
// and Movies panels in reach behind a scroll bar, and the compass labels stand whole.
#include <algorithm>
#include <string>
#include <vector>

#include "tour/steps/panels_bar.h"
#include "tour/steps/screen_rects.h"
#include "tour/steps/tour_movies.h"
#include "tour/tour_driver.h"

namespace {

// On an 800 x 600 screen the controls window stands as wide as the screen along its bottom,
// at most half its height.
constexpr int kSmallWidth = 800, kControlsHeight = 300;

using screen_rects::Describe;
using screen_rects::Inside;

using panels_bar::ScreenRect;

// The Orlin edition's controls window as an 800 x 600 screen holds it: its panels stand
// wider than the window, so a scroll bar along the bottom reaches the Info panel's "Online"
// button and the Movies panel with its movie's poster (both stood past the window's right
// edge, out of reach). The Info panel's "Refresh always" works there.
void ReachInfoAndMoviesAt800(tour::Driver& tour) {
    tour_movies::MovieInFolder movie(tour, "Tour Small Screen.avi");
    TOUR_CHECK(tour_movies::Write(movie.file, 2), "could not write the movie " + movie.file);
    tour.RestartWithSwitch("/edition:orlin", "Caelix Orlin - ");
    HWND controls = tour.WaitForWindow("Caelix Orlin Controls");
    SetWindowPos(controls, nullptr, 0, 0, kSmallWidth, kControlsHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    tour.Activate(controls);
    tour.ParkPointer();
    tour.Settle();
    tour.Screenshot("narrow");
    const RECT client = tour.ClientRectOnScreen(controls);
    auto online = [&] { return tour.FindChild(controls, "Online"); };
    panels_bar::ScrollToTheInfoPanel(tour, controls);
    HWND refresh = tour.FindChild(controls, "Refresh always");
    TOUR_CHECK(refresh != nullptr && Inside(ScreenRect(refresh), client), "\"Refresh always\" is not in the window");
    const bool was = tour.IsChecked(refresh);
    const RECT box = ScreenRect(refresh);
    const POINT middle{int(box.right - box.left) / 2, int(box.bottom - box.top) / 2};
    tour.Click(refresh, middle);
    tour.Settle();
    const bool now = tour.IsChecked(refresh);
    tour.Click(refresh, middle);
    tour.Settle();
    TOUR_CHECK(now != was, "a click on \"Refresh always\" left it " + std::string(now ? "on" : "off"));
    // The Movies panel right of the Info panel shows the movie's poster inside the window.
    const tour::Picture p = tour.Grab(controls);
    const RECT right{int(ScreenRect(online()).right - client.left), 0, p.width, p.height};
    const tour_movies::Ink poster = tour_movies::Find(p, right);
    TOUR_CHECK(poster.count >= 1000, "the Movies panel shows " + std::to_string(poster.count) +
                                         " pixels of the movie's poster right of \"Online\"");
    tour.Restart();   // the program lets go of the movie, which can then be taken away
}

}  // namespace

TOUR_STEP("U1", "smallwin_orlin_controls_reach_info_and_movies_at_800") {
    ReachInfoAndMoviesAt800(tour);
    tour.Restart();
}

namespace {

const COLORREF kCompassColour = RGB(0xDD, 0xAA, 0x00);

struct CompassLabel {
    RECT box;
    std::string text;
};

// The compass labels in the lower half of the sky's picture, each read letter by letter.
std::vector<CompassLabel> LowerLabels(const tour::Picture& sky) {
    const tour::InkTest ink = tour::NearColour(kCompassColour, 48);
    std::vector<CompassLabel> labels;
    for (const RECT& box : tour::FindInk(sky, RECT{0, sky.height / 2, sky.width, sky.height}, ink, 4)) {
        if (box.bottom - box.top > 30 || box.right - box.left > 60) continue;   // no label's size
        CompassLabel label{box, ""};
        const std::vector<RECT> letters = tour::SplitLetters(sky, box, ink);
        for (size_t i = 0; i < letters.size(); ++i)
            label.text.push_back(tour::ReadLetter(sky, letters[i], ink, letters.size() == 1 ? "NESW" : i == 0 ? "NS" : "EW"));
        labels.push_back(label);
    }
    return labels;
}

}  // namespace

// The Tavisk edition on an 800 x 600 screen, looking south: "SE" and "SW" stand whole above
// the sky's lower edge (their points lie near it, and the labels under them were cut off).
TOUR_STEP("U3", "smallwin_tavisk_compass_labels_whole_at_800") {
    tour.RestartWithSwitch("/edition:tavisk", "Caelix Tavisk - ");
    HWND sky = tour.SkyWindow();
    SetWindowPos(sky, nullptr, 0, 0, kSmallWidth, 600, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    tour.Activate(sky);
    tour.ParkPointer();
    tour.Key('S');
    tour.Settle();
    HWND pane = tour.SkyPane();
    const tour::Picture picture = tour.Grab(pane);
    const std::vector<CompassLabel> labels = LowerLabels(picture);
    std::string seen;
    for (const CompassLabel& label : labels) seen += "\"" + label.text + "\" at " + Describe(label.box) + " ";
    tour.Note("labels: " + seen);
    for (const char* wanted : {"SE", "SW"}) {
        const auto found = std::find_if(labels.begin(), labels.end(), [&](const CompassLabel& l) { return l.text == wanted; });
        TOUR_CHECK(found != labels.end(), std::string("no whole \"") + wanted + "\" in the sky " +
                                              std::to_string(picture.width) + " x " + std::to_string(picture.height) +
                                              "; labels " + seen);
        TOUR_CHECK(found->box.bottom < picture.height - 1 && found->box.left > 0 && found->box.right < picture.width - 1,
                   std::string("\"") + wanted + "\" touches the sky's edge; labels " + seen);
    }
    tour.Restart();
}
