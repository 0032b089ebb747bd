// A refused movie size is told once, and what the field shows is what is kept; a movie made
// while "Open movies when made" is ticked opens in a window of its own (and stays closed
// while it is not); the sky data exported leaves one file and nothing beside it.
#include <windows.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tour/steps/info_panel.h"
#include "tour/steps/made_movies.h"
#include "tour/steps/movie_recorder.h"
#include "tour/steps/preferences_pages.h"
#include "tour/steps/side_strip.h"
#include "tour/steps/tour_movies.h"
#include "tour/steps/typed_fields.h"
#include "tour/tour_driver.h"

namespace {

using namespace typed_fields;
using namespace made_movies;

// The names in a folder, for a failure's text.
std::vector<std::string> NamesIn(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        names.push_back(it->path().filename().string());
    return names;
}

void ClickInfoTab(tour::Driver& tour, HWND sky);

// Zentor's side strip stands below its two rows of buttons: its sash is looked for well down
// the window. Its Info tab is the third from the bottom (above Indicators and Telescope).
void OpenZentorInfo(tour::Driver& tour, HWND sky) {
    // The program keeps its panel open from one start to the next.
    HWND refresh = tour.FindChild(sky, "Refresh always");
    if (refresh == nullptr || !IsWindowVisible(refresh)) ClickInfoTab(tour, sky);
    // The view's groups are shown, not the object's.
    if (HWND view = tour.FindChild(sky, "View"); view != nullptr && !tour.IsChecked(view)) {
        tour.PressButton(sky, "View");
        tour.Settle();
    }
}

void ClickInfoTab(tour::Driver& tour, HWND sky) {
    int sash = -1;
    tour.WaitUntil([&] { return (sash = tour::FindStripSash(tour.Grab(sky), 200)) >= 0; });
    TOUR_CHECK(sash >= 0, "no sash of the side strip below the button bars");
    const tour::Picture p = tour.Grab(sky);
    const int x = sash + side_strip::kSashWidth + 2;
    std::vector<std::pair<int, int>> tabs;
    int faceTop = -1;
    bool afterBar = false;
    for (int y = 60; y < p.height; ++y) {
        const COLORREF c = p.At(x, y);
        if (GetRValue(c) + GetGValue(c) + GetBValue(c) < 3 * 0xA0) {
            if (faceTop >= 0 && afterBar && y - faceTop >= side_strip::kShortestTab) tabs.emplace_back(faceTop, y);
            faceTop = -1;
            afterBar = true;
        } else if (faceTop < 0) {
            faceTop = y;
        }
    }
    TOUR_CHECK(tabs.size() >= 5, std::to_string(tabs.size()) + " tabs in Zentor's side strip at x " + std::to_string(x));
    const auto& info = tabs[tabs.size() - 3];
    tour.Click(sky, POINT{x + 4, (info.first + info.second) / 2});
    tour.ParkPointer();
    tour.Settle();
}

}  // namespace

// Zentor's Preferences, the page of its plug-ins: the movie size typed to 40099 and a key past the five digits the field holds: one message,
// the field shows the 32767 it says was taken, and closing Preferences says nothing more (the
// message said the field showed its former value while it kept 40099, and closing brought a
// second message and stored 32767).
TOUR_STEP("PM1", "prefmovie_movie_size_past_its_range_is_told_once") {
    tour.RestartWithSwitch("/edition:zentor", "Caelix Zentor - ");
    HWND sky = tour.SkyWindow();
    HWND preferences = OpenMoviePage(tour, sky);
    HWND width = FieldReading(tour, preferences, "400");
    TOUR_CHECK(width != nullptr, "no field showing the movie width 400");
    ClickUntilFocused(tour, width);
    tour.Settle(500);
    SendMessageA(width, EM_SETSEL, 0, -1);
    tour.Type("400999");
    HWND alert = WaitForAlert(tour, 5000);
    tour.Screenshot("told");
    TOUR_CHECK(alert != nullptr, "the key past the field's length was refused without a word; it reads \"" +
                                     tour.Text(width) + "\"");
    Dismiss(tour, alert);
    const std::string shown = tour.Text(width);
    TOUR_CHECK(shown == "32767", "after the message the field reads \"" + shown + "\"");
    TOUR_CHECK(WaitForAlert(tour, 2000) == nullptr, "the refusal was told more than once");
    ClosePreferences(tour, preferences);
    alert = WaitForAlert(tour, 3000);
    tour.Screenshot("closed");
    TOUR_CHECK(alert == nullptr, "closing Preferences brought a second message");
    if (alert != nullptr) Dismiss(tour, alert);
    preferences = OpenMoviePage(tour, sky);
    TOUR_CHECK(FieldReading(tour, preferences, "32767") != nullptr, "the movie width kept is not the 32767 shown");
    ClosePreferences(tour, preferences);
    tour.Restart();
}

