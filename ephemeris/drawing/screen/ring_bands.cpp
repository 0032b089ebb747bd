/*
 * Builds the screen shapes of the ring bands, of the planet's shadow on them and of the rings'
 * shadow on the globe. MakeRingBands samples directions along an arc, scales them to each band's
 * two radii, then projects and shadow-tests the samples; neighbouring samples form segments.
 * ShadowPieces picks a shape from a segment's dark corners, and TShadowBoundary searches for the
 * points where the shadow's edge crosses its sides. MakeRingShadowOnGlobe goes from ring outline
 * to globe to screen. Ring positions are in body axes, and the body is only read.
 */
#include "ephemeris/drawing/screen/ring_bands.h"

#include <cmath>

#include "ephemeris/bodies/static_planet.h"
#include "ephemeris/drawing/screen/surface_projection.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "ephemeris/geometry/body_figure.h"
#include "foundation/geometry/sky_frames.h"
#include "scene/view/projector.h"

namespace {


struct TBandStyle {
    ring_geometry::TRingBand band;
    TFloatColour colour;
};
// Bands and shadow outlines are returned in this order, one entry for each row.
const TBandStyle kBands[] = {
    {ring_geometry::kBandA, TFloatColour(0.4f, 0.2f, 0.0f, 0.5f)},
    {ring_geometry::kBandB, TFloatColour(0.86f, 0.65f, 0.17f, 0.7f)},
    {ring_geometry::kBandC, TFloatColour(0.23f, 0.156f, 0.0f, 0.4f)},
};

// The plane through the observer across the view's centre, in the body frame: a point p is
// ahead when normal · p ≥ offset.
struct TViewPlane {
    TCartesian normal;
    double offset = 0.0;
    bool Ahead(const TCartesian& p) const { return TCartesian::Dot(normal, p) >= offset; }
};

// ringView runs from the observer to the body's centre in body axes, so its negative is the
// observer's position. The transposed orientation brings the gaze into the same axes.
TViewPlane MakeViewPlane(const TDynamicPlanet& body, const TBodyScreenView& view, const TCartesian& ringView) {
    TViewPlane plane;
    TCartesian gaze(1.0, 0.0, 0.0);
    if (view.projector != nullptr) view.projector->UnprojectToFrame(kFrameEquatorOfDate, view.projector->GetCentre(), gaze);
    TMatrix3x3::TransposeTimes(plane.normal, body.orientation, gaze);
    TCartesian observer;
    TCartesian::Negated(observer, ringView);
    plane.offset = TCartesian::Dot(plane.normal, observer);
    return plane;
}

body_figure::TBodyFigure FigureOf(const TDynamicPlanet& body) {
    body_figure::TBodyFigure figure;
    // This position is measured from the Sun, so the figure carries the direction of the light for
    // the shadow tests.
    figure.centre = body.systemPosition;
    figure.orientation = body.orientation;
    figure.radius = body.GetScaledRadius();
    figure.flattening = body.GetFlattening();
    return figure;
}

// A ring-plane point and where it shows.
struct TRingPoint {
    TCartesian at;
    FPoint screen;
    bool dark = false;
};

// Moves the lit point t toward the shadowed point a until it stands on the shadow's
// boundary (within 0.6 pixel, at most 15 passes): along the radius through t, or along
// a's circle. False when a radial search would have to run inward.
class TShadowBoundary {
public:
    TShadowBoundary(const TDynamicPlanet& body, const TBodyScreenView& view, const body_figure::TBodyFigure& figure)
        : mBody(body), mView(view), mFigure(figure) {}

