#pragma once
// Opening the planner and its settings as a person does: the side strip's Planner tab, then
// the planner's Settings button.
#include "tour/tour_driver.h"
#include "tour/steps/side_strip.h"

#include <string>

namespace planner_settings {

// Brings the sky window forward and opens the planner: its Settings button, or null with
// `failure` saying what did not show.
inline HWND OpenPlanner(tour::Driver& tour, HWND sky, std::string& failure) {
    using namespace side_strip;
    tour.Activate(sky);
    tour.ParkPointer();
    tour.Settle();
    Strip strip;
    tour.WaitUntil([&] { return (strip = ReadStrip(tour, sky)).tabs.size() == 5; });
    if (strip.tabs.size() != 5) {
        failure = std::to_string(strip.tabs.size()) + " tabs in the side strip";
        return nullptr;
    }
    const auto& tab = strip.tabs[2];
    tour.Click(sky, POINT{strip.Column() + 9, (tab.first + tab.second) / 2});
    tour.ParkPointer();
    HWND settings = nullptr;
    if (!tour.WaitUntil([&] { return (settings = tour.FindChild(sky, "Settings")) != nullptr; }))
        failure = "the planner did not open";
    tour.Settle();
    return settings;
}

// Opens the planner, then its settings: the dialog, or null with `failure` saying what did not show.
inline HWND Open(tour::Driver& tour, HWND sky, std::string& failure) {
    HWND settings = OpenPlanner(tour, sky, failure);
    if (settings == nullptr) return nullptr;
    tour.Click(settings, POINT{10, 8});
    tour.ParkPointer();
    HWND dialog = nullptr;
    tour.WaitUntil([&] {
        for (HWND window : tour.TopWindows())
            if (window != sky && tour.FindChild(window, "Export...") != nullptr) dialog = window;
        return dialog != nullptr;
    });
    if (dialog == nullptr) failure = "no planner settings after Settings";
    return dialog;
}

}  // namespace planner_settings
