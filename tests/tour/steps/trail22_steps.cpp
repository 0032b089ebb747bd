// Crowded trail dates stand clear of one another: each date is drawn after a small marker
// pointing at its point, but the room it claimed left the marker out, so the next date's
// marker was drawn over the end of the one before ("31:21" run into "31:02 (minute:second)").
#include "tour/steps/body_trail.h"
#include "tour/tour_driver.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace body_trail;

// The words of red text in the view: letters closer than a word space joined, specks left out.
std::vector<RECT> RedWords(const tour::Picture& view) {
    std::vector<RECT> words;
    for (const RECT& group : tour::FindInk(view, RECT{0, 0, LONG(view.width), LONG(view.height)}, IsDateRed, 3))
        if (group.right - group.left >= 8 && group.bottom - group.top >= 6) words.push_back(group);
    std::sort(words.begin(), words.end(), [](const RECT& a, const RECT& b) { return a.left < b.left; });
    return words;
}

// The room of a date's marker, left of its text: it holds the marker, a few pixels high, and
// no other text (as tall as the date's digits). A word space is narrower than that room, so
// only a date's first word has it.
bool MarkerRoomIsFree(const tour::Picture& view, const RECT& word) {
    constexpr int kMarkerHeight = 5;
    int top = word.bottom, bottom = word.top - 1;   // no red yet
    for (int y = word.top; y < word.bottom; ++y)
        for (int x = word.left - 10; x <= word.left - 8; ++x)
            if (view.Contains(x, y) && IsDateRed(view.At(x, y))) top = std::min(top, y), bottom = std::max(bottom, y);
    return top > bottom || bottom - top < kMarkerHeight;
}

}  // namespace

// Jupiter's local trail taken a minute at a time over the hour and a half up to its highest:
// the trail runs nearly level, two pixels a minute, dated every tenth point where a date finds
// room. Every date keeps the room of its point's marker clear of the date before it; a date
// used to run up to the next one, over that one's point ("0:00 10:00").
TOUR_STEP("ST1", "trail22_crowded_trail_dates_stand_apart") {
    const POINT body = SelectInZentor(tour, "Jupiter");
    HWND pane = tour.SkyPane();
    for (int i = 0; i < 60; ++i) tour.Key('T', tour::kShift);   // back to 2:00, before its highest
    tour.Type("+++");
    tour.Settle();
    ChooseOnBody(tour, pane, body, "Show Local Trail");
    // One point a minute: each drawn before the next.
    for (int i = 0; i < 90; ++i) {
        tour.Type("t");
        tour.Settle();
    }
    const tour::Picture trail = tour.Grab(pane);
    tour.SavePicture(trail, "trail");
    // Left to right: the first date placed, with its legend ("0:00 (minute:second)", two
    // words), the later dates, the name of the planet.
    const std::vector<RECT> words = RedWords(trail);
    std::string crowded;
    for (size_t i = 2; i + 1 < words.size(); ++i)
        if (!MarkerRoomIsFree(trail, words[i])) crowded += " " + std::to_string(words[i].left);
    tour.Note(std::to_string(words.size()) + " red words; dates run up to the one before at x:" + crowded);
    tour.Restart();
    TOUR_CHECK(words.size() >= 5, "too few dates on the trail: " + std::to_string(words.size()) + " red words");
    TOUR_CHECK(crowded.empty(), "dates drawn up to the date before them, over its point, at x:" + crowded);
}
