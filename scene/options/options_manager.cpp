/*
 * Keeps the current and scratch option sets as two parallel lists of borrowed pointers and copies
 * values between them and a situation. Edits without a situation go to the scratch sets and reach
 * the current ones through RefreshAll; ResetScratchOptions copies the other way. Snapshots and
 * option blocks use the current list, so a situation has to be captured before its values can be
 * written.
 */
#include "scene/options/options_manager.h"

#include "foundation/io/memory_streams.h"
#include "scene/layers/handler_list.h"
#include "scene/situation/situation.h"

namespace {
UOptions* gOptionsManager = nullptr;
}

UOptions* UOptions::Get() { return gOptionsManager; }

UOptions::UOptions(TLHList* handlers) : mHandlers(handlers) {
    BuildOptionLists();
    // The defaults: built in (the default option files are not read here).
    ResetScratchToDefaults();
    RefreshAll();
    ResetScratchOptions();
    if (gOptionsManager == nullptr) gOptionsManager = this;
}

UOptions::~UOptions() {
    // A second manager was never published, so destroying it leaves the program's manager in
    // place.
    if (gOptionsManager == this) gOptionsManager = nullptr;
}

void UOptions::Append(TOptions* current, TOptions* scratch) {
    if (current == nullptr) return;
    mCurrent.push_back(current);
    // A set without a scratch partner stands in for its own, which keeps both lists equal in
    // length and paired by index. Resetting the scratch list then resets that set itself.
    mScratch.push_back(scratch != nullptr ? scratch : current);
}

// The lists are filled once, from the constructor, and hold plain pointers, so the handlers and
// their sets must outlive the manager. Their order is also the order of records in a block and of
// the search for a command.
void UOptions::BuildOptionLists() {
    Append(&GetGlobalSituationOptions(0), &GetGlobalSituationOptions(1));
    if (mHandlers == nullptr) return;
    for (int32_t i = 0; i < mHandlers->CountHandlers(); ++i) {
        TLayerHandler* handler = mHandlers->GetHandler(i);
        TOptions* current = nullptr;
        TOptions* scratch = nullptr;
        handler->GetOptions(current, scratch);
        Append(current, scratch);
        std::vector<std::pair<TOptions*, TOptions*>> further;
        handler->GetFurtherOptionPairs(further);
        for (auto [c, s] : further) Append(c, s);
    }
}

void UOptions::CaptureFromSituation(TSituation& situation) {
    GetGlobalSituationOptions(0).CopyFrom(situation.GetOptions());
    for (int32_t i = 0; i < situation.CountLayers(); ++i) situation.GetLayer(i)->CopyOptionsToHandler();
}

// All values are copied before the refresh is broadcast, so listeners that respond to it find the
// new options in every layer.
void UOptions::ApplyToSituation(TSituation& situation, bool) {
    situation.GetOptions().CopyFrom(GetGlobalSituationOptions(0));
    for (int32_t i = 0; i < situation.CountLayers(); ++i) situation.GetLayer(i)->CopyOptionsFromHandler();
    situation.BroadcastRefresh(false);
    situation.SetModified(true);
}

void UOptions::RefreshAll() {
    GetGlobalSituationOptions(0).CopyFrom(GetGlobalSituationOptions(1));
    if (mHandlers == nullptr) return;
    for (int32_t i = 0; i < mHandlers->CountHandlers(); ++i) mHandlers->GetHandler(i)->CommitScratchOptions();
}

void UOptions::ResetScratchOptions() {
    GetGlobalSituationOptions(1).CopyFrom(GetGlobalSituationOptions(0));
    if (mHandlers == nullptr) return;
    for (int32_t i = 0; i < mHandlers->CountHandlers(); ++i) mHandlers->GetHandler(i)->ResetScratchOptions();
}

void UOptions::ResetScratchToDefaults() { mScratch.ResetAllToDefaults(); }

// The sets get a null situation here, so their command handlers must allow for one.
bool UOptions::HandleCommand(int32_t command) { return mScratch.HandleCommand(nullptr, command); }

void UOptions::GetCommandStatus(int32_t command, bool& enabled, bool& usesMark, uint16_t& mark, LString& name) {
    mScratch.GetCommandStatus(nullptr, command, enabled, usesMark, mark, name);
}

void UOptions::SetAllLabelsShown(bool shown) {
    // Sets without labels are passed over. SetLabelsShown notifies even when nothing changes, so
    // each label set sends its message.
    for (TOptions* set : mCurrent)
        if (auto* labels = dynamic_cast<TLabelOptions*>(set)) labels->SetLabelsShown(shown);
}

std::unique_ptr<TFastHandleStream> UOptions::SnapshotSituation(TSituation& situation) {
    // Without this step the block would hold whatever the current sets last contained, not this
    // situation's options.
    CaptureFromSituation(situation);
    auto stream = std::make_unique<TFastHandleStream>(kOptionSnapshotBlock);
    WriteOptionSets(*stream, kOptionsFileVersion);
    stream->Seek(0, kStreamFromStart);
    return stream;
}
