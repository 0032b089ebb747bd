#pragma once
// The graph band as the tour opens it: the Zentor edition started afresh (it has Show Graph)
// and Ctrl+G pressed in its sky window.
#include "tour/tour_driver.h"

namespace graph_band {

// Starts the Zentor edition, opens its graph band and answers the sky window.
inline HWND OpenInZentor(tour::Driver& tour) {
    tour.RestartWithSwitch("/edition:zentor", "Caelix Zentor - ");
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    tour.Settle();
    tour.Key('G', tour::kControl);
    tour.Settle();
    return sky;
}

}  // namespace graph_band
