#pragma once
// The undoable change of a situation's option sets: it holds the block of every set taken
// before the change, and undo and redo swap that block with the live sets. Without a
// situation it changed the default (scratch) sets and swaps those.
#include <memory>

#include "foundation/messaging/snapshot_action.h"

class TSituation;

class TOptionsAction : public TSnapshotAction {
public:
    static constexpr int16_t kUndoTextsListID = 11000;

    // The action owns the snapshot; textItem names the step in list 11000.
    TOptionsAction(std::unique_ptr<TFastHandleStream> snapshot, TSituation* situation, int16_t textItem);
    ~TOptionsAction() override;

protected:
    void Swap() override;

private:
    TSituation* mSituation;
};

// The before image of an option change of the situation: through the options manager when
// there is one, else the block of the situation's own sets.
std::unique_ptr<TFastHandleStream> SnapshotOptionSets(TSituation& situation);
