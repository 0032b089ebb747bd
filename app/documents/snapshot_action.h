#pragma once
// The undoable step of a change to a whole document (a selection, a journey): it holds
// the document's snapshot taken before the change, and undo and redo swap it with the
// document's state. A snapshot that cannot be read back leaves the document and the held
// snapshot as they were, and the error goes on to the caller.
#include <memory>

#include "foundation/io/memory_streams.h"
#include "foundation/messaging/toggler.h"

class TCaelixDoc;

class TUberAction : public TToggler {
public:
    TUberAction(std::unique_ptr<TFastHandleStream> snapshot, TCaelixDoc* document, int16_t textItem,
                bool done = true);
    ~TUberAction() override;

    uint32_t GetKind() const override { return 'UBER'; }
    void Toggle() override;

private:
    std::unique_ptr<TFastHandleStream> mSnapshot;
    TCaelixDoc* mDocument;   // owns the situation whose undoer owns this action
};

// Gives the scenes the documents' snapshots and steps.
void InstallSceneDocumentLink();
