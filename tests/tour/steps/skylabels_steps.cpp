// Labels over the sky as a person reads them: the right ascension labels of the equatorial
// grid stay apart where the meridians crowd together near the celestial pole.
#include "tour/steps/guides_dialog.h"
#include "tour/steps/scenario_documents.h"
#include "tour/steps/shown_popup.h"
#include "tour/tour_driver.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace scenario;

// View > Guides > Equatorial Guides..., its grid and labels ticked, OK.
void ShowEquatorialGridWithLabels(tour::Driver& tour, HWND sky) {
    tour.ChooseMenu(sky, {"View", "Guides", "Equatorial Guides..."});
    HWND dialog = tour.WaitForWindow("Equatorial Guides");
    tour.Settle(2000);
    guides_dialog::TickGridAndLabels(tour, dialog, "Equatorial Guides");
    tour.WaitUntil([&] { return !IsWindow(dialog) || !IsWindowVisible(dialog); }, 5000);
    tour.ParkPointer();
    tour.Settle();
}

// The widths of the groups of label ink along the top of the sky (below the time bar's lower
// edge), left to right: label text is grey (the grid's lines are red), and columns less than 3
// pixels apart belong to one group.
std::vector<int> LabelGroupsAlongTheTop(const tour::Picture& picture) {
    const RECT sky = SkyArea(picture);
    const auto ink = [](COLORREF c) {
        const int r = GetRValue(c), g = GetGValue(c), b = GetBValue(c);
        return std::min({r, g, b}) >= 90 && std::max({r, g, b}) - std::min({r, g, b}) < 30;
    };
    std::vector<int> widths;
    int from = -1, last = -10;
    for (int x = sky.left + 2; x < sky.right - 2; ++x) {
        bool any = false;
        for (int y = sky.top + 1; y < sky.top + 22 && !any; ++y) any = ink(picture.At(x, y));
        if (!any) continue;
        if (x - last > 3) {
            if (from >= 0) widths.push_back(last - from + 1);
            from = x;
        }
        last = x;
    }
    if (from >= 0) widths.push_back(last - from + 1);
    return widths;
}

}  // namespace

// London, looking north with the celestial pole just below the top of a 100-degree view: the
// grid's meridians leave the view through its top edge a few pixels apart. Their labels
// ("7h", "8h", ...) stand apart, none drawn into another.
TOUR_STEP("J4a", "skylabels_ra_labels_stay_apart_near_the_pole") {
    HWND window = OpenScenario(tour, "PoleGrid",
                               Place(JulianDay(2026, 12, 18, 3.0), {"London", 4, 51.5074, -0.1278, 11.0, 0},
                                     {15.5, 0.0, 100.0}));
    ShowEquatorialGridWithLabels(tour, window);
    const tour::Picture picture = tour.Grab(window);
    tour.SavePicture(picture, "grid");
    CloseWithoutSaving(tour, window);
    const std::vector<int> groups = LabelGroupsAlongTheTop(picture);
    std::string widths;
    for (int w : groups) widths += " " + std::to_string(w);
    tour.Note("widths of the label groups along the top:" + widths);
    TOUR_CHECK(groups.size() >= 3, "too few labels along the top:" + widths);
    // One label of whole hours ("12h") is under 26 pixels wide; two run together are wider.
    TOUR_CHECK(*std::max_element(groups.begin(), groups.end()) < 26, "labels run together; widths:" + widths);
}

// Pixels of a box that differ between two pictures of the same view.
int Changed(const tour::Picture& a, const tour::Picture& b, const RECT& box) {
    int n = 0;
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x)
            if (a.Contains(x, y) && b.Contains(x, y) && std::abs(Brightness(a.At(x, y)) - Brightness(b.At(x, y))) > 60) ++n;
    return n;
}

// Hale-Bopp from London on 1997 March 30 at 20:00 UT, its head near (286, 363) of the window's
// picture and its tail running up and to the right. Selected through the object menu on its
// head, it shows its name: left of the head, where the tail is not; nothing new right of it.
TOUR_STEP("J4b", "skylabels_comet_name_off_its_tail") {
    HWND window = OpenScenario(tour, "HaleBopp",
                               Place(JulianDay(1997, 3, 30, 20.0), {"London", 4, 51.5074, -0.1278, 11.0, 0},
                                     {25.0, 45.0, 20.0}));
    const tour::Picture before = tour.Grab(window);
    POINT head{286, 363};
    int best = 0;
    for (int y = 348; y < 378; ++y)
        for (int x = 271; x < 301; ++x)
            if (before.Contains(x, y) && Brightness(before.At(x, y)) > best) best = Brightness(before.At(x, y)), head = POINT{x, y};
    // The object menu on the head, and its "Select ..." item chosen with the keys.
    tour.Click(window, head, tour::Button::kRight);
    std::string listed;
    TOUR_CHECK(shown_popup::Choose(tour, window, [](const std::string& item) { return item.rfind("Select", 0) == 0; },
                                   listed),
               "the menu on the comet's head offers no Select item:" + listed);
    tour.ParkPointer();
    tour.Settle();
    const tour::Picture after = tour.Grab(window);
    tour.SavePicture(after, "comet");
    CloseWithoutSaving(tour, window);
    const int left = Changed(before, after, RECT{head.x - 110, head.y - 12, head.x - 6, head.y + 12});
    const int right = Changed(before, after, RECT{head.x + 8, head.y - 12, head.x + 112, head.y + 12});
    tour.Note("the head at " + std::to_string(head.x) + ", " + std::to_string(head.y) + "; pixels changed left " +
              std::to_string(left) + ", right " + std::to_string(right));
    TOUR_CHECK(left >= 40, Count("pixels of a name left of the head", left));
    TOUR_CHECK(right * 3 < left, Count("pixels changed right of the head, on the tail's side", right));
}
