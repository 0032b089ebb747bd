// The find panel's count of objects found reads right for one object as for many.
#include <algorithm>
#include <string>
#include <vector>

#include "tour/steps/side_panels.h"
#include "tour/tour_driver.h"

namespace {

using namespace side_panels;

// The first letter of the status line, below the list's sideways bar, read as one of the
// candidates; '?' when none reads.
char StatusInitial(tour::Driver& tour, HWND sky, const RECT& bar, const std::string& candidates) {
    const tour::Picture picture = tour.Grab(sky);
    const RECT band{bar.left, bar.bottom + 1, bar.right, bar.bottom + 22};
    std::vector<RECT> groups = tour::FindInk(picture, band, Ink, 1);
    if (groups.empty()) return '?';
    const RECT first = *std::min_element(groups.begin(), groups.end(),
                                         [](const RECT& a, const RECT& b) { return a.left < b.left; });
    const std::vector<RECT> letters = tour::SplitLetters(picture, first, Ink);
    const char letter = letters.empty() ? 0 : tour::ReadLetter(picture, letters.front(), Ink, candidates);
    return letter != 0 ? letter : '?';
}

}  // namespace

// The status line names the count after its word, which reads right for one object as for
// the two that "Mars" finds (it said "1 objects found." for one).
TOUR_STEP("YR4", "find13_count_found_stands_after_its_word") {
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    const FindList list = OpenFindList(tour, sky);
    HWND field = list.field;
    RECT bar{};
    for (HWND child : tour.Children(sky)) {
        const RECT r = ClientRect(child, sky);
        if (tour.ClassName(child) == "ScrollBar" && r.right - r.left > r.bottom - r.top && r.right <= list.sash &&
            IsWindowVisible(child))
            bar = r;
    }
    TOUR_CHECK(bar.right > bar.left, "no sideways bar below the find list");
    tour.Click(field, POINT{20, 5});
    tour.Type("Mars");
    tour.ParkPointer();
    char initial = '?';
    tour.WaitUntil([&] {
        initial = StatusInitial(tour, sky, bar, "O12T");
        return initial == 'O' || initial == '1' || initial == '2';
    }, 10000);
    tour.Screenshot("found");
    TOUR_CHECK(initial == 'O', std::string("the status line begins with ") + initial +
                                   " (the count before its word, as in \"1 objects found.\")");
    tour.Restart();
}