    // Bisects between a, which must be dark, and t, which must start lit. With radii 1 and 2 the
    // first trial is 1.5, then 1.75 if that was dark or 1.25 if lit. The result is the last trial,
    // so it may lie slightly to either side of the boundary, and t.dark says which. When false is
    // returned, t is unchanged.
    bool Find(const TRingPoint& a, TRingPoint& t, bool radial) const {
        const double ra = a.at.Length();
        double step, value;
        if (radial) {
            step = (t.at.Length() - ra) / 2.0;
            if (step < 0.0) return false;
            value = ra + step;
        } else {
            // The signed angle takes the short way round: from 170 to -170 degrees it is +20, so
            // the first trial stands at 180.
            step = SignedAngle(a.at, t.at) / 2.0;
            value = std::atan2(a.at.y, a.at.x) + step;
        }
        TCartesian unit = t.at;
        unit.Normalize();
        double movement = kFirstMovement;
        for (int pass = 0; movement > kSettled && pass < kPasses; ++pass) {
            if (radial)
                t.at = TCartesian(unit.x * value, unit.y * value, unit.z * value);
            else
                t.at = TCartesian(ra * std::cos(value), ra * std::sin(value), a.at.z);
            const FPoint before = t.screen;
            ProjectSurfacePoint(mBody, mView, t.at, t.screen);
            t.dark = ring_geometry::IsInPlanetShadow(mFigure, t.at);
            step /= 2.0;
            // A dark trial is still on a's side, so the search moves on toward t; a lit one sends
            // it back.
            value += t.dark ? step : -step;
            movement = std::fabs(double(t.screen.v) - before.v) + std::fabs(double(t.screen.h) - before.h);
        }
        return true;
    }

private:
    static constexpr double kFirstMovement = 500.0, kSettled = 0.6;
    static constexpr int kPasses = 15;
    // The angle from a to b about the pole, -π..π.
    static double SignedAngle(const TCartesian& a, const TCartesian& b) {
        return std::atan2(a.x * b.y - a.y * b.x, a.x * b.x + a.y * b.y);
    }
    const TDynamicPlanet& mBody;
    const TBodyScreenView& mView;
    // Held by reference, as are the body and the view, so all three must outlive this object.
    const body_figure::TBodyFigure& mFigure;
};

// The shadowed part of the segment O0, I0, I1, O1 (inner corners nearer the planet).
std::vector<std::vector<FPoint>> ShadowPieces(const TShadowBoundary& boundary, const TRingPoint& o0,
                                              const TRingPoint& i0, const TRingPoint& i1, const TRingPoint& o1) {
    // The count does not say which corners are dark, so the partly dark cases check that too. A
    // pattern without a branch, such as no dark corner, gives an empty list, and so does a failed
    // search.
    const int n = int(o0.dark) + int(i0.dark) + int(i1.dark) + int(o1.dark);
    std::vector<std::vector<FPoint>> pieces;
    if (n == 4) {
        pieces.push_back({o0.screen, i0.screen, i1.screen, o1.screen});
    } else if (n == 2 && i0.dark && i1.dark) {
        TRingPoint b0 = o0, b1 = o1;
        if (boundary.Find(i0, b0, true) && boundary.Find(i1, b1, true))
            pieces.push_back({b0.screen, i0.screen, i1.screen, b1.screen});
    } else if (n == 1 && i0.dark) {
        // One dark inner corner gives a triangle: the corner itself, a crossing on its radius and
        // one on the inner circle.
        TRingPoint br = o0, ba = i1;
        if (boundary.Find(i0, br, true) && boundary.Find(i0, ba, false))
            pieces.push_back({br.screen, i0.screen, ba.screen});
    } else if (n == 1 && i1.dark) {
        TRingPoint br = o1, ba = i0;
        if (boundary.Find(i1, br, true) && boundary.Find(i1, ba, false))
            pieces.push_back({ba.screen, i1.screen, br.screen});
    } else if (n == 3 && !o1.dark) {
        // Three dark corners leave a five-sided shape, split along the line from o0 to br into a
        // triangle and a quadrilateral.
        TRingPoint br = o1, ba = o1;
        if (boundary.Find(i1, br, true) && boundary.Find(o0, ba, false)) {
            pieces.push_back({o0.screen, br.screen, ba.screen});
            pieces.push_back({o0.screen, i0.screen, i1.screen, br.screen});
        }
    } else if (n == 3 && !o0.dark) {
        TRingPoint br = o0, ba = o0;
        if (boundary.Find(i0, br, true) && boundary.Find(o1, ba, false)) {
            pieces.push_back({br.screen, ba.screen, o1.screen});
            pieces.push_back({br.screen, i0.screen, i1.screen, o1.screen});
        }
    }
    return pieces;
}

}  // namespace

