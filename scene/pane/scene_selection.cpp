// Selecting an object from a list, a search or a panel: the situation's selection, the
// view centred on it, a tracked copy, and the whole change as one undoable step; the
// document snapshots that such steps put back; whether the drawn ground hides an object.
#include "foundation/geometry/sky_frames.h"
#include "foundation/io/memory_streams.h"
#include "foundation/messaging/action.h"
#include "foundation/values/product_identity.h"
#include "framework/windows/alert.h"
#include "scene/scene_string_lists.h"
#include "scene/situation/below_horizon_notice.h"
#include "scene/pane/hide_horizon_completion.h"
#include "scene/pane/scene.h"
#include "scene/layers/sky_background.h"
#include "scene/pane/scene_document_link.h"
#include "scene/situation/situation.h"
#include "toolbox/sound.h"
#include "scene/scene_services.h"

namespace {

constexpr int32_t kSnapshotVersion = 33;
constexpr int32_t kSnapshotBlockSize = 2000;
constexpr int16_t kCentreSound = 9003;
constexpr int16_t kNoSkyMagnitude = 32767;

// A step that also turned the daylight off says so in its undo name.
int16_t DaylightOffUndoText(int16_t undoTextIndex) {
    struct Pair {
        int16_t plain, withDaylightOff;
    };
    static constexpr Pair kPairs[] = {{6, 72}, {8, 73}, {53, 74}, {69, 75}};
    for (const Pair& pair : kPairs)
        if (pair.plain == undoTextIndex) return pair.withDaylightOff;
    return undoTextIndex;
}

}  // namespace

// A forgotten object is no longer followed by its situation's scene.
void ForgetTrackedObject(TSituation& situation, const TSelection& object) {
    TScene* scene = TScene::FindSceneOf(&situation);
    const TSelection* tracked = scene != nullptr ? scene->GetTrackedObject() : nullptr;
    if (tracked != nullptr && tracked->IsSameObject(object)) scene->SetTrackedObject(nullptr, false, false, false);
}

TSceneDocumentLink* GetSceneDocumentLink() { return SceneServices().documentLink; }

void TScene::SelectObject(const TSelection* object, int16_t undoTextIndex, bool exact, bool fitZoom, bool animate,
                          bool select, bool track, bool undoable, std::unique_ptr<TFastHandleStream> snapshot) {
    if (object == nullptr || mSituation == nullptr) return;
    if (undoable && !snapshot) snapshot = TakeUndoSnapshot();
    SetTrackedObject(nullptr, false, false, false);
    if (select) mSituation->SetSelection(object);
    const bool daylightOff = ShowFaintObject(*object);
    PlaySoundResource(kCentreSound);
    CentreOnObject(object, exact, fitZoom, animate, true);
    if (track) SetTrackedObject(object->Clone(), false, false, true);
    SubmitSnapshotAction(std::move(snapshot), daylightOff ? DaylightOffUndoText(undoTextIndex) : undoTextIndex);
    if (daylightOff) TellDaylightOff(*object);
}

void TScene::ShowTimedNotice(const TSelection* object, int16_t undoTextIndex, bool exact, bool fitZoom, bool animate,
                             bool select, bool track, bool checkVisibility, bool undoable) {
    if (object == nullptr || mSituation == nullptr) return;
    if (!checkVisibility || !mSituation->IsHiddenByGround(object)) {
        SelectObject(object, undoTextIndex, exact, fitZoom, animate, select, track, undoable);
        return;
    }
    const TProductIdentity* edition = GetProductIdentity(false);
    const TBelowHorizonNotice notice =
        ComposeBelowHorizonNotice(*mSituation, *object, edition != nullptr && edition->OffersHideHorizonChoice());
    const uint32_t answer = ShowAlertDialog(0, kCommonNamesListID, notice.title, notice.text, notice.buttons[0],
                                            notice.buttons[1], notice.buttons[2]);
    if (!notice.answered) return;
    const THideHorizonBeforeCenteringCompletion::Flags flags{exact, fitZoom, animate, select, track, undoable};
    // The completion deletes itself when it takes the answer.
    auto* completion = new THideHorizonBeforeCenteringCompletion(this, object, undoTextIndex, flags, notice.riseTime);
    if (!completion->HandleCommand(CommandT(answer), nullptr)) delete completion;
}

namespace {

// The top of the ground as the scene draws it (a panorama's hills), where there is one.
TSituation::Skyline DrawnSkylineOf(TScene& scene) {
    const auto skylineOf = SceneServices().groundSkylineAltitude;
    if (skylineOf == nullptr) return {};
    return [&scene, skylineOf](TDynamicPlanet& body, const TCartesian& local) { return skylineOf(body, scene, local); };
}

}  // namespace

bool TScene::IsHiddenByDrawnGround(const TSelection& object) {
    return mSituation != nullptr && mSituation->IsHiddenByDrawnGround(&object, DrawnSkylineOf(*this));
}

bool TScene::IsGroundAt(FPoint point) {
    TCartesian direction;
    if (mSituation == nullptr || mProjector == nullptr || !mProjector->UnprojectToFrame(kFrameJ2000, point, direction))
        return false;
    return mSituation->IsDirectionHiddenByDrawnGround(direction, DrawnSkylineOf(*this));
}

// An object fainter than what the daylit sky lets through turns the daylight off.
bool TScene::ShowFaintObject(const TSelection& object) {
    TSkyBackground* background = mSituation->GetSkyBackground();
    if (background == nullptr || !background->FollowsDaylight()) return false;
    const int16_t limit = background->GetSkyMagnitude();
    if (limit == kNoSkyMagnitude) return false;
    if (!(object.GetVisualMagnitude(mSituation) > limit / 100.0)) return false;
    background->SwitchDaylightOff();
    return !background->FollowsDaylight();
}

// The daylight stays off while the time flows on: the person is told why the sky went dark
// and that the switch brings it back.
void TScene::TellDaylightOff(const TSelection& object) {
    LStr255 title, text;
    ComposeDaylightOffNotice(*mSituation, object, mSituation->IsHiddenByGround(&object), title, text);
    ShowAlertDialog(0, kCommonNamesListID, title, text, kAlertKeepTitle, kAlertHideButton, kAlertHideButton);
}

std::unique_ptr<TFastHandleStream> TScene::TakeUndoSnapshot() {
    TSceneDocumentLink* link = SceneServices().documentLink;
    if (link == nullptr || mSituation == nullptr || !link->HasDocument(*mSituation)) return nullptr;
    auto snapshot = std::make_unique<TFastHandleStream>(kSnapshotBlockSize);
    link->WriteSnapshot(*mSituation, *snapshot);
    snapshot->Seek(0, kStreamFromStart);
    return snapshot;
}

void TScene::SubmitSnapshotAction(std::unique_ptr<TFastHandleStream> snapshot, int16_t undoTextIndex,
                                  bool clockBack) {
    TSceneDocumentLink* link = SceneServices().documentLink;
    if (!snapshot || link == nullptr || !link->HasDocument(*mSituation)) return;
    std::unique_ptr<LAction> action =
        link->MakeSnapshotAction(*mSituation, std::move(snapshot), undoTextIndex, clockBack);
    mSituation->SubmitUndoableAction(action.release());
}
