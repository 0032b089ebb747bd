#pragma once
// A body found and selected in a fresh Zentor window, for steps about its trail, and the
// choice of an item of its object menu.
#include "tour/steps/shown_popup.h"
#include "tour/tour_driver.h"

#include <algorithm>
#include <string>

namespace body_trail {

constexpr int kToolbarRow = 30;

inline bool IsLabelRed(COLORREF c) { return GetRValue(c) > 160 && GetGValue(c) < 90 && GetBValue(c) < 90; }

// Trail dates are drawn in pure red (the orange trail line has some green).
inline bool IsDateRed(COLORREF c) { return GetRValue(c) > 160 && GetGValue(c) < 30 && GetBValue(c) < 30; }

// The selected name near the view's middle, and the body just left of it: the name's red
// ink within 80 pixels of the middle; the body stands 5 pixels left of its first column,
// level with the middle of its rows. None (x -1) without red there.
inline POINT BodyLeftOfName(const tour::Picture& view) {
    const int cx = view.width / 2, cy = view.height / 2;
    int left = view.width, top = view.height, bottom = -1;
    for (int y = cy - 40; y < cy + 40; ++y)
        for (int x = cx - 80; x < cx + 80; ++x)
            if (view.Contains(x, y) && IsLabelRed(view.At(x, y))) {
                left = std::min(left, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    return bottom < 0 ? POINT{-1, -1} : POINT{left - 5, (top + bottom) / 2};
}

// Right click on the body and the item of its menu.
inline void ChooseOnBody(tour::Driver& tour, HWND pane, POINT body, const std::string& item) {
    tour.Click(pane, body, tour::Button::kRight);
    std::string listed;
    TOUR_CHECK(shown_popup::Choose(tour, pane, [&](const std::string& shown) { return shown == item; }, listed),
               "no \"" + item + "\" in the object menu:" + listed);
    tour.ParkPointer();
    tour.Settle();
}

// Zentor started afresh, the body found by name (Edit > Find..., Return) and its name
// waited for at the view's middle; a body below the horizon gets the horizon hidden, as
// the question that comes up offers. The body's point in the sky pane.
inline POINT SelectInZentor(tour::Driver& tour, const std::string& name) {
    tour.RestartWithSwitch("/edition:zentor", "Caelix Zentor - ");
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    tour.ChooseMenu(sky, {"Edit", "Find..."});
    tour.Settle();
    tour.Type(name);
    tour.Settle();
    tour.Key(VK_RETURN);
    HWND pane = tour.SkyPane();
    POINT body{-1, -1};
    HWND question = nullptr;
    tour.WaitUntil([&] {
        for (HWND top : tour.TopWindows())
            if (tour.FindChild(top, "Hide Horizon") != nullptr) question = top;
        return question != nullptr || (body = BodyLeftOfName(tour.Grab(pane))).x >= 0;
    }, 10000);
    if (question != nullptr) tour.PressButton(question, "Hide Horizon");
    tour.ParkPointer();
    TOUR_CHECK(tour.WaitUntil([&] { return (body = BodyLeftOfName(tour.Grab(pane))).x >= 0; }, 10000),
               "no selected name at the view's middle after finding " + name);
    tour.Settle();
    return BodyLeftOfName(tour.Grab(pane));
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
