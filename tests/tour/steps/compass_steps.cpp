// Finding one's way: the compass letters on the ground stand where the keys turn the view, and
// under the stars they name. At London on 2026-12-18 03:00 UTC Sirius stands at azimuth 210°,
// 17° high: looking south it is right of the centre, under "SW".
#include "tour/tour_driver.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

namespace {

const COLORREF kLetterColour = RGB(0xDD, 0xAA, 0x00);

struct Label {
    RECT box;
    std::string text;   // as read: one or two of N, E, S, W
};

std::string Describe(const RECT& r) {
    char text[64];
    std::snprintf(text, sizeof text, "(%ld,%ld %ldx%ld)", r.left, r.top, r.right - r.left, r.bottom - r.top);
    return text;
}

std::string Describe(const std::vector<Label>& labels) {
    std::string out;
    for (const Label& label : labels) out += "\"" + label.text + "\" at " + Describe(label.box) + " ";
    return out;
}

// The compass labels on the ground, left to right, each read letter by letter: a label's first
// letter is one of N, S (or E, W alone), its second one of E, W.
std::vector<Label> ReadLabels(tour::Driver& tour, const tour::Picture& sky) {
    const tour::InkTest ink = tour::NearColour(kLetterColour, 48);
    // The time bar above and the graph band below hold no letters of this colour, but keep away
    // from their edges.
    const RECT area{0, 60, sky.width, sky.height - 60};
    std::vector<Label> labels;
    for (const RECT& box : tour::FindInk(sky, area, ink, 4)) {
        const int w = box.right - box.left, h = box.bottom - box.top;
        if (h < 6 || h > 30 || w > 60) continue;   // not a label's size
        Label label{box, ""};
        const std::vector<RECT> letters = tour::SplitLetters(sky, box, ink);
        for (size_t i = 0; i < letters.size(); ++i) {
            const std::string candidates = letters.size() == 1 ? "NESW" : i == 0 ? "NS" : "EW";
            double score = 0, margin = 0;
            label.text.push_back(tour::ReadLetter(sky, letters[i], ink, candidates, &score, &margin));
            char note[96];
            std::snprintf(note, sizeof note, "letter %c score %.2f margin %.2f", label.text.back(), score, margin);
            tour.Note(note);
        }
        labels.push_back(label);
    }
    return labels;
}

int CentreX(const RECT& r) { return (r.left + r.right) / 2; }

// Turns the view with the key and reads the labels in view: the one at the centre of the
// ground and those either side of it (45° away).
void LookAndRead(tour::Driver& tour, char key, const char* centre, const char* left, const char* right,
                 std::vector<Label>* seen = nullptr, tour::Picture* picture = nullptr) {
    HWND window = tour.SkyWindow();
    tour.Activate(window);
    tour.ParkPointer();
    tour.Key(WORD(key));
    tour.Settle();
    const tour::Picture sky = tour.Grab(window);
    const std::vector<Label> labels = ReadLabels(tour, sky);
    tour.Note(std::string("after '") + char(std::tolower(key)) + "': " + Describe(labels));
    tour.Screenshot(std::string(1, char(std::tolower(key))));
    TOUR_CHECK(labels.size() == 3, "labels seen " + Describe(labels));
    // The middle label stands halfway between the other two: the centre of the view.
    const int middle = (CentreX(labels[0].box) + CentreX(labels[2].box)) / 2;
    TOUR_CHECK(std::abs(CentreX(labels[1].box) - middle) < 12, "labels seen " + Describe(labels));
    TOUR_CHECK(labels[1].text == centre, std::string("the centre letter after '") + char(std::tolower(key)) +
                                              "' reads \"" + labels[1].text + "\"; labels seen " + Describe(labels));
    TOUR_CHECK(labels[0].text == left, "left of the centre: \"" + labels[0].text + "\"; labels seen " + Describe(labels));
    TOUR_CHECK(labels[2].text == right, "right of the centre: \"" + labels[2].text + "\"; labels seen " + Describe(labels));
    if (seen != nullptr) *seen = labels;
    if (picture != nullptr) *picture = sky;
}

// The brightest star above the ground between the outer labels: the largest group of nearly
// white pixels between the labels' row and `above` pixels higher.
bool FindBrightestStar(const tour::Picture& sky, const std::vector<Label>& labels, int above, RECT& star) {
    const tour::InkTest white = [](COLORREF c) { return GetRValue(c) > 200 && GetGValue(c) > 200 && GetBValue(c) > 200; };
    const int top = labels[1].box.top;
    const RECT area{labels.front().box.left, std::max(60, top - above), labels.back().box.right, top - 30};
    long best = 0;
    for (const RECT& box : tour::FindInk(sky, area, white, 1)) {
        const long size = long(box.right - box.left) * long(box.bottom - box.top);
        if (size > best && box.right - box.left < 20 && box.bottom - box.top < 20) best = size, star = box;
    }
    return best > 0;
}

}  // namespace

TOUR_STEP("20", "compass_letters_name_the_points") {
    LookAndRead(tour, 'N', "N", "NW", "NE");
    LookAndRead(tour, 'E', "E", "NE", "SE");
    std::vector<Label> south;
    tour::Picture sky;
    LookAndRead(tour, 'S', "S", "SE", "SW", &south, &sky);
    // Sirius, the brightest star there, stands right of the centre, nearer "SW" than "S".
    RECT sirius{};
    TOUR_CHECK(FindBrightestStar(sky, south, 400, sirius), "no bright star above the southern horizon");
    tour.Note("brightest star looking south at " + Describe(sirius));
    // Azimuth 210° is two thirds of the way from "S" (180°) to "SW" (225°); the projection
    // draws the sides a little wider than the middle.
    const double along = double(CentreX(sirius) - CentreX(south[1].box)) /
                         double(CentreX(south[2].box) - CentreX(south[1].box));
    char seen[160];
    std::snprintf(seen, sizeof seen, "the brightest star at %s stands %.2f of the way from the centre letter to the right one; labels ",
                  Describe(sirius).c_str(), along);
    tour.Note(seen);
    TOUR_CHECK(along > 0.45 && along < 0.85, seen + Describe(south));
    LookAndRead(tour, 'W', "W", "SW", "NW");
    LookAndRead(tour, 'N', "N", "NW", "NE");
}

// A look step is undone by the Edit menu's Undo: the view faces west again, and "W" stands at
// the centre of the ground.
TOUR_STEP("21", "compass_undo_turns_back") {
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    tour.Key('W');
    tour.Settle();
    tour.Key('N');
    tour.Settle();
    std::string undo;
    for (const std::string& item : tour.MenuItems(sky, {"Edit"}))
        if (item.rfind("Undo", 0) == 0) undo = item;
    TOUR_CHECK(!undo.empty(), "no Undo item in the Edit menu");
    tour.ChooseMenu(sky, {"Edit", undo});
    tour.Settle();
    const tour::Picture picture = tour.Grab(sky);
    const std::vector<Label> labels = ReadLabels(tour, picture);
    TOUR_CHECK(labels.size() == 3 && labels[1].text == "W", "after " + undo + ": labels " + Describe(labels));
}
