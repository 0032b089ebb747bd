#pragma once
// The selected object's red name in the sky pane, and a body found and selected in Zentor,
// whose name the tour then looks for at the view's middle.
#include <windows.h>

#include <algorithm>
#include <string>

#include "tour/tour_driver.h"

namespace selected_name {

inline bool IsLabelRed(COLORREF c) { return GetRValue(c) > 160 && GetGValue(c) < 90 && GetBValue(c) < 90; }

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

}  // namespace selected_name
