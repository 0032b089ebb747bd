// A document saved while the view follows an object brings the following back when it is
// opened again: the view is centred on the object, its menu shows "Centre on" checked, and
// the Info panel names it, as before the save.
#include "tour/tour_driver.h"
#include "tour/steps/document_windows.h"
#include "tour/steps/scenario_documents.h"
#include "tour/steps/side_panels.h"
#include "tour/steps/sky_pane.h"

#include <string>

namespace {

using namespace document_windows;

constexpr const char* kFollowed = "Jupiter";

// The "Centre on" item of the menu a right click at the sky's middle opens: found and checked
// when the view follows the object there. The menu is closed again.
tour::MenuItemState CentreItemAtMiddle(tour::Driver& tour, HWND window, std::string& listed) {
    const RECT sky = sky_pane::SkyPaneRect(tour, window);
    const POINT middle{(sky.left + sky.right) / 2, (sky.top + sky.bottom) / 2};
    tour.Click(window, middle, tour::Button::kRight);
    std::vector<std::string> items;
    tour.WaitUntil([&] { return !(items = tour.MenuItems(window, {tour::kShownPopup})).empty(); }, 5000);
    for (const std::string& item : items) listed += " \"" + item + "\"";
    const tour::MenuItemState centre =
        tour.MenuItem(window, {tour::kShownPopup, std::string("Centre on ") + kFollowed});
    tour.Key(VK_ESCAPE);
    tour.ParkPointer();
    tour.Settle(3000);
    return centre;
}

// Empty when the view follows the object, else what the menu held instead.
std::string NotFollowed(tour::Driver& tour, HWND window) {
    std::string listed;
    const tour::MenuItemState centre = CentreItemAtMiddle(tour, window, listed);
    if (centre.found && centre.checked) return "";
    return std::string("the menu at the sky's middle has no checked \"Centre on ") + kFollowed + "\"; it holds" + listed;
}

// The Info panel's object button, as its title reads.
std::string InfoObjectTitle(tour::Driver& tour, HWND window) {
    side_panels::ChooseTab(tour, window, side_panels::kInfo);
    tour.Settle();
    for (HWND child : tour.Children(window)) {
        const std::string text = tour.Text(child);
        if (text.rfind("Object: ", 0) == 0 || text == "No object") return text;
    }
    return "(no object button)";
}

}  // namespace

TOUR_STEP("DF1", "docfollow_reopened_document_follows_and_shows_its_object") {
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    side_panels::FindAndCentre(tour, sky, kFollowed);
    const std::string before = NotFollowed(tour, sky);
    TOUR_CHECK(before.empty(), "before saving: " + before);
    const std::string seenBefore = InfoObjectTitle(tour, sky);
    TOUR_CHECK(seenBefore == std::string("Object: ") + kFollowed, "before saving the Info panel shows " + seenBefore);
    const std::string path = FreshFolder(tour, "docfollow") + "\\Followed.cxf";
    tour.Activate(sky);
    tour.ChooseMenu(sky, {"File", "Save A Copy As..."});
    ChooseInFileDialog(tour, "Save", path);
    tour.Settle();

    tour.Restart();
    HWND window = OpenHandedOver(tour, path, "Caelix - Followed");
    tour.Screenshot("reopened");
    const std::string after = NotFollowed(tour, window);
    const std::string seenAfter = InfoObjectTitle(tour, window);
    tour.Screenshot("info");
    scenario::CloseWithoutSaving(tour, window);
    TOUR_CHECK(after.empty(), "reopened: " + after);
    TOUR_CHECK(seenAfter == std::string("Object: ") + kFollowed, "reopened, the Info panel shows " + seenAfter);
}
