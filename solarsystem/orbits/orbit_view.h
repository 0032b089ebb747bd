#pragma once
// What one frame's orbits are drawn against: the projector, the pane's frame rectangle, the
// drawing scale, the print or inverted state, the canvas and the settings; and the orbit of
// one body as the drawer needs it, taken from the body and its parent for the frame.
#include <cstdint>

#include "ephemeris/elements/keplerian_elements.h"
#include "foundation/geometry/matrices.h"
#include "foundation/geometry/points_rects.h"
#include "foundation/geometry/vectors.h"
#include "foundation/values/rgb_color.h"
#include "solarsystem/orbits/orbit_settings.h"

class TProjector;
class TOrbitCanvas;

struct TOrbitView {
    TProjector* projector = nullptr;   // not owned
    VRect frameRect;                   // the scene pane's frame rectangle
    double drawingScale = 1.0;
    bool inverted = false;             // printing or drawing inverted
    TOrbitCanvas* canvas = nullptr;    // not owned; null draws nothing
    TOrbitSettings settings;
};

struct TOrbitShape {
    OrbitElementRecord elements;   // a (q when open), e, i, L, pericentre and node longitudes
    TMatrix3x3 orbitMatrix{1, 0, 0, 0, 1, 0, 0, 0, 1};   // orbit frame to the equator of date
    TCartesian parentVector;       // from the observer to the parent, AU
    double parentDistance = 0.0;
    double parentHorizonDistance = 0.0;   // from the observer to the parent's horizon, AU
    TRGBColor colour{0xFFFF, 0xFFFF, 0xFFFF};   // already inverted when the view is
};
