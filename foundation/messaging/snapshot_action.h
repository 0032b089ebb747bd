#pragma once
// An undoable change kept as a snapshot of the state before it: undo and redo both swap the
// snapshot with the live state, so each leaves behind the snapshot the other needs.
#include <memory>

#include "foundation/io/memory_streams.h"
#include "foundation/messaging/action.h"

class TSnapshotAction : public LAction {
public:
    TSnapshotAction(std::unique_ptr<TFastHandleStream> snapshot, int16_t textList, int16_t textItem)
        : LAction(textList, textItem, true), mSnapshot(std::move(snapshot)) {}

protected:
    void PerformRedo() override { Swap(); }
    void PerformUndo() override { Swap(); }
    // Puts the snapshot in force and keeps the state it replaced in its place.
    virtual void Swap() = 0;

    std::unique_ptr<TFastHandleStream> mSnapshot;
};
