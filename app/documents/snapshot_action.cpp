#include "app/documents/snapshot_action.h"

#include "app/documents/caelix_doc.h"
#include "app/documents/document_texts.h"
#include "scene/scene_services.h"
#include "scene/scene_string_lists.h"
#include "toolbox/file_spec.h"
#include "foundation/io/memory_streams.h"
#include "scene/pane/scene_document_link.h"

namespace {

constexpr int32_t kSnapshotBlockSize = 2000;

class TDocumentLink final : public TSceneDocumentLink {
public:
    bool HasDocument(TSituation& situation) override { return TCaelixDoc::FindForSituation(&situation) != nullptr; }
    void WriteSnapshot(TSituation& situation, LStream& stream) override {
        if (TCaelixDoc* document = TCaelixDoc::FindForSituation(&situation))
            document->WriteSnapshot(stream, kSnapshotVersion);
    }
    std::unique_ptr<LAction> MakeSnapshotAction(TSituation& situation, std::unique_ptr<TFastHandleStream> snapshot,
                                                int16_t textItem) override {
        TCaelixDoc* document = TCaelixDoc::FindForSituation(&situation);
        if (document == nullptr) return nullptr;
        return std::make_unique<TUberAction>(std::move(snapshot), document, textItem);
    }
    void ReadDefaultDocument(TSituation& situation) override {
        if (TCaelixDoc* document = TCaelixDoc::FindForSituation(&situation)) document->ReadDefaultDocument();
    }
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
        document->SetModified(wasModified);
        return false;
    }
};

}  // namespace

TUberAction::TUberAction(std::unique_ptr<TFastHandleStream> snapshot, TCaelixDoc* document, int16_t textItem,
                         bool done)
    : TToggler(kRedoTextsListID, textItem, done), mSnapshot(std::move(snapshot)), mDocument(document) {
    if (mSnapshot) mSnapshot->Seek(0, kStreamFromStart);
}

TUberAction::~TUberAction() = default;

void TUberAction::Toggle() {
    if (!mSnapshot || mDocument == nullptr) return;
    auto now = std::make_unique<TFastHandleStream>(kSnapshotBlockSize);
    mDocument->WriteSnapshot(*now, kSnapshotVersion);
    now->Seek(0, kStreamFromStart);
    mSnapshot->Seek(0, kStreamFromStart);
    try {
        mDocument->ReadSnapshot(*mSnapshot);   // puts the document back as it was when it fails
    } catch (...) {
        mSnapshot->Seek(0, kStreamFromStart);
        throw;
    }
    mSnapshot = std::move(now);
}

void InstallSceneDocumentLink() {
    static TDocumentLink link;
    TSceneServices scene = SceneServices();
    scene.documentLink = &link;
    InstallSceneServices(scene);
}
