// Changes a document saves are changes a person is asked about: the zoom keys and the Views
// panel's boxes make Revert available and bring the save question at Close and Exit.
#include <string>

#include "tour/tour_driver.h"
#include "tour/steps/document_windows.h"
#include "tour/steps/field_pane.h"

using document_windows::RevertOffered;

// Two presses of "+" narrow the saved field of view: the document is changed, so Revert is
// offered and File > Close asks before the change is lost; Cancel keeps the window, and
// after Revert nothing is left to revert.
TOUR_STEP("DX1", "docchanges_zoom_keys_change_the_document") {
    // From the document as opened: steps before may leave theirs changed (a zoom undone is a change).
    tour.Restart();
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    tour.ParkPointer();
    tour.Settle();
    TOUR_CHECK(!RevertOffered(tour, sky), "File > Revert is offered before any change");
    const tour::Picture before = tour.GrabScreen(field_pane::ToolbarBand(tour));
    tour.Key(VK_OEM_PLUS);
    tour.Key(VK_OEM_PLUS);
    tour.Settle();
    TOUR_CHECK(field_pane::FieldPaneChanged(before, tour.GrabScreen(field_pane::ToolbarBand(tour))),
               "the field-of-view pane kept its text after two presses of +");
    TOUR_CHECK(tour.WaitUntil([&] { return RevertOffered(tour, sky); }), "File > Revert stays greyed after zooming");
    tour.ChooseMenu(sky, {"File", "Close"});
    HWND alert = document_windows::WaitForSaveQuestion(tour, 15000);
    tour.Screenshot("asked");
    TOUR_CHECK(alert != nullptr, "File > Close of the zoomed document asked nothing; the window is " +
                                     std::string(IsWindow(sky) ? "there" : "gone"));
    tour.PressButton(alert, "Cancel");
    TOUR_CHECK(tour.WaitUntil([&] { return !IsWindow(alert) || !IsWindowVisible(alert); }), "the question stays after Cancel");
    TOUR_CHECK(IsWindow(sky) && IsWindowVisible(sky), "Cancel did not keep the window");
    tour.ChooseMenu(sky, {"File", "Revert"});
    tour.Settle();
    TOUR_CHECK(!RevertOffered(tour, sky), "File > Revert is still offered after reverting");
    // The tour's document holds no field of its own: the reverted view keeps the zoomed one.
    tour.Restart();
}

// Nembra with "Ask to save changes" ticked: the Views panel's "Cube around the origin" is
// saved with the document, so after ticking it Exit asks before it is lost.
TOUR_STEP("DX2", "docchanges_nembra_views_box_changes_the_document") {
    tour.RestartWithSwitch("/edition:nembra", "Nembra - ");
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    tour.ChooseMenu(sky, {"File", "Preferences..."});
    HWND preferences = tour.WaitForWindow("Preferences");
    HWND ask = tour.FindChild(preferences, "Ask to save changes");
    TOUR_CHECK(ask != nullptr, "Preferences has no \"Ask to save changes\"");
    if (!tour.IsChecked(ask)) tour.Click(ask, POINT{6, 8});
    TOUR_CHECK(tour.WaitUntil([&] { return tour.IsChecked(ask); }), "\"Ask to save changes\" did not tick");
    tour.CloseWindow(preferences);
    TOUR_CHECK(tour.WaitUntil([&] { return !IsWindow(preferences) || !IsWindowVisible(preferences); }),
               "Preferences stays after its close box");
    tour.Activate(sky);
    HWND cube = tour.FindChild(sky, "Cube around the origin");
    TOUR_CHECK(cube != nullptr, "the Views panel's \"Cube around the origin\" is not shown");
    tour.Click(cube, POINT{6, 8});
    TOUR_CHECK(tour.WaitUntil([&] { return tour.IsChecked(cube); }), "\"Cube around the origin\" did not tick");
    tour.ParkPointer();
    tour.Settle();
    tour.Key('Q', tour::kControl);
    HWND alert = document_windows::WaitForSaveQuestion(tour, 15000);
    tour.Screenshot("asked");
    TOUR_CHECK(alert != nullptr, "Exit after ticking the cube asked nothing");
    tour.PressButton(alert, "Don't Save");
    tour.WaitForEnd(45000);
    tour.Restart();
}
