#pragma once
// The one options manager: two ordered lists of the same option sets (the current sets
// and the scratch sets: the situation options' pair, then each handler's pair), which it
// moves between a situation and the current sets (capture, apply), between current and
// scratch, and into and out of value lists and the binary option-set block.
#include <cstdint>
#include <memory>
#include <vector>

#include "toolbox/file_spec.h"

#include "scene/options/options.h"
#include "scene/scene_commands.h"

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

    // ---- view-option files ----
    // The current sets as value-list text: mode 0 the look only, 1 what is shown only, 2
    // both. The old file stays until the new one is whole; a failed write is thrown.
    void WriteOptionsFile(const FSSpec& spec, int16_t mode);
    // Reads a view-option file (or the options of a document) into the current sets, on
    // top of the scratch sets when revertFirst. On failure the sets are put back as they
    // were, the failure is shown (a missing file silently) and the result is false.
    bool ApplyFile(const FSSpec& spec, bool revertFirst);
    void SaveFileAs();
    bool ChooseAndApplyFile();
    // A file item of the saved-options submenu (4701 and up).
    bool ApplySavedFileCommand(int32_t command);
    bool FindNamedOptionsFile(FSSpec& spec);
    void ApplyNamedOptionsFile();
    void SaveNamedOptionsFile();
    static void GetDefaultFileName(LString& name, int16_t which);
    void LoadDefaultOptionFiles(int16_t mode);
    void SaveDefaultOptionFiles(int16_t mode);
    // Refills the file items of the saved-options submenu from the options folder.
    void RebuildOptionFilesMenu();
    // The file behind a submenu command, as listed by the last rebuild.
    bool GetSavedFile(int32_t command, FSSpec& spec) const;

    const TOptionsList& GetCurrentList() const { return mCurrent; }
    const TOptionsList& GetScratchList() const { return mScratch; }

private:
    void BuildOptionLists();
    void Append(TOptions* current, TOptions* scratch);

    TOptionsList mCurrent;
    TOptionsList mScratch;
    TLHList* mHandlers;
    std::vector<FSSpec> mSavedFiles;   // the submenu's files, from command 4701 on
};

// The named options file (without extension) that the application's preference names;
// the application sets it from its preferences.
void SetNamedOptionsFileName(const LString& name);

// The memory streams of option snapshots grow in blocks of this size.
constexpr int32_t kOptionSnapshotBlock = 1000;
