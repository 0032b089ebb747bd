// The object menu of a planet in the Zentor edition, which has the professional features: it
// offers the object's image window, a finder indicator aimed at it and its information;
// "Show in Info" shows the planet in the information panel, "Add Finder Indicator..." puts an
// eyepiece circle around it on the sky, and the field-of-view menu then lists that indicator
// with its size and sets the field to it.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "tour/steps/field_menu.h"
#include "tour/steps/jupiter_light.h"
#include "tour/steps/shown_popup.h"
#include "tour/tour_driver.h"

namespace {

using namespace jupiter_light;

std::string Listed(const std::vector<std::string>& items) {
    std::string out;
    for (const std::string& item : items) out += " \"" + item + "\"";
    return out;
}

constexpr const char* kZentorTitle = "Caelix Zentor - ";
constexpr const char* kInfoControl = "Refresh always";

// The Zentor edition runs: started when a failed step left the plain start.
void EnsureZentor(tour::Driver& tour) {
    for (HWND window : tour.TopWindows())
        if (tour.Text(window).rfind(kZentorTitle, 0) == 0) return;
    tour.RestartWithSwitch("/edition:zentor", kZentorTitle);
}

// The popup menu that a click opened, once it shows (empty when none does); it is left open.
std::vector<std::string> ShownMenu(tour::Driver& tour, HWND sky) {
    std::vector<std::string> items;
    tour.WaitUntil([&] {
        items = tour.MenuItems(sky, {tour::kShownPopup});
        return !items.empty();
    }, 5000);
    return items;
}

std::vector<std::string> OpenMenuAt(tour::Driver& tour, HWND sky, POINT at) {
    tour.Click(sky, at, tour::Button::kRight);
    return ShownMenu(tour, sky);
}

// Chooses the item of the open popup menu with the keys, as a person may.
void ChooseShown(tour::Driver& tour, HWND sky, const std::string& wanted) {
    std::string listed;
    if (!shown_popup::Choose(tour, sky, [&](const std::string& item) { return item == wanted; }, listed))
        tour::Fail("no item \"" + wanted + "\"; the menu holds" + listed);
}

// Clicks the field-of-view pane and reads the menu that opens; the menu is left open.
std::vector<std::string> FieldMenu(tour::Driver& tour, HWND sky) {
    field_menu::Open(tour, sky);
    return ShownMenu(tour, sky);
}

bool Holds(const std::vector<std::string>& items, const std::string& wanted) {
    return std::find(items.begin(), items.end(), wanted) != items.end();
}

// Where Jupiter was found last.
POINT gJupiter{-1, -1};

// The menu of Jupiter, opened on it; fails the step when Jupiter cannot be found.
std::vector<std::string> JupiterMenu(tour::Driver& tour, HWND sky) {
    gJupiter = FaceJupiter(tour, sky);
    TOUR_CHECK(gJupiter.x >= 0, "nothing bright and yellow in the southern sky");
    const std::vector<std::string> items = OpenMenuAt(tour, sky, gJupiter);
    TOUR_CHECK(!items.empty(), "no menu opened on a right click on Jupiter");
    return items;
}

}  // namespace

TOUR_STEP("34", "objmenu_a_planets_menu_offers_image_indicator_and_info") {
    tour.RestartWithSwitch("/edition:zentor", kZentorTitle);
    HWND sky = tour.SkyWindow();
    const std::vector<std::string> items = JupiterMenu(tour, sky);
    tour.Note("Jupiter's menu:" + Listed(items));
    tour.Screenshot("menu");
    tour.Key(VK_ESCAPE);
    tour.Settle();
    TOUR_CHECK(items.front() == "Select Jupiter", "the menu is not Jupiter's:" + Listed(items));
    for (const char* wanted : {"New Image of Jupiter...", "Add Finder Indicator...", "Show Jupiter in Info"})
        TOUR_CHECK(Holds(items, wanted), std::string("no \"") + wanted + "\" in" + Listed(items));
}

