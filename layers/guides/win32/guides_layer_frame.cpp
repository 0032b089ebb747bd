// The guide layers' frame: the scene's projector, view and label registry handed to the
// portable drawing, and a canvas that draws through OpenGL when a drawer is active and
// through GDI otherwise.
#include <GL/gl.h>

#include <memory>

#include "foundation/core/numeric_convert.h"
#include "layers/guides/guide_label_drawer.h"
#include "layers/guides/guides_layer.h"
#include "layers/guides/line_drawer_3d.h"
#include "location/location.h"
#include "render/port/polygon.h"
#include "scene/labels/name_list.h"
#include "scene/selection/selection.h"
#include "scene/selection/selection_list.h"
#include "scene/situation/situation.h"
#include "render/opengl/opengl_drawer.h"
#include "render/port/line_pen.h"
#include "render/port/small_drawings.h"
#include "render/port/tavrin_gdi.h"
#include "scene/labels/win32/angled_text_painter.h"
#include "scene/pane/scene.h"

namespace {

constexpr int32_t kLinePreset = 1;

class TSceneGuideCanvas : public TGuideCanvas {
public:
    void DrawSegment(FPoint from, FPoint to, const TFloatColour& colour, float width) override {
        if (TOpenGLDrawer* gl = TTavrinGDI::Get().GetDrawer()) {
            gl->SetMode(kLinePreset);
            gl->DisableTexturing();
        }
        DrawClippedLine(from, to, colour, width, 0);
    }
    void DrawText(FPoint pen, const LString& text, const TFloatColour& colour) override {
        TTavrinGDI& gdi = TTavrinGDI::Get();
        colour.ApplyAsForeColour();
        gdi.MovePenTo(SaturateToInt16(pen.h), SaturateToInt16(pen.v));
        gdi.DrawPString(text.TextPtr() - 1);
    }
    void DrawCrossMarker(FPoint point, const LString& label, const TRGBColor& colour) override {
        if (TOpenGLDrawer* gl = TTavrinGDI::Get().GetDrawer()) {
            gl->SetMode(kLinePreset);
            gl->DisableTexturing();
        }
        TTavrinGDI::Get().SetDrawColor(&colour);
        ::DrawCrossMarker(point.ToQDPoint(), label.TextPtr() - 1);
    }
};

constexpr int32_t kSpaceLinePreset = 8;
constexpr int32_t kFillPreset = 1;
constexpr int32_t kSpaceLabelSource = 12345678;
constexpr TRGBColor kSelectionColour{0xFFFF, 0xFFFF, 0};

void GLColour(const TFloatColour& c) { glColor4f(c.red, c.green, c.blue, 1.0f); }

// The three-dimensional guides' lines: shaded along their length on OpenGL, one colour
// through the clipped line pen on GDI.
class TSceneSpaceCanvas : public T3dLineCanvas {
public:
    TSceneSpaceCanvas(TScene* scene, const TLabelFont& font) : mScene(scene), mFont(font) {}
    bool UsesOpenGL() const override { return TTavrinGDI::Get().GetDrawer() != nullptr; }
    void DrawPiece(FPoint a, const TFloatColour& colourA, FPoint b, const TFloatColour& colourB) override {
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
        const TRGBColor colour = colourA.ToRGBColor16();
        TTavrinGDI::Get().SetDrawColor(&colour);
        gLinePen.MoveTo(a);
        DrawColoredLine(b);
    }
    void DrawTick(FPoint t1, FPoint t2, const TFloatColour& colour) override {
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
    void DrawLabel(FPoint pen, const LString& text, const TFloatColour& colour) override {
        TTavrinGDI& gdi = TTavrinGDI::Get();
        colour.ApplyAsForeColour();
        gdi.MovePenTo(SaturateToInt16(pen.h), SaturateToInt16(pen.v));
        gdi.DrawPString(text.TextPtr() - 1);
    }
    void QueueLabel(FPoint anchor, const LString& text, const TRGBColor& colour) override {
        auto list = std::make_unique<TNameList>(20, mFont, colour, true, kSpaceLabelSource, 0);
        list->AddName(anchor.v, anchor.h, text, -200, false, 0, 0, 0, false);
        mScene->AddLabelSource(list);
    }
    void QueueObjectLabels(const TSelectionList& objects, int32_t sourceKind) override {
        TSituation* situation = mScene->GetSituation();
        auto list = std::make_unique<TNameList>(objects.GetCount() + 1, mFont, kSelectionColour, true, sourceKind, 0);
        for (int32_t i = 0; i < objects.GetCount(); ++i) {
            const TSelection& object = *objects.GetItem(i);
            FPoint anchor;
            float offset = 0;
            if (!object.GetLabelAnchor(mScene, anchor, offset)) continue;
            LStr255 name;
            object.GetDisplayName(name, situation, false);
            list->AddName(anchor.v, anchor.h + offset, name, i - 200, false, 0, object.GetLookupKey(situation), 0, true);
        }
        mScene->AddLabelSource(list);
    }
    void FillTriangle(FPoint a, FPoint b, FPoint c, const TRGBColor& colour, bool) override {
        if (TOpenGLDrawer* gl = TTavrinGDI::Get().GetDrawer()) {
            gl->SetMode(kFillPreset);
            gl->DisableTexturing();
            glBegin(GL_TRIANGLES);
            GLColour(TFloatColour::FromRGB(colour));
            for (FPoint p : {a, b, c}) glVertex2f(p.h, p.v);
            glEnd();
            return;
        }
        TPolygon outline;
        gLinePen.MoveTo(a);
        for (FPoint p : {b, c, a}) DrawClippedPolyline(p);
        outline.StopRecording();
        outline.Paint(TFloatColour::FromRGB(colour));
    }
    void SetLineWidth(float width) override {
        TTavrinGDI& gdi = TTavrinGDI::Get();
        gdi.SetPenSize(FPoint{width, width});
        if (TOpenGLDrawer* gl = gdi.GetDrawer()) gl->SetLineWidth(width);
    }
    void DrawWideLine(FPoint a, FPoint b, const TFloatColour& colour, float width) override {
        if (TOpenGLDrawer* gl = TTavrinGDI::Get().GetDrawer()) {
            gl->SetMode(kSpaceLinePreset);
            gl->DisableTexturing();
            gl->SetLineWidth(width);
        }
        DrawClippedLine(a, b, colour, width, 0);
        if (TOpenGLDrawer* gl = TTavrinGDI::Get().GetDrawer()) gl->SetLineWidth(1.0f);
    }

private:
    TScene* mScene;
    TLabelFont mFont;
};

// Keeps the line pen's clipping rectangle of the caller.
struct TClipSaver {
    TLinePen saved = gLinePen;
    ~TClipSaver() { gLinePen = saved; }
};

// Labels turned along their lines go through the layer's painter, on whichever path the
// scene draws; upright ones as the base draws them.
class TSceneGuideLabelDrawer : public TGuideLabelDrawer {
public:
    void Prepare(TScene* scene, const TLabelFont& font, const TRGBColor& colour, double scale, bool angled) {
        SetStyle(font, colour);
        mScene = scene;
        mAngled = angled;
        if (!angled) return;
        mPainter.AttachToScene(scene, scene->IsPrinting());
        mPainter.SetFont(font.name, font.size, colour, scale, uint8_t(font.style));
    }
    void DrawRotatedText(const LString& text, FPoint position, double angle, int32_t parameter, FPoint second,
                         TLabelView& view) override {
        if (!mAngled || mScene == nullptr) {
            TGuideLabelDrawer::DrawRotatedText(text, position, angle, parameter, second, view);
            return;
        }
        FontMetricsRecord info;
        info.ascent = SaturateToInt16(double(second.v));
        info.descent = SaturateToInt16(double(second.h));
        const TTurnedLabel label = TurnAlongLine(position, angle, float(parameter), second.v, second.h);
        mPainter.Draw(text, label.point, label.angle, parameter, info, mScene->GetScreenEnvironment());
    }

private:
    TAngledTextPainter mPainter;
    TScene* mScene = nullptr;
    bool mAngled = false;
};

}  // namespace

void TGuidesLayerBase::Draw(TScene* scene, intptr_t argument, bool) {
    SetScene(scene);
    if (scene == nullptr || !IsShown()) return;
    const QDRect* update = FrameUpdateRect(argument);
    TSceneGuideCanvas canvas;
    TGuideView view;
    view.projection = &scene->GetProjector();
    view.canvas = &canvas;
    view.viewRect = scene->GetViewRectF();
    if (update != nullptr) view.updateRect = VRect(update->top, update->left, update->bottom, update->right);
    else view.updateRect.SetFromFRect(view.viewRect);
    view.outputScale = scene->IsPrinting() ? scene->GetPrintScaleV() : 1.0;
    view.lineWidthScale = view.outputScale;
    view.busy = scene->IsDrawingOnWhite();
    const TGuideOptionsBase& o = GuideOptions();
    TLabelView labels = scene->MakeLabelView();
    TRGBColor labelColour = o.GetLabelColour();
    if (view.busy) InvertRGB(labelColour);
    TLabelFont font;
    const TLabelOptions::TextStyle& style = o.GetTextStyle();
    font.name.Assign(style.name);
    font.kind = style.kind;
    font.size = style.size;
    font.style = style.style;
    if (o.AreLabelsShown() && scene->IsCollectingLabelSources() && labels.port != nullptr) {
        if (!mLabelDrawer) mLabelDrawer = std::make_unique<TSceneGuideLabelDrawer>();
        auto& drawer = static_cast<TSceneGuideLabelDrawer&>(*mLabelDrawer);
        view.angledLabels = GetLabelPreferences().gridLabelsAlongLines;
        drawer.Prepare(scene, font, labelColour, view.outputScale, view.angledLabels);
        labels.port->ApplyFont(font, labels.scale);
        view.registry = &scene->GetLabelSources().GetRegistry();
        view.port = labels.port;
        view.textDrawer = &drawer;
    }
    if (o.HasMarkers()) ApplyLabelFont(view.outputScale);
    TClipSaver clip;
    VRect frame;
    frame.SetFromFRect(view.viewRect);
    gLinePen.SetClipRect(frame);
    DrawGuides(view);
    if (o.Is3dShown()) Draw3dFrame(scene, font, view.busy);
    TTavrinGDI::Get().SetPenSize(FPoint{1, 1});
}

void TGuidesLayerBase::Draw3dFrame(TScene* scene, const TLabelFont& font, bool busy) {
    TSituation* situation = GetSituation();
    TLocation* location = situation != nullptr ? situation->GetLocation() : nullptr;
    TGuide3dView view;
    view.projection = &scene->GetProjector();
    view.viewRect = scene->GetViewRectF();
    if (location != nullptr) location->GetPosition(mFrame, view.eye);
    scene->GetProjector().GetGazeInFrame(mFrame, view.viewDirection);
    view.busy = busy;
    view.openGL = TTavrinGDI::Get().GetDrawer() != nullptr;
    view.collectingLabels = scene->IsCollectingLabelSources();
    TTavrinGDI& gdi = TTavrinGDI::Get();
    if (GetLabelStyle() != nullptr) {
        ApplyLabelFont(1.0);
        FontMetricsRecord metrics;
        gdi.GetFontMetrics(metrics);
        view.labelAscent = metrics.ascent;
    }
    TSceneSpaceCanvas canvas(scene, font);
    view.canvas = &canvas;
    Draw3dGuides(view);
    canvas.SetLineWidth(1.0f);
}

void TGuidesLayerBase::DebugReportTitle() {
    if (TFrameStatistics* window = GetFrameStatistics()) {
        LStr255 title;
        title.AssignStringListItem(kGuidePartNamesListID, GuideOptions().GetFamily().handlerNameItem);
        char text[256];
        title.ToCString(text);
        window->AddTextLine(text);
    }
}
