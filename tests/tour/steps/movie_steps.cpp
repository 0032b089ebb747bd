// A movie of the sky as a person makes one: File > Make Movie asks for the file, the recorder's
// buttons stand in the strip under the recorded rectangle with record on, pause holds the
// frame count while the view moves, record goes on counting, and stop writes the movie file
// and takes the strip away. A movie in the program's movies folder brings the Movies panel
// into new sky windows.
#include "tour/tour_driver.h"
#include "tour/steps/tour_movies.h"
#include "tour/steps/side_strip.h"
#include "tour/steps/panel_movie.h"
#include "tour/steps/movie_recorder.h"

#include <vfw.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

using namespace movie_recorder;

TOUR_STEP("84", "movie_make_movie_records_pauses_and_stops") {
    const std::string path = FreshMovieFolder(tour) + "\\Sky Movie.avi";
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    TOUR_CHECK(!Look(tour, sky).Found(), "a recorder strip before any movie");
    tour.ChooseMenu(sky, {"File", "Make Movie..."});
    NameTheMovie(tour, sky, path);

    // Recording: record is on, with its red dot.
    Seen seen = WaitForButtonOn(tour, sky, kRecord);
    tour.Screenshot("recording");
    TOUR_CHECK(seen.Found() && Near(Face(seen.picture, seen.strip, kRecord), kButtonOn), "while recording: " + seen.States());
    const POINT dot = Centre(ButtonRect(seen.strip, kRecord));
    TOUR_CHECK(Near(seen.picture.At(dot.x, dot.y), kRecordDot, 16),
               "the record button's dot is " + Hex(seen.picture.At(dot.x, dot.y)));
    MoveTheView(tour);
    Seen moved = Look(tour, sky);
    TOUR_CHECK(moved.Found() && CountPixels(moved.picture, moved.strip) != CountPixels(seen.picture, seen.strip),
               "the frame count stayed the same while recording and the view moved");

    // Paused: the count holds while the view moves.
    ClickButton(tour, sky, moved, kPause);
    seen = WaitForButtonOn(tour, sky, kPause);
    tour.Screenshot("paused");
    TOUR_CHECK(seen.Found() && Near(Face(seen.picture, seen.strip, kPause), kButtonOn), "after pause: " + seen.States());
    MoveTheView(tour);
    moved = Look(tour, sky);
    TOUR_CHECK(moved.Found() && CountPixels(moved.picture, moved.strip) == CountPixels(seen.picture, seen.strip),
               "the frame count changed while paused");

    // Recording again.
    ClickButton(tour, sky, moved, kRecord);
    seen = WaitForButtonOn(tour, sky, kRecord);
    TOUR_CHECK(seen.Found() && Near(Face(seen.picture, seen.strip, kRecord), kButtonOn), "after record: " + seen.States());
    MoveTheView(tour);
    moved = Look(tour, sky);
    TOUR_CHECK(moved.Found() && CountPixels(moved.picture, moved.strip) != CountPixels(seen.picture, seen.strip),
               "the frame count stayed the same after recording went on");

    // The window keeps room for the strip: asked to shrink far, it stops short of it.
    RECT outer{};
    GetWindowRect(sky, &outer);
    SetWindowPos(sky, nullptr, 0, 0, 300, 200, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    tour.Settle();
    RECT client{};
    GetClientRect(sky, &client);
    SetWindowPos(sky, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    tour.Settle();
    TOUR_CHECK(client.right >= moved.strip.right && client.bottom >= moved.strip.bottom,
               "shrunk to " + std::to_string(client.right) + " x " + std::to_string(client.bottom) +
                   " over a strip reaching " + std::to_string(moved.strip.right) + ", " + std::to_string(moved.strip.bottom));
    moved = Look(tour, sky);

    // Stopped: the strip goes and the movie is written under its name.
    ClickButton(tour, sky, moved, kStop);
    TOUR_CHECK(tour.WaitUntil([&] { return !Look(tour, sky).Found(); }, 8000),
               "after stop: " + Look(tour, sky).States());
    TOUR_CHECK(tour.WaitUntil([&] { return std::filesystem::exists(path); }, 8000), "no movie file at " + path);
    const std::string start = FileStart(path, 12);
    TOUR_CHECK(start.size() == 12 && start.compare(0, 4, "RIFF") == 0 && start.compare(8, 4, "AVI ") == 0,
               "the movie file does not begin as a movie: \"" + start + "\"");
    TOUR_CHECK(!std::filesystem::exists(path + ".part"), "the unfinished file stayed beside the movie");
}

namespace {

size_t TabCount(tour::Driver& tour, HWND sky) {
    side_strip::Strip strip;
    tour.WaitUntil([&] { return !(strip = side_strip::ReadStrip(tour, sky)).tabs.empty(); });
    return strip.tabs.size();
}

// What the step put in place goes again, also when it fails.
struct MovieFolderVisit {
    MovieFolderVisit(tour::Driver& driver, const std::string& name) : tour(driver), movie(driver, name) {}
    ~MovieFolderVisit() {
        if (window != nullptr && IsWindow(window)) {
            tour.CloseWindow(window);
            tour.WaitUntil([&] { return !IsWindow(window) || !IsWindowVisible(window); }, 8000);
        }
    }
    tour::Driver& tour;
    tour_movies::MovieInFolder movie;   // goes after the window
    HWND window = nullptr;
};

}  // namespace

TOUR_STEP("85", "movie_panel_comes_with_a_playable_movie") {
    const std::string program = tour.ProgramFolder();
    TOUR_CHECK(!program.empty(), "the program's folder could not be read");
    MovieFolderVisit visit(tour, "Tour Movie.avi");
    // The movie recorded before, else the head of one: the panel comes for the file's kind.
    const std::string recorded = tour.OutputFolder() + "\\movie\\Sky Movie.avi";
    std::error_code copyError;
    if (!std::filesystem::copy_file(recorded, visit.movie.file, std::filesystem::copy_options::overwrite_existing, copyError))
        std::ofstream(visit.movie.file, std::ios::binary) << std::string("RIFF\x04\0\0\0AVI ", 12);

    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    const size_t before = TabCount(tour, sky);
    tour.Key('N', tour::kControl);
    visit.window = tour.WaitForWindow("Untitled");
    tour.Activate(visit.window);
    tour.ParkPointer();
    tour.Settle();
    const size_t after = TabCount(tour, visit.window);
    tour.Screenshot("new_window");
    TOUR_CHECK(after == before + 1, "the new window has " + std::to_string(after) + " tabs, the first " +
                                        std::to_string(before) + ", with " + visit.movie.file);
}

namespace {

// The rows of a picture that show the movie's colour: the first and last, and the width of
// the colour in each of them.
struct MovieRows {
    int top = -1, bottom = -1;
    int topWidth = 0, bottomWidth = 0;
    long pixels = 0;
};
MovieRows FindMovie(const tour::Picture& p) {
    MovieRows rows;
    for (int y = 0; y < p.height; ++y) {
        int width = 0;
        for (int x = 0; x < p.width; ++x) width += tour_movies::IsColour(p.At(x, y)) ? 1 : 0;
        if (width < 20) continue;
        if (rows.top < 0) rows.top = y, rows.topWidth = width;
        rows.bottom = y;
        rows.bottomWidth = width;
        rows.pixels += width;
    }
    return rows;
}

}  // namespace

// A movie in the movies folder is listed by the Movies panel of a new sky window, with its
// poster. In the Orlin edition the panel stands in the controls window, and a double click
// on the movie plays it on the OpenGL sky: in the lower middle of the view, as a screen
// leaning back (wider at its foot than at its head).
TOUR_STEP("85a", "movie_listed_and_played_on_the_opengl_sky") {
    MovieFolderVisit visit(tour, "Tour Colour.avi");
    TOUR_CHECK(tour_movies::Write(visit.movie.file, 15), "could not write the movie " + visit.movie.file);

    // A window made after the movie came has the Movies panel, third of its tabs.
    const panel_movie::PanelPoster poster = panel_movie::PosterInANewWindow(tour, tour_movies::IsColour);
    tour.Note("poster pixels in the Movies panel: " + std::to_string(poster.ink.count));
    TOUR_CHECK(poster.ink.count >= 2000, "the Movies panel shows no poster of the movie: " +
                                             std::to_string(poster.ink.count) + " pixels of its colour left of column " +
                                             std::to_string(poster.sash));

    // In the Orlin edition: the controls window's Movies panel, and the movie on the sky.
    HWND sky = panel_movie::PlayFromOrlinControls(tour, tour_movies::IsColour);
    // The controls window's poster can still stand over the sky as it comes to the front:
    // wait for the screen itself, a shape that leans back.
    tour::Picture shown;
    tour.WaitUntil([&] {
        const MovieRows seen = FindMovie(shown = tour.Grab(sky));
        return seen.pixels >= 2000 && seen.bottomWidth > seen.topWidth + 4;
    }, 8000);
    tour.Screenshot("playing");
    const MovieRows rows = FindMovie(shown);
    const tour_movies::Ink onSky = tour_movies::Find(shown, RECT{0, 0, shown.width, shown.height});
    tour.Note("the movie on the sky: " + std::to_string(rows.pixels) + " pixels, rows " + std::to_string(rows.top) +
              "-" + std::to_string(rows.bottom) + ", " + std::to_string(rows.topWidth) + " wide at its head and " +
              std::to_string(rows.bottomWidth) + " at its foot, columns " + std::to_string(onSky.box.left) + "-" +
              std::to_string(onSky.box.right) + " of " + std::to_string(shown.width));
    tour.Restart();
    TOUR_CHECK(rows.pixels >= 2000, "the movie does not play on the sky: " + std::to_string(rows.pixels) + " pixels");
    TOUR_CHECK(rows.bottomWidth > rows.topWidth + 4, "the movie is no screen leaning back: " +
                                                         std::to_string(rows.topWidth) + " wide at its head, " +
                                                         std::to_string(rows.bottomWidth) + " at its foot");
    const int middle = int(onSky.box.left + onSky.box.right) / 2;
    TOUR_CHECK(std::abs(middle - shown.width / 2) < shown.width / 10 && rows.top > shown.height / 2,
               "the movie is not in the lower middle: its middle at column " + std::to_string(middle) + " of " +
                   std::to_string(shown.width) + ", its head at row " + std::to_string(rows.top));
}
