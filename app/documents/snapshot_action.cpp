/*
 * Swaps whole-document snapshots for undo and redo, and lets the scene code reach a document
 * knowing only its situation. The link looks the document up from the situation at each call and
 * builds the undo step from a snapshot the caller took earlier. The step holds one snapshot at a
 * time: toggling writes the present state, reads the held one, then keeps the present state for
 * the next toggle. Streams are rewound before they are read, since both writing and reading move
 * their position.
 */
#include "app/documents/snapshot_action.h"

#include "app/documents/caelix_doc.h"
#include "app/documents/document_texts.h"
#include "scene/scene_services.h"
#include "scene/scene_string_lists.h"
#include "toolbox/file_spec.h"
#include "foundation/io/memory_streams.h"
#include "foundation/time/flowing_time.h"
#include "scene/pane/scene_document_link.h"
#include "scene/situation/situation.h"

namespace {

constexpr int32_t kSnapshotBlockSize = 2000;
constexpr int32_t kClockBlockSize = 200;

class TDocumentLink final : public TSceneDocumentLink {
public:
    bool HasDocument(TSituation& situation) override { return TCaelixDoc::FindForSituation(&situation) != nullptr; }
    void WriteSnapshot(TSituation& situation, LStream& stream) override {
        if (TCaelixDoc* document = TCaelixDoc::FindForSituation(&situation))
            document->WriteSnapshot(stream, kSnapshotVersion);
    }
    // Takes ownership of the snapshot even when no document shows the situation; in that case it
    // is dropped and null comes back. The step is made as already done, so its first toggle
    // undoes.
    std::unique_ptr<LAction> MakeSnapshotAction(TSituation& situation, std::unique_ptr<TFastHandleStream> snapshot,
                                                int16_t textItem, bool clockBack) override {
        TCaelixDoc* document = TCaelixDoc::FindForSituation(&situation);
        if (document == nullptr) return nullptr;
        return std::make_unique<TUberAction>(std::move(snapshot), document, textItem, true,
                                             clockBack ? TUberAction::Clock::kRestored
                                                       : TUberAction::Clock::kKeptWhileRunning);
    }
    void ReadDefaultDocument(TSituation& situation) override {
        if (TCaelixDoc* document = TCaelixDoc::FindForSituation(&situation)) document->ReadDefaultDocument();
    }
    // The caller supplies a snapshot taken before the call, which is the way back if reading
    // fails. False covers a missing document, an unusable path and a failed read; only the last
    // needs the restore, as the first two return before anything is changed.
    bool ReadDocumentFile(TSituation& situation, const std::string& path, LStream& snapshot) override {
        TCaelixDoc* document = TCaelixDoc::FindForSituation(&situation);
        if (document == nullptr) return false;
        const bool wasModified = document->IsModified();
        try {
            FSSpec spec{};
            if (MakeFileSpecFromPath(path.c_str(), &spec) != noErr) return false;
            if (document->ReadFile(ReadWholeFile(spec), spec, true, false)) return true;
        } catch (...) {
        }
        // Whatever the reading changed before it failed goes back.
        snapshot.Seek(0, kStreamFromStart);
        document->ReadSnapshot(snapshot);
        // The modified mark is set after the restore, so it ends as it was before the attempt
        // whatever the two reads did to it.
        document->SetModified(wasModified);
        return false;
    }
};

}  // namespace

TUberAction::TUberAction(std::unique_ptr<TFastHandleStream> snapshot, TCaelixDoc* document, int16_t textItem,
                         bool done, Clock clock)
    : TToggler(kRedoTextsListID, textItem, done), mSnapshot(std::move(snapshot)), mDocument(document), mClock(clock) {
    if (mSnapshot) mSnapshot->Seek(0, kStreamFromStart);
}

TUberAction::~TUberAction() = default;

// With state B on screen and A held, one toggle shows A and holds B, and the next shows B and
// holds A. The present state is written before the read, because the read overwrites it. Without a
// snapshot or a document nothing happens.
void TUberAction::Toggle() {
    if (!mSnapshot || mDocument == nullptr) return;
    auto now = std::make_unique<TFastHandleStream>(kSnapshotBlockSize);
    mDocument->WriteSnapshot(*now, kSnapshotVersion);
    now->Seek(0, kStreamFromStart);
    mSnapshot->Seek(0, kStreamFromStart);
    // The clock has to be copied before the read, which brings in the time stored in the snapshot.
    std::unique_ptr<TFastHandleStream> clock = mClock == Clock::kKeptWhileRunning ? RunningClock() : nullptr;
    try {
        mDocument->ReadSnapshot(*mSnapshot);   // puts the document back as it was when it fails
    } catch (...) {
        // The held snapshot stays in place for another try, so it is rewound; the copy of the
        // present state is dropped.
        mSnapshot->Seek(0, kStreamFromStart);
        throw;
    }
    if (clock) RestoreClock(*clock);
    mSnapshot = std::move(now);
}

// Null means there is nothing to put back, and Toggle then leaves the time that the snapshot
// brought.
std::unique_ptr<TFastHandleStream> TUberAction::RunningClock() const {
    TSituation* situation = mDocument->GetSituation();
    TFlowingTime* time = situation != nullptr ? situation->GetTime() : nullptr;
    if (time == nullptr || time->GetRunningMode() == kStopped) return nullptr;
    auto clock = std::make_unique<TFastHandleStream>(kClockBlockSize);
    time->WriteToStream(*clock, kSnapshotVersion);
    clock->Seek(0, kStreamFromStart);
    return clock;
}

// The time is looked up again here instead of being carried over from before the read.
void TUberAction::RestoreClock(TFastHandleStream& clock) const {
    TSituation* situation = mDocument->GetSituation();
    TFlowingTime* time = situation != nullptr ? situation->GetTime() : nullptr;
    if (time == nullptr) return;
    (void)clock.ReadLong();   // the class tag, which a reader of the stream form expects taken
    time->ReadFromStream(clock, kSnapshotVersion);
}

void InstallSceneDocumentLink() {
    // The link is static because the services keep a bare pointer to it. The current services are
    // copied and one member is changed, so the other services stay installed.
    static TDocumentLink link;
    TSceneServices scene = SceneServices();
    scene.documentLink = &link;
    InstallSceneServices(scene);
}
