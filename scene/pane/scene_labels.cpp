// The scene's labels: the sources its layers hand it, placed without overlap and drawn at
// the frame's label steps, and the two label areas of the frame.
#include <memory>

#include "scene/labels/win32/port_labels.h"
#include "foundation/time/scenery_switch.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"

namespace {

// The labels' part of every frame. Names are placed and drawn just before the solar system
// draws; a frame without a solar-system layer does it at its end, so that the labels lie
// over everything the layers drew.
class TSceneLabelSteps final : public TFrameLabelSteps {
public:
    void Run(TScene& scene, TLabelStep step) override {
        switch (step) {
            case TLabelStep::kFrameStart:
                mPlaced = false;
                scene.RefreshLabelSources();
                scene.GetLabelSources().GetRegistry().ClearDrawnMarks();
                break;
            case TLabelStep::kBeforeSolarSystem:
                PlaceAndDraw(scene);
                break;
            case TLabelStep::kAfterSolarSystem:
                scene.ResetLabelSources(true);
                break;
            case TLabelStep::kAfterEarlyLabels:
                DrawPending(scene);
                break;
            case TLabelStep::kFrameEnd:
                if (!mPlaced) PlaceAndDraw(scene);
                DrawPending(scene);
                scene.GetLabelSources().EndCollecting();
                break;
        }
    }

private:
    void PlaceAndDraw(TScene& scene) {
        mPlaced = true;
        scene.CollectLabelSelections();
        if (TSituation* situation = scene.GetSituation()) situation->DrawSelectionLabels(&scene);
        scene.PlaceLabels();
        scene.ResetLabelSources(false);
    }
    static void DrawPending(TScene& scene) {
        TLabelView view = scene.MakeLabelView();
        scene.GetLabelSources().GetRegistry().DrawPendingLabels(view);
    }

    bool mPlaced = false;
};

TPortLabels& LabelPort() {
    static TPortLabels port;
    return port;
}

}  // namespace

void TScene::InstallLabelSteps() {
    mLabelSources = std::make_unique<TLabelSources>();
    mOwnLabelSteps = std::make_unique<TSceneLabelSteps>();
    mLabelSteps = mOwnLabelSteps.get();
}

TLabelView TScene::MakeLabelView() {
    TLabelView view;
    view.port = &LabelPort();
    view.scale = mPrintScaleV;
    view.viewRect = GetViewRectF();
    view.printing = mPrinting;
    view.printInColour = mPrintInColour;
    view.drawingOnWhite = IsDrawingOnWhite();
    return view;
}

void TScene::RefreshLabelSources() {
    const int32_t changeCount = mSituation != nullptr ? mSituation->GetChangeCount() : 0;
    if (mLabelSources->Refresh(changeCount, mFullRedraw)) mLabelsRebuilt = true;
}

void TScene::PlaceLabels() {
    TLabelView view = MakeLabelView();
    mLabelSources->Place(view);
}

void TScene::ResetLabelSources(bool redrawnOnly) {
    TLabelView view = MakeLabelView();
    mLabelSources->Reset(view, redrawnOnly);
}

void TScene::ResetLabelSourcesOf(int32_t owner) {
    TLabelView view = MakeLabelView();
    mLabelSources->ResetOf(owner, view);
}

void TScene::CollectLabelSelections() {
    if (!mLabelSources->IsCollecting() || mLabelSources->CountSources() == 0 || mSituation == nullptr) return;
    std::unique_ptr<TSelectionList> areas;
    if (mPickRectsActive) {
        areas = std::make_unique<TSelectionList>();
        for (TSceneCandidateSlot* slot : {&mCandidateA, &mCandidateB})
            if (slot->object) areas->Append(slot->object->Clone());
    }
    mLabelSources->HideSelected(mSituation, &mSituation->GetSelectionList(), mSituation->GetNearObjects(),
                                areas.get());
    // What the drawn ground hides gets no name; the horizon's own editor shows the ground's parts.
    if (!IsHorizonEditing()) mLabelSources->RemoveNamesAt([this](FPoint anchor) { return IsGroundAt(anchor); });
}

void TScene::LabelSourcesSelectionChanged(const TSelection* selection) {
    mLabelSources->SelectionChanged(selection, mSituation);
}

bool TScene::ReserveLabelArea(float v, float h, double score, std::unique_ptr<TSelection>& label) {
    if (!mPickRectsActive) return false;
    if (mCandidateA.Offer(v, h, score, label) || mCandidateB.Offer(v, h, score, label)) return true;
    label.reset();
    return false;
}
