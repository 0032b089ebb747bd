#pragma once
// The undoable step of a change to a whole document (a selection, a journey): it holds
// the document's snapshot taken before the change, and undo and redo swap it with the
// document's state. A snapshot that cannot be read back leaves the document and the held
// snapshot as they were, and the error goes on to the caller. A step that changed the view
// leaves a running clock where it is: the time the snapshot holds is long gone by then.
#include <memory>

#include "foundation/io/memory_streams.h"
#include "foundation/messaging/toggler.h"

class TCaelixDoc;

class TUberAction : public TToggler {
public:
    // Whether undo and redo put the clock back too (steps that read a document's own time).
    enum class Clock { kKeptWhileRunning, kRestored };

    TUberAction(std::unique_ptr<TFastHandleStream> snapshot, TCaelixDoc* document, int16_t textItem,
                bool done = true, Clock clock = Clock::kKeptWhileRunning);
    ~TUberAction() override;

    uint32_t GetKind() const override { return 'UBER'; }
    void Toggle() override;

private:
    // The clock as it stands while it runs (null when stopped), and put back after a read.
    std::unique_ptr<TFastHandleStream> RunningClock() const;
    void RestoreClock(TFastHandleStream& clock) const;

    std::unique_ptr<TFastHandleStream> mSnapshot;
    TCaelixDoc* mDocument;   // owns the situation whose undoer owns this action
    Clock mClock;
};

// Gives the scenes the documents' snapshots and steps.
void InstallSceneDocumentLink();
