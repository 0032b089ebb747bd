#pragma once
// Drawing a body's trails: a line through the points, dots, and at every step-th point the
// date, each label competing for room with the scene's other labels.
#include <cstdint>

#include "scene/labels/label_port.h"
#include "solarsystem/orbits/orbit_settings.h"

class TDynamicPlanet;
class TOrbitCanvas;
class TPlanetPath;
class TProjector;
class TRealEstateRegistry;

enum : int32_t { kSkyTrail = 0, kLocalTrail = 1 };

// What one frame's trails are drawn against.
struct TTrailView {
    TProjector* projector = nullptr;        // not owned
    TOrbitCanvas* canvas = nullptr;         // not owned
    TLabelPort* labelPort = nullptr;        // measures the label texts; none: no dates
    TRealEstateRegistry* labels = nullptr;  // the scene's label registry; none: no dates
    TLabelFont labelFont;                   // the planet layer's label style
    double drawingScale = 1.0;
    double utcOffsetDays = 0.0;             // the observer location's, for local times
    bool printing = false;
    bool inverted = false;
    TTrailSettings settings;
};

// The trail in the frame of its kind: frame 5 for the sky trail, 1 for the local trail.
void DrawPlanetTrail(const TPlanetPath& trail, const TTrailView& view, int32_t kind);
// Both trails of the body, sky first, with the trail pen.
void DrawBodyTrails(const TDynamicPlanet& body, const TTrailView& view);
