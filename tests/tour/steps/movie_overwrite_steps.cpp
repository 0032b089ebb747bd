// A movie recorded under the name of the movie the media window is playing: the file in use
// cannot be replaced, and the user is told so, naming it, before anything is lost; the movie
// the window plays stays as it was.
#include <windows.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tour/steps/made_movies.h"
#include "tour/steps/movie_recorder.h"
#include "tour/steps/tour_movies.h"
#include "tour/steps/typed_fields.h"
#include "tour/tour_driver.h"

namespace {

using namespace movie_recorder;

// The save dialog's question whether to replace the file, answered Yes, when it comes.
void ReplaceWhenAsked(tour::Driver& tour, HWND dialog) {
    HWND question = nullptr;
    tour.WaitUntil([&] {
        for (HWND window : tour.TopWindows())
            if (window != dialog && (tour.FindChild(window, "&Yes") != nullptr || tour.FindChild(window, "Yes") != nullptr))
                question = window;
        return question != nullptr || !IsWindow(dialog) || !IsWindowVisible(dialog);
    }, 8000);
    if (question == nullptr) return;
    tour.Screenshot("replace");
    tour.Activate(question);
    tour.Key('Y', tour::kAlt);
    tour.WaitUntil([&] { return !IsWindow(question) || !IsWindowVisible(question); }, 8000);
}

// File > Make Movie... named `path` over a file of that name; true when the recorder started.
bool StartOver(tour::Driver& tour, HWND sky, const std::string& path) {
    tour.Activate(sky);
    tour.ChooseMenu(sky, {"File", "Make Movie..."});
    HWND dialog = tour.WaitForWindow("Save the movie as");
    tour.Activate(dialog);
    tour.Key('A', tour::kControl);
    tour.Type(path);
    tour.Key(VK_RETURN);
    ReplaceWhenAsked(tour, dialog);
    tour.WaitUntil([&] { return typed_fields::WaitForAlert(tour, 500) != nullptr || Look(tour, sky).Found(); }, 10000);
    tour.Screenshot("started");
    return Look(tour, sky).Found();
}

}  // namespace

// Zentor, "Open movies when made" ticked: a movie made opens in the media window; another
// recorded under the same name while the window plays it ended with no word and nothing
// written (the finished file could not take the name of the file the window held).
TOUR_STEP("MZ1", "movie_over_the_one_playing_is_told") {
    const tour_movies::FreshStartAfter fresh{tour};
    tour.RestartWithSwitch("/edition:zentor", "Caelix Zentor - ");
    HWND sky = tour.SkyWindow();
    const std::string path = FreshMovieFolder(tour) + "\\Held.avi";
    made_movies::SetOpenWhenMade(tour, sky, true);
    const std::vector<HWND> opened = made_movies::MakeMovie(tour, sky, path);
    TOUR_CHECK(opened.size() == 1, "the movie made opened" + made_movies::Titles(tour, opened));
    const uintmax_t held = std::filesystem::file_size(path);

    HWND alert = nullptr;
    if (StartOver(tour, sky, path)) {
        // Recording: a few frames, then stop; the end must say the movie was not saved.
        MoveTheView(tour);
        ClickButton(tour, sky, Look(tour, sky), kStop);
        tour.WaitUntil([&] { return !Look(tour, sky).Found(); }, 8000);
    }
    alert = typed_fields::WaitForAlert(tour, 5000);
    tour.Screenshot("told");
    TOUR_CHECK(alert != nullptr, "no word that the movie was not saved as Held.avi; its size " +
                                     std::to_string(std::filesystem::file_size(path)) + ", before " + std::to_string(held));
    const char initial = typed_fields::MessageInitial(tour, alert, "TMC");
    typed_fields::Dismiss(tour, alert);
    TOUR_CHECK(initial == 'T', std::string("the message begins with ") + (initial != 0 ? initial : '?') +
                                   ", not \"The movie cannot be saved\"");
    TOUR_CHECK(std::filesystem::file_size(path) == held, "the movie the window plays changed");
    TOUR_CHECK(!made_movies::Gone(opened.front()), "the media window closed");
    TOUR_CHECK(!Look(tour, sky).Found(), "a recorder strip stands after the message");
}
