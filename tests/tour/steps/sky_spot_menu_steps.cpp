// The right-click menu of the empty sky: its switches say what they switch. "Hide Stars"
// takes the stars away and the menu then offers "Show Stars"; "Show the Ecliptic" ticks View >
// Guides > Ecliptic and reads "Hide the Ecliptic" then; a light-pollution choice is marked in
// the menu and undone from Edit.
#include <string>
#include <vector>

#include "tour/steps/shown_popup.h"
#include "tour/tour_driver.h"

namespace {

constexpr const char* kGuidesEcliptic[] = {"View", "Guides", "Ecliptic"};

bool BeginsWith(const std::string& text, const std::string& start) { return text.compare(0, start.size(), start) == 0; }

std::string Listed(const std::vector<std::string>& items) {
    std::string out;
    for (const std::string& item : items) out += " \"" + item + "\"";
    return out;
}

// Right-clicks the sky until a menu of the empty sky shows (a click on a star opens the
// star's menu, closed again); the menu is left open and its items returned.
std::vector<std::string> OpenSkyMenu(tour::Driver& tour, HWND pane) {
    std::string seen;
    for (const POINT& at : shown_popup::SkyClickPoints(pane)) {
        tour.Click(pane, at, tour::Button::kRight);
        std::vector<std::string> items;
        tour.WaitUntil([&] { return !(items = tour.MenuItems(pane, {tour::kShownPopup})).empty(); }, 5000);
        TOUR_CHECK(!items.empty(), "no menu opened for a right click on the sky");
        if (BeginsWith(items.front(), "Select the Constellation ")) return items;
        seen += Listed(items) + " /";
        tour.Key(VK_ESCAPE);
        tour.Settle();
    }
    tour::Fail("every right click hit an object:" + seen);
    return {};
}

// Opens the empty sky's menu and chooses `wanted` in it with the keys.
void ChooseInSkyMenu(tour::Driver& tour, HWND pane, const std::string& wanted) {
    const std::vector<std::string> items = OpenSkyMenu(tour, pane);
    std::string listed;
    if (!shown_popup::Choose(tour, pane, [&](const std::string& item) { return item == wanted; }, listed)) {
        tour.Settle();
        tour::Fail("no item \"" + wanted + "\"; the menu holds" + listed);
    }
    tour.Settle();
}

// Whether the empty sky's menu holds `wanted`, and with a mark; the menu is closed again.
tour::MenuItemState SkyMenuItem(tour::Driver& tour, HWND pane, const std::string& wanted, std::string& listed) {
    listed = Listed(OpenSkyMenu(tour, pane));
    const tour::MenuItemState item = tour.MenuItem(pane, {tour::kShownPopup, wanted});
    tour.Key(VK_ESCAPE);
    tour.Settle();
    return item;
}

// Specks brighter than every pixel round them in the sky above the horizon: the stars (the
// Milky Way's glow and the ground have none).
int Specks(tour::Driver& tour, HWND sky) {
    const tour::Picture p = tour.Grab(sky);
    auto level = [&](int x, int y) {
        const COLORREF c = p.At(x, y);
        return GetRValue(c) + GetGValue(c) + GetBValue(c);
    };
    int specks = 0;
    for (int y = 100; y < p.height * 45 / 100; ++y)
        for (int x = 60; x < p.width - 20; ++x) {
            const int centre = level(x, y);
            bool peak = centre > 240;
            for (int dy = -1; dy <= 1 && peak; ++dy)
                for (int dx = -1; dx <= 1 && peak; ++dx)
                    if ((dx != 0 || dy != 0) && level(x + dx, y + dy) + 60 > centre) peak = false;
            if (peak) ++specks;
        }
    return specks;
}

}  // namespace

TOUR_STEP("CX1", "sky_spot_menu_hide_stars_hides_the_stars") {
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    HWND pane = tour.SkyPane();
    tour.ParkPointer();
    tour.Settle();
    const int before = Specks(tour, sky);
    TOUR_CHECK(before > 20, "only " + std::to_string(before) + " stars in the night sky before");
    ChooseInSkyMenu(tour, pane, "Hide Stars");
    const int hidden = Specks(tour, sky);
    tour.Screenshot("hidden");
    TOUR_CHECK(hidden * 3 < before, std::to_string(hidden) + " stars after Hide Stars, " + std::to_string(before) +
                                        " before");
    std::string listed;
    const tour::MenuItemState show = SkyMenuItem(tour, pane, "Show Stars", listed);
    TOUR_CHECK(show.found && !show.checked, "no plain \"Show Stars\" once the stars are hidden; the menu holds" + listed);
    ChooseInSkyMenu(tour, pane, "Show Stars");
    const int back = Specks(tour, sky);
    tour.Note("stars: " + std::to_string(before) + " at first, " + std::to_string(hidden) + " hidden, " +
              std::to_string(back) + " shown again");
    TOUR_CHECK(back * 3 > before * 2, std::to_string(back) + " stars after Show Stars, " + std::to_string(before) +
                                          " at first");
}

TOUR_STEP("CX2", "sky_spot_menu_ecliptic_item_matches_the_view_menu") {
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    HWND pane = tour.SkyPane();
    const std::vector<std::string> path(std::begin(kGuidesEcliptic), std::end(kGuidesEcliptic));
    TOUR_CHECK(!tour.MenuItem(sky, path).checked, "View > Guides > Ecliptic is ticked at the start");
    std::string listed;
    TOUR_CHECK(SkyMenuItem(tour, pane, "Show the Ecliptic", listed).found,
               "no \"Show the Ecliptic\" while View > Guides > Ecliptic is unticked; the menu holds" + listed);
    ChooseInSkyMenu(tour, pane, "Show the Ecliptic");
    TOUR_CHECK(tour.MenuItem(sky, path).checked, "View > Guides > Ecliptic is not ticked after Show the Ecliptic");
    TOUR_CHECK(SkyMenuItem(tour, pane, "Hide the Ecliptic", listed).found,
               "no \"Hide the Ecliptic\" once the ecliptic shows; the menu holds" + listed);
    ChooseInSkyMenu(tour, pane, "Hide the Ecliptic");
    TOUR_CHECK(!tour.MenuItem(sky, path).checked, "View > Guides > Ecliptic stays ticked after Hide the Ecliptic");
}

TOUR_STEP("CX3", "sky_spot_menu_marks_the_light_pollution_chosen") {
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    HWND pane = tour.SkyPane();
    std::string listed;
    TOUR_CHECK(SkyMenuItem(tour, pane, "No Light Pollution", listed).checked,
               "\"No Light Pollution\" is not marked at the start; the menu holds" + listed);
    ChooseInSkyMenu(tour, pane, "Mild Light Pollution");
    TOUR_CHECK(tour.MenuItem(sky, {"Edit", "Undo Light Pollution"}).found, "Edit offers no Undo Light Pollution");
    TOUR_CHECK(SkyMenuItem(tour, pane, "Mild Light Pollution", listed).checked,
               "\"Mild Light Pollution\" is not marked after choosing it; the menu holds" + listed);
    TOUR_CHECK(!SkyMenuItem(tour, pane, "No Light Pollution", listed).checked,
               "\"No Light Pollution\" stays marked after Mild");
    tour.ChooseMenu(sky, {"Edit", "Undo Light Pollution"});
    tour.Settle();
    TOUR_CHECK(SkyMenuItem(tour, pane, "No Light Pollution", listed).checked,
               "\"No Light Pollution\" is not marked again after the undo; the menu holds" + listed);
}
