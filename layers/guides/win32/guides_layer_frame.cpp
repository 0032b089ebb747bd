// The guide layers' frame: the scene's projector, view and label registry handed to the
// portable drawing, and a canvas that draws through OpenGL when a drawer is active and
// through GDI otherwise.
#include <GL/gl.h>

#include <memory>
#include <unordered_map>

#include "foundation/core/numeric_convert.h"
#include "layers/guides/guide_label_drawer.h"
#include "layers/guides/guides_layer.h"
#include "render/opengl/opengl_drawer.h"
#include "render/port/line_pen.h"
#include "render/port/small_drawings.h"
#include "render/port/tavrin_gdi.h"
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

// Keeps the line pen's clipping rectangle of the caller.
struct TClipSaver {
    TLinePen saved = gLinePen;
    ~TClipSaver() { gLinePen = saved; }
};

TGuideLabelDrawer& LabelDrawerOf(const TGuidesLayerBase* layer) {
    // One drawer per layer, alive as long as the layer can have claimed labels.
    static std::unordered_map<const TGuidesLayerBase*, std::unique_ptr<TGuideLabelDrawer>> drawers;
    auto& drawer = drawers[layer];
    if (!drawer) drawer = std::make_unique<TGuideLabelDrawer>();
    return *drawer;
}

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
        TGuideLabelDrawer& drawer = LabelDrawerOf(this);
        drawer.SetStyle(font, labelColour);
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
    TTavrinGDI::Get().SetPenSize(FPoint{1, 1});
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
