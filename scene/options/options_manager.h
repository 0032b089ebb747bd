#pragma once
// The one options manager: two ordered lists of the same option sets (the current sets
// and the scratch sets: the situation options' pair, then each handler's pair), which it
// moves between a situation and the current sets (capture, apply), between current and
// scratch, and into and out of value lists and the binary option-set block.
#include <cstdint>
#include <memory>

#include "scene/options/options.h"

class LStream;
class TFastHandleStream;
class TLHList;
class TSituation;
class TValueList;

class UOptions {
public:
    // Builds both lists from the handler list and loads the built-in defaults. The first
    // manager made becomes the program's.
    explicit UOptions(TLHList* handlers);
    virtual ~UOptions();
    UOptions(const UOptions&) = delete;
    UOptions& operator=(const UOptions&) = delete;

    // The program's manager, or null.
    static UOptions* Get();

    // The situation's values into the current sets; no message, nothing marked.
    void CaptureFromSituation(TSituation& situation);
    // The current sets into the situation, which broadcasts 10199 and is marked modified.
    void ApplyToSituation(TSituation& situation, bool flag);
    void RefreshAll();
    void ResetScratchOptions();
    void ResetScratchToDefaults();
    void ReadFromValueList(const TValueList& list) { mCurrent.ReadFromValueList(list); }
    void WriteToValueList(TValueList& list) const { mCurrent.WriteToValueList(list); }
    void ReadOptionSets(LStream& stream, int32_t version) { mCurrent.ReadFromStream(stream, version); }
    void WriteOptionSets(LStream& stream, int32_t version) const { mCurrent.WriteToStream(stream, version); }
    // Commands that no document took go to the scratch sets, without a situation.
    bool HandleCommand(int32_t command);
    void GetCommandStatus(int32_t command, bool& enabled, bool& usesMark, uint16_t& mark, LString& name);
    // The labels switch of every current label set.
    void SetAllLabelsShown(bool shown);

    // The before image of an option change: capture, then the block of all current sets at
    // the current version, rewound.
    std::unique_ptr<TFastHandleStream> SnapshotSituation(TSituation& situation);

    const TOptionsList& GetCurrentList() const { return mCurrent; }
    const TOptionsList& GetScratchList() const { return mScratch; }

private:
    void BuildOptionLists();
    void Append(TOptions* current, TOptions* scratch);

    TOptionsList mCurrent;
    TOptionsList mScratch;
    TLHList* mHandlers;
};

// The memory streams of option snapshots grow in blocks of this size.
constexpr int32_t kOptionSnapshotBlock = 1000;
