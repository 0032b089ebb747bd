/*
 * Paints a horizon profile from its projected screen points, and the small squares that mark its
 * nodes for editing. PaintProfile takes one of three ways: an outline when the ground mode is 0 or
 * when printing, a run of quads when the port has an OpenGL drawer, and otherwise one closed GDI
 * polygon. Both fills reach from the skyline to the same edge of the frame, so they must treat a
 * mirrored view alike.
 */
#include "horizon/profile_painting.h"

#include "horizon/horizon_drawer.h"
#include "horizon/horizon_profile.h"
#include "horizon/scenery/horizon_selection.h"
#include "render/opengl/opengl_drawer.h"
#include "render/port/polygon.h"
#include "render/port/tavrin_gdi.h"
#include "scene/view/projector.h"

#include <GL/gl.h>

namespace {

constexpr int32_t kPresetLines = 1;
constexpr int32_t kPresetBlend = 4;
constexpr int32_t kPresetOpaque = 5;
constexpr float kTranslucentOpacity = 0.7f;
constexpr float kOutlineWidth = 4.0f;

// Scales 16-bit channels to the range 0 to 1: 65535 gives 1.0 and 13107 gives 0.2.
TFloatColour FloatOf(const TRGBColor& c, float alpha) {
    return TFloatColour(c.Red() / 65535.0f, c.Green() / 65535.0f, c.Blue() / 65535.0f, alpha);
}

void DrawOutline(const TProfileScreenPoints& points, const TFloatColour& colour, float width) {
    TTavrinGDI& port = TTavrinGDI::Get();
    // Needs at least one point, which PaintProfile checks. Starting at the first point makes the
    // first segment zero-length; the others join neighbours.
    FPoint previous = points.front().point;
    for (const TProfileScreenPoint& q : points) {
        port.DrawLine(previous, q.point, colour, width, 0);
        previous = q.point;
    }
    port.SetPenSize(FPoint{1.0f, 1.0f});
}

void FillOpenGL(TOpenGLDrawer& gl, const TProfileScreenPoints& points, TFloatColour colour, float edge, bool translucent) {
    gl.DisableTexturing();
    if (translucent) colour.alpha = kTranslucentOpacity;
    gl.SetMode(translucent ? kPresetBlend : kPresetOpaque);
    glColor4f(colour.red, colour.green, colour.blue, colour.alpha);
    glBegin(GL_QUADS);
    // Each quad hangs between the previous point and the current one. The first has both at the
    // same place and so no area: four points give three visible strips.
    FPoint p = points.front().point;
    for (const TProfileScreenPoint& point : points) {
        const FPoint q = point.point;
        glVertex2f(p.h, p.v);
        glVertex2f(q.h, q.v);
        glVertex2f(q.h, edge);
        glVertex2f(p.h, edge);
        p = q;
    }
    glEnd();
}

// The skyline closed along the frame's lower edge (the upper one when the view is upside
// down), from the side of the last point round to the side of the first.
void FillPolygon(const TProfileScreenPoints& points, const TFloatColour& colour, const THorizonPass& pass) {
    const FRect& frame = pass.frame;
    const bool flippedV = pass.projector->IsMirroredTopBottom();
    const bool flippedH = pass.projector->IsMirroredLeftRight();
    const float edge = flippedV ? frame.top : frame.bottom;
    // The sides follow the run of the points. In a view mirrored left to right the last point lies
    // towards the left, so the sides swap; otherwise the closing path would cross itself.
    const float side1 = flippedH ? frame.left : frame.right;
    const float side2 = flippedH ? frame.right : frame.left;
    TPolygon polygon;
    for (const TProfileScreenPoint& p : points) polygon.AddPoint(p.point.v, p.point.h);
    polygon.AddPoint(points.back().point.v, side1);
    polygon.AddPoint(edge, side1);
    polygon.AddPoint(edge, side2);
    polygon.AddPoint(points.front().point.v, side2);
    polygon.AddPoint(points.front().point.v, points.front().point.h);
    polygon.StopRecording();
    polygon.Paint(colour);
}

}  // namespace

void PaintProfile(const TProfileScreenPoints& points, const TRGBColor& colour, const THorizonPass& pass,
                  bool translucent) {
    if (points.empty() || pass.projector == nullptr) return;
    TTavrinGDI& port = TTavrinGDI::Get();
    TOpenGLDrawer* gl = port.GetDrawer();
    const TFloatColour solid = FloatOf(colour, 1.0f);
    if (pass.groundMode == 0 || pass.printing) {
        if (gl != nullptr) gl->SetMode(kPresetLines);
        DrawOutline(points, solid, kOutlineWidth * float(pass.printScale));
        return;
    }
    if (gl != nullptr) {
        const float edge = pass.projector->IsMirroredTopBottom() ? pass.frame.top : pass.frame.bottom;
        FillOpenGL(*gl, points, solid, edge, translucent);
        return;
    }
    FillPolygon(points, solid, pass);
}

void THorizonProfile::DrawEditMarks(T3DHorizonDrawer& drawer, const TSelection* selection) {
    const auto* node = dynamic_cast<const TNodeSelection*>(selection);
    // Node indices count from 1, so 0 means that no node of this profile is selected, also when
    // the selection is of another kind or profile.
    const int32_t selected = node != nullptr && node->GetProfile() == this ? node->GetIndex() : 0;
    TTavrinGDI& port = TTavrinGDI::Get();
    TOpenGLDrawer* gl = port.GetDrawer();
    if (gl != nullptr) {
        gl->SetMode(kPresetOpaque);
        gl->DisableTexturing();
    }
    const double distance = GetDistance(drawer);
    for (size_t i = 0; i < mNodes.size(); ++i) {
        FPoint p;
        // A node that cannot be projected gets no mark, but still counts, so the later ones keep
        // their indices.
        if (!drawer.ProjectHorizonPoint(mNodes[i].azimuth, mNodes[i].height, distance, p)) continue;
        const bool isSelected = int32_t(i + 1) == selected;
        const TRGBColor colour = isSelected ? TRGBColor(65535, 0, 0) : TRGBColor(65535, 65535, 0);
        const FRect square{p.v - 2, p.h - 2, p.v + 2, p.h + 2};
        if (gl != nullptr) {
            gl->FillRect(square, FloatOf(colour, 1.0f));
        } else {
            port.SetDrawColor(&colour);
            port.FillRectNoOutline(square);
        }
    }
}
