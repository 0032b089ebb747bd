#pragma once
// For steps about a body's trail: an item of the selected body's object menu chosen, and its
// sky trail shown (the body found and selected as selected_name.h does it).
#include "tour/steps/selected_name.h"
#include "tour/steps/shown_popup.h"
#include "tour/tour_driver.h"

#include <algorithm>
#include <string>

namespace body_trail {

using selected_name::BodyLeftOfName;
using selected_name::IsLabelRed;
using selected_name::SelectInZentor;

constexpr int kToolbarRow = 30;

// Trail dates are drawn in pure red (the orange trail line has some green).
inline bool IsDateRed(COLORREF c) { return GetRValue(c) > 160 && GetGValue(c) < 30 && GetBValue(c) < 30; }

// Right click on the body and the item of its menu.
inline void ChooseOnBody(tour::Driver& tour, HWND pane, POINT body, const std::string& item) {
    tour.Click(pane, body, tour::Button::kRight);
    std::string listed;
    TOUR_CHECK(shown_popup::Choose(tour, pane, [&](const std::string& shown) { return shown == item; }, listed),
               "no \"" + item + "\" in the object menu:" + listed);
    tour.ParkPointer();
    tour.Settle();
}

// The body selected as above, its sky trail shown and the view zoomed in `zoomIns` times
// ('+'); the sky pane.
inline HWND ShowSkyTrail(tour::Driver& tour, const std::string& name, int zoomIns) {
    const POINT body = SelectInZentor(tour, name);
    HWND pane = tour.SkyPane();
    ChooseOnBody(tour, pane, body, "Show Sky Trail");
    for (int i = 0; i < zoomIns; ++i) tour.Type("+");
    tour.Settle();
    return pane;
}

}  // namespace body_trail
