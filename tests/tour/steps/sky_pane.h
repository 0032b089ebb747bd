#pragma once
// A scenario's window in any edition and where its sky lies in it.
#include "tour/steps/drawing_preference.h"
#include "tour/steps/scenario_documents.h"
#include "tour/steps/side_panels.h"
#include "tour/tour_driver.h"

#include <functional>
#include <string>

namespace sky_pane {

using scenario::Entries;

// Opens a scenario in a window of its own in any edition (its title ends " - name").
inline HWND OpenAnywhere(tour::Driver& tour, const std::string& name, const Entries& entries, bool openGL) {
    const std::string path = scenario::WriteScenario(tour, name, entries);
    tour.HandOver("\"" + path + "\"");
    HWND window = tour.WaitForWindow(" - " + name, 20000);
    tour.Activate(window);
    tour.ParkPointer();
    tour.Settle();
    TOUR_CHECK((drawing_preference::SceneOpenGLWindow(window) != nullptr) == openGL,
               std::string("the window does not draw through ") + (openGL ? "OpenGL" : "GDI"));
    return window;
}

// The sky in the window's client coordinates: where its OpenGL window stands (hidden under
// wine, its frames copied into the sky window), else right of the side strip and below the
// time controls and the graph band's divider.
inline RECT SkyPaneRect(tour::Driver& tour, HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    if (HWND scene = drawing_preference::SceneOpenGLWindow(window)) {
        const RECT r = side_panels::ClientRect(scene, window);
        RECT cut{};
        if (IntersectRect(&cut, &r, &client)) return cut;
    }
    const int left = side_strip::ReadStrip(tour, window).Column() + 24;
    const RECT sky{left, scenario::kSkyTop, client.right, client.bottom};
    return sky;
}

// A check run with the drawing preference off (GDI frames), then the plain start again.
inline void ThroughGDI(tour::Driver& tour, const std::function<void()>& check) {
    drawing_preference::SetDrawWithOpenGL(tour, tour.SkyWindow(), false);
    check();
    tour.Restart();   // the drawing preference back as the tour starts
}

// A check run in the Zentor edition, then the plain start again.
inline void InZentor(tour::Driver& tour, const std::function<void()>& check) {
    tour.RestartWithSwitch("/edition:zentor", "Caelix Zentor - ");
    check();
    tour.Restart();
}

}  // namespace sky_pane
