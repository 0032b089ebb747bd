#pragma once
// A point of an orbit's ring: its parameter on the conic, where it projects, how far it lies
// and the colour it is drawn in. The marker kinds are points that also draw a small shape.
#include <cstdint>

#include "foundation/geometry/points_rects.h"
#include "foundation/values/rgb_color.h"

class TOrbitDrawer;

class TOrbitPoint {
public:
    // Computes the point at parameter t (eccentric anomaly when closed, true anomaly when
    // open) through the drawer's orbit and projector.
    TOrbitPoint(const TOrbitDrawer& drawer, double t, int32_t splitFlags, const TRGBColor& colour);
    virtual ~TOrbitPoint() = default;
    TOrbitPoint(const TOrbitPoint&) = delete;
    TOrbitPoint& operator=(const TOrbitPoint&) = delete;

    virtual void DrawMarker(TOrbitDrawer& /*drawer*/) {}
    void DrawMarkerShape(TOrbitDrawer& drawer, int32_t size, bool isNode, bool isAscending);

    double parameter = 0.0;      // normalised to [0, 2π)
    double cosParameter = 1.0;   // cosine of the parameter as given
    double distance = 0.0;       // from the observer, AU
    int32_t centreDistance = 0;  // octagonal pixels from the view centre
    FPoint screenPoint;
    TOrbitPoint* next = nullptr;
    TOrbitPoint* acceptedPrev = nullptr;
    TOrbitPoint* acceptedNext = nullptr;
    int32_t splitFlags = 0;      // 1 and 2 bound the near part
    bool inFront = false;
    bool onScreen = false;
    TRGBColor colour;

protected:
    // The marker shape is drawn only on the screen, on a large orbit, inside the view.
    void DrawMarkerIfShown(TOrbitDrawer& drawer, bool isNode, bool isAscending);
};

// A filled triangle where the body crosses its reference plane going north.
class TAscendingNodeOrbitPoint final : public TOrbitPoint {
public:
    using TOrbitPoint::TOrbitPoint;
    void DrawMarker(TOrbitDrawer& drawer) override { DrawMarkerIfShown(drawer, true, true); }
};

// An open triangle where it crosses going south.
class TDescendingNodeOrbitPoint final : public TOrbitPoint {
public:
    using TOrbitPoint::TOrbitPoint;
    void DrawMarker(TOrbitDrawer& drawer) override { DrawMarkerIfShown(drawer, true, false); }
};

// A short stroke across the orbit at the pericentre.
class TPericentreOrbitPoint final : public TOrbitPoint {
public:
    using TOrbitPoint::TOrbitPoint;
    void DrawMarker(TOrbitDrawer& drawer) override { DrawMarkerIfShown(drawer, false, false); }
};
