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
            if (margin < 0.2) {   // a reading this close is worth a look at the screenshot
                char note[96];
                std::snprintf(note, sizeof note, "letter %c read with score %.2f, only %.2f ahead", label.text.back(),
                              score, margin);
                tour.Note(note);
            }
        }
        labels.push_back(label);
    }
    return labels;
}

int CentreX(const RECT& r) { return (r.left + r.right) / 2; }

// The labels on the ground, and which of them stands at the centre of the view (the one nearest
// the middle of the window) and next to it either side (-1 when out of view).
struct Ground {
    std::vector<Label> labels;
    int centre = -1, left = -1, right = -1;
    std::string Text(int i) const { return i >= 0 ? labels[size_t(i)].text : "(none)"; }
};

Ground ReadGround(tour::Driver& tour, const tour::Picture& sky) {
    Ground ground;
    ground.labels = ReadLabels(tour, sky);
    const int middle = sky.width / 2;
    for (int i = 0; i < int(ground.labels.size()); ++i) {
        const int x = CentreX(ground.labels[size_t(i)].box);
        if (ground.centre < 0 || std::abs(x - middle) < std::abs(CentreX(ground.labels[size_t(ground.centre)].box) - middle))
            ground.centre = i;
    }
    if (ground.centre < 0 || std::abs(CentreX(ground.labels[size_t(ground.centre)].box) - middle) > 80) {
        ground.centre = -1;
        return ground;
    }
    // Left to right: the neighbours are the labels just before and after the centre's.
    if (ground.centre > 0) ground.left = ground.centre - 1;
    if (ground.centre + 1 < int(ground.labels.size())) ground.right = ground.centre + 1;
    return ground;
}

// Turns the view with the key and reads the labels in view: the one at the centre of the
// ground and those either side of it (45° away), when they are in view.
Ground LookAndRead(tour::Driver& tour, char key, const char* centre, const char* left, const char* right,
                   tour::Picture* picture = nullptr) {
    HWND window = tour.SkyWindow();
    tour.Activate(window);
    tour.ParkPointer();
    tour.Key(WORD(key));
    tour.Settle();
    const tour::Picture sky = tour.Grab(window);
    const Ground ground = ReadGround(tour, sky);
    const std::string after = std::string("after '") + char(std::tolower(key)) + "'";
    tour.Note(after + ": " + Describe(ground.labels));
    tour.Screenshot(std::string(1, char(std::tolower(key))));
    const std::string seen = "; labels seen " + Describe(ground.labels);
    TOUR_CHECK(ground.centre >= 0, "no label at the centre of the ground " + after + seen);
    TOUR_CHECK(ground.Text(ground.centre) == centre,
               "the centre letter " + after + " reads \"" + ground.Text(ground.centre) + "\"" + seen);
    TOUR_CHECK(ground.left < 0 || ground.Text(ground.left) == left,
               "left of the centre " + after + ": \"" + ground.Text(ground.left) + "\"" + seen);
    TOUR_CHECK(ground.right < 0 || ground.Text(ground.right) == right,
               "right of the centre " + after + ": \"" + ground.Text(ground.right) + "\"" + seen);
    TOUR_CHECK(ground.left >= 0 || ground.right >= 0, "no label beside the centre one " + after + seen);
    if (picture != nullptr) *picture = sky;
    return ground;
}

// The brightest star above the ground: the largest small group of nearly white pixels from the
// labels' row up to `above` pixels higher, within `reach` pixels of the centre label.
bool FindBrightestStar(const tour::Picture& sky, const RECT& centre, int reach, int above, RECT& star) {
    const tour::InkTest white = [](COLORREF c) { return GetRValue(c) > 200 && GetGValue(c) > 200 && GetBValue(c) > 200; };
    const RECT area{CentreX(centre) - reach, std::max(60L, centre.top - above), CentreX(centre) + reach, centre.top - 30};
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
    tour::Picture sky;
    const Ground south = LookAndRead(tour, 'S', "S", "SE", "SW", &sky);
    // Sirius, the brightest star there, stands right of the centre, under "SW" rather than "S".
    const RECT centre = south.labels[size_t(south.centre)].box;
    RECT sirius{};
    TOUR_CHECK(FindBrightestStar(sky, centre, 600, 400, sirius), "no bright star above the southern horizon");
    char seen[200];
    if (south.right >= 0) {
        // Azimuth 210° is two thirds of the way from "S" (180°) to "SW" (225°); the projection
        // draws the sides a little wider than the middle.
        const RECT sw = south.labels[size_t(south.right)].box;
        const double along = double(CentreX(sirius) - CentreX(centre)) / double(CentreX(sw) - CentreX(centre));
        std::snprintf(seen, sizeof seen, "the brightest star at %s stands %.2f of the way from \"S\" to \"SW\"",
                      Describe(sirius).c_str(), along);
        tour.Note(seen);
        TOUR_CHECK(along > 0.45 && along < 0.85, seen + ("; labels " + Describe(south.labels)));
    } else {
        std::snprintf(seen, sizeof seen, "the brightest star at %s, the centre letter at %s", Describe(sirius).c_str(),
                      Describe(centre).c_str());
        tour.Note(seen);
        TOUR_CHECK(CentreX(sirius) > CentreX(centre) + 100, seen);
    }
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
    const Ground ground = ReadGround(tour, tour.Grab(sky));
    TOUR_CHECK(ground.Text(ground.centre) == "W", "after " + undo + ": labels " + Describe(ground.labels));
}
