/*
 * Draws the finder shapes of a scene, each with its name underneath, through the shared
 * TTavrinGDI. A ring or circle finder gets its centre as a projected point and takes pixel radii
 * from the projector's scale; when it would be too small it hands over to the cross. The rectangle
 * takes a sky direction instead and projects it itself. Scene code can reach these functions
 * through the hook object that InstallFinderShapeHooks puts into the scene services.
 */
#include "layers/finder/finder_drawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "layers/finder/finder_geometry.h"
#include "layers/finder/indicator.h"
#include "render/opengl/opengl_drawer.h"
#include "render/port/tavrin_gdi.h"
#include "scene/pane/finder_shape_hooks.h"
#include "scene/pane/scene.h"
#include "scene/scene_services.h"
#include "scene/view/projector.h"

namespace {

void SetUpDrawer(TTavrinGDI& gdi) {
    if (TOpenGLDrawer* drawer = gdi.GetDrawer()) {
        drawer->DisableTexturing();
        drawer->SetMode(1);
    }
}

// The name below the finder, d pixels under the point (the pen marks the base line).
void DrawNameLabel(TScene* scene, FPoint point, double d, const LString& name, const TFloatColour& colour,
                   const float* baseLine = nullptr) {
    TTavrinGDI& gdi = TTavrinGDI::Get();
    FontMetricsRecord metrics;
    gdi.GetFontMetrics(metrics);
    const int width = gdi.MeasurePString(name.PStringPtr());
    FPoint pen;
    // A refused place drops the name alone: the shape is already drawn by now.
    if (!PlaceFinderLabel(point, d, metrics.ascent, width, scene->GetViewRectF(), pen)) return;
    // The value passed is the lowest edge of the shape; ascent plus one puts the letters just
    // beneath it. With an edge at 200.6 and an ascent of 12 the pen goes to 213. The column and
    // the decision to draw still come from the point.
    if (baseLine != nullptr) pen.v = float(std::trunc(*baseLine + metrics.ascent + 1));
    colour.ApplyAsForeColour();
    // Converting a float outside the int16_t range is undefined, so far-off positions are held at
    // its ends first.
    gdi.MovePenTo(int16_t(std::clamp(pen.h, -32768.0f, 32767.0f)), int16_t(std::clamp(pen.v, -32768.0f, 32767.0f)));
    gdi.DrawPString(name.PStringPtr());
}

}  // namespace

void DrawFinderCross(TScene* scene, FPoint point, const LString& name, const TFloatColour& colour) {
    TTavrinGDI& gdi = TTavrinGDI::Get();
    SetUpDrawer(gdi);
    gdi.ResetPen();
    // FPoint takes v before h, so this is the upright arm and the next line the level one.
    gdi.DrawLine({point.v - kFinderCrossArm, point.h}, {point.v + kFinderCrossArm, point.h}, colour, 2.0f, 0xFFFF);
    gdi.DrawLine({point.v, point.h - kFinderCrossArm}, {point.v, point.h + kFinderCrossArm}, colour, 2.0f, 0xFFFF);
    gdi.SetPenSize(FPoint{1.0f, 1.0f});
    DrawNameLabel(scene, point, kFinderCrossArm, name, colour);
}

void DrawTelradFinder(TScene* scene, FPoint point, const LString& name, const TFloatColour& colour) {
    const double scale = scene->GetProjector().GetScale();
    if (FinderShrinksToCross(scale)) {
        DrawFinderCross(scene, point, name, colour);
        return;
    }
    TTavrinGDI& gdi = TTavrinGDI::Get();
    colour.ApplyAsForeColour();
    gdi.ResetPen();
    const auto radii = TelradRingRadii(scale);
    // Four arcs of 80 degrees per ring leave 10-degree gaps around 0, 90, 180 and 270: the first
    // runs from 5 to 85, the next starts at 95.
    for (double radius : radii)
        for (double start : {5.0, 95.0, 185.0, 275.0}) gdi.DrawArc(point, start, start + 80.0, radius, false);
    DrawNameLabel(scene, point, radii[2], name, colour);
}

