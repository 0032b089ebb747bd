#pragma once
// The guides dialogs of the View menu (equatorial, horizon and the others).
#include <windows.h>

#include <string>

#include "tour/tour_driver.h"

namespace guides_dialog {

// Ticks the dialog's "Grid" and "Labels" boxes with clicks (those ticked already are left),
// then presses OK. `title` names the dialog in a failure.
inline void TickGridAndLabels(tour::Driver& tour, HWND dialog, const std::string& title) {
    for (const char* box : {"Grid", "Labels"}) {
        HWND check = tour.FindChild(dialog, box);
        TOUR_CHECK(check != nullptr, std::string("no \"") + box + "\" check box in the " + title + " dialog");
        if (SendMessageA(check, BM_GETCHECK, 0, 0) == BST_CHECKED) continue;
        RECT r{};
        GetClientRect(check, &r);
        tour.Click(check, POINT{8, r.bottom / 2});
        tour.Settle(1000);
    }
    tour.PressButton(dialog, "OK");
}

}  // namespace guides_dialog
