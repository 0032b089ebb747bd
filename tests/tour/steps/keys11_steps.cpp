// Keys that went nowhere: Ctrl+Z with a side panel open (the find field took it for an undo of
// its own with nothing typed in it).
#include "tour/steps/scenario_documents.h"
#include "tour/steps/side_panels.h"
#include "tour/steps/time_bar.h"
#include "tour/steps/typed_fields.h"
#include "tour/tour_driver.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace side_panels;

// The small sun at the time strip's date field's left end (client coordinates).
constexpr POINT kSummerTimeSun{241, 13};

// The date and time texts, right of the sun (whose look follows the pointer and the keys).
tour::Picture Times(tour::Driver& tour, HWND sky) {
    const RECT arrow = time_bar::DateArrow(tour, sky);
    const RECT client = tour.ClientRectOnScreen(sky);
    return tour.GrabScreen(RECT{client.left + kSummerTimeSun.x + 20, client.top, client.left + arrow.left, client.top + 30});
}

void ClickSun(tour::Driver& tour, HWND sky) {
    tour.Click(sky, kSummerTimeSun);
    tour.ParkPointer();
    tour.Settle();
}

// A point of the sky pane clear of the strip and the time controls.
void ClickSky(tour::Driver& tour) {
    HWND pane = tour.SkyPane();
    RECT r{};
    GetClientRect(pane, &r);
    tour.Click(pane, POINT{r.right * 3 / 4, r.bottom / 4});
    tour.ParkPointer();
    tour.Settle();
}

}  // namespace

// With each panel of the strip open, the sun's summer time is undone by Ctrl+Z, straight after
// the click on the sun and after a click on the sky.
TOUR_STEP("KZ1", "keys11_ctrl_z_undoes_with_a_side_panel_open") {
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    for (int panel = kFind; panel < kPanelCount; ++panel) {
        const std::string name = kTitles[panel];
        ChooseTab(tour, sky, Panel(panel));
        const tour::Picture before = Times(tour, sky);
        for (bool skyFirst : {false, true}) {
            const std::string how = name + (skyFirst ? " open and the sky clicked" : " open");
            ClickSun(tour, sky);
            TOUR_CHECK(Times(tour, sky).pixels != before.pixels, "with " + how + " the sun changed no time");
            if (skyFirst) ClickSky(tour);
            tour.Key('Z', tour::kControl);
            tour.Settle();
            tour.Screenshot(name + (skyFirst ? "-sky" : ""));
            TOUR_CHECK(Times(tour, sky).pixels == before.pixels,
                       "with " + how + " Ctrl+Z did not give the standard time back");
        }
    }
    tour.Restart();
}

// The widths of the groups of ink columns of a band, from the right, with the height of the
// ink in each (a cut letter is tall, the dots of an ellipsis are not).
std::vector<std::pair<int, int>> InkGroupsFromRight(const tour::Picture& p, const RECT& band) {
    std::vector<std::pair<int, int>> groups;
    int width = 0, top = band.bottom, bottom = band.top;
    for (int x = band.right - 1; x >= band.left; --x) {
        int inkTop = band.bottom, inkBottom = band.top;
        for (int y = band.top; y < band.bottom; ++y)
            if (Ink(p.At(x, y))) inkTop = std::min(inkTop, y), inkBottom = std::max(inkBottom, y + 1);
        if (inkTop < inkBottom) {
            ++width;
            top = std::min(top, inkTop);
            bottom = std::max(bottom, inkBottom);
        } else if (width > 0) {
            groups.emplace_back(width, bottom - top);
            width = 0, top = band.bottom, bottom = band.top;
        }
    }
    return groups;
}

// The place dialog's description line, between the Body popup and the first field's row.
RECT DescriptionBand(tour::Driver& tour, HWND dialog, HWND firstField) {
    RECT body{};
    for (HWND child : tour.Children(dialog))
        if (tour.ClassName(child) == "ComboBox" && body.bottom == 0) body = ClientRect(child, dialog);
    const RECT field = ClientRect(firstField, dialog);
    RECT client{};
    GetClientRect(dialog, &client);
    return RECT{client.left + 4, body.bottom + 2, client.right - 4, field.top - 2};
}