TOUR_STEP("35", "objmenu_show_in_info_shows_the_planet_in_the_info_panel") {
    EnsureZentor(tour);
    HWND sky = tour.SkyWindow();
    TOUR_CHECK(tour.FindChild(sky, kInfoControl) == nullptr, "the information panel shows before the menu's choice");
    JupiterMenu(tour, sky);
    ChooseShown(tour, sky, "Show Jupiter in Info");
    TOUR_CHECK(tour.WaitUntil([&] { return tour.FindChild(sky, kInfoControl) != nullptr; }),
               "no information panel after \"Show Jupiter in Info\"");
    tour.Settle();
    std::string texts;
    bool named = false;
    for (HWND child : tour.Children(sky)) {
        const std::string text = tour.Text(child);
        if (!text.empty()) texts += " \"" + text + "\"";
        named |= text.find("Jupiter") != std::string::npos;
    }
    TOUR_CHECK(named, "the panel does not name Jupiter; its texts:" + texts);
    tour.Screenshot("info");
    tour.Key('I', tour::kControl);
    tour.WaitUntil([&] { return tour.FindChild(sky, kInfoControl) == nullptr; });
    tour.ParkPointer();
    tour.Settle();
}

TOUR_STEP("36", "objmenu_add_finder_indicator_circles_the_planet") {
    EnsureZentor(tour);
    HWND sky = tour.SkyWindow();
    gJupiter = FaceJupiter(tour, sky);
    TOUR_CHECK(gJupiter.x >= 0, "nothing bright and yellow in the southern sky");
    const tour::Picture before = tour.Grab(sky);
    OpenMenuAt(tour, sky, gJupiter);
    ChooseShown(tour, sky, "Add Finder Indicator...");
    HWND add = tour.WaitForWindow("New Finder Indicator");
    tour.Screenshot("add");
    tour.PressButton(add, "OK");
    HWND edit = tour.WaitForWindow("Eyepiece Circle");
    tour.PressButton(edit, "OK");
    TOUR_CHECK(tour.WaitUntil([&] { return !IsWindow(edit) || !IsWindowVisible(edit); }),
               "the eyepiece circle's dialog stays after its OK");
    tour.ParkPointer();
    tour.Settle();
    const tour::Picture after = tour.Grab(sky);
    // What the indicator drew: pixels that were dark sky and are not now. They lie on a
    // circle around Jupiter.
    std::vector<double> radii;
    for (int y = 0; y < std::min(before.height, after.height); ++y)
        for (int x = 0; x < std::min(before.width, after.width); ++x)
            if (IsDark(before.At(x, y)) && Brightness(after.At(x, y)) > Brightness(before.At(x, y)) + 90)
                radii.push_back(std::hypot(x - gJupiter.x, y - gJupiter.y));
    TOUR_CHECK(radii.size() > 60, "only " + std::to_string(radii.size()) + " pixels of the sky changed");
    std::sort(radii.begin(), radii.end());
    const double median = radii[radii.size() / 2];
    const size_t onCircle = size_t(std::count_if(radii.begin(), radii.end(),
                                                 [&](double r) { return std::fabs(r - median) <= 4.0; }));
    tour.Note("changed pixels " + std::to_string(radii.size()) + ", median distance from Jupiter " +
              std::to_string(median) + ", on the circle " + std::to_string(onCircle));
    TOUR_CHECK(median > 10.0, "the new ink lies on Jupiter, not around it (median " + std::to_string(median) + ")");
    TOUR_CHECK(onCircle * 10 >= radii.size() * 7, "the new ink is no circle around Jupiter: " +
                                                       std::to_string(onCircle) + " of " +
                                                       std::to_string(radii.size()) + " pixels near one distance");
}

TOUR_STEP("37", "objmenu_field_menu_lists_the_indicator_and_takes_its_size") {
    EnsureZentor(tour);
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    std::vector<std::string> items = FieldMenu(tour, sky);
    TOUR_CHECK(!items.empty(), "no menu opened on a click on the field-of-view pane");
    tour.Note("field menu:" + Listed(items));
    tour.Screenshot("menu");
    // Under the indicators' heading: the new circle, its size (5 degrees) and its name.
    const auto heading = std::find(items.begin(), items.end(), "Finder indicators");
    const std::string circle = heading != items.end() && heading + 1 != items.end() ? *(heading + 1) : "";
    if (circle.rfind("   5.0", 0) != 0 || circle.find("Finder") == std::string::npos) {
        tour.Key(VK_ESCAPE);
        tour::Fail("no finder indicator of 5 degrees in the field menu:" + Listed(items));
    }
    ChooseShown(tour, sky, circle);
    tour.ParkPointer();
    tour.Settle();
    // The field is now the circle's: the menu's current field reads 5 degrees.
    items = FieldMenu(tour, sky);
    tour.Key(VK_ESCAPE);
    tour.Settle();
    TOUR_CHECK(items.size() > 1 && items[1].rfind("   5", 0) == 0, "the current field reads" + Listed(items));
    tour.Restart();   // the plain start for the steps that follow
}
