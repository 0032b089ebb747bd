// The bodies' orbit entry points: each body draws the orbits of its children, so that the
// part of a moon's orbit behind its planet can be drawn before the planet.
#include "solarsystem/orbits/body_orbits.h"

#include <algorithm>
#include <new>

#include "ephemeris/bodies/static_planet.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "foundation/core/numeric_convert.h"
#include "foundation/time/localizer.h"
#include "scene/view/projector.h"
#include "solarsystem/orbits/orbit_canvas.h"
#include "solarsystem/orbits/orbit_drawer.h"

namespace {
// A parent body works here on its children's orbits, and the drawer stored in each child's
// orbitDrawer is the state that links the steps. BuildChildOrbits picks the shown children, and
// BuildOrbit refreshes each one's elements, measures its size on the screen and stores a drawer if
// it passes. DrawChildOrbits then draws one part of the stored drawers per call, and
// DeleteChildOrbits drops them. A child that fails a test keeps whatever drawer it already had, so
// the old ones must be deleted before the next frame is built.
constexpr double kOpenEccentricity = 0.99999;
constexpr double kSmallestExtent = 10.0;       // pixels
constexpr double kMarkerExtent = 180.0;        // pixels
constexpr double kNearViewAngle = 0.5;         // radians: larger orbits skip the view test

TDynamicPlanet* AsBody(TFamilyObject* node) { return dynamic_cast<TDynamicPlanet*>(node); }

int32_t BodyType(const TDynamicPlanet& body) {
    return body.GetStaticBody() != nullptr ? body.GetStaticBody()->mBodyType : 0;
}

// The nearest ancestor whose position is current for the frame.
TDynamicPlanet* ReferenceBody(const TDynamicPlanet& body, int32_t changeCount) {
    TFamilyObject* node = body.GetParent();
    // Nodes that are not bodies, or whose view stamp is from another frame, are stepped over. The
    // depth limit ends the climb even if the parent links form a loop.
    for (int32_t depth = 0; node != nullptr && depth < 64; ++depth, node = node->GetParent()) {
        TDynamicPlanet* ancestor = AsBody(node);
        if (ancestor != nullptr && ancestor->viewStamp == changeCount) return ancestor;
    }
    return nullptr;
}
}  // namespace

// Body types without a case of their own, and bodies without a static record (type 0), follow the
// planets' switch.
bool IsOrbitShown(const TDynamicPlanet& body, const TOrbitSettings& settings) {
    bool enabled = settings.planetsEnabled;
    switch (BodyType(body)) {
        case kBodyTypeComet: enabled = settings.cometsEnabled; break;
        case kBodyTypeAsteroid: enabled = settings.asteroidsEnabled; break;
        case kBodyTypeEarthSatellite: enabled = settings.satellitesEnabled; break;
        default: break;
    }
    return enabled && body.orbitShown;
}

void MarkOrbitParents(TDynamicPlanet& body, const TOrbitSettings& settings, std::vector<TDynamicPlanet*>& table) {
    for (TFamilyObject* node : body.GetChildren()) {
        TDynamicPlanet* child = AsBody(node);
        if (child == nullptr) continue;
        // A body with a negative serial has no slot and is not recorded. Serial 7 in a table of 3
        // grows it to 8 and leaves slots 3 to 6 null, so readers must expect nulls.
        if (IsOrbitShown(*child, settings) && body.GetSerial() >= 0) {
            const size_t index = size_t(body.GetSerial());
            if (table.size() <= index) table.resize(index + 1, nullptr);
            table[index] = &body;
        }
        // The descent does not depend on the child's own orbit being shown: a hidden planet can
        // still have a moon with a shown orbit.
        if (!child->GetChildren().empty()) MarkOrbitParents(*child, settings, table);
    }
}

bool MeasureOrbitExtent(const TOrbitView& view, double size, double distance, const TCartesian& direction,
                        double& extent) {
    TProjector& projector = *view.projector;
    const double d = distance - size;
    // Written as a negation so that a NaN distance also ends here instead of reaching the
    // division.
    if (!(d > 0.0)) {
        // The observer is inside the orbit's reach: it can fill the whole sky.
        extent = 2.0 * projector.GetRimRadius();
        return true;
    }
    // Dividing by the distance less the size takes the orbit at its nearest, so the estimate errs
    // on the large side. A size of 2 at distance 42 gives 2 / 40 = 0.05 radian, or 50 pixels at
    // 1000 pixels per radian: large enough to draw, but under the 500 that would skip the view
    // test.
    extent = size / d * projector.GetScale();
    if (!(extent >= kSmallestExtent)) return false;
    if (extent >= kNearViewAngle * projector.GetScale()) return true;
    VPoint centre;
    projector.ProjectToVPoint(kFrameEquatorOfDate, direction, centre);
    // The full extent is used as the half side, so the tested square is twice as wide as the
    // estimate.
    const int32_t half = TruncateToInt32(extent);
    const VRect& frame = view.frameRect;
    // Saturating sums: a centre far off the pane keeps its side.
    const int64_t top = std::max<int64_t>(int64_t(centre.v) - half, frame.top);
    const int64_t bottom = std::min<int64_t>(int64_t(centre.v) + half, frame.bottom);
    const int64_t left = std::max<int64_t>(int64_t(centre.h) - half, frame.left);
    const int64_t right = std::min<int64_t>(int64_t(centre.h) + half, frame.right);
    return top < bottom && left < right;
}

