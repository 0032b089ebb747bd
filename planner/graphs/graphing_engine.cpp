/*
 * Holds the graphed objects as the selection of a private situation, so the order of that
 * selection decides each object's curve colour and row. SetScene and FollowSituation attach the
 * engine to the scene's situation and its location; their messages make it copy the observer again
 * and invalidate the samples. Adding or removing an object changes the private selection and the
 * row list together, then invalidates. The scene's situation, location and row list are borrowed
 * pointers, and the first two are dropped when their broadcaster dies.
 */
#include "planner/graphs/graphing_engine.h"

#include "ephemeris/bodies/static_planet.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "framework/commander/commander.h"
#include "location/location.h"
#include "scene/selection/selection.h"
#include "scene/selection/selection_list.h"
#include "scene/situation/situation.h"
#include "solarsystem/selection/planet_selection.h"

namespace {

constexpr int32_t kAllLabelGroups = 0x7FFFFFFE;

}  // namespace

// The index is a position in the selection, not a stored number: the third object gets
// curveColours[2], and becomes the second, with curveColours[1], once an earlier one is removed.
void TGraphPaneLink::GetCurveColour(const TSelection& object, TRGBColor& out) {
    const int32_t k = GetEngine().GetCurveIndex(object);
    if (k >= 1 && k <= kGraphCurveCount) out = GetAppearance().curveColours[k - 1];
}

TGraphingEngine::TGraphingEngine(TGraphPaneLink& view)
    : mView(view), mSituation(std::make_unique<TSituation>(GetApplicationCommander())) {
    mSituation->SetDocumentSituation(false);
    if (TDynamicPlanet* root = mSituation->GetRoot()) root->SetShowLabel(false, true, kAllLabelGroups);
}

TGraphingEngine::~TGraphingEngine() = default;

void TGraphingEngine::SetScene(TSceneAssociationHost* scene) {
    TSceneAssociationMixin::SetScene(scene);
    TSituation* situation = nullptr;
    TGraphRows* rows = nullptr;
    if (scene != nullptr) mView.FindSceneParts(scene, situation, rows);
    FollowSituation(situation, rows);
}

void TGraphingEngine::FollowSituation(TSituation* sceneSituation, TGraphRows* rows) {
    if (mSceneSituation != nullptr) mSceneSituation->DetachListener(this);
    mSceneSituation = sceneSituation;
    mRows = rows;
    // Runs before the null test, so that following nothing also detaches from the old location.
    ListenToSceneLocation();
    if (mSceneSituation == nullptr) return;
    mSceneSituation->AttachListener(this);
    CopySceneLocation();
    if (TDynamicPlanet* root = mSituation->GetRoot()) {
        AddSelection(TPlanetSelection(root));
        if (TDynamicPlanet* moon = mSituation->GetFamilyChild(kMoonCode)) AddSelection(TPlanetSelection(moon));
    }
}

void TGraphingEngine::ReceiveMessage(TMessage* message) {
    // A dying broadcaster is just forgotten; detaching from it later would use a dead object.
    if (LBroadcaster* dying = DyingBroadcaster(message)) {
        if (mSceneSituation != nullptr && dying == mSceneSituation) mSceneSituation = nullptr;
        if (mSceneLocation != nullptr && dying == mSceneLocation) mSceneLocation = nullptr;
        return;
    }
    switch (message->GetNumber()) {
    case msg_SituationLocationReplaced:
        // The replaced location is a new object, so the engine moves its listening there before
        // copying.
        ListenToSceneLocation();
        CopySceneLocation();
        Invalidate();
        break;
    case msg_LocationPlaceChanged:
    case msg_LocationRangeChanged:
        CopySceneLocation();
        Invalidate();
        break;
    default:
        break;
    }
}

// The place and range of the scene's observer are told by its location itself.
void TGraphingEngine::ListenToSceneLocation() {
    TLocation* location = mSceneSituation != nullptr ? mSceneSituation->GetLocation() : nullptr;
    // Returning here keeps the engine from attaching twice to the same location.
    if (location == mSceneLocation) return;
    if (mSceneLocation != nullptr) mSceneLocation->DetachListener(this);
    mSceneLocation = location;
    if (mSceneLocation != nullptr) mSceneLocation->AttachListener(this);
}

// The scene's place, whatever its kind, copied whole: the own situation then stands where
// the scene's observer stands (place, range and body alike).
void TGraphingEngine::CopySceneLocation() {
    if (mSceneSituation == nullptr || mSceneSituation->GetLocation() == nullptr) return;
    mSituation->SetLocation(mSceneSituation->GetLocation()->Clone(), false);
}

bool TGraphingEngine::IsGraphed(const TSelection& object) const { return mSituation->IsSelected(&object); }

int32_t TGraphingEngine::CountGraphed() const { return mSituation->GetSelectionCount(); }

int32_t TGraphingEngine::GetCurveIndex(const TSelection& object) const {
    TSelectionList& list = mSituation->GetSelectionList();
    for (int32_t i = 0; i < list.GetCount(); ++i)
        if (list.GetItem(i)->IsSameObject(object)) return i + 1;
    return 0;
}

bool TGraphingEngine::AddSelection(const TSelection& object) {
    if (IsGraphed(object)) return false;
    // Past the last curve colour an object would get a row and no curve.
    if (CountGraphed() >= kGraphCurveCount) {
        mView.TellGraphFull();
        return false;
    }
    // The row can come before the selection because it looks its colour up when it is drawn, not
    // when it is made.
    AddRow(object);
    mSituation->AddToSelection(&object, false, false);
    Invalidate();
    return true;
}

void TGraphingEngine::AddRow(const TSelection& object) {
    if (mRows != nullptr) mRows->AddGraphRow(object.Clone(), mSceneSituation);
}

// Listening is off while the selection and rows change, then returns to its earlier state, which
// may have been off. Later objects move up one position, so the rows are made anew. The object
// must not belong to a row if it is needed afterwards, since the rebuild removes them all.
void TGraphingEngine::RemoveSelection(const TSelection& object) {
    const bool listening = IsListening();
    StopListening();
    mSituation->Deselect(&object, false);
    RebuildRows();
    SetListening(listening);
    Invalidate();
}

void TGraphingEngine::RemoveAllSelections() {
    const bool listening = IsListening();
    StopListening();
    mSituation->SetSelection(nullptr);
    RebuildRows();
    SetListening(listening);
    Invalidate();
}

void TGraphingEngine::RebuildRows() {
    if (mRows == nullptr) return;
    mRows->RemoveAllGraphRows();
    TSelectionList& list = mSituation->GetSelectionList();
    // Adding in selection order keeps row i + 1 in step with curve index i + 1.
    for (int32_t i = 0; i < list.GetCount(); ++i) AddRow(*list.GetItem(i));
}
