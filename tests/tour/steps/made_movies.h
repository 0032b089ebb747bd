#pragma once
// Movies made as a person makes them: Preferences at the page of the movie size, "Open movies
// when made" set, and a movie of a few frames by File > Make Movie... and the recorder's stop.
#include <windows.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tour/steps/movie_recorder.h"
#include "tour/steps/preferences_pages.h"
#include "tour/steps/tour_movies.h"
#include "tour/steps/typed_fields.h"
#include "tour/tour_driver.h"

namespace made_movies {

inline bool Gone(HWND window) { return !IsWindow(window) || !IsWindowVisible(window); }

inline void ClosePreferences(tour::Driver& tour, HWND preferences) {
    tour.CloseWindow(preferences);
    TOUR_CHECK(tour.WaitUntil([&] { return Gone(preferences); }, 8000), "Preferences stayed open");
}

// The visible edit field of the window that reads `text`, or null.
inline HWND FieldReading(tour::Driver& tour, HWND window, const std::string& text) {
    for (HWND field : typed_fields::EditFields(tour, window))
        if (IsWindowVisible(field) && tour.Text(field) == text) return field;
    return nullptr;
}

// Preferences at the page of the movie size (and of "Open movies when made").
inline HWND OpenMoviePage(tour::Driver& tour, HWND sky) {
    HWND preferences = preferences_pages::Open(tour, sky);
    TOUR_CHECK(preferences != nullptr, "File > Preferences... opened no window");
    TOUR_CHECK(preferences_pages::ShowPageWith(tour, preferences, "Open movies when made") != nullptr,
               "no page of Preferences shows \"Open movies when made\"");
    return preferences;
}

// Sets "Open movies when made" as wanted.
inline void SetOpenWhenMade(tour::Driver& tour, HWND sky, bool on) {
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
inline std::vector<HWND> MakeMovie(tour::Driver& tour, HWND sky, const std::string& path) {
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

inline std::string Titles(tour::Driver& tour, const std::vector<HWND>& windows) {
    std::string titles;
    for (HWND window : windows) titles += " \"" + tour.Text(window) + "\"";
    return titles;
}

}  // namespace made_movies
