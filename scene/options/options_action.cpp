/*
 * Makes undo and redo of option changes a swap: each Toggle writes the live sets to a new block,
 * reads the held block into them, and keeps the new block for the next Toggle. With an options
 * manager the swap passes through its current sets; without one it works directly on the
 * situation's own list. Blocks are handed over rewound, because reading starts at the count.
 */
#include "scene/options/options_action.h"

#include "scene/options/options_manager.h"
#include "scene/scene_string_lists.h"
#include "scene/situation/situation.h"

namespace {

std::unique_ptr<TFastHandleStream> Rewound(std::unique_ptr<TFastHandleStream> stream) {
    stream->Seek(0, kStreamFromStart);
    return stream;
}

// Reads the held block; a block that fails half way is undone by reading back the block of
// the sets as they were, and the failure goes on to the caller.
template <class Read>
void ReadOrRestore(Read read, TFastHandleStream& held, TFastHandleStream& live) {
    held.Seek(0, kStreamFromStart);
    try {
        read(held);
    } catch (...) {
        // The failed read may have changed some sets already, so the block just taken from them is
        // read back. Both streams end at the start, and the original error is thrown again.
        held.Seek(0, kStreamFromStart);
        live.Seek(0, kStreamFromStart);
        read(live);
        live.Seek(0, kStreamFromStart);
        throw;
    }
}

}  // namespace

TOptionsAction::TOptionsAction(std::unique_ptr<TFastHandleStream> snapshot, TSituation* situation, int16_t textItem,
                               bool done)
    : TToggler(kRedoTextsListID, textItem, done), mSnapshot(std::move(snapshot)), mSituation(situation),
      mHadSituation(situation != nullptr) {
    if (mSnapshot) mSnapshot->Seek(0, kStreamFromStart);
}

TOptionsAction::~TOptionsAction() = default;

std::unique_ptr<TFastHandleStream> SnapshotOptionSets(TSituation& situation) {
    // Through the manager, taking the snapshot also overwrites its current sets with the
    // situation's values.
    if (UOptions* manager = UOptions::Get()) return manager->SnapshotSituation(situation);
    auto stream = std::make_unique<TFastHandleStream>(kOptionSnapshotBlock);
    situation.GetOptionsList().WriteToStream(*stream, kOptionsFileVersion);
    return Rewound(std::move(stream));
}

void TOptionsAction::Toggle() {
    TSituation* situation = mSituation.Get();
    // The situation it changed has gone: there is nothing left to put back.
    if (!mSnapshot || (mHadSituation && situation == nullptr)) return;
    UOptions* manager = UOptions::Get();
    // The held block is replaced only once the exchange returns, so after a throw it can still be
    // used for another try.
    if (manager != nullptr) mSnapshot = Exchange(*manager, situation);
    else if (situation != nullptr) mSnapshot = ExchangeOwnSets(*situation);
}

std::unique_ptr<TFastHandleStream> TOptionsAction::Exchange(UOptions& manager, TSituation* situation) {
    // The current sets must match the live state before they are written, or the block kept for
    // the next swap would hold stale values.
    if (situation != nullptr) manager.CaptureFromSituation(*situation);
    else manager.RefreshAll();
    auto now = std::make_unique<TFastHandleStream>(kOptionSnapshotBlock);
    manager.WriteOptionSets(*now, kOptionsFileVersion);
    ReadOrRestore([&](LStream& stream) { manager.ReadOptionSets(stream, kOptionsFileVersion); }, *mSnapshot, *now);
    // Applied only after the whole block has been read, so a failed read never reaches the
    // situation.
    if (situation != nullptr) manager.ApplyToSituation(*situation, true);
    else manager.ResetScratchOptions();
    return Rewound(std::move(now));
}

std::unique_ptr<TFastHandleStream> TOptionsAction::ExchangeOwnSets(TSituation& situation) {
    auto now = SnapshotOptionSets(situation);
    const TOptionsList& sets = situation.GetOptionsList();
    // Here the live sets are read into directly, so a failure half way would show in the situation
    // if they were not restored.
    ReadOrRestore([&](LStream& stream) { sets.ReadFromStream(stream, kOptionsFileVersion); }, *mSnapshot, *now);
    situation.SetModified(true);
    situation.BroadcastRefresh(true);
    return Rewound(std::move(now));
}
