// What a newcomer meets: the warning after an unclean end names the edition that ran, a
// wheel zoom is one undo step as every other zoom is, and the planner's title follows the
// place to a body without the Earth's nights.
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tour/steps/document_windows.h"
#include "tour/steps/field_pane.h"
#include "tour/steps/location_map.h"
#include "tour/steps/side_panels.h"
#include "tour/steps/typed_fields.h"
#include "tour/tour_driver.h"

namespace {

// The boxes of the first line of dark text in an area: the groups whose top lies within a
// few pixels of the highest one's, joined; empty when there is no text.
RECT FirstTextLine(const tour::Picture& picture, RECT area) {
    const std::vector<RECT> ink = tour::FindInk(picture, area, tour::NearColour(RGB(0, 0, 0), 120), 6);
    RECT line{0, 0, 0, 0};
    int top = 1 << 20;
    // Rules and frames are a pixel or two high: letters are taller.
    const auto letters = [](const RECT& box) { return box.bottom - box.top >= 4; };
    for (const RECT& box : ink)
        if (letters(box)) top = std::min(top, int(box.top));
    for (const RECT& box : ink) {
        if (!letters(box) || box.top > top + 4) continue;
        if (line.right == 0) line = box;
        UnionRect(&line, &line, &box);
    }
    return line;
}

std::string Describe(const RECT& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + "-" + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
}

// Starts plainly (the Ferrow edition) after a run ended as a crash ends it, and returns the
// width of the warning's first line, the one that names the edition (its texts are drawn).
int WarningWidthAfterAnUncleanEnd(tour::Driver& tour, const std::string& ran) {
    tour.StartWithQuestions();   // ends the run before as a crash does
    // No sky window yet: the alert is waited for until it is drawn and stays as drawn.
    HWND alert = nullptr;
    tour::Picture picture;
    RECT line{0, 0, 0, 0};
    tour.WaitUntil(
        [&] {
            alert = document_windows::AlertWindow(tour);
            if (alert == nullptr) return false;
            tour::Picture now = tour.Grab(alert);
            const bool still = now.pixels == picture.pixels;
            picture = std::move(now);
            line = FirstTextLine(picture, RECT{0, 0, picture.width, picture.height / 2});
            return still && line.right > line.left;
        },
        60000);
    TOUR_CHECK(alert != nullptr, "the start after " + ran + " ended uncleanly showed no warning; windows: " +
                                     document_windows::WindowTitles(tour));
    TOUR_CHECK(tour.FindChild(alert, "Turn OpenGL Off") != nullptr, "the alert after " + ran + " is not the warning");
    tour.SavePicture(picture, ran);
    tour.Note("after " + ran + " the warning's first line spans " + Describe(line));
    TOUR_CHECK(line.right > line.left, "no text in the warning after " + ran);
    return int(line.right - line.left);
}

std::string FirstEditItem(tour::Driver& tour, HWND sky) {
    const std::vector<std::string> edit = tour.MenuItems(sky, {"Edit"});
    return edit.empty() ? std::string() : edit.front();
}

// The planner's title, drawn above its list in the side strip.
tour::Picture PlannerTitle(tour::Driver& tour, HWND sky) {
    const int column = side_panels::ReadStrip(tour, sky).Column();
    const POINT from = tour.ClientToScreenPoint(sky, POINT{4, 32});
    const POINT to = tour.ClientToScreenPoint(sky, POINT{column - 6, 64});
    return tour.GrabScreen(RECT{from.x, from.y, to.x, to.y});
}

}  // namespace

// The Orlin edition ran and did not end; the next start, of the Ferrow edition, says that
// "Caelix Orlin did not quit properly": its first line is longer than the one after a Ferrow
// run by the edition's word (it named the edition starting now, the two read the same).
TOUR_STEP("WQ1", "newcomer16_unclean_end_names_the_edition_that_ran") {
    tour.Restart();
    const int ferrow = WarningWidthAfterAnUncleanEnd(tour, "Ferrow");
    tour.RestartWithSwitch("/edition:orlin", "Caelix Orlin - ");
    const int orlin = WarningWidthAfterAnUncleanEnd(tour, "Orlin");
    tour.Screenshot("warned");
    TOUR_CHECK(orlin > ferrow + 15, "the warning after an Orlin run is " + std::to_string(orlin) +
                                        " px wide, after a Ferrow run " + std::to_string(ferrow) + " px");
    tour.Restart();
}

