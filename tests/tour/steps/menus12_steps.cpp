// A newcomer's round of menus, questions and the toolbar: an object's menu is drawn whole when
// it opens, the quit question's "Don't Save" answers to its access key, and the time toolbar
// paged on a narrow window shows from its start once the window is widened again.
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "tour/steps/document_windows.h"
#include "tour/steps/jupiter_light.h"
#include "tour/steps/time_bar.h"
#include "tour/tour_driver.h"

namespace {

constexpr const char* kZentorTitle = "Caelix Zentor - ";
constexpr const char* kBack = "\xAB";

// The bands of rows that hold a menu's text, top down, in picture rows: ink is what stands out
// from the row's ground (taken inside the border, left of the text), so a highlighted item
// counts too; the thin lines between groups of items are no text.
std::vector<std::pair<int, int>> TextBands(const tour::Picture& menu) {
    constexpr int kMargin = 3, kLeastTextHeight = 4;
    std::vector<std::pair<int, int>> bands;
    bool open = false;
    for (int y = kMargin; y < menu.height - kMargin; ++y) {
        const int ground = jupiter_light::Brightness(menu.At(kMargin, y));
        bool ink = false;
        for (int x = kMargin; x < menu.width - kMargin && !ink; ++x)
            ink = std::abs(jupiter_light::Brightness(menu.At(x, y)) - ground) > 200;
        if (ink && open) ++bands.back().second;
        else if (ink) bands.push_back({y, y + 1});
        open = ink;
    }
    std::vector<std::pair<int, int>> text;
    for (const auto& band : bands)
        if (band.second - band.first >= kLeastTextHeight) text.push_back(band);
    return text;
}

// The popup menu shown now; null when none is.
HWND ShownPopup(tour::Driver& tour) {
    for (HWND w : tour.TopWindows())
        if (tour.ClassName(w) == "#32768" && IsWindowVisible(w)) return w;
    return nullptr;
}

}  // namespace

// Right-clicked in the Zentor edition, an object's menu shows every item's text as soon as it
// opens: the items below the third group were left blank until the pointer passed over them.
TOUR_STEP("MN1", "menus12_an_objects_menu_is_drawn_whole") {
    tour.RestartWithSwitch("/edition:zentor", kZentorTitle);
    HWND sky = tour.SkyWindow();
    const POINT jupiter = jupiter_light::FaceJupiter(tour, sky);
    TOUR_CHECK(jupiter.x >= 0, "nothing bright and yellow in the southern sky");
    // A person rests the pointer on it first: its hover box shows before the click.
    tour.MoveTo(sky, jupiter);
    Sleep(2500);
    tour.Screenshot("hover");
    tour.Click(sky, jupiter, tour::Button::kRight);
    HWND popup = nullptr;
    tour.WaitUntil([&] { return (popup = ShownPopup(tour)) != nullptr; }, 5000);
    TOUR_CHECK(popup != nullptr, "no menu opened on a right click on Jupiter");
    tour.Settle();
    RECT box{};
    GetWindowRect(popup, &box);
    const tour::Picture menu = tour.GrabScreen(box);
    tour.Screenshot("menu");
    const std::vector<std::string> items = tour.MenuItems(sky, {tour::kShownPopup});
    tour.Key(VK_ESCAPE);
    tour.Settle();
    int entries = 0;
    std::string listed;
    for (const std::string& item : items) {
        entries += item != "-";
        listed += " \"" + item + "\"";
    }
    const std::vector<std::pair<int, int>> bands = TextBands(menu);
    const int lowest = bands.empty() ? 0 : bands.back().second;
    TOUR_CHECK(int(bands.size()) == entries, std::to_string(bands.size()) + " rows of text drawn for " +
                                                 std::to_string(entries) + " items:" + listed +
                                                 "; the last text ends " + std::to_string(menu.height - lowest) +
                                                 " pixels above the menu's bottom");
}

// The question on quitting with a changed document: its "Don't Save" shows its access key
// (N, as the system's own questions have it) and Alt+N answers it; the key did nothing.
TOUR_STEP("MN2", "menus12_dont_save_answers_its_access_key") {
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    document_windows::ChangeView(tour, tour.SkyPane());
    tour.AskToEnd();
    HWND alert = document_windows::WaitForSaveQuestion(tour);
    TOUR_CHECK(alert != nullptr, "no save question for the changed document");
    tour.Screenshot("asked");
    const std::string title = tour.Text(tour.FindChild(alert, "Don't Save"));
    TOUR_CHECK(title == "Do&n't Save", "the button is titled \"" + title + "\", with no access key");
    tour.Activate(alert);
    tour.Key('N', tour::kAlt);
    const DWORD code = tour.WaitForEnd(45000);
    if (code == STILL_ACTIVE) tour.Screenshot("still_asking");
    TOUR_CHECK(code == 0, "Alt+N left the question open or the program running");
    tour.Restart();
}

// Shrunk to 640 x 480 and paged on twice by the chevron, the Zentor window back at 1268 x 993
// shows the time toolbar from its start: it stayed on the last page, the step buttons, date,
// time and rate hidden and a way back at its far right.
TOUR_STEP("MN3", "menus12_widened_window_shows_the_toolbar_from_its_start") {
    tour.RestartWithSwitch("/edition:zentor", kZentorTitle);
    HWND sky = tour.SkyWindow();
    RECT outer{};
    GetWindowRect(sky, &outer);
    time_bar::SizeWindow(tour, sky, 640, 480);
    for (int press = 0; press < 2; ++press) {
        HWND chevron = tour.FindChild(sky, time_bar::kChevron);
        TOUR_CHECK(chevron != nullptr, "no chevron to press at 640 pixels (press " + std::to_string(press + 1) + ")");
        time_bar::Press(tour, chevron);
    }
    tour.Screenshot("paged");
    time_bar::SizeWindow(tour, sky, 1268, 993);
    tour.Screenshot("widened");
    TOUR_CHECK(tour.FindChild(sky, kBack) == nullptr, "the widened toolbar stays on its last page, \"\xAB\" at its end");
    time_bar::SizeWindow(tour, sky, outer.right - outer.left, outer.bottom - outer.top);
    tour.Restart();
}
