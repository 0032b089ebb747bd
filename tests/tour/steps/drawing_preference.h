#pragma once
// The drawing preference as a person sets it: Preferences > OpenGL, "Draw with OpenGL". A
// window opened after the switch draws its sky the new way (through GDI when it is off).
#include "tour/tour_driver.h"
#include "tour/steps/preferences_pages.h"

#include <string>

namespace drawing_preference {

// The scene's OpenGL window inside the sky window (shown or not: under wine the frames are
// copied into the sky window and the OpenGL window stays hidden).
inline HWND SceneOpenGLWindow(HWND sky) {
    struct Search {
        HWND found = nullptr;
    } search;
    EnumChildWindows(
        sky,
        [](HWND window, LPARAM data) -> BOOL {
            char cls[64] = {}, text[64] = {};
            GetClassNameA(window, cls, sizeof(cls));
            GetWindowTextA(window, text, sizeof(text));
            if (std::string(cls) != "LViewClass" || std::string(text) != "TScene") return TRUE;
            reinterpret_cast<Search*>(data)->found = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// The texts of the visible controls of a window.
inline std::string ShownTexts(tour::Driver& tour, HWND window) {
    std::string texts;
    for (HWND child : tour.Children(window)) {
        const std::string text = tour.Text(child);
        if (!text.empty()) texts += " \"" + text + "\"";
    }
    return texts;
}

// File > Preferences..., its OpenGL page, and its "Draw with OpenGL" switch turned to `on`.
inline void SetDrawWithOpenGL(tour::Driver& tour, HWND sky, bool on) {
    HWND preferences = preferences_pages::Open(tour, sky);
    HWND switchBox = preferences_pages::ShowPageWith(tour, preferences, "Draw with OpenGL");
    TOUR_CHECK(switchBox != nullptr, "no OpenGL page in the Preferences window:" + ShownTexts(tour, preferences));
    if (tour.IsChecked(switchBox) != on) tour.PressButton(preferences, "Draw with OpenGL");
    tour.Settle();
    TOUR_CHECK(tour.IsChecked(switchBox) == on, "\"Draw with OpenGL\" did not turn");
    tour.CloseWindow(preferences);
    tour.WaitUntil([&] { return !IsWindow(preferences) || !IsWindowVisible(preferences); });
    tour.ParkPointer();
    tour.Settle();
}

}  // namespace drawing_preference
