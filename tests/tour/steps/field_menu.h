#pragma once
// The menu of the time bar's field-of-view pane, in the editions that have it.
#include <windows.h>

#include <string>
#include <vector>

#include "tour/steps/shown_popup.h"
#include "tour/steps/typed_fields.h"
#include "tour/tour_driver.h"

namespace field_menu {

// The time bar's field-of-view pane (client coordinates of the sky window, below the button
// bar when one shows).
constexpr POINT kFieldPane{919, 15};

// Clicks the field-of-view pane, which opens its menu.
inline void Open(tour::Driver& tour, HWND sky) {
    POINT at = kFieldPane;
    HWND bar = FindWindowExA(sky, nullptr, "ToolbarWindow32", nullptr);
    RECT barBox{};
    if (bar != nullptr && IsWindowVisible(bar) && GetWindowRect(bar, &barBox)) at.y += barBox.bottom - barBox.top;
    tour.Click(sky, at);
}

// Opens the field-of-view pane's menu and chooses the item that begins with wanted, with the
// keys, one arrow press per item.
inline void Choose(tour::Driver& tour, HWND sky, const std::string& wanted) {
    Open(tour, sky);
    std::string listed;
    if (!shown_popup::Choose(tour, sky, [&](const std::string& item) { return item.rfind(wanted, 0) == 0; }, listed))
        tour::Fail("no item \"" + wanted + "\" in the field menu; it holds" + listed);
}

// Zentor started afresh, its sky window in front with the pointer out of the way.
inline HWND StartZentor(tour::Driver& tour) {
    tour.RestartWithSwitch("/edition:zentor", "Caelix Zentor - ");
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    tour.ParkPointer();
    tour.Settle();
    return sky;
}

// Zentor started afresh, with its field-of-view presets' editor open.
inline HWND OpenPresetEditor(tour::Driver& tour) {
    HWND sky = StartZentor(tour);
    Choose(tour, sky, "Edit Presets");
    HWND editor = tour.WaitForWindow("Field of View Presets");
    tour.Settle();
    return editor;
}

// The presets' editor (opened afresh) with its Add... dialog open: the dialog, and its edit
// fields, which must be two (the name's and the size's).
inline std::vector<HWND> OpenNewPreset(tour::Driver& tour, HWND& add) {
    HWND editor = OpenPresetEditor(tour);
    tour.PressButton(editor, "Add...");
    add = tour.WaitForWindow("New Field of View");
    tour.Settle();
    const std::vector<HWND> fields = typed_fields::EditFields(tour, add);
    TOUR_CHECK(fields.size() == 2, "the new preset's dialog has " + std::to_string(fields.size()) + " edit fields");
    return fields;
}

}  // namespace field_menu