// Zentor: a movie made with "Open movies when made" ticked opens in a window of its own, where the
// system has no player for movies (nothing opened); with the box clear, none opens.
TOUR_STEP("PM2", "prefmovie_a_movie_made_opens_when_the_box_is_ticked") {
    const tour_movies::FreshStartAfter fresh{tour};
    tour.RestartWithSwitch("/edition:zentor", "Caelix Zentor - ");
    HWND sky = tour.SkyWindow();
    const std::string folder = movie_recorder::FreshMovieFolder(tour);
    SetOpenWhenMade(tour, sky, true);
    const std::vector<HWND> opened = MakeMovie(tour, sky, folder + "\\Opened.avi");
    tour.Screenshot("opened");
    TOUR_CHECK(opened.size() == 1, "the movie made opened" + (opened.empty() ? std::string(" nothing") : Titles(tour, opened)));
    tour.CloseWindow(opened.front());
    TOUR_CHECK(tour.WaitUntil([&] { return Gone(opened.front()); }, 8000), "the movie's window stayed after Close");

    SetOpenWhenMade(tour, sky, false);
    const std::vector<HWND> kept = MakeMovie(tour, sky, folder + "\\Kept.avi");
    tour.Screenshot("kept");
    TOUR_CHECK(kept.empty(), "with the box clear the movie made opened" + Titles(tour, kept));
}

// Zentor's File > Export Data..., once the Info panel shows the H-R diagram: the file is written
// and nothing stands beside it (a side file of its type, "skydata.txt.#TYP", did).
TOUR_STEP("PM3", "prefmovie_export_data_leaves_one_file") {
    tour.RestartWithSwitch("/edition:zentor", "Caelix Zentor - ");
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    OpenZentorInfo(tour, sky);
    // The view's groups end with the H-R diagram and its options, closed: the diagram is
    // opened, then its options if the command is not offered yet.
    const auto offered = [&] { return tour.MenuItem(sky, {"File", "Export Data..."}).enabled; };
    const std::vector<int> groups = info_panel::GroupTriangles(tour.Grab(sky));
    TOUR_CHECK(groups.size() >= 2, std::to_string(groups.size()) + " group triangles in the Info panel");
    for (size_t back = 2; back >= 1 && !offered(); --back) {
        tour.Click(sky, POINT{13, groups[groups.size() - back] + 4});
        tour.ParkPointer();
        tour.Settle();
    }
    tour.Screenshot("diagram");
    TOUR_CHECK(offered(), "File > Export Data... stays greyed with the Info panel's groups open");
    const std::string folder = movie_recorder::FreshMovieFolder(tour);
    const std::string path = folder + "\\skydata.txt";
    tour.ChooseMenu(sky, {"File", "Export Data..."});
    HWND dialog = tour.WaitForWindow("Save the sky data as");
    tour.Activate(dialog);
    tour.Key('A', tour::kControl);
    tour.Type(path);
    tour.Key(VK_RETURN);
    TOUR_CHECK(tour.WaitUntil([&] { return Gone(dialog); }, 10000), "the save dialog stayed open");
    TOUR_CHECK(tour.WaitUntil([&] { return std::filesystem::exists(path); }, 15000), "no file at " + path);
    tour.Settle();
    const std::vector<std::string> names = NamesIn(folder);
    std::string seen;
    for (const std::string& name : names) seen += " \"" + name + "\"";
    TOUR_CHECK(names == std::vector<std::string>{"skydata.txt"}, "the folder holds" + seen);
    TOUR_CHECK(std::filesystem::file_size(path) > 0, "the sky data written is empty");
    tour.Restart();
}
