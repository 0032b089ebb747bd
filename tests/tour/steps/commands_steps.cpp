// The panel shortcuts and the object menu: Ctrl+I, Ctrl+F and Ctrl+J each show their side
// panel and hide it again, Ctrl+F with the keyboard in the find field; the object menu of the
// empty sky offers the constellation under the click.
#include "tour/steps/shown_popup.h"
#include "tour/steps/typed_fields.h"
#include "tour/tour_driver.h"

#include <string>
#include <vector>

namespace {

// A control of the information and find panels that no other panel has.
constexpr const char* kInfoControl = "Refresh always";
constexpr const char* kFindControl = "Web search";
constexpr int kToolbarHeight = 30, kGraphBandHeight = 100;

bool Shows(tour::Driver& tour, HWND sky, const char* control) { return tour.FindChild(sky, control) != nullptr; }

using typed_fields::KeyboardOf;

// Presses a panel's shortcut and waits until the panel's control shows (or goes).
bool PressUntil(tour::Driver& tour, HWND sky, WORD key, const char* control, bool shown) {
    tour.Activate(sky);
    tour.Key(key, tour::kControl);
    const bool reached = tour.WaitUntil([&] { return Shows(tour, sky, control) == shown; }, 5000);
    tour.Settle();
    return reached;
}

// The pixels of a column near the window's left edge, between the toolbar and the graph band:
// the side strip covers them while it is open.
std::vector<COLORREF> LeftColumn(tour::Driver& tour, HWND sky) {
    const tour::Picture p = tour.Grab(sky);
    std::vector<COLORREF> column;
    for (int y = kToolbarHeight + 10; y < p.height - kGraphBandHeight - 10; ++y) column.push_back(p.At(60, y));
    return column;
}


}  // namespace

TOUR_STEP("30", "commands_ctrl_i_shows_the_info_panel") {
    HWND sky = tour.SkyWindow();
    TOUR_CHECK(!Shows(tour, sky, kInfoControl), "the information panel shows before Ctrl+I");
    TOUR_CHECK(PressUntil(tour, sky, 'I', kInfoControl, true), "no \"" + std::string(kInfoControl) + "\" after Ctrl+I");
    const tour::MenuItemState hide = tour.MenuItem(sky, {"Edit", "Hide Info"});
    TOUR_CHECK(hide.found, "Edit > Hide Info is not there while the panel shows");
    tour.Screenshot("shown");
    TOUR_CHECK(PressUntil(tour, sky, 'I', kInfoControl, false), "the information panel stays after a second Ctrl+I");
    TOUR_CHECK(tour.MenuItem(sky, {"Edit", "Show Info"}).found, "Edit > Show Info is not back once the panel is hidden");
}

TOUR_STEP("31", "commands_ctrl_f_shows_the_find_panel_and_takes_the_keys") {
    HWND sky = tour.SkyWindow();
    TOUR_CHECK(!Shows(tour, sky, kFindControl), "the find panel shows before Ctrl+F");
    TOUR_CHECK(PressUntil(tour, sky, 'F', kFindControl, true), "no \"" + std::string(kFindControl) + "\" after Ctrl+F");
    HWND field = KeyboardOf(sky);
    const std::string kind = field != nullptr ? tour.ClassName(field) : "nothing";
    TOUR_CHECK(kind == "Edit" || kind == "EDIT", "the keyboard is in " + kind + ", not in the find field");
    tour.Type("Mars");
    tour.Settle();
    TOUR_CHECK(tour.Text(field) == "Mars", "the find field reads \"" + tour.Text(field) + "\" after typing Mars");
    tour.Screenshot("typed");
    tour.Restart();   // the strip and the field as they were at the start
}

TOUR_STEP("32", "commands_ctrl_j_shows_the_view_options") {
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    tour.Settle();
    const tour::MenuItemState before = tour.MenuItem(sky, {"View", "Show View Options"});
    TOUR_CHECK(before.found, "View > Show View Options is not there before Ctrl+J");
    const std::vector<COLORREF> closed = LeftColumn(tour, sky);
    tour.Key('J', tour::kControl);
    tour.WaitUntil([&] { return tour.MenuItem(sky, {"View", "Hide View Options"}).found; }, 5000);
    tour.Settle();
    const tour::MenuItemState shown = tour.MenuItem(sky, {"View", "Hide View Options"});
    TOUR_CHECK(shown.found, "View > Hide View Options is not there after Ctrl+J");
    const int covered = tour::DifferentPixels(closed, LeftColumn(tour, sky));
    TOUR_CHECK(covered > 100, "only " + std::to_string(covered) + " pixels at the window's left changed: no panel there");
    TOUR_CHECK(!Shows(tour, sky, kInfoControl) && !Shows(tour, sky, kFindControl), "another panel shows for Ctrl+J");
    tour.Screenshot("shown");
    tour.Key('J', tour::kControl);
    tour.WaitUntil([&] { return tour.MenuItem(sky, {"View", "Show View Options"}).found; }, 5000);
    tour.Settle();
    TOUR_CHECK(tour.MenuItem(sky, {"View", "Show View Options"}).found, "the options stay after a second Ctrl+J");
    const int left = tour::DifferentPixels(closed, LeftColumn(tour, sky));
    TOUR_CHECK(left < 10, std::to_string(left) + " pixels at the window's left still differ once the options hide");
}

namespace {

using shown_popup::ObjectMenuAt;

bool BeginsWith(const std::string& text, const std::string& start) { return text.compare(0, start.size(), start) == 0; }

}  // namespace

// A right click on the empty sky (no star under it) opens a menu that begins with the
// constellation there; a click that hit a star is tried again elsewhere.
TOUR_STEP("33", "commands_object_menu_offers_the_constellation_at_the_click") {
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    HWND pane = tour.SkyPane();
    std::string seen;
    for (const POINT& at : shown_popup::SkyClickPoints(pane)) {
        const std::vector<std::string> items = ObjectMenuAt(tour, pane, at);
        TOUR_CHECK(!items.empty(), "no object menu opened for a right click on the sky");
        std::string list;
        for (const std::string& item : items) list += " \"" + item + "\"";
        tour.Note("menu at " + std::to_string(at.x) + "," + std::to_string(at.y) + ":" + list);
        if (BeginsWith(items.front(), "Select ") && !BeginsWith(items.front(), "Select the Constellation ")) {
            seen += list + " /";
            continue;   // a star under the click
        }
        TOUR_CHECK(BeginsWith(items.front(), "Select the Constellation ") && items.front().size() > 25,
                   "the menu of the empty sky begins" + list);
        TOUR_CHECK(items.size() > 1 && items[1] == "-", "no separator after the constellation's entry:" + list);
        return;
    }
    tour::Fail("every right click hit a star:" + seen);
}
