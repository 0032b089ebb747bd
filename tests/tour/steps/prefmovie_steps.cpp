// A refused movie size is told once, and what the field shows is what is kept; a movie made
// while "Open movies when made" is ticked opens in a window of its own (and stays closed
// while it is not); the sky data exported leaves one file and nothing beside it.
#include <windows.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tour/steps/info_panel.h"
#include "tour/steps/movie_recorder.h"
#include "tour/steps/preferences_pages.h"
#include "tour/steps/tour_movies.h"
#include "tour/steps/typed_fields.h"
#include "tour/tour_driver.h"

namespace {

using namespace typed_fields;

bool Gone(HWND window) { return !IsWindow(window) || !IsWindowVisible(window); }

void ClosePreferences(tour::Driver& tour, HWND preferences) {
    tour.CloseWindow(preferences);
    TOUR_CHECK(tour.WaitUntil([&] { return Gone(preferences); }, 8000), "Preferences stayed open");
}

// The visible edit field of the window that reads `text`, or null.
HWND FieldReading(tour::Driver& tour, HWND window, const std::string& text) {
    for (HWND field : EditFields(tour, window))
        if (IsWindowVisible(field) && tour.Text(field) == text) return field;
    return nullptr;
}

// Preferences at the page of the movie size (and of "Open movies when made").
HWND OpenMoviePage(tour::Driver& tour, HWND sky) {
    HWND preferences = preferences_pages::Open(tour, sky);
    TOUR_CHECK(preferences != nullptr, "File > Preferences... opened no window");
    TOUR_CHECK(preferences_pages::ShowPageWith(tour, preferences, "Movie size:") != nullptr,
               "no page of Preferences shows \"Movie size:\"");
    return preferences;
}

// Sets "Open movies when made" as wanted.
void SetOpenWhenMade(tour::Driver& tour, HWND sky, bool on) {
    HWND preferences = OpenMoviePage(tour, sky);
    HWND box = tour.FindChild(preferences, "Open movies when made");
    TOUR_CHECK(box != nullptr, "no \"Open movies when made\" beside the movie size");
    if (tour.IsChecked(box) != on) tour.PressButton(preferences, "Open movies when made");
    TOUR_CHECK(tour.WaitUntil([&] { return tour.IsChecked(box) == on; }, 3000),
               std::string("\"Open movies when made\" stays ") + (on ? "clear" : "ticked"));
    ClosePreferences(tour, preferences);
}

// Makes a movie of a few frames by File > Make Movie... and the recorder's stop; the windows
// that came with its end.
std::vector<HWND> MakeMovie(tour::Driver& tour, HWND sky, const std::string& path) {
    using namespace movie_recorder;
    tour.Activate(sky);
    tour.ChooseMenu(sky, {"File", "Make Movie..."});
    NameTheMovie(tour, sky, path);
    const Seen seen = WaitForButtonOn(tour, sky, kRecord);
    TOUR_CHECK(seen.Found(), "while recording: " + seen.States());
    MoveTheView(tour);
    const std::vector<HWND> before = tour.TopWindows();
    ClickButton(tour, sky, Look(tour, sky), kStop);
    TOUR_CHECK(tour.WaitUntil([&] { return !Look(tour, sky).Found(); }, 8000), "after stop: " + Look(tour, sky).States());
    TOUR_CHECK(tour.WaitUntil([&] { return std::filesystem::exists(path); }, 8000), "no movie file at " + path);
    std::vector<HWND> added;
    tour.WaitUntil([&] { return !(added = tour_movies::NewWindows(tour, before)).empty(); }, 5000);
    return added;
}

std::string Titles(tour::Driver& tour, const std::vector<HWND>& windows) {
    std::string titles;
    for (HWND window : windows) titles += " \"" + tour.Text(window) + "\"";
    return titles;
}

// The names in a folder, for a failure's text.
std::vector<std::string> NamesIn(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        names.push_back(it->path().filename().string());
    return names;
}

}  // namespace

// The movie size typed to 40099 and a key past the five digits the field holds: one message,
// the field shows the 32767 it says was taken, and closing Preferences says nothing more (the
// message said the field showed its former value while it kept 40099, and closing brought a
// second message and stored 32767).
TOUR_STEP("PM1", "prefmovie_movie_size_past_its_range_is_told_once") {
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

// A movie made with "Open movies when made" ticked opens in a window of its own, where the
// system has no player for movies (nothing opened); with the box clear, none opens.
TOUR_STEP("PM2", "prefmovie_a_movie_made_opens_when_the_box_is_ticked") {
    const tour_movies::FreshStartAfter fresh{tour};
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
    side_panels::ChooseTab(tour, sky, side_panels::kInfo);
    // The view's groups come last and hold the diagram: each is opened, from the last up,
    // until the command is offered.
    const auto offered = [&] { return tour.MenuItem(sky, {"File", "Export Data..."}).enabled; };
    for (int row = 0; row < 6 && !offered(); ++row) {
        const std::vector<int> groups = info_panel::GroupTriangles(tour.Grab(sky));
        if (size_t(row) >= groups.size()) break;
        tour.Click(sky, POINT{13, groups[groups.size() - 1 - size_t(row)] + 4});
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
