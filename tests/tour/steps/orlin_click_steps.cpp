// The Orlin edition's sky with its clock running in real time: a plain click in the sky
// leaves the view where it was and makes no step to undo, and a drag after an Undo is a
// step that Undo reaches again.
#include <windows.h>

#include <string>
#include <vector>

#include "tour/steps/panels_bar.h"
#include "tour/steps/typed_fields.h"
#include "tour/tour_driver.h"

using namespace typed_fields;

namespace {

// The running clock keeps the sky changing: a settle waits for the queue and a little more.
constexpr int kSettleMs = 1500;

// The Centre dialog's Local tab read and cancelled: "azimuth | altitude".
std::string LocalCentre(tour::Driver& tour, HWND sky) {
    tour.Activate(sky);
    tour.Key('U', tour::kControl);
    HWND dialog = tour.WaitForWindow("Centre");
    tour.Settle(kSettleMs);
    tour.Click(dialog, POINT{118, 20});   // the "Local" tab
    tour.Settle(kSettleMs);
    std::vector<HWND> fields;
    for (HWND field : EditFields(tour, dialog))
        if (IsWindowVisible(field)) fields.push_back(field);
    TOUR_CHECK(fields.size() == 2, "the Centre dialog shows " + std::to_string(fields.size()) + " edit fields");
    const std::string seen = tour.Text(fields[0]) + " | " + tour.Text(fields[1]);
    tour.PressButton(dialog, "Cancel");
    tour.WaitUntil([&] { return !IsWindow(dialog) || !IsWindowVisible(dialog); }, 8000);
    tour.Settle(kSettleMs);
    return seen;
}

// The Edit menu's Undo and Redo items, whatever step they name.
tour::MenuItemState EditItem(tour::Driver& tour, HWND sky, const std::string& verb) {
    for (const std::string& item : tour.MenuItems(sky, {"Edit"}))
        if (item.rfind(verb, 0) == 0) return tour.MenuItem(sky, {"Edit", item});
    return {};
}

std::string History(tour::Driver& tour, HWND sky) {
    const tour::MenuItemState undo = EditItem(tour, sky, "Undo"), redo = EditItem(tour, sky, "Redo");
    return "\"" + undo.text + "\" " + (undo.enabled ? "enabled" : "greyed") + ", \"" + redo.text + "\" " +
           (redo.enabled ? "enabled" : "greyed");
}

// The sky's clock set going in real time with the controls' forward button (">>", drawn
// by the controls themselves at the row's fourth place).
void RunTheClock(tour::Driver& tour, HWND controls) {
    tour.Activate(controls);
    tour.Click(controls, POINT{158, 15});
    tour.ParkPointer();
    tour.Settle(kSettleMs);
}

}  // namespace

TOUR_STEP("OV1", "orlin_plain_click_leaves_the_view_and_the_history") {
    HWND controls = panels_bar::StartOrlinControls(tour);
    RunTheClock(tour, controls);
    HWND sky = tour.SkyWindow();
    const RECT client = tour.ClientRectOnScreen(sky);
    const POINT middle{(client.right - client.left) / 2, (client.bottom - client.top) / 2};
    const POINT above{middle.x, middle.y - 40};
    const std::string before = LocalCentre(tour, sky);
    const std::string history = History(tour, sky);   // the clock's start is the step to undo
    tour.Note("the view before the click: " + before + "; " + history);
    tour.Click(sky, above);
    tour.Settle(kSettleMs);
    tour.ParkPointer();
    tour.Screenshot("clicked");
    const std::string clicked = LocalCentre(tour, sky);
    const std::string afterClick = History(tour, sky);
    tour.Note("after a click: " + clicked + "; " + afterClick);
    TOUR_CHECK(clicked == before, "a plain click turned the view from " + before + " to " + clicked);
    TOUR_CHECK(afterClick == history, "a plain click made a step to undo: " + history + " became " + afterClick);

    // A drag, its Undo, and a second drag: the second is a step Undo reaches.
    tour.Drag(sky, above, POINT{above.x + 30, above.y + 20});
    tour.Settle(kSettleMs);
    tour.Note("after a drag: " + LocalCentre(tour, sky) + "; " + History(tour, sky));
    tour.Activate(sky);
    tour.Key('Z', tour::kControl);
    tour.Settle(kSettleMs);
    tour.Note("after Undo: " + LocalCentre(tour, sky) + "; " + History(tour, sky));
    TOUR_CHECK(EditItem(tour, sky, "Redo").enabled, "Undo of the drag left no Redo: " + History(tour, sky));
    tour.Drag(sky, above, POINT{above.x - 30, above.y + 20});
    tour.Settle(kSettleMs);
    const std::string afterDrag = History(tour, sky);
    tour.Note("after a second drag: " + LocalCentre(tour, sky) + "; " + afterDrag);
    TOUR_CHECK(EditItem(tour, sky, "Undo").enabled, "the drag after an Undo left nothing to undo: " + afterDrag);
    TOUR_CHECK(!EditItem(tour, sky, "Redo").enabled, "the drag after an Undo kept the Redo: " + afterDrag);
    tour.Restart();
}