std::vector<TRingBandDrawing> MakeRingBands(const TDynamicPlanet& body, const TBodyScreenView& view,
                                            const TCartesian& ringView, const ring_geometry::TRingArc& arc,
                                            bool towardObserver) {
    std::vector<TRingBandDrawing> bands;
    if (arc.segments < 1) return bands;
    // Dropping z puts the arc's centre in the ring plane. ringView points away from the observer,
    // so it gives the far side of the rings, and its negative gives the near side.
    TCartesian centre(ringView.x, ringView.y, 0.0);
    if (towardObserver) centre = TCartesian(-ringView.x, -ringView.y, 0.0);
    const std::vector<TCartesian> directions = ring_geometry::MakeArcDirections(centre, arc.span, arc.segments);
    const TViewPlane plane = MakeViewPlane(body, view, ringView);
    const body_figure::TBodyFigure figure = FigureOf(body);
    const TShadowBoundary boundary(body, view, figure);
    for (const TBandStyle& style : kBands) {
        TRingBandDrawing drawing{style.band, style.colour, {}};
        std::vector<TRingPoint> outer, inner;
        for (const TCartesian& d : directions) {
            TRingPoint o{d, {}, false}, i{d, {}, false};
            o.at.Scale(style.band.outer);
            i.at.Scale(style.band.inner);
            ProjectSurfacePoint(body, view, o.at, o.screen);
            ProjectSurfacePoint(body, view, i.at, i.screen);
            o.dark = ring_geometry::IsInPlanetShadow(figure, o.at);
            i.dark = ring_geometry::IsInPlanetShadow(figure, i.at);
            outer.push_back(o);
            inner.push_back(i);
        }
        for (size_t k = 0; k + 1 < directions.size(); ++k) {
            // One inner corner decides for the whole segment: if it is behind the observer's
            // plane, the segment is left out.
            if (!plane.Ahead(inner[k + 1].at)) continue;
            TRingSegment segment{outer[k].screen, inner[k].screen, inner[k + 1].screen, outer[k + 1].screen,
                                 ring_geometry::RingAngle(inner[k].at), ring_geometry::RingAngle(inner[k + 1].at), false, {}};
            segment.inShadow = outer[k].dark && inner[k].dark && inner[k + 1].dark && outer[k + 1].dark;
            segment.shadow = ShadowPieces(boundary, outer[k], inner[k], inner[k + 1], outer[k + 1]);
            drawing.segments.push_back(std::move(segment));
        }
        bands.push_back(std::move(drawing));
    }
    return bands;
}

TRingShadowOnGlobe MakeRingShadowOnGlobe(const TDynamicPlanet& body, const TBodyScreenView& view, double T) {
    TRingShadowOnGlobe shadow;
    if (body.GetStaticBody() == nullptr) return shadow;
    TCartesian s = body.systemPosition;
    s.Normalize();
    TCartesian pole;
    pole.SetFromSpherical(body.GetStaticBody()->GetPoleAt(T));
    pole.Normalize();
    TCartesian acrossSky, across;
    acrossSky.SetCross(s, pole);
    // Perpendicular to both the sunlight and the pole, this direction lies in the plane of the
    // rings; the transposed orientation brings it into body axes.
    TMatrix3x3::TransposeTimes(across, body.orientation, acrossSky);
    shadow.opacity = ring_geometry::RingShadowOpacity(body.systemPosition, pole);
    const body_figure::TBodyFigure figure = FigureOf(body);
    for (const TBandStyle& style : kBands) {
        std::vector<FPoint> outline;
        for (const TCartesian& p : ring_geometry::MakeRingShadowOutline(across, style.band)) {
            TCartesian onGlobe;
            FPoint screen;
            // The order matters, because the second call projects the onGlobe that the first one
            // fills. Points that miss the globe or do not face the observer are dropped.
            if (ring_geometry::RingShadowOnGlobe(figure, p, onGlobe) &&
                ProjectSurfacePoint(body, view, onGlobe, screen) == kSurfaceFacing)
                outline.push_back(screen);
        }
        // Added even when empty, so that outlines stay in step with kBands.
        shadow.outlines.push_back(std::move(outline));
    }
    return shadow;
}
