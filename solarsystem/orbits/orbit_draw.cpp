// The orbit's colours and its drawing: depth shading, then the far or the near part walked
// from its split point, with the markers that lie on it.
#include <algorithm>
#include <cmath>

#include "foundation/geometry/clamps.h"
#include "solarsystem/orbits/orbit_canvas.h"
#include "solarsystem/orbits/orbit_drawer.h"

void TOrbitDrawer::ShadePoints(const TRGBColor& colour, bool inverted) {
    if (firstPoint == nullptr) return;
    double nearest = 1e99, farthest = 0.0;
    TOrbitPoint* p = firstPoint;
    for (int32_t step = 0; step < kOrbitWalkLimit; ++step) {
        nearest = std::min(nearest, p->distance);
        farthest = std::max(farthest, p->distance);
        p = p->next;
        if (p == nullptr || p == firstPoint) break;
    }
    // A small orbit far away stays almost evenly bright.
    const double span = std::max(farthest - nearest, (semiMajorAxis + semiMinorAxis) * 0.33);
    const double k = 1.0 / span;
    p = firstPoint;
    for (int32_t step = 0; step < kOrbitWalkLimit; ++step) {
        if (inverted) {
            p->colour = colour;
        } else {
            double f = 1.0 - (p->distance - nearest) * k;
            ClampDouble(&f, 0.1, 1.0);
            p->colour = TRGBColor(uint16_t(colour.Red() * f), uint16_t(colour.Green() * f), uint16_t(colour.Blue() * f));
        }
        p = p->next;
        if (p == nullptr || p == firstPoint) break;
    }
}

void TOrbitDrawer::DrawPart(int32_t part) {
    if (failed || firstPoint == nullptr || canvas == nullptr) return;
    const int32_t startMark = part == kOrbitNearPart ? 1 : 2;
    const int32_t stopMark = part == kOrbitNearPart ? 2 : 1;
    TOrbitPoint* start = firstPoint;
    TOrbitPoint* p = firstPoint;
    for (int32_t step = 0; p != nullptr && step < kOrbitWalkLimit; ++step, p = p->next) {
        if (p->splitFlags & startMark) {
            start = p;
            break;
        }
        if (p->next == firstPoint) break;
    }
    currentColour = start->colour;
    canvas->SetColour(currentColour);
    p = start;
    for (int32_t step = 0; p != nullptr && p->next != nullptr && step < kOrbitWalkLimit; ++step) {
        if (p->splitFlags & stopMark) break;
        p->DrawMarker(*this);
        DrawSegment(p, p->next);
        p = p->next;
        if (p == start) break;
    }
}

namespace {
bool IsFinite(FPoint p) { return std::isfinite(p.v) && std::isfinite(p.h); }
}  // namespace

void TOrbitDrawer::DrawSegment(const TOrbitPoint* a, const TOrbitPoint* b) {
    if (IsGapSegment(a, b) || (!a->onScreen && !b->onScreen)) return;
    // A point that has no place (seen exactly along the orbit's axis, the line of sight and
    // the limb are undefined) projects nowhere: no line leads to it.
    if (!IsFinite(a->screenPoint) || !IsFinite(b->screenPoint)) return;
    if (!(a->colour == currentColour)) {
        currentColour = a->colour;
        canvas->SetColour(currentColour);
    }
    canvas->DrawSegment(a->screenPoint, a->colour, b->screenPoint, b->colour);
}