// The place dialog's Add Place window: Return presses Add and Escape closes it, neither opening
// it nor adding empties the dialog's Name field, and the long name it then describes the place
// by ends with an ellipsis where the line ends.
TOUR_STEP("KZ2", "keys11_add_place_takes_return_and_escape") {
    const std::string kSite =
        "My very own observing site at the top of the long hill behind the old farmhouse near the river bend";
    using namespace typed_fields;
    HWND dialog = OpenViewingLocation(tour);
    const std::vector<HWND> fields = EditFields(tour, dialog);
    TOUR_CHECK(fields.size() >= 5, "the place dialog shows " + std::to_string(fields.size()) + " fields");
    HWND name = fields.back();
    Retype(tour, name, kSite);
    for (bool add : {false, true}) {
        HWND button = tour.FindChild(dialog, "Add...");
        TOUR_CHECK(button != nullptr, "no Add... button in the place dialog");
        time_bar::Press(tour, button);
        HWND sheet = tour.WaitForWindow("Add Place");
        tour.Settle();
        tour.Screenshot(add ? "add" : "escape");
        TOUR_CHECK(tour.Text(name) == kSite, "with Add Place open the Name field reads \"" + tour.Text(name) + "\"");
        const std::vector<HWND> own = EditFields(tour, sheet);
        TOUR_CHECK(own.size() == 3, "the Add Place window shows " + std::to_string(own.size()) + " fields");
        if (add) {
            Retype(tour, own[0], "Hilltop");
            Retype(tour, own[2], "Ghana");
        }
        tour.Key(add ? VK_RETURN : VK_ESCAPE);
        TOUR_CHECK(tour.WaitUntil([&] { return !IsWindow(sheet) || !IsWindowVisible(sheet); }, 8000),
                   std::string(add ? "Return" : "Escape") + " left the Add Place window open");
        tour.Settle();
    }
    tour.Screenshot("added");
    TOUR_CHECK(tour.Text(name) == kSite, "after Add the Name field reads \"" + tour.Text(name) + "\"");
    // The name, too long for the description line, ends there with an ellipsis.
    const std::vector<std::pair<int, int>> groups =
        InkGroupsFromRight(tour.Grab(dialog), DescriptionBand(tour, dialog, fields.front()));
    std::string seen;
    for (const auto& [w, h] : groups) seen += " " + std::to_string(w) + "x" + std::to_string(h);
    TOUR_CHECK(groups.size() > 3 && groups[0].second <= 3 && groups[1].second <= 3 && groups[2].second <= 3,
               "the description line ends in ink groups (width x height from the right):" + seen.substr(0, 80));
    tour.PressButton(dialog, "Cancel");
    tour.Restart();
}

// The band of the toolbar's row that holds the elevation field, less the field itself.
tour::Picture RowWithoutField(tour::Driver& tour, HWND sky, HWND field) {
    const RECT row = tour.ClientRectOnScreen(field);
    const RECT client = tour.ClientRectOnScreen(sky);
    tour::Picture picture = tour.GrabScreen(RECT{client.left, row.top - 4, client.right, row.bottom + 4});
    for (int y = 0; y < picture.height; ++y)
        for (int x = std::max(0L, row.left - client.left - 2); x < row.right - client.left + 2 && x < picture.width; ++x)
            picture.pixels[size_t(y) * size_t(picture.width) + size_t(x)] = 0;
    return picture;
}

// Each elevation typed in the toolbar shows in the place's description beside it (a window
// 1024 pixels wide shows both on one page of the toolbar; a named place shows its name
// instead, so the place here has none).
TOUR_STEP("KZ3", "keys11_place_name_follows_each_typed_elevation") {
    using namespace scenario;
    HWND window = OpenScenario(tour, "Unnamed", Place(JulianDay(2026, 12, 18, 3.0), {"", 4, 51.5074, -0.1278, 11.0, 0},
                                                      {20.0, 180.0, 100.0}));
    SetWindowPos(window, nullptr, 0, 0, 1024, 600, SWP_NOMOVE | SWP_NOZORDER);
    tour.Settle();
    HWND field = time_bar::ElevationField(tour, window);
    tour::Picture shown = RowWithoutField(tour, window, field);
    for (const char* typed : {"8 km", "10 km", "17 km", "20 km"}) {
        typed_fields::Retype(tour, field, typed);
        tour.Key(VK_RETURN);
        tour.ParkPointer();
        tour.Settle();
        const tour::Picture now = RowWithoutField(tour, window, field);
        tour.Screenshot(std::string(typed).substr(0, 2));
        TOUR_CHECK(now.pixels != shown.pixels, std::string("after ") + typed + " the place's name reads as before");
        shown = now;
    }
    CloseWithoutSaving(tour, window);
}
