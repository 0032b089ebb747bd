// Return in the find field right after a star's name is typed (before the typing pause has
// listed it): the list shows the star's rows, the view turns to it, and the log says how long
// the list took to show after the key.
#include "tour/tour_driver.h"
#include "tour/steps/side_panels.h"

#include <chrono>
#include <string>

namespace {

using namespace side_panels;

}  // namespace

TOUR_STEP("I1", "find_return_lists_then_centres") {
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    const FindList list = OpenFindList(tour, sky);
    HWND field = list.field;
    const RECT names = list.names;
    const int tree = TextLines(tour.Grab(sky), names);
    TOUR_CHECK(tree >= 8, "with the field empty the list shows " + std::to_string(tree) + " lines, not the tree");
    const tour::Picture sky0 = tour.Grab(tour.SkyPane());
    tour.Click(field, POINT{20, 5});
    tour.Type("Vega");
    // Return through the window system as the driver's keys go, without their pause after the
    // key, and the list looked at as often as a grab allows, up to 8 s.
    INPUT keys[2]{};
    for (int i = 0; i < 2; ++i) {
        keys[i].type = INPUT_KEYBOARD;
        keys[i].ki.wVk = VK_RETURN;
        keys[i].ki.wScan = WORD(MapVirtualKeyA(VK_RETURN, MAPVK_VK_TO_VSC));
        keys[i].ki.dwFlags = i == 1 ? KEYEVENTF_KEYUP : 0;
    }
    const auto pressed = std::chrono::steady_clock::now();
    SendInput(2, keys, sizeof keys[0]);
    auto elapsed = [&] { return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - pressed).count(); };
    // The list was drawn after the last grab that began without it and before the first one
    // that showed it ended.
    // Only the column is grabbed, so that a look takes little time.
    POINT corner{names.left, names.top};
    ClientToScreen(sky, &corner);
    const RECT column{corner.x, corner.y, corner.x + names.right - names.left, corner.y + names.bottom - names.top};
    const RECT whole{0, 0, column.right - column.left, column.bottom - column.top};
    int lines = tree;
    double notYet = 0.0, shown = 0.0;
    for (int look = 0; look < 100000 && elapsed() < 8000.0; ++look) {
        const double began = elapsed();
        lines = TextLines(tour.GrabScreen(column), whole);
        shown = elapsed();
        if (lines > 0 && lines <= 3) break;
        notYet = began;
        Sleep(1);
    }
    tour.Note("Return to the list of \"Vega\" drawn: after " + std::to_string(int(notYet + 0.5)) + " ms, by " +
              std::to_string(int(shown + 0.5)) + " ms");
    TOUR_CHECK(lines > 0 && lines <= 3, "after Return the list shows " + std::to_string(lines) + " lines");
    tour.Settle();
    tour.Screenshot("centred");
    // The view turned to the star: the sky pane no longer shows what it showed before.
    const tour::Picture sky1 = tour.Grab(tour.SkyPane());
    int changed = 0;
    for (int y = 0; y < sky1.height && y < sky0.height; y += 4)
        for (int x = 0; x < sky1.width && x < sky0.width; x += 4) changed += sky0.At(x, y) != sky1.At(x, y);
    TOUR_CHECK(changed > 100, "the sky pane looks as before Return (" + std::to_string(changed) + " samples changed)");
    tour.Restart();
}
