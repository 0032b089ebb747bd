#include "ephemeris/drawing/screen/ring_bands.h"

#include "ephemeris/bodies/static_planet.h"
#include "ephemeris/drawing/screen/surface_projection.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "ephemeris/geometry/body_figure.h"
#include "scene/view/projector.h"

namespace {

constexpr int32_t kFrameOfDate = 5;

struct TBandStyle {
    ring_geometry::TRingBand band;
    TFloatColour colour;
};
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

TViewPlane MakeViewPlane(const TDynamicPlanet& body, const TBodyScreenView& view, const TCartesian& ringView) {
    TViewPlane plane;
    TCartesian gaze(1.0, 0.0, 0.0);
    if (view.projector != nullptr) view.projector->UnprojectToFrame(kFrameOfDate, view.projector->GetCentre(), gaze);
    TMatrix3x3::TransposeTimes(plane.normal, body.orientation, gaze);
    TCartesian observer;
    TCartesian::Negated(observer, ringView);
    plane.offset = TCartesian::Dot(plane.normal, observer);
    return plane;
}

body_figure::TBodyFigure FigureOf(const TDynamicPlanet& body) {
    body_figure::TBodyFigure figure;
    figure.centre = body.systemPosition;
    figure.orientation = body.orientation;
    figure.radius = body.GetScaledRadius();
    figure.flattening = body.GetFlattening();
    return figure;
}

}  // namespace

std::vector<TRingBandDrawing> MakeRingBands(const TDynamicPlanet& body, const TBodyScreenView& view,
                                            const TCartesian& ringView, const ring_geometry::TRingArc& arc,
                                            bool towardObserver) {
    std::vector<TRingBandDrawing> bands;
    if (arc.segments < 1) return bands;
    TCartesian centre(ringView.x, ringView.y, 0.0);
    if (towardObserver) centre = TCartesian(-ringView.x, -ringView.y, 0.0);
    const std::vector<TCartesian> directions = ring_geometry::MakeArcDirections(centre, arc.span, arc.segments);
    const TViewPlane plane = MakeViewPlane(body, view, ringView);
    const body_figure::TBodyFigure figure = FigureOf(body);
    for (const TBandStyle& style : kBands) {
        TRingBandDrawing drawing{style.band, style.colour, {}};
        std::vector<TCartesian> outer, inner;
        std::vector<FPoint> outerScreen, innerScreen;
        std::vector<bool> shadowed;
        for (const TCartesian& d : directions) {
            TCartesian o = d, i = d;
            o.Scale(style.band.outer);
            i.Scale(style.band.inner);
            FPoint po, pi;
            ProjectSurfacePoint(body, view, o, po);
            ProjectSurfacePoint(body, view, i, pi);
            outer.push_back(o);
            inner.push_back(i);
            outerScreen.push_back(po);
            innerScreen.push_back(pi);
            shadowed.push_back(ring_geometry::IsInPlanetShadow(figure, o) && ring_geometry::IsInPlanetShadow(figure, i));
        }
        for (size_t k = 0; k + 1 < directions.size(); ++k) {
            if (!plane.Ahead(inner[k + 1])) continue;
            drawing.segments.push_back(TRingSegment{outerScreen[k], innerScreen[k], innerScreen[k + 1],
                                                    outerScreen[k + 1], shadowed[k] && shadowed[k + 1]});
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
    TMatrix3x3::TransposeTimes(across, body.orientation, acrossSky);
    shadow.opacity = ring_geometry::RingShadowOpacity(body.systemPosition, pole);
    const body_figure::TBodyFigure figure = FigureOf(body);
    for (const TBandStyle& style : kBands) {
        std::vector<FPoint> outline;
        for (const TCartesian& p : ring_geometry::MakeRingShadowOutline(across, style.band)) {
            TCartesian onGlobe;
            FPoint screen;
            if (ring_geometry::RingShadowOnGlobe(figure, p, onGlobe) &&
                ProjectSurfacePoint(body, view, onGlobe, screen) == kSurfaceFacing)
                outline.push_back(screen);
        }
        shadow.outlines.push_back(std::move(outline));
    }
    return shadow;
}
