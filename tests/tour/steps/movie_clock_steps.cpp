// A movie made while the clock runs: the clock stands still while the movie records, runs
// again once the recorder's stop is clicked, and the file's main header times its frames at
// the stream's rate.
#include "tour/tour_driver.h"
#include "tour/steps/movie_recorder.h"
#include "tour/steps/time_bar.h"
#include "tour/steps/tour_movies.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace movie_recorder;
using time_bar::ClockRuns;

constexpr POINT kRunForwards{158, 15};
constexpr POINT kStopTime{114, 15};

uint32_t LE32(const std::string& bytes, size_t at) {
    auto b = [&](size_t i) { return uint32_t(uint8_t(bytes[at + i])); };
    return b(0) | b(1) << 8 | b(2) << 16 | b(3) << 24;
}

}  // namespace

TOUR_STEP("EX1", "movie_clock_runs_again_after_stop_and_the_header_times_the_frames") {
    const std::string path = FreshMovieFolder(tour) + "\\Clock Movie.avi";
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    TOUR_CHECK(time_bar::DateArrow(tour, sky).right > 0, "no date field arrow in the time bar");
    tour.Click(sky, kRunForwards);
    tour.ParkPointer();
    tour.Settle();
    TOUR_CHECK(ClockRuns(tour, sky), "the clock does not run after a click on the run button");

    tour.ChooseMenu(sky, {"File", "Make Movie..."});
    NameTheMovie(tour, sky, path);
    Seen seen = WaitForButtonOn(tour, sky, kRecord);
    TOUR_CHECK(seen.Found(), "while recording: " + seen.States());
    MoveTheView(tour);
    tour.Screenshot("recording");
    const std::vector<HWND> before = tour.TopWindows();
    ClickButton(tour, sky, Look(tour, sky), kStop);
    TOUR_CHECK(tour.WaitUntil([&] { return !Look(tour, sky).Found(); }, 8000), "after stop: " + Look(tour, sky).States());
    tour.Screenshot("stopped");
    // The movie made opens in a window of its own ("Open movies when made" is on): it is
    // closed, and the sky is in front again to be read.
    std::vector<HWND> opened;
    tour.WaitUntil([&] { return !(opened = tour_movies::NewWindows(tour, before)).empty(); }, 3000);
    for (HWND window : opened) tour.CloseWindow(window);
    tour.Activate(sky);
    tour.Settle();
    const bool runs = ClockRuns(tour, sky);
    tour.Click(sky, kStopTime);   // the tour's document keeps its clock stopped
    tour.ParkPointer();
    tour.Settle();
    TOUR_CHECK(runs, "the clock stays stopped after the movie's stop");

    TOUR_CHECK(tour.WaitUntil([&] { return std::filesystem::exists(path); }, 8000), "no movie file at " + path);
    // RIFF form, LIST hdrl, then the main header 'avih' and, in the stream list, 'strh' with
    // its scale and rate.
    const std::string head = FileStart(path, 256);
    TOUR_CHECK(head.size() == 256 && head.compare(24, 4, "avih") == 0, "no main header where a movie has it");
    const size_t stream = head.find("strh");
    TOUR_CHECK(stream != std::string::npos && stream + 36 <= head.size(), "no stream header in the movie's start");
    const uint32_t scale = LE32(head, stream + 28), rate = LE32(head, stream + 32);
    TOUR_CHECK(rate > 0, "the stream's rate is 0");
    const uint32_t expected = uint32_t(std::lround(1e6 * double(scale) / double(rate)));
    const uint32_t given = LE32(head, 32);
    TOUR_CHECK(given + 1 >= expected && given <= expected + 1,
               "the main header gives " + std::to_string(given) + " microseconds a frame, the stream " +
                   std::to_string(rate) + "/" + std::to_string(scale) + " frames a second");
}
