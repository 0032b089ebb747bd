// The place table of Viewing Location and of Set Home Location opens on the row of the place
// in force: London's row is highlighted and shown, though London, Ontario sorts before it, and
// showing it does not move the place.
#include "tour/steps/list_scrolling.h"
#include "tour/tour_driver.h"

#include <string>
#include <vector>

namespace {

// The place table in the dialog's client coordinates (both dialogs lay it out alike): its
// rows lie between the column headings and the horizontal scroll bar.
constexpr int kRowsTop = 346;
constexpr int kRowsBottom = 469;
constexpr int kCityColumnX = 60;
const POINT kLatitudeField{100, 85};

// The pixel rows of the table's rows drawn in the selection's blue, down the city column.
int HighlightedRows(tour::Driver& tour, HWND dialog) {
    const tour::Picture p = tour.Grab(dialog);
    int rows = 0;
    for (int y = kRowsTop; y < kRowsBottom && y < p.height; ++y)
        rows += list_scrolling::IsHighlight(p.At(kCityColumnX, y)) ? 1 : 0;
    return rows;
}

HWND EditAt(tour::Driver& tour, HWND dialog, POINT client) {
    const POINT screen = tour.ClientToScreenPoint(dialog, client);
    for (HWND child : tour.Children(dialog)) {
        RECT r{};
        GetWindowRect(child, &r);
        if (tour.ClassName(child) == "Edit" && PtInRect(&r, screen)) return child;
    }
    return nullptr;
}

// One row (about 20 pixel rows) is highlighted, and the latitude still reads London's.
void CheckOpenedOnLondon(tour::Driver& tour, HWND dialog, const std::string& title) {
    const int blue = HighlightedRows(tour, dialog);
    TOUR_CHECK(blue >= 10 && blue <= 24, title + ": " + std::to_string(blue) +
                                             " pixel rows of the place table are highlighted, not one row's");
    HWND latitude = EditAt(tour, dialog, kLatitudeField);
    TOUR_CHECK(latitude != nullptr, title + ": no latitude field");
    const std::string text = tour.Text(latitude);
    TOUR_CHECK(text.rfind("51\xB0", 0) == 0, title + ": the latitude reads \"" + text + "\"");
}

// Opens a dialog from the sky window's menu and checks that it opened on London's row.
HWND OpenOnLondon(tour::Driver& tour, const std::vector<std::string>& menu, const std::string& title,
                  const std::string& shot) {
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    tour.ParkPointer();
    tour.ChooseMenu(sky, menu);
    HWND dialog = tour.WaitForWindow(title);
    tour.Settle();
    tour.Screenshot(shot);
    CheckOpenedOnLondon(tour, dialog, title);
    return dialog;
}

void WaitClosed(tour::Driver& tour, HWND dialog) {
    tour.WaitUntil([&] { return !IsWindow(dialog) || !IsWindowVisible(dialog); }, 8000);
}

}  // namespace

TOUR_STEP("HP1", "home_row_selected_and_shown_in_place_tables") {
    HWND dialog = OpenOnLondon(tour, {"View", "Viewing Location..."}, "Viewing Location", "viewing");
    // London becomes the home place; Set Home Location then opens on its row too.
    tour.PressButton(dialog, "Make Home");
    WaitClosed(tour, dialog);
    TOUR_CHECK(!IsWindow(dialog) || !IsWindowVisible(dialog), "Viewing Location stayed open after Make Home");
    HWND home = OpenOnLondon(tour, {"File", "Set Home Location..."}, "Home Location", "home");
    tour.PressButton(home, "Cancel");
    WaitClosed(tour, home);
    // The home place set here is the program's for the rest of its run: later steps start
    // from the tour's own, as before.
    tour.Restart();
}
