// The constellation layer's frame in a scene: its projector, view and print state handed to
// the drawing, on a canvas that draws through OpenGL when a drawer is active and GDI otherwise.
#include "foundation/core/numeric_convert.h"
#include "layers/constellations/constellation_layer.h"
#include "layers/constellations/constellation_selection.h"
#include "render/colour/float_colour.h"
#include "render/opengl/opengl_drawer.h"
#include "render/port/line_pen.h"
#include "render/port/tavrin_gdi.h"
#include "scene/layers/sky_background.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"

namespace {

constexpr int32_t kLinePreset = 1;

class TSceneConstellationCanvas : public TConstellationCanvas {
public:
    void DrawSegment(FPoint from, FPoint to, const TRGBColor& colour, float width) override {
        if (TOpenGLDrawer* gl = TTavrinGDI::Get().GetDrawer()) {
            gl->SetMode(kLinePreset);
            gl->DisableTexturing();
        }
        DrawClippedLine(from, to, TFloatColour::FromRGB(colour), width, 0);
    }
    void DrawLabel(FPoint point, const LString& text, const TRGBColor& colour) override {
        TFloatColour::FromRGB(colour).ApplyAsForeColour();
        TTavrinGDI::Get().DrawPStringAligned(point, text.TextPtr() - 1, 2);
    }
};

// Keeps the line pen's clipping rectangle of the caller.
struct TClipSaver {
    TLinePen saved = gLinePen;
    ~TClipSaver() { gLinePen = saved; }
};

}  // namespace

void TConstellationLayer::Draw(TScene* scene, intptr_t, bool) {
    SetScene(scene);
    if (scene == nullptr || !IsShown()) return;
    TSceneConstellationCanvas canvas;
    TConstellationView view;
    view.projection = &scene->GetProjector();
    view.canvas = &canvas;
    view.viewRect = scene->GetViewRectF();
    view.busy = scene->IsDrawingOnWhite();
    view.printing = scene->IsPrinting();
    view.printScale = view.printing ? scene->GetPrintScaleV() : 1.0;
    view.colourPort = !view.printing || scene->MakeLabelView().printInColour;
    view.openGL = scene->IsOpenGLActive();
    const TLabelView labels = scene->MakeLabelView();
    view.labelSize = int32_t(Options().GetTextStyle().size * labels.scale);
    if (TSituation* situation = GetSituation())
        if (TSkyBackground* sky = situation->GetSkyBackground()) {
            const FPoint centre{(view.viewRect.top + view.viewRect.bottom) / 2,
                                (view.viewRect.left + view.viewRect.right) / 2};
            sky->GetSkyColour(scene, view.background, centre);
        }
    ApplyLabelFont(labels.scale);
    TClipSaver clip;
    VRect frame;
    frame.SetFromFRect(view.viewRect);
    gLinePen.SetClipRect(frame);
    bool redraw = false;
    DrawFrame(view, redraw);
    if (redraw) scene->SetDeferredFullRedraw();
    TTavrinGDI::Get().SetPenSize(FPoint{1, 1});
}

TSelection* TConstellationLayer::FindObjectAt(TScene* scene, int32_t v, int32_t h, bool, double) {
    if (scene == nullptr) return nullptr;
    SetScene(scene);
    return SelectionAt(scene->GetProjector(), float(h), float(v)).release();
}