TOrbitShape MakeOrbitShape(TDynamicPlanet& body, bool inverted) {
    TOrbitShape shape;
    shape.elements = body.orbitElements;
    shape.orbitMatrix = body.orbitMatrix;
    // Without a parent body, the shape's parent fields keep their defaults.
    if (TDynamicPlanet* parent = body.GetParentBody()) {
        shape.parentVector = parent->viewVector;
        shape.parentDistance = parent->viewDistance;
        shape.parentHorizonDistance = parent->TangentDistance(parent->GetObserverAltitude());
    }
    body.GetOrbitColour(shape.colour, inverted);
    return shape;
}

void BuildOrbit(TDynamicPlanet& body, const TOrbitFrame& frame, double t) {
    if (frame.view.projector == nullptr) return;
    const bool open = body.orbitElements.eccentricity > kOpenEccentricity;
    const double interval = body.GetStaticBody() != nullptr ? body.GetStaticBody()->mOrbitRefreshInterval : 0.0;
    body.UpdateOrbitElements(t, interval);
    TDynamicPlanet* reference = ReferenceBody(body, frame.changeCount);
    if (reference == nullptr) return;
    // A closed orbit never gets farther from its focus than a(1 + e), which is below 2a, so twice
    // the semi-major axis covers it whole.
    const double size = open ? kOpenOrbitReach : 2.0 * body.orbitElements.semiMajorAxis;
    double extent = 0.0;
    if (!MeasureOrbitExtent(frame.view, size, reference->viewDistance, reference->viewDirection, extent)) return;
    const bool markersAllowed = extent >= kMarkerExtent;
    const int32_t markerSize = TruncateToInt32(7.0 * frame.view.drawingScale);
    const bool inverted = frame.view.inverted;
    // If the allocation fails, reset stores null, and DrawOrbitPart then skips this body.
    body.orbitDrawer.reset(new (std::nothrow)
                               TOrbitDrawer(MakeOrbitShape(body, inverted), frame.view, markersAllowed, markerSize,
                                            inverted));
}

void BuildChildOrbits(TDynamicPlanet& body, const TOrbitFrame& frame, double t) {
    for (TFamilyObject* node : body.GetChildren())
        if (TDynamicPlanet* child = AsBody(node); child != nullptr && IsOrbitShown(*child, frame.view.settings))
            BuildOrbit(*child, frame, t);
}

TOrbitDrawer* GetOrbitDrawer(const TDynamicPlanet& body) { return dynamic_cast<TOrbitDrawer*>(body.orbitDrawer.get()); }

void DrawOrbitPart(TDynamicPlanet& body, int32_t part) {
    if (TOrbitDrawer* drawer = GetOrbitDrawer(body)) drawer->DrawPart(part);
}

// The pen is set once for all the children because the canvas draws segments with its caller's
// pen; saving and restoring it keeps the width from leaking into later drawing.
void DrawChildOrbits(TDynamicPlanet& body, const TOrbitFrame& frame, int32_t part) {
    if (body.GetChildren().empty()) return;
    TOrbitCanvas* canvas = frame.view.canvas;
    if (canvas != nullptr) {
        canvas->SavePen();
        canvas->SetPenSize(frame.view.settings.orbitPenWidth, frame.view.settings.orbitPenHeight);
    }
    for (TFamilyObject* node : body.GetChildren())
        if (TDynamicPlanet* child = AsBody(node); child != nullptr && IsOrbitShown(*child, frame.view.settings))
            DrawOrbitPart(*child, part);
    if (canvas != nullptr) canvas->RestorePen();
}

// Unlike building and drawing, this ignores the orbit switches, so a child whose orbit has just
// been turned off loses its drawer too.
void DeleteChildOrbits(TDynamicPlanet& body) {
    for (TFamilyObject* node : body.GetChildren())
        if (TDynamicPlanet* child = AsBody(node)) child->orbitDrawer.reset();
}
