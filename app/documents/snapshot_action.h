#pragma once
// The undoable step of a change to a whole document (a selection, a journey): it holds
// the document's snapshot taken before the change, and undo and redo swap it with the
// document's state.
#include <memory>

#include "foundation/messaging/snapshot_action.h"

class TCaelixDoc;

class TUberAction : public TSnapshotAction {
public:
    static constexpr int16_t kUndoTextsListID = 11000;

    TUberAction(std::unique_ptr<TFastHandleStream> snapshot, TCaelixDoc* document, int16_t textItem);
    ~TUberAction() override;

protected:
    void Swap() override;

private:
    TCaelixDoc* mDocument;   // owns the situation whose undoer owns this action
};

// Gives the scenes the documents' snapshots and steps.
void InstallSceneDocumentLink();
