#pragma once
// The undoable change of a situation's option sets: it holds the block of every set taken
// before the change, and undo and redo swap that block with the live sets. Without a
// situation it changed the default (scratch) sets and swaps those. A block that cannot be
// read back leaves the live sets and the held block as they were, and the error goes on.
#include <memory>

#include "foundation/io/memory_streams.h"
#include "foundation/messaging/toggler.h"
#include "foundation/messaging/watched_pointer.h"

class TSituation;
class UOptions;

class TOptionsAction : public TToggler {
public:
    // The action owns the snapshot; textItem names the step in list 11000.
    TOptionsAction(std::unique_ptr<TFastHandleStream> snapshot, TSituation* situation, int16_t textItem,
                   bool done = true);
    ~TOptionsAction() override;

    uint32_t GetKind() const override { return 'SETT'; }
    void Toggle() override;

private:
    std::unique_ptr<TFastHandleStream> Exchange(UOptions& manager, TSituation* situation);
    std::unique_ptr<TFastHandleStream> ExchangeOwnSets(TSituation& situation);

    std::unique_ptr<TFastHandleStream> mSnapshot;
    TWatchedPointer<TSituation> mSituation;
    bool mHadSituation;
};

// The before image of an option change of the situation: through the options manager when
// there is one, else the block of the situation's own sets.
std::unique_ptr<TFastHandleStream> SnapshotOptionSets(TSituation& situation);
