// The constellation layer's frame in a scene: its projector, view and print state handed to
// the drawing, on a canvas that draws through OpenGL when a drawer is active and GDI otherwise.
#include "foundation/core/numeric_convert.h"
#include "layers/constellations/constellation_layer.h"
#include "layers/constellations/constellation_selection.h"
#include "layers/constellations/sky_illustration.h"
#include "render/colour/float_colour.h"
#include "render/opengl/opengl_drawer.h"
#include "render/opengl/texture.h"
#include "render/port/line_pen.h"
#include "render/port/tavrin_gdi.h"
#include "scene/layers/sky_background.h"
#include "scene/pane/scene.h"
#include "scene/situation/apparent_direction.h"
#include "scene/situation/situation.h"

namespace {

constexpr int32_t kLinePreset = 1;
constexpr int32_t kPicturePreset = 3;

class TSceneConstellationCanvas : public TConstellationCanvas {
public:
    explicit TSceneConstellationCanvas(TScene& scene) : mScene(scene) {}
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
    bool LoadPicture(TSkyIllustration& picture, uint8_t& level, int32_t& width, int32_t& height) override {
        if (picture.GetTexture() == nullptr) picture.SetTexture(new TTexture);
        TTexture& texture = *picture.GetTexture();
        if (!texture.LoadImageFile(picture.GetFile(), level, 0, true)) return false;
        const QDRect& bounds = texture.GetBounds();
        width = bounds.right - bounds.left;
        height = bounds.bottom - bounds.top;
        if (width <= 0 || height <= 0) return false;
        // The texture tells at which size it holds the picture (OpenGL keeps it whole).
        const int32_t full = texture.GetScaledExtent().h;
        level = full >= 4 * width ? 0 : full >= 2 * width ? 1 : 2;
        return true;
    }
    void DrawPicture(TSkyIllustration& picture, const std::array<FPoint, 4>& quad, double alpha) override {
        // Top-left, top-right, bottom-left, bottom-right of the picture (v, h).
        static const FPoint kWhole[4] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
        TTavrinGDI::Get().DrawImageQuad(picture.GetTexture(), kPicturePreset, alpha, quad[0], quad[1], quad[2], quad[3],
                                        mScene.GetScreenEnvironment(), kWhole, nullptr);
    }

private:
    TScene& mScene;
};

// The projection (the scene's, as the observer sees the sky), view, print state and sky
// colour at the centre, with its label font applied.
void FillView(TScene& scene, const TConstellationLayer& layer, TApparentProjection& seen, TConstellationView& view) {
    view.projection = &seen;
    view.viewRect = scene.GetViewRectF();
    view.busy = scene.IsDrawingOnWhite();
    view.printing = scene.IsPrinting();
    view.printScale = view.printing ? scene.GetPrintScaleV() : 1.0;
    const TLabelView labels = scene.MakeLabelView();
    view.colourPort = !view.printing || labels.printInColour;
    view.openGL = scene.IsOpenGLActive();
    view.unnamedHighlight = scene.GetSceneKind() == kSceneKindNeverCurrent;
    view.labelSize = int32_t(layer.Options().GetTextStyle().size * labels.scale);
    if (TSituation* situation = layer.GetSituation())
        if (TSkyBackground* sky = situation->GetSkyBackground()) {
            const FPoint centre{(view.viewRect.top + view.viewRect.bottom) / 2,
                                (view.viewRect.left + view.viewRect.right) / 2};
            sky->GetSkyColour(&scene, view.background, centre);
        }
    layer.ApplyLabelFont(labels.scale);
}

// The line pen clipped to the view for the drawing's life; the caller's clip, and a pen of
// one pixel, come back.
class TViewClip {
public:
    explicit TViewClip(const FRect& view) : mClip(view) {}
    ~TViewClip() { TTavrinGDI::Get().SetPenSize(FPoint{1, 1}); }
    TViewClip(const TViewClip&) = delete;
    TViewClip& operator=(const TViewClip&) = delete;

private:
    TLinePenClip mClip;
};

}  // namespace

void TConstellationLayer::Draw(TScene* scene, intptr_t, bool) {
    SetScene(scene);
    if (scene == nullptr || !IsShown()) return;
    TSceneConstellationCanvas canvas(*scene);
    TApparentProjection seen = SeenProjection(scene->GetProjector(), GetSituation());
    TConstellationView view;
    view.canvas = &canvas;
    FillView(*scene, *this, seen, view);
    TViewClip clip(view.viewRect);
    bool redraw = false;
    DrawFrame(view, redraw);
    if (redraw) scene->SetDeferredFullRedraw();
}

void TConstellationLayer::DrawHighlightedIn(TScene* scene, const TAsterism* figure, uint32_t index,
                                            uint8_t colourMode, const LString& name) {
    if (scene == nullptr) return;
    SetScene(scene);
    TSceneConstellationCanvas canvas(*scene);
    TApparentProjection seen = SeenProjection(scene->GetProjector(), GetSituation());
    TConstellationView view;
    view.canvas = &canvas;
    FillView(*scene, *this, seen, view);
    TViewClip clip(view.viewRect);
    DrawHighlighted(view, figure, index, colourMode, name);
}

TSelection* TConstellationLayer::FindObjectAt(TScene* scene, int32_t v, int32_t h, bool, double) {
    if (scene == nullptr) return nullptr;
    SetScene(scene);
    TApparentProjection seen = SeenProjection(scene->GetProjector(), GetSituation());
    return SelectionAt(seen, float(h), float(v)).release();
}
