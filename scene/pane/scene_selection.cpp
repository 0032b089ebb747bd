// Selecting an object from a list, a search or a panel: the situation's selection, the
// view centred on it, a tracked copy, and the whole change as one undoable step.
#include "foundation/io/memory_streams.h"
#include "foundation/messaging/action.h"
#include "scene/pane/scene.h"
#include "scene/pane/scene_document_link.h"
#include "scene/situation/situation.h"

namespace {

constexpr int32_t kSnapshotVersion = 33;
constexpr int32_t kSnapshotBlockSize = 2000;

TSceneDocumentLink* gDocumentLink = nullptr;

}  // namespace

TSceneDocumentLink* GetSceneDocumentLink() { return gDocumentLink; }
void SetSceneDocumentLink(TSceneDocumentLink* link) { gDocumentLink = link; }

void TScene::SelectObject(const TSelection* object, int16_t undoTextIndex, bool exact, bool fitZoom, bool animate,
                          bool select, bool track, bool undoable, std::unique_ptr<TFastHandleStream> snapshot) {
    if (object == nullptr || mSituation == nullptr) return;
    TSceneDocumentLink* link = gDocumentLink;
    const bool hasDocument = link != nullptr && link->HasDocument(*mSituation);
    if (undoable && !snapshot && hasDocument) {
        snapshot = std::make_unique<TFastHandleStream>(kSnapshotBlockSize);
        link->WriteSnapshot(*mSituation, *snapshot);
        snapshot->Seek(0, kStreamFromStart);
    }
    SetTrackedObject(nullptr, false, false, false);
    if (select) mSituation->SetSelection(object);
    CentreOnObject(object, exact, fitZoom, animate, true);
    if (track) SetTrackedObject(object->Clone(), false, false, true);
    if (snapshot && hasDocument) {
        std::unique_ptr<LAction> action = link->MakeSnapshotAction(*mSituation, std::move(snapshot), undoTextIndex);
        mSituation->SubmitUndoableAction(action.release());
    }
}
