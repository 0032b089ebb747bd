// The compass inset: the tilted horizon disc with the view's outline, its corner rays, the
// needle toward the view centre and the wedge of the horizontal field of view. No compass
// picture ships, so the disc is drawn.
#include <vector>

#include "foundation/time/localizer.h"
#include "framework/drawing/savers.h"
#include "layers/info/compass_geometry.h"
#include "layers/info/info_layer.h"
#include "render/opengl/opengl_drawer.h"
#include "render/port/polygon.h"
#include "render/port/tavrin_gdi.h"
#include "scene/pane/scene.h"

namespace {

constexpr TFloatColour kDiscFill{0.09f, 0.25f, 0.3f, 0.5f};
constexpr TFloatColour kDiscRim{0.25f, 0.45f, 0.45f, 0.5f};
constexpr TFloatColour kOutline{0.3f, 0.5f, 0.6f, 0.5f};
constexpr TFloatColour kNeedle{0.6f, 0.3f, 0.1f, 0.4f};

void DrawShape(const std::vector<FPoint>& points, const TFloatColour& colour, bool filled, float width) {
    TPolygon polygon;
    polygon.StopRecording();
    for (const FPoint& p : points) polygon.AppendPoint(p.v, p.h);
    if (filled) polygon.Paint(colour);
    else polygon.Frame(colour, width);
}

FPoint CentreOf(const FRect& c) { return FPoint{(c.top + c.bottom) / 2.0f, (c.left + c.right) / 2.0f}; }

FPoint CompassPointOf(TScene* scene, FPoint screen, const FRect& c) {
    TCartesian direction;
    scene->GetProjector().UnprojectFPointToFrame(kFrameLocal, screen, direction);
    FPoint point;
    ProjectToCompass(direction, c, point);
    return point;
}

void DrawViewOutline(TScene* scene, const FRect& c, const TFloatColour& colour, float width) {
    const int n = CompassSteps(c, scene->GetFieldOfViewExtents(false).horizontal);
    const FRect f = scene->GetViewRectF();
    const FPoint corners[4] = {{f.top, f.left}, {f.top, f.right}, {f.bottom, f.right}, {f.bottom, f.left}};
    std::vector<FPoint> points;
    for (int edge = 0; edge < 4; ++edge) {
        const FPoint from = corners[edge];
        const FPoint to = corners[(edge + 1) % 4];
        for (int i = 0; i < n; ++i) {
            const float t = float(i) / float(n);
            points.push_back(CompassPointOf(scene, FPoint{from.v + (to.v - from.v) * t, from.h + (to.h - from.h) * t}, c));
        }
    }
    DrawShape(points, colour, false, width);
}

void DrawViewCornerRays(TScene* scene, const FRect& c, const TFloatColour& colour, float width) {
    const FRect f = scene->GetViewRectF();
    for (const FPoint corner : {FPoint{f.top, f.left}, FPoint{f.top, f.right}, FPoint{f.bottom, f.right},
                                FPoint{f.bottom, f.left}})
        TTavrinGDI::Get().DrawLine(CentreOf(c), CompassPointOf(scene, corner, c), colour, width, 0xFFFF);
}

void DrawViewNeedle(TScene* scene, const FRect& c, const TFloatColour& colour) {
    TSpherical sky;
    scene->GetProjector().GetCentreSkyPosition(scene->GetViewRectF(), kFrameLocal, sky);
    TCartesian direction;
    direction.SetFromSpherical(TSpherical(sky.longitude, sky.latitude, 1.0));
    FPoint tip;
    const double depth = ProjectToCompass(direction, c, tip);
    TTavrinGDI& gdi = TTavrinGDI::Get();
    if (TOpenGLDrawer* drawer = gdi.GetDrawer()) {
        // The needle fades toward a tip on the far side of the disc.
        TFloatColour faded = colour;
        faded.alpha = float(colour.alpha - 0.4 * depth);
        drawer->DrawShadedLine(CentreOf(c), colour, tip, faded, 1.2f);
        return;
    }
    gdi.DrawLine(CentreOf(c), tip, colour, 1.2f, 0xFFFF);
}

}  // namespace

void DrawCompass(TScene* scene, const FRect& c) {
    if (scene == nullptr) return;
    StColorSaver colours;
    DrawShape(CompassDiscOutline(c), kDiscFill, true, 1.0f);
    DrawShape(CompassDiscOutline(c), kDiscRim, false, 1.0f);
    DrawViewOutline(scene, c, kOutline, 2.0f);
    DrawViewCornerRays(scene, c, kOutline, 1.0f);
    DrawViewNeedle(scene, c, kNeedle);
    TSpherical sky;
    scene->GetProjector().GetCentreSkyPosition(scene->GetViewRectF(), kFrameLocal, sky);
    const double w = scene->GetFieldOfViewExtents(false).horizontal;
    DrawShape(CompassWedgeOutline(c, sky.longitude, w), kNeedle, true, 1.0f);
    DrawShape(CompassWedgeOutline(c, sky.longitude, w), kNeedle, false, 1.0f);
}
