#include "scene/options/options_action.h"

#include "foundation/io/memory_streams.h"
#include "scene/options/options_manager.h"
#include "scene/situation/situation.h"

TOptionsAction::TOptionsAction(std::unique_ptr<TFastHandleStream> snapshot, TSituation* situation, int16_t textItem)
    : TSnapshotAction(std::move(snapshot), kUndoTextsListID, textItem), mSituation(situation) {}

TOptionsAction::~TOptionsAction() = default;

std::unique_ptr<TFastHandleStream> SnapshotOptionSets(TSituation& situation) {
    if (UOptions* manager = UOptions::Get()) return manager->SnapshotSituation(situation);
    auto stream = std::make_unique<TFastHandleStream>(kOptionSnapshotBlock);
    situation.GetOptionsList().WriteToStream(*stream, kOptionsFileVersion);
    stream->Seek(0, kStreamFromStart);
    return stream;
}

void TOptionsAction::Swap() {
    UOptions* manager = UOptions::Get();
    std::unique_ptr<TFastHandleStream> now;
    mSnapshot->Seek(0, kStreamFromStart);
    if (manager == nullptr) {
        if (mSituation == nullptr) return;
        now = SnapshotOptionSets(*mSituation);
        mSituation->GetOptionsList().ReadFromStream(*mSnapshot, kOptionsFileVersion);
        mSituation->SetModified(true);
        mSituation->BroadcastRefresh(true);
    } else {
        if (mSituation != nullptr) manager->CaptureFromSituation(*mSituation);
        else manager->RefreshAll();
        now = std::make_unique<TFastHandleStream>(kOptionSnapshotBlock);
        manager->WriteOptionSets(*now, kOptionsFileVersion);
        now->Seek(0, kStreamFromStart);
        manager->ReadOptionSets(*mSnapshot, kOptionsFileVersion);
        if (mSituation != nullptr) manager->ApplyToSituation(*mSituation, true);
        else manager->ResetScratchOptions();
    }
    mSnapshot = std::move(now);
}
