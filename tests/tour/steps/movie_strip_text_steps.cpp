// The recorder strip's status text read to its end: the seconds' "s" is drawn whole, on the
// sky as it first draws and on one drawn the other way (OpenGL or GDI).
#include "tour/tour_driver.h"
#include "tour/steps/drawing_preference.h"
#include "tour/steps/movie_recorder.h"

#include <string>

using namespace movie_recorder;

namespace {

// A glyph of the status font has a handful of inked pixels; a cut one is a dot or two.
constexpr int kWholeGlyphInk = 5;

void RecordAndReadTheEnd(tour::Driver& tour, HWND sky, const std::string& name) {
    const std::string path = FreshMovieFolder(tour) + "\\" + name + ".avi";
    tour.Activate(sky);
    tour.ChooseMenu(sky, {"File", "Make Movie..."});
    NameTheMovie(tour, sky, path);
    Seen seen = WaitForButtonOn(tour, sky, kRecord);
    tour.Screenshot(name);
    TOUR_CHECK(seen.Found(), "while recording: " + seen.States());
    const int ink = LastGlyphInk(seen.picture, seen.strip);
    tour.Note("ink of the status text's last glyph: " + std::to_string(ink));
    ClickButton(tour, sky, seen, kStop);
    tour.WaitUntil([&] { return !Look(tour, sky).Found(); }, 8000);
    TOUR_CHECK(ink >= kWholeGlyphInk, "the status text's last glyph has " + std::to_string(ink) +
                                          " inked pixels: its \"s\" is cut");
}

}  // namespace

TOUR_STEP("MV1", "movie_strip_text_ends_whole") {
    RecordAndReadTheEnd(tour, tour.SkyWindow(), "Strip Text");
}

// The same strip on a window drawn through GDI: its text is written at the measured advances.
TOUR_STEP("MV2", "movie_strip_text_ends_whole_on_gdi") {
    HWND sky = tour.SkyWindow();
    drawing_preference::SetDrawWithOpenGL(tour, sky, false);
    tour.Key('N', tour::kControl);
    HWND window = tour.WaitForWindow("Untitled");
    tour.ParkPointer();
    tour.Settle();
    TOUR_CHECK(drawing_preference::SceneOpenGLWindow(window) == nullptr, "the new window draws through OpenGL");
    RecordAndReadTheEnd(tour, window, "GDI Strip Text");
    tour.Restart();   // the drawing preference back as the tour starts
}
