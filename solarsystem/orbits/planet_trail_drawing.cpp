#include "solarsystem/orbits/planet_trail_drawing.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "ephemeris/dynamic/dynamic_planet.h"
#include "ephemeris/dynamic/planet_path.h"
#include "foundation/core/numeric_convert.h"
#include "foundation/time/localizer.h"
#include "foundation/time/time_labels.h"
#include "foundation/values/rgb_color.h"
#include "scene/labels/label_markers.h"
#include "scene/labels/real_estate.h"
#include "scene/view/projector.h"
#include "solarsystem/orbits/orbit_canvas.h"

namespace {
constexpr double kMostDatedPoints = 25.0;
constexpr double kSmallestSpan = 1e-13;   // days

TRGBColor TrailColour(const TTrailView& view, int32_t kind) {
    if (view.printing) return kBlackRGB;
    const TRGBColor c = kind == kSkyTrail ? view.settings.skyTrailColour : view.settings.localTrailColour;
    if (!view.inverted) return c;
    return TRGBColor(uint16_t(0xFFFF - c.Red()), uint16_t(0xFFFF - c.Green()), uint16_t(0xFFFF - c.Blue()));
}

// The label precision: the span of the trail's times, shortened when more than 25 points
// carry labels, so the more labels the finer each.
double LabelSpan(const TPlanetPath& trail, bool dates, int32_t step) {
    double span = 1.0;
    const int32_t count = trail.GetCount();
    if (dates) {
        double earliest = trail.GetPoint(0).julianDay, latest = earliest;
        for (int32_t n = 1; n < count; ++n) {
            earliest = std::min(earliest, trail.GetPoint(n).julianDay);
            latest = std::max(latest, trail.GetPoint(n).julianDay);
        }
        span = std::fabs(latest - earliest);
    }
    if (span <= 0.0) span = kSmallestSpan;
    const double r = double(count) / step;
    if (r > kMostDatedPoints) span = span * kMostDatedPoints / r;
    return span;
}

struct TLabelPlacer {
    const TTrailView& view;
    const TOrbitCanvas& canvas;
    TTimeLabelFormat format;
    int32_t up = 0;
    int32_t down = 0;
    int32_t markerWidth = 0;   // the registry draws each date after a marker pointing at its point
    bool firstLabel = true;

    void Place(FPoint p, double day) {
        if (view.labelPort == nullptr || view.labels == nullptr) return;
        if (!view.settings.trailTimesInUT) day += view.utcOffsetDays;
        LStr255 text;
        format.FormatLabel(day, text, firstLabel, view.settings.trailTimesInUT ? 1 : 0);
        // The claim covers the label as the registry draws it, marker and all, so that no two
        // dates cross.
        const float width = float(markerWidth + view.labelPort->MeasureText(text));
        const FRect rect(p.v - float(up), p.h, p.v + float(down), p.h + width);
        // A date cut by the view's edge reads wrong, and its legend may be the part cut off.
        if (!canvas.Contains(FPoint{rect.top, rect.left}) || !canvas.Contains(FPoint{rect.bottom, rect.right})) return;
        const TRGBColor colour = view.printing || view.inverted ? kBlackRGB : view.settings.trailLabelColour;
        std::unique_ptr<TRealEstatePatch> patch = std::make_unique<TStringPatch>(rect, text, p, colour, view.labelFont);
        FRect blocking;
        // Only a label that finds room uses up the legend.
        if (view.labels->TryClaim(patch, blocking)) firstLabel = false;
    }
};
}  // namespace

void DrawPlanetTrail(const TPlanetPath& trail, const TTrailView& view, int32_t kind) {
    const int32_t count = trail.GetCount();
    if (count < 2 || view.projector == nullptr || view.canvas == nullptr) return;
    TOrbitCanvas& canvas = *view.canvas;
    const TRGBColor colour = TrailColour(view, kind);
    const TTrailSettings& s = view.settings;
    const bool lines = s.trailLines;
    const bool dots = s.trailDots || !lines;   // a trail always shows something
    const bool dates = s.trailDates && count >= 4;
    const int32_t step = s.trailLabelStep > 0 ? s.trailLabelStep : 1;

    TLabelPlacer labels{view, canvas, TTimeLabelFormat(LabelSpan(trail, dates, step))};
    if (dates && view.labelPort != nullptr) {
        view.labelPort->ApplyFont(view.labelFont, view.drawingScale);
        ReadLabelExtents(*view.labelPort, labels.up, labels.down);
        labels.markerWidth = LabelMarkerWidth(true, view.drawingScale);
    }
    canvas.SetColour(colour);
    const int32_t frame = kind == kSkyTrail ? kFrameEquatorOfDate : kFrameLocal;
    const int32_t dotSize = SaturateToInt16(4.0 * view.drawingScale);
    const uint32_t oldest = trail.GetOldestIndex();
    FPoint previous;
    for (int32_t n = 0; n < count; ++n) {
        const TPlanetPath::Point& point = trail.GetPoint(n);
        FPoint p;
        const bool inFront = view.projector->ProjectFromFrame(frame, point.direction, p);
        if (n == 0) previous = p;
        if (inFront) {
            if (lines) canvas.DrawTrailLine(previous, p, colour);
            // Labels follow the array position, so they stay with their points as the trail scrolls.
            if ((oldest + uint32_t(n)) % uint32_t(step) == 0 && canvas.Contains(p)) {
                if (dots) canvas.DrawTrailDot(p, colour, dotSize);
                if (dates) labels.Place(p, point.julianDay);
            }
        }
        previous = p;
    }
    canvas.SetColour(kBlackRGB);
}

void DrawBodyTrails(const TDynamicPlanet& body, const TTrailView& view) {
    if (view.canvas == nullptr || (body.GetPath() == nullptr && body.GetLocalPath() == nullptr)) return;
    view.canvas->SetPenSize(view.settings.trailPenWidth, view.settings.trailPenHeight);
    if (const TPlanetPath* trail = body.GetPath()) DrawPlanetTrail(*trail, view, kSkyTrail);
    if (const TPlanetPath* trail = body.GetLocalPath()) DrawPlanetTrail(*trail, view, kLocalTrail);
}
