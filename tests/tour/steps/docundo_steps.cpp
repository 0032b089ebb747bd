// A zoom saved and then undone leaves a view the file does not hold: the document is
// changed, so Revert is offered and closing the window or quitting asks first.
#include <string>

#include "tour/tour_driver.h"
#include "tour/steps/document_windows.h"

namespace {

using document_windows::RevertOffered;

// "+" narrows the field, Ctrl+S saves it (nothing is left to revert), Ctrl+Z widens it
// again; then Revert is offered, Alt+F4 asks (Cancel keeps the window) and Ctrl+Q asks
// (Don't Save ends).
void ChecksTheUndoneView(tour::Driver& tour, HWND sky) {
    tour.Activate(sky);
    tour.ParkPointer();
    tour.Settle();
    tour.Key(VK_OEM_PLUS);
    tour.Settle();
    tour.Key('S', tour::kControl);
    tour.Settle();
    TOUR_CHECK(tour.WaitUntil([&] { return !RevertOffered(tour, sky); }), "File > Revert is offered after Ctrl+S");
    tour.Key('Z', tour::kControl);
    tour.Settle();
    TOUR_CHECK(tour.WaitUntil([&] { return RevertOffered(tour, sky); }),
               "File > Revert is greyed after undoing the saved zoom");
    tour.Activate(sky);
    tour.Key(VK_F4, tour::kAlt);
    HWND alert = document_windows::WaitForSaveQuestion(tour, 15000);
    tour.Screenshot("close");
    TOUR_CHECK(alert != nullptr, "Alt+F4 after undoing the saved zoom asked nothing; the window is " +
                                     std::string(IsWindow(sky) ? "there" : "gone"));
    if (alert == nullptr) return;
    tour.PressButton(alert, "Cancel");
    TOUR_CHECK(tour.WaitUntil([&] { return !IsWindow(alert) || !IsWindowVisible(alert); }), "the question stays after Cancel");
    TOUR_CHECK(IsWindow(sky) && IsWindowVisible(sky), "Cancel did not keep the window");
    tour.Activate(sky);
    tour.Key('Q', tour::kControl);
    alert = document_windows::WaitForSaveQuestion(tour, 15000);
    tour.Screenshot("quit");
    TOUR_CHECK(alert != nullptr, "Ctrl+Q after undoing the saved zoom asked nothing");
    if (alert == nullptr) return;
    tour.PressButton(alert, "Don't Save");
    tour.WaitForEnd(45000);
}

}  // namespace

TOUR_STEP("DM1", "docundo_undone_past_the_save_counts_as_changed") {
    HWND sky = tour.SkyWindow();
    ChecksTheUndoneView(tour, sky);
    tour.Restart();
}

TOUR_STEP("DM2", "docundo_zentor_undone_past_the_save_counts_as_changed") {
    tour.RestartWithSwitch("/edition:zentor", "Caelix Zentor - ");
    ChecksTheUndoneView(tour, tour.SkyWindow());
    tour.Restart();
}