// Three notches of the wheel, then Edit's first item: "Undo Zoom", and it puts the field of
// view back (the wheel made no undo step at all).
TOUR_STEP("WQ3", "newcomer16_wheel_zoom_is_one_undo_step") {
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    tour.ParkPointer();
    tour.Settle();
    const tour::Picture before = tour.GrabScreen(field_pane::ToolbarBand(tour));
    const RECT client = tour.ClientRectOnScreen(sky);
    const POINT middle{int(client.right - client.left) / 2, int(client.bottom - client.top) / 2};
    tour.Wheel(sky, middle, 3);
    tour.ParkPointer();
    tour.Settle();
    const tour::Picture zoomed = tour.GrabScreen(field_pane::ToolbarBand(tour));
    const std::string undo = FirstEditItem(tour, sky);
    tour.Note("after the wheel Edit's first item reads \"" + undo + "\"");
    TOUR_CHECK(field_pane::FieldPaneChanged(before, zoomed), "the field of view did not change with three notches");
    TOUR_CHECK(undo.rfind("Undo Zoom", 0) == 0, "after three notches Edit's first item reads \"" + undo + "\"");
    tour.ChooseMenu(sky, {"Edit", undo});
    tour.ParkPointer();
    tour.Settle();
    const tour::Picture undone = tour.GrabScreen(field_pane::ToolbarBand(tour));
    tour.Screenshot("undone");
    TOUR_CHECK(!field_pane::FieldPaneChanged(before, undone), "one Undo Zoom did not bring back the field of view");
    std::string items;
    bool redo = false;
    for (const std::string& item : tour.MenuItems(sky, {"Edit"})) {
        items += "\"" + item + "\" ";
        redo = redo || item.rfind("Redo Zoom", 0) == 0;
    }
    TOUR_CHECK(redo, "after Undo Zoom the Edit menu holds " + items);
}

// The planner open in London, then the place moved to Io: its title no longer names a
// night of London's (it kept "Night of Dec 17 - Dec 18"); it says the planner is not
// available there, in fewer letters.
TOUR_STEP("WQ4", "newcomer16_planner_title_follows_the_place_to_io") {
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    tour.ParkPointer();
    tour.Settle();
    side_panels::ChooseTab(tour, sky, side_panels::kPlanner);
    tour.Settle();
    const tour::Picture london = PlannerTitle(tour, sky);
    tour.SavePicture(london, "london");
    const RECT before = FirstTextLine(london, RECT{0, 0, london.width, london.height});
    TOUR_CHECK(before.right > before.left, "the planner shows no title in London");
    HWND dialog = location_map::OpenLocationDialog(tour, sky);
    HWND popup = location_map::BodyPopup(tour, dialog);
    TOUR_CHECK(popup != nullptr, "no combo of the Viewing Location dialog shows a body");
    typed_fields::GiveKeysToPopup(tour, popup);
    tour.Type("I");
    tour.WaitUntil([&] { return tour.Text(popup) == "Io"; }, 4000);
    TOUR_CHECK(tour.Text(popup) == "Io", "the Body list reads \"" + tour.Text(popup) + "\" after typing I");
    tour.PressButton(dialog, "OK");
    tour.WaitUntil([&] { return !IsWindow(dialog) || !IsWindowVisible(dialog); }, 8000);
    tour.ParkPointer();
    tour.Settle();
    const tour::Picture io = PlannerTitle(tour, sky);
    tour.SavePicture(io, "io");
    tour.Screenshot("io");
    const RECT after = FirstTextLine(io, RECT{0, 0, io.width, io.height});
    tour.Note("the title spans " + Describe(before) + " in London, " + Describe(after) + " on Io");
    TOUR_CHECK(tour::DifferentPixels(london, io) > 0, "on Io the planner's title reads as it did in London");
    TOUR_CHECK(after.right > after.left && after.right - after.left < before.right - before.left,
               "on Io the title spans " + Describe(after) + ", in London " + Describe(before));
    tour.Restart();   // London again, the planner closed
}
