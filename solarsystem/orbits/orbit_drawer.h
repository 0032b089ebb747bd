#pragma once
// The orbit of one body for one frame, as a ring of points on its conic. A handful of points
// to start, more where the line of sight crosses the orbit and where it passes behind the
// parent, then adaptive subdivision on the screen until every stretch that can show is short
// and straight enough (about 250 points at most). Points are shaded by their distance, and the
// ring is cut into a far part (drawn before the parent) and a near part (drawn after it).
#include <cstdint>

#include "ephemeris/dynamic/planet_layer_links.h"
#include "foundation/geometry/matrices.h"
#include "foundation/geometry/points_rects.h"
#include "foundation/geometry/vectors.h"
#include "foundation/values/rgb_color.h"
#include "solarsystem/orbits/orbit_point.h"
#include "solarsystem/orbits/orbit_view.h"

// Most steps of any walk of the ring, so that a damaged ring cannot hang the frame.
constexpr int32_t kOrbitWalkLimit = 2001;
// Refinement stops once the ring holds more points than this.
constexpr int32_t kOrbitPointBudget = 250;
// An open orbit is drawn out to this distance from its focus, AU.
constexpr double kOpenOrbitReach = 50.0;

enum : int32_t { kOrbitFarPart = 1, kOrbitNearPart = 2 };

class TOrbitDrawer final : public TBodyOrbitCurve {
public:
    // Builds the whole curve: ring, split points, markers, refinement and shading.
    TOrbitDrawer(const TOrbitShape& shape, const TOrbitView& view, bool markersAllowed, int32_t markerSize,
                 bool inverted);
    ~TOrbitDrawer() override;
    TOrbitDrawer(const TOrbitDrawer&) = delete;
    TOrbitDrawer& operator=(const TOrbitDrawer&) = delete;

    // The far part (1) or the near part (2) with the markers on it.
    void DrawPart(int32_t part);

    // ---- the geometry the points read ----
    // The point of the orbit at parameter t in the orbit frame.
    TCartesian OrbitFramePoint(double t) const;
    // The parameter at which the orbit reaches v's place (closed) or distance (open).
    double ParameterAt(const TCartesian& v) const;
    // The two parameters along the line O + kV where it meets the orbit.
    void IntersectLine(const TCartesian& origin, const TCartesian& direction, double& k1, double& k2) const;
    double EccentricFromTrue(double trueAnomaly) const;
    bool InArc(double t0, double t, double t1) const;
    bool IsGapSegment(const TOrbitPoint* a, const TOrbitPoint* b) const;
    int32_t CountPoints() const;

    TOrbitPoint* FirstPoint() const { return firstPoint; }
    TOrbitPoint* LastPoint() const { return lastPoint; }
    bool IsFailed() const { return failed; }
    bool IsOpen() const { return isOpen; }
    TOrbitCanvas* Canvas() const { return canvas; }
    TProjector* Projector() const { return projector; }
    bool MarkersAllowed() const { return markersAllowed; }
    int32_t MarkerSize() const { return markerSize; }
    const FRect& ViewRect() const { return viewRect; }
    bool InViewRect(FPoint p) const;

    // ---- fields, in the order the points read them ----
    double semiMajorAxis = 0.0;    // a; the pericentre distance q when open
    double semiMinorAxis = 0.0;    // b; 0 when open
    double eccentricity = 0.0;
    double parentDistance = 0.0;
    TCartesian parentVector;
    TMatrix3x3 orbitMatrix;
    double scale = 1.0;            // pixels per radian
    double reachLimit = 0.0;       // pixels from the view centre that matter
    double skyRadius = 0.0;
    bool isOpen = false;
    double parentHorizonDistance = 0.0;
    bool markersAllowed = false;
    int32_t markerSize = 0;
    FPoint viewCentre;
    FRect viewRect;                // the frame rectangle grown by 50 pixels
    TRGBColor currentColour;

private:
    void BuildInitialRing();
    void AddSightLinePoints();
    void FindLimbSplits(double& tNearStart, double& tNearEnd) const;
    void AddMarkers(const TOrbitShape& shape, const TOrbitSettings& settings);
    // Links the point in by its parameter; frees it (and nulls the pointer) in the gap.
    void InsertPoint(TOrbitPoint*& point);
    // A new white point at t of the given kind; null (and failed) when it cannot be made.
    template <class Point>
    TOrbitPoint* NewPoint(double t, int32_t splitFlags = 0);

    void Refine();
    bool FindRun(TOrbitPoint*& p0, TOrbitPoint*& p1, TOrbitPoint*& p2, TOrbitPoint*& p3);
    int32_t SubdivideRun(TOrbitPoint* p0, TOrbitPoint* p1, TOrbitPoint* p2, TOrbitPoint* p3);
    bool SegmentMayShow(const TOrbitPoint* a, const TOrbitPoint* b, int32_t& length) const;
    int32_t SubdivideAtBend(TOrbitPoint* p0, TOrbitPoint* p1, TOrbitPoint* p2, TOrbitPoint* p3);
    int32_t InsertCuspPoint(TOrbitPoint* p0, TOrbitPoint* p1, TOrbitPoint* p2, TOrbitPoint* p3, int32_t l1,
                            int32_t l2);
    // A new point at the parameter midpoint of a-b, linked between them; 1 when made.
    int32_t SplitAtMidpoint(TOrbitPoint* a, TOrbitPoint* b);

    void ShadePoints(const TRGBColor& colour, bool inverted);
    void DrawSegment(const TOrbitPoint* a, const TOrbitPoint* b);

    TProjector* projector;         // not owned
    TOrbitCanvas* canvas;          // not owned
    TOrbitPoint* firstPoint = nullptr;
    TOrbitPoint* lastPoint = nullptr;
    bool failed = false;
};
