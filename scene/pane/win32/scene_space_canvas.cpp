/*
 * Turns the line drawer's primitives into OpenGL vertices when the port has a drawer, and into
 * pen, polygon or port calls when it has none. The drawer is asked for again in each call that
 * branches on it, so the canvas remembers no drawing mode. Queued labels are not drawn here: they
 * are collected in name lists and handed to the scene, while DrawLabel and DrawCentredText draw at
 * once.
 */
#include "scene/pane/win32/scene_space_canvas.h"

#include <GL/gl.h>

#include <memory>

#include "foundation/core/numeric_convert.h"
#include "render/opengl/opengl_drawer.h"
#include "render/port/line_pen.h"
#include "render/port/polygon.h"
#include "render/port/small_drawings.h"
#include "render/port/tavrin_gdi.h"
#include "scene/labels/name_list.h"
#include "scene/pane/scene.h"
#include "scene/selection/selection.h"
#include "scene/selection/selection_list.h"
#include "scene/situation/situation.h"

namespace {

constexpr int32_t kSpaceLinePreset = 8;
constexpr int32_t kFillPreset = 1;
constexpr int32_t kSpaceLabelSource = 12345678;
constexpr TRGBColor kSelectionColour{0xFFFF, 0xFFFF, 0};

void GLColour(const TFloatColour& c) { glColor4f(c.red, c.green, c.blue, 1.0f); }

}  // namespace

bool TSceneSpaceCanvas::UsesOpenGL() const { return TTavrinGDI::Get().GetDrawer() != nullptr; }

void TSceneSpaceCanvas::DrawPiece(FPoint a, const TFloatColour& colourA, FPoint b, const TFloatColour& colourB) {
    if (TOpenGLDrawer* gl = TTavrinGDI::Get().GetDrawer()) {
        gl->SetMode(kSpaceLinePreset);
        gl->DisableTexturing();
        glBegin(GL_LINES);
        GLColour(colourA);
        glVertex2f(a.h, a.v);
        GLColour(colourB);
        glVertex2f(b.h, b.v);
        glEnd();
        return;
    }
    // Without OpenGL the piece has one colour, taken from its first end; colourB plays no part.
    const TRGBColor colour = colourA.ToRGBColor16();
    TTavrinGDI::Get().SetDrawColor(&colour);
    gLinePen.MoveTo(a);
    DrawColoredLine(b);
}

// Sets up no drawing state of its own: OpenGL uses the preset already in force, and GDI uses the
// port's current colour, not the one passed in. On GDI the ends are saturated to 16 bits, so a
// far-off point is clamped and does not wrap round.
void TSceneSpaceCanvas::DrawTick(FPoint t1, FPoint t2, const TFloatColour& colour) {
    if (TTavrinGDI::Get().GetDrawer() != nullptr) {
        glBegin(GL_LINES);
        GLColour(colour);
        glVertex2f(t1.h, t1.v);
        glVertex2f(t2.h, t2.v);
        glEnd();
        return;
    }
    TTavrinGDI& gdi = TTavrinGDI::Get();
    gdi.MovePenTo(SaturateToInt16(t1.h), SaturateToInt16(t1.v));
    gdi.DrawLineTo(SaturateToInt16(t2.h), SaturateToInt16(t2.v));
}

void TSceneSpaceCanvas::DrawLabel(FPoint pen, const LString& text, const TFloatColour& colour) {
    TTavrinGDI& gdi = TTavrinGDI::Get();
    colour.ApplyAsForeColour();
    gdi.MovePenTo(SaturateToInt16(pen.h), SaturateToInt16(pen.v));
    // A Pascal string begins with its length byte, one byte before the first character.
    gdi.DrawPString(text.TextPtr() - 1);
}

void TSceneSpaceCanvas::QueueLabel(FPoint anchor, const LString& text, const TRGBColor& colour) {
    auto list = std::make_unique<TNameList>(20, mFont, colour, true, kSpaceLabelSource, 0);
    list->AddName(anchor.v, anchor.h, text, -200, false, 0, 0, 0, false);
    mScene->AddLabelSource(list);
}

void TSceneSpaceCanvas::QueueObjectLabels(const TSelectionList& objects, int32_t sourceKind) {
    TSituation* situation = mScene->GetSituation();
    auto list = std::make_unique<TNameList>(objects.GetCount() + 1, mFont, kSelectionColour, true, sourceKind, 0);
    for (int32_t i = 0; i < objects.GetCount(); ++i) {
        const TSelection& object = *objects.GetItem(i);
        FPoint anchor;
        float offset = 0;
        // An object without an anchor is skipped but keeps its index: if the second of three has
        // none, the others are added with -200 and -198.
        if (!object.GetLabelAnchor(mScene, anchor, offset)) continue;
        LStr255 name;
        object.GetDisplayName(name, situation, false);
        list->AddName(anchor.v, anchor.h + offset, name, i - 200, false, 0, object.GetLookupKey(situation), 0, true);
    }
    mScene->AddLabelSource(list);
}

void TSceneSpaceCanvas::FillTriangle(FPoint a, FPoint b, FPoint c, const TRGBColor& colour, bool) {
    if (TOpenGLDrawer* gl = TTavrinGDI::Get().GetDrawer()) {
        gl->SetMode(kFillPreset);
        gl->DisableTexturing();
        glBegin(GL_TRIANGLES);
        GLColour(TFloatColour::FromRGB(colour));
        for (FPoint p : {a, b, c}) glVertex2f(p.h, p.v);
        glEnd();
        return;
    }
    // The pen calls up to StopRecording form the outline, and the loop ends at a again to close
    // the triangle.
    TPolygon outline;
    gLinePen.MoveTo(a);
    for (FPoint p : {b, c, a}) DrawClippedPolyline(p);
    outline.StopRecording();
    outline.Paint(TFloatColour::FromRGB(colour));
}

void TSceneSpaceCanvas::SetLineWidth(float width) {
    TTavrinGDI& gdi = TTavrinGDI::Get();
    gdi.SetPenSize(FPoint{width, width});
    if (TOpenGLDrawer* gl = gdi.GetDrawer()) gl->SetLineWidth(width);
}

void TSceneSpaceCanvas::DrawWideLine(FPoint a, FPoint b, const TFloatColour& colour, float width) {
    if (TOpenGLDrawer* gl = TTavrinGDI::Get().GetDrawer()) {
        gl->SetMode(kSpaceLinePreset);
        gl->DisableTexturing();
        gl->SetLineWidth(width);
    }
    DrawClippedLine(a, b, colour, width, 0);
    // Puts the drawer back to one pixel, so later lines are not drawn wide. A width set earlier
    // through SetLineWidth is not restored on the drawer.
    if (TOpenGLDrawer* gl = TTavrinGDI::Get().GetDrawer()) gl->SetLineWidth(1.0f);
}

void TSceneSpaceCanvas::DrawCentredText(FPoint centre, const LString& text, const TRGBColor& colour) {
    TTavrinGDI& gdi = TTavrinGDI::Get();
    gdi.SetDrawColor(&colour);
    gdi.DrawPStringAligned(centre, text.PStringPtr(), 2);
}
