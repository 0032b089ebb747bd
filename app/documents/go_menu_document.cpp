// The document as the Go menu sees it: its snapshot, its file reading and its undo step.
#include "app/documents/go_menu_document.h"
#include "app/documents/caelix_doc.h"
#include "app/documents/document_texts.h"
#include "app/documents/snapshot_action.h"
#include "foundation/core/exceptions.h"
#include "foundation/io/memory_streams.h"
#include "scene/menus/go_menu.h"
#include "scene/situation/situation.h"

namespace {

// Each snapshot taken for the Go menu starts as a stream made with this block size.
constexpr int32_t kSnapshotBlock = 2000;

class TDocumentForGoMenu final : public TGoMenuDocument {
public:
    explicit TDocumentForGoMenu(TCaelixDoc& document) : mDocument(document) {}
    TSituation& GetSituation() override { return *mDocument.GetSituation(); }
    // The stream is rewound after the writing, so whoever receives it reads from the first byte
    // instead of the end.
    std::unique_ptr<TFastHandleStream> TakeSnapshot() override {
        auto stream = std::make_unique<TFastHandleStream>(kSnapshotBlock);
        mDocument.WriteSnapshot(*stream, kSnapshotVersion);
        stream->Seek(0, kStreamFromStart);
        return stream;
    }
    void RestoreSnapshot(TFastHandleStream& snapshot) override { mDocument.ReadSnapshot(snapshot); }
    void ClearSelection() override { mDocument.GetSituation()->SetSelection(nullptr); }
    // ReadFile reports a refusal by returning false. It becomes an exception here, so a caller
    // meets a refused document the same way as an error thrown while the file's bytes are read.
    void ReadDocumentFile(const FSSpec& file) override {
        const std::vector<uint8_t> bytes = ReadWholeFile(file);
        if (!mDocument.ReadFile(bytes, file, false, false)) ThrowLException(kDocumentRefusedCode);
    }
    // The step is submitted as already done, because the document has been read by the time it is
    // posted. Its first toggle is therefore an undo.
    void PostDocumentUndo(std::unique_ptr<TFastHandleStream> snapshot, int16_t textItem) override {
        // The document read sets its own time: undo puts the clock back with it.
        mDocument.GetSituation()->SubmitUndoableAction(
            new TUberAction(std::move(snapshot), &mDocument, textItem, true, TUberAction::Clock::kRestored));
    }

private:
    static constexpr int32_t kDocumentRefusedCode = 10000;
    TCaelixDoc& mDocument;
};

}  // namespace

// Situations are matched by address. The returned object holds a reference to the document, so it
// must not outlive it.
std::unique_ptr<TGoMenuDocument> GoMenuDocumentOf(TSituation& situation) {
    for (TCaelixDoc* document : TCaelixDoc::GetDocuments())
        if (document->GetSituation() == &situation) return std::make_unique<TDocumentForGoMenu>(*document);
    return nullptr;
}

// True means the command belongs to the Go menu, not that something happened: without a menu or a
// situation it is still claimed, so no other handler takes it up.
bool HandleGoMenuCommand(TCaelixDoc& document, int32_t command) {
    if (command < cmd_FirstGoEntry || command > cmd_LastGoEntry) return false;
    TGoMenu* menu = GetGoMenu();
    if (menu == nullptr || document.GetSituation() == nullptr) return true;
    TDocumentForGoMenu target(document);
    menu->HandleCommand(command, target);
    return true;
}
