// The guide layers' frame: the scene's projector, view and label registry handed to the
// portable drawing, and a canvas that draws through OpenGL when a drawer is active and
// through GDI otherwise.
#include <windows.h>   // first, so that its DrawText macro renames the canvas operation alike everywhere

#include <memory>

#include "foundation/core/numeric_convert.h"
#include "layers/guides/guide_label_drawer.h"
#include "layers/guides/guides_layer.h"
#include "location/location.h"
#include "panels/panel_string_lists.h"
#include "scene/situation/situation.h"
#include "render/opengl/opengl_drawer.h"
#include "render/port/line_pen.h"
#include "render/port/small_drawings.h"
#include "render/port/tavrin_gdi.h"
#include "scene/labels/win32/angled_text_painter.h"
#include "scene/pane/scene.h"
#include "scene/pane/win32/scene_space_canvas.h"

namespace {

constexpr int32_t kLinePreset = 1;

// Keeps no state of its own: drawer, pen and colours are reached through the shared TTavrinGDI, so
// Draw can make a fresh canvas on the stack for every frame.
class TSceneGuideCanvas : public TGuideCanvas {
public:
    void DrawSegment(FPoint from, FPoint to, const TFloatColour& colour, float width) override {
        // Without a drawer the GDI path needs no such set-up. With one, mode and texturing are set
        // anew for each segment, so a line does not depend on the state an earlier drawing left
        // behind.
        if (TOpenGLDrawer* gl = TTavrinGDI::Get().GetDrawer()) {
            gl->SetMode(kLinePreset);
            gl->DisableTexturing();
        }
        DrawClippedLine(from, to, colour, width, 0);
    }
    void DrawText(FPoint pen, const LString& text, const TFloatColour& colour) override {
        TTavrinGDI& gdi = TTavrinGDI::Get();
        colour.ApplyAsForeColour();
        // The pen takes 16-bit coordinates. A label far outside the view is held at the limit, so
        // 40000 becomes 32767 instead of wrapping round to a negative position inside the picture.
        gdi.MovePenTo(SaturateToInt16(pen.h), SaturateToInt16(pen.v));
        // The length byte stands directly before the characters, so stepping back one byte gives
        // the length-prefixed string the call expects.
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

// Labels turned along their lines go through the layer's painter, on whichever path the
// scene draws; upright ones as the base draws them.
class TSceneGuideLabelDrawer : public TGuideLabelDrawer {
public:
    // Runs again for each frame that draws labels, because the drawer outlives the frame. The
    // scene pointer is borrowed. For upright labels the painter is left as it was, which does no
    // harm, since DrawRotatedText tests mAngled before it touches the painter.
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
        // The second point carries font metrics, not a place: v is the ascent and h the descent.
        // The painter gets them rounded into 16 bits, TurnAlongLine gets them unrounded.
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
    // Stored before the early return, so a hidden layer or a null scene still updates what the
    // layer remembers.
    SetScene(scene);
    if (scene == nullptr || !IsShown()) return;
    const QDRect* update = FrameUpdateRect(argument);
    TSceneGuideCanvas canvas;
    TGuideView view;
    view.projection = &scene->GetProjector();
    view.canvas = &canvas;
    view.viewRect = scene->GetViewRectF();
    // VRect takes top, left, bottom, right. Without an update rectangle the whole view counts as
    // needing to be drawn.
    if (update != nullptr) view.updateRect = VRect(update->top, update->left, update->bottom, update->right);
    else view.updateRect.SetFromFRect(view.viewRect);
    view.outputScale = scene->IsPrinting() ? scene->GetPrintScaleV() : 1.0;
    view.lineWidthScale = view.outputScale;
    view.busy = scene->IsDrawingOnWhite();
    const TGuideOptionsBase& o = GuideOptions();
    TLabelView labels = scene->MakeLabelView();
    TRGBColor labelColour = o.GetLabelColour();
    // labelColour is a local copy, so the inversion for a white background does not reach the
    // user's options.
    if (view.busy) InvertRGB(labelColour);
    TLabelFont font;
    const TLabelOptions::TextStyle& style = o.GetTextStyle();
    font.name.Assign(style.name);
    font.kind = style.kind;
    font.size = style.size;
    font.style = style.style;
    if (o.AreLabelsShown() && scene->IsCollectingLabelSources() && labels.port != nullptr) {
        // The drawer is made on first need and kept in mLabelDrawer for later frames. The cast
        // relies on nothing but a TSceneGuideLabelDrawer being stored there.
        if (!mLabelDrawer) mLabelDrawer = std::make_unique<TSceneGuideLabelDrawer>();
        auto& drawer = static_cast<TSceneGuideLabelDrawer&>(*mLabelDrawer);
        view.angledLabels = GetLabelPreferences().gridLabelsAlongLines;
        drawer.Prepare(scene, font, labelColour, view.outputScale, view.angledLabels);
        labels.port->ApplyFont(font, labels.scale);
        // Registry, port and text drawer are set together or not at all. When labels are off or
        // not being collected, the view keeps its defaults for them.
        view.registry = &scene->GetLabelSources().GetRegistry();
        view.port = labels.port;
        view.textDrawer = &drawer;
    }
    if (o.HasMarkers()) ApplyLabelFont(view.outputScale);
    // A named object, so that its scope runs to the end of the function and takes in the 3D guides
    // as well.
    TLinePenClip clip(view.viewRect);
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
    // Without a situation or a location the eye stays at the view's default.
    if (location != nullptr) location->GetPosition(mFrame, view.eye);
    scene->GetProjector().GetGazeInFrame(mFrame, view.viewDirection);
    view.busy = busy;
    view.openGL = TTavrinGDI::Get().GetDrawer() != nullptr;
    view.collectingLabels = scene->IsCollectingLabelSources();
    TTavrinGDI& gdi = TTavrinGDI::Get();
    if (GetLabelStyle() != nullptr) {
        // The font has to be applied before its metrics are read, because GetFontMetrics is given
        // no font and reports on the current one.
        ApplyLabelFont(1.0);
        FontMetricsRecord metrics;
        gdi.GetFontMetrics(metrics);
        view.labelAscent = metrics.ascent;
    }
    TSceneSpaceCanvas canvas(scene, font);
    view.canvas = &canvas;
    Draw3dGuides(view);
    // Puts the line width back to one after the guides have set their own.
    canvas.SetLineWidth(1.0f);
}

void TGuidesLayerBase::DebugReportTitle() {
    if (TFrameStatistics* window = GetFrameStatistics()) {
        LStr255 title;
        title.AssignStringListItem(kOptionRowNamesListID, GuideOptions().GetFamily().handlerNameItem);
        // A string of at most 255 characters and its closing zero just fit.
        char text[256];
        title.ToCString(text);
        window->AddTextLine(text);
    }
}
