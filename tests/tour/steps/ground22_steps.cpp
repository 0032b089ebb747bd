// Star labels as a person sees them: their leader marks, drawn the same through OpenGL as
// through GDI (the OpenGL frame lost them: the text stood alone right of its star), and none
// of them on the ground.
#include "tour/steps/drawing_preference.h"
#include "tour/steps/scenario_documents.h"
#include "tour/tour_driver.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

using namespace scenario;

// London at night, looking south along the horizon with a 100-degree view, solid ground drawn:
// the lower half of the sky is ground, Sirius the brightest star above it. Star and planet
// labels shown or not.
Entries LondonOnTheGround(bool labels) {
    Entries entries = Place(JulianDay(2026, 12, 18, 3.0), Surface{"London", 4, 51.5074, -0.1278, 10.0, 0},
                            View{0.0, 180.0, 100.0});
    entries.emplace_back("Horizon_Shown", "Yes");
    entries.emplace_back("HorizonGroundStyle", "1");
    entries.emplace_back("Stars_Labels", labels ? "Yes" : "No");
    entries.emplace_back("Planets_Labels", labels ? "Yes" : "No");
    return entries;
}

tour::Picture SkyOf(tour::Driver& tour, const std::string& name, bool labels) {
    HWND window = OpenScenario(tour, name, LondonOnTheGround(labels));
    tour.ParkPointer();
    tour.Settle();
    const tour::Picture picture = tour.Grab(window);
    tour.SavePicture(picture, name);
    CloseWithoutSaving(tour, window);
    return picture;
}

bool Differs(const tour::Picture& a, const tour::Picture& b, int x, int y) {
    return a.Contains(x, y) && b.Contains(x, y) && std::abs(Brightness(a.At(x, y)) - Brightness(b.At(x, y))) > 45;
}

// The pixels of a box that the labels changed.
int Changed(const tour::Picture& a, const tour::Picture& b, const RECT& box) {
    int n = 0;
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x) n += Differs(a, b, x, y) ? 1 : 0;
    return n;
}

// Where a bright star's label begins, in columns right of the star: the brightest star (of
// those brighter than 200, in the sky's upper half) with a column within 60 pixels right of
// it, level with it, that the labels changed; offset -1 when there is none.
struct LabelStart {
    POINT star{-1, -1};
    int offset = -1;
};

LabelStart LabelOfBrightestStar(const tour::Picture& bare, const tour::Picture& labelled) {
    const RECT sky = SkyArea(labelled);
    LabelStart best;
    int brightest = 600;
    for (int y = sky.top + 20; y < (sky.top + sky.bottom) / 2; ++y)
        for (int x = sky.left + 20; x < sky.right - 80; ++x) {
            const int b = Brightness(bare.At(x, y));
            if (b <= brightest) continue;
            int offset = -1;
            for (int dx = 3; dx < 60 && offset < 0; ++dx)
                for (int dy = -5; dy <= 5; ++dy)
                    if (Differs(bare, labelled, x + dx, y + dy)) offset = dx;
            if (offset < 0) continue;
            brightest = b;
            best = LabelStart{POINT{x, y}, offset};
        }
    return best;
}

// The label of the brightest star in a picture pair drawn through OpenGL or GDI.
LabelStart StarLabel(tour::Driver& tour, const std::string& prefix) {
    const tour::Picture bare = SkyOf(tour, prefix + "Bare", false);
    const tour::Picture labelled = SkyOf(tour, prefix + "Labels", true);
    return LabelOfBrightestStar(bare, labelled);
}

}  // namespace

// Labels shown over London's night sky: the sky above the horizon gains names; the ground
// well below it keeps every pixel, no mark of a hidden star's label on it.
TOUR_STEP("GU1", "ground22_no_label_marks_on_the_ground") {
    const tour::Picture bare = SkyOf(tour, "GroundBare", false);
    const tour::Picture labelled = SkyOf(tour, "GroundLabels", true);
    const RECT sky = SkyArea(labelled);
    const int middle = (sky.top + sky.bottom) / 2;
    const int inSky = Changed(bare, labelled, RECT{sky.left + 20, sky.top + 10, sky.right - 20, middle - 20});
    const int onGround = Changed(bare, labelled, RECT{sky.left + 20, middle + 40, sky.right - 20, sky.bottom - 30});
    tour.Note("pixels the labels changed: " + std::to_string(inSky) + " in the sky, " + std::to_string(onGround) +
              " on the ground");
    TOUR_CHECK(inSky >= 40, Count("pixels of names in the sky", inSky));
    TOUR_CHECK(onGround == 0, Count("pixels of labels drawn on the ground", onGround));
}

// A bright star's label (Sirius's) through OpenGL (the start's drawing) begins where it begins through GDI: at
// its leader mark, a few pixels before the text.
TOUR_STEP("GU2", "ground22_label_marks_drawn_through_opengl") {
    const LabelStart gl = StarLabel(tour, "MarkGL");
    drawing_preference::SetDrawWithOpenGL(tour, tour.SkyWindow(), false);
    const LabelStart gdi = StarLabel(tour, "MarkGDI");
    tour.Restart();   // the drawing preference back as the tour starts
    tour.Note("the brightest star's label begins " + std::to_string(gl.offset) + " pixels right of it through OpenGL (star at " +
              std::to_string(gl.star.x) + "," + std::to_string(gl.star.y) + "), " + std::to_string(gdi.offset) +
              " through GDI (star at " + std::to_string(gdi.star.x) + "," + std::to_string(gdi.star.y) + ")");
    TOUR_CHECK(gl.star.x >= 0 && gdi.offset > 0 && gl.offset > 0, "no label beside the brightest star");
    TOUR_CHECK(std::abs(gl.offset - gdi.offset) <= 2,
               "through OpenGL the label begins " + std::to_string(gl.offset - gdi.offset) +
                   " pixels further right than through GDI: its leader mark is missing");
}