void DrawRigelQuickfinder(TScene* scene, FPoint point, const LString& name, const TFloatColour& colour) {
    const double scale = scene->GetProjector().GetScale();
    if (FinderShrinksToCross(scale)) {
        DrawFinderCross(scene, point, name, colour);
        return;
    }
    TTavrinGDI& gdi = TTavrinGDI::Get();
    SetUpDrawer(gdi);
    colour.ApplyAsForeColour();
    const auto radii = RigelRingRadii(scale);
    for (double radius : radii) gdi.DrawArc(point, 0.0, 360.0, radius, false);
    DrawNameLabel(scene, point, radii[1], name, colour);
}

void DrawCircleFinder(TScene* scene, FPoint point, double diameter, const LString& name, const TFloatColour& colour) {
    const int radius = CircleFinderRadius(scene->GetProjector().GetScale(), diameter);
    // The diameter counts here as well as the scale, so the test is on the radius in pixels rather
    // than on FinderShrinksToCross.
    if (radius < kFinderSmallestPixels) {
        DrawFinderCross(scene, point, name, colour);
        return;
    }
    TTavrinGDI& gdi = TTavrinGDI::Get();
    gdi.ResetPen();
    SetUpDrawer(gdi);
    gdi.DrawCircle(point, double(radius), colour, 1.0f, false);
    DrawNameLabel(scene, point, radius, name, colour);
}

void DrawRectangleFinder(TScene* scene, const TCartesian& direction, double width, double height, bool aligned,
                         double roll, const LString& name, const TFloatColour& colour) {
    TProjector& projector = scene->GetProjector();
    FPoint p;
    if (!projector.ProjectFromFrame(kEquatorialFrame, direction, p)) return;
    std::array<FPoint, 4> c;
    if (aligned) {
        const auto corners = AlignedRectangleCorners(direction, width, height, roll);
        for (size_t i = 0; i < 4; ++i) projector.ProjectFromFrame(kEquatorialFrame, corners[i], c[i]);
    } else {
        c = ScreenRectangleCorners(p, projector.GetScale(), width, height);
    }
    TTavrinGDI& gdi = TTavrinGDI::Get();
    SetUpDrawer(gdi);
    // The corners lie in two rows, 0-1 and 2-3, so the outline has to go 0, 1, 3, 2; plain
    // counting order would draw the diagonals.
    for (auto [from, to] : {std::pair{0, 1}, {1, 3}, {3, 2}, {2, 0}})
        gdi.DrawLine(c[size_t(from)], c[size_t(to)], colour, 1.0f, 0xFFFF);
    // v grows downwards, so the largest is the lowest corner; the name thus clears a tilted
    // rectangle too.
    const float lowest = std::max({c[0].v, c[1].v, c[2].v, c[3].v});
    DrawNameLabel(scene, p, 0.0, name, colour, &lowest);
}

namespace {

class TFinderShapes final : public TFinderShapeHooks {
public:
    void DrawCircle(TScene* scene, FPoint point, double diameter, const LString& label,
                    const TFloatColour& colour) override {
        DrawCircleFinder(scene, point, diameter, label, colour);
    }
    void DrawTelrad(TScene* scene, FPoint point, const LString& label, const TFloatColour& colour) override {
        DrawTelradFinder(scene, point, label, colour);
    }
    void DrawRigel(TScene* scene, FPoint point, const LString& label, const TFloatColour& colour) override {
        DrawRigelQuickfinder(scene, point, label, colour);
    }
    void DrawRectangle(TScene* scene, const TCartesian& direction, double width, double height, bool aligned,
                       double angle, const LString& label, const TFloatColour& colour) override {
        DrawRectangleFinder(scene, direction, width, height, aligned, angle, label, colour);
    }
    void DrawCross(TScene* scene, FPoint point, const LString& label, const TFloatColour& colour) override {
        DrawFinderCross(scene, point, label, colour);
    }
};

}  // namespace

void InstallFinderShapeHooks() {
    static TFinderShapes shapes;
    // The current services are copied, one entry is changed and the whole put back, so the other
    // hooks stay installed.
    TSceneServices scene = SceneServices();
    scene.finderShapes = &shapes;
    InstallSceneServices(scene);
}
