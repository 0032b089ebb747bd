#pragma once
// An alert's words as ink: two alerts with the same words give the same ink, whatever their
// activation or focus, so that steps can tell whether two refusals were told alike.
#include "tour/tour_driver.h"
#include "tour/steps/document_windows.h"

#include <algorithm>
#include <string>
#include <vector>

namespace alert_words {

// Where the alert's client area above its buttons is dark.
inline std::vector<bool> WordsInk(tour::Driver& tour, HWND alert) {
    HWND ok = tour.FindChild(alert, "OK");
    const tour::Picture picture = tour.Grab(alert);
    RECT button{};
    if (ok != nullptr) GetWindowRect(ok, &button);
    const int bottom = ok != nullptr ? std::min(picture.height, int(button.top) - picture.top - 2) : picture.height;
    std::vector<bool> ink;
    for (int y = 0; y < bottom; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const COLORREF c = picture.At(x, y);
            ink.push_back(GetRValue(c) < 90 && GetGValue(c) < 90 && GetBValue(c) < 90);
        }
    return ink;
}

// The program's alert with its OK button (not the start's splash, titled alike).
inline HWND WaitForAlertWithOK(tour::Driver& tour, int milliseconds = 15000) {
    HWND found = nullptr;
    tour.WaitUntil([&] {
        for (HWND window : tour.TopWindows())
            if (tour.Text(window) == "Caelix" && tour.FindChild(window, "OK") != nullptr) found = window;
        return found != nullptr;
    }, milliseconds);
    if (found != nullptr) tour.Settle();
    return found;
}

// The words of the alert that comes, which is then dismissed; empty when none came.
inline std::vector<bool> AlertWords(tour::Driver& tour, const std::string& shot, int milliseconds = 15000) {
    HWND alert = WaitForAlertWithOK(tour, milliseconds);
    tour.Screenshot(shot);
    TOUR_CHECK(alert != nullptr, shot + ": no alert came; windows: " + document_windows::WindowTitles(tour));
    const std::vector<bool> words = WordsInk(tour, alert);
    tour.Activate(alert);
    tour.Key(VK_RETURN);
    TOUR_CHECK(tour.WaitUntil([&] { return !IsWindow(alert) || !IsWindowVisible(alert); }, 8000),
               shot + ": the alert stayed open");
    tour.Settle();
    return words;
}

inline size_t InkCount(const std::vector<bool>& ink) { return size_t(std::count(ink.begin(), ink.end(), true)); }

}  // namespace alert_words
