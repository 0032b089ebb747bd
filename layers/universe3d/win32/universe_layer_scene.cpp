// The universe layer in a scene: the frame's inputs from the scene, the draw pass, clicks,
// and the nearest objects offered to the scene's label slots.
#include <cmath>

#include "foundation/time/localizer.h"
#include "foundation/time/timers.h"
#include "layers/universe3d/universe_layer.h"
#include "layers/universe3d/universe_options.h"
#include "layers/universe3d/universe_selection.h"
#include "location/location.h"
#include "location/spaceship_location.h"
#include "render/surface/screen_environment.h"
#include "scene/labels/name_list.h"
#include "render/port/line_pen.h"
#include "render/port/tavrin_gdi.h"
#include "scene/pane/scene.h"
#include "scene/pane/win32/scene_space_canvas.h"
#include "scene/pane/scene_frame_parts.h"
#include "scene/situation/situation.h"

namespace {

// The right and bottom edges are outside, so a point on an edge shared by two adjoining rectangles
// falls in just one of them.
bool InRect(FPoint p, const FRect& r) { return p.h >= r.left && p.h < r.right && p.v >= r.top && p.v < r.bottom; }

}  // namespace

TScreenEnvironment* T3dLayer::FrameEnvironment() const {
    return mFrameScene != nullptr ? mFrameScene->GetScreenEnvironment() : nullptr;
}

// Each entry point calls this first, so drawing and picking work from the same inputs. A null
// scene clears mFrameScene and returns before SetFrame, leaving the inputs of the last frame in
// place.
void T3dLayer::SetScene(TScene* scene) {
    TLayer::SetScene(scene);
    mFrameScene = scene;
    if (scene == nullptr) return;
    T3dFrameInputs inputs;
    inputs.projector = &scene->GetProjector();
    inputs.paneRect = scene->GetViewRectF();
    if (TLocation* location = GetSituation() != nullptr ? GetSituation()->GetLocation() : nullptr) {
        location->GetPosition(kFrameSupergalactic, inputs.observerAU);
        // The range becomes the target distance only for locations other than a spaceship; for a
        // ship the field keeps its default.
        if (dynamic_cast<TSpaceShipLocation*>(location) == nullptr)
            inputs.targetDistance = location->GetRange();
    }
    inputs.collectingLabels = scene->IsCollectingLabelSources();
    inputs.printing = scene->IsPrinting();
    inputs.busy = scene->IsBusy();
    inputs.starBrightness = scene->GetStarBrightness();
    if (TScreenEnvironment* environment = scene->GetScreenEnvironment())
        inputs.highlightPixel = environment->ColorToPixel(mOptions->GetFilter().highlightColour);
    SetFrame(inputs);
}

void T3dLayer::Draw(TScene* scene, intptr_t argument, bool) {
    TTimer timer;
    mObjectsDrawn = 0;
    SetScene(scene);
    ApplyLabelFont(1.0);
    FRect rect = mPaneRect;
    if (const QDRect* update = FrameUpdateRect(argument))
        rect = FRect(float(update->top), float(update->left), float(update->bottom), float(update->right));
    if (IsShown()) {
        FontMetricsRecord metrics;
        TTavrinGDI::Get().GetFontMetrics(metrics);
        TSceneSpaceCanvas canvas(scene, LabelFontOf(mOptions->GetTextStyle()));
        const TLinePen savedPen = gLinePen;
        VRect clip;
        clip.SetFromFRect(mPaneRect);
        gLinePen.SetClipRect(clip);
        SetLineCanvas(&canvas, metrics.ascent, metrics.ascent + metrics.descent + metrics.leading);
        // The destructor takes the canvas off the layer and puts the pen back even if DrawFrame
        // throws. Declared after the canvas, it runs before the canvas is destroyed.
        struct TCanvasEnd {
            T3dLayer& layer;
            TLinePen pen;
            ~TCanvasEnd() {
                layer.SetLineCanvas(nullptr);
                gLinePen = pen;
            }
        } end{*this, savedPen};
        DrawFrame(rect);
        if (mNameList != nullptr && scene != nullptr) {
            // The list leaves the layer here: collecting stops, the scene gets the list as a label
            // source, and the reset keeps a later Draw from adding it twice.
            mCollectingNames = false;
            scene->AddLabelSource(mNameList);
            mNameList.reset();
        }
    }
    mDrawTime = timer.ElapsedMilliseconds();
}

// The scene's two slots keep the nearest object of their rectangles.
void T3dLayer::OfferToScene(const T3dObject& record) {
    if (mFrameScene == nullptr) return;
    for (int i = 0; i < 2; ++i) {
        const TSceneCandidateSlot& slot = mFrameScene->GetCandidate(i);
        // Written as a negated less-than, the test also turns away a distance that is not a
        // number. An equal score does not displace the object already held.
        if (!(mCurrent.distance < slot.score) || !InRect(mCurrent.screen, slot.rect)) continue;
        std::unique_ptr<TSelection> object;
        try {
            // If the selection cannot be built, the object is simply not offered and drawing goes
            // on.
            object = std::make_unique<T3dSelection>(record, GetKindId(), GetOrder());
        } catch (...) {
            return;
        }
        mFrameScene->ReserveLabelArea(mCurrent.screen.v, mCurrent.screen.h, mCurrent.distance, object);
        return;
    }
}

TSelection* T3dLayer::FindObjectAt(TScene* scene, int32_t v, int32_t h, bool, double) {
    SetScene(scene);
    // Ownership of the picked selection passes to the caller; the result is null when PickAt finds
    // nothing.
    return PickAt(FPoint{float(v), float(h)}, nullptr, 0.0).release();
}

void T3dLayer::ForEachObjectInView(TSelectionList& list, TScene* scene, float x, float y, double radius) {
    SetScene(scene);
    // The point is built vertical first, hence y before x. The selection PickAt returns is
    // dropped, since the results wanted here go into the list.
    PickAt(FPoint{y, x}, &list, radius);
}

