// View-option files: the current option sets kept as value-list text apart from documents,
// the two default files of the edition and the named file of the White Sky mode.
#include <memory>
#include <string>

#include "foundation/core/exceptions.h"
#include "foundation/foundation_string_lists.h"
#include "foundation/io/byte_order.h"
#include "foundation/io/file_stream.h"
#include "foundation/io/memory_streams.h"
#include "foundation/io/program_folders.h"
#include "foundation/os/file_types.h"
#include "foundation/values/value_list_text.h"
#include "scene/options/option_file_menus.h"
#include "scene/options/options_manager.h"

namespace {

// Positions in the string lists: the first three index the file names, the fourth the suffixes.
// They must stay in step with those lists.
constexpr int16_t kDefaultFileAItem = 9;
constexpr int16_t kDefaultFileBItem = 6;
constexpr int16_t kNamedOptionsItem = 8;
constexpr int16_t kOptionsExtensionItem = 2;
constexpr OSType kDocumentType = FourCC("xDOC");

// While this is false, the name is taken from the string list again at each use;
// SetNamedOptionsFileName ends that.
bool gNamedOptionsFileSet = false;
LStr255 gNamedOptionsFile;

const LString& NamedOptionsFile() {
    if (!gNamedOptionsFileSet) gNamedOptionsFile.AssignResource(kFileNamesListID, kNamedOptionsItem);
    return gNamedOptionsFile;
}

// The file's options into the manager's current sets; errors are thrown.
void ReadOptionsInto(UOptions& options, const FSSpec& spec) {
    // The whole file is in memory before an option is touched, so a short read throws with the
    // sets unchanged.
    LFileStream file(spec);
    file.OpenData(kReadPermission);
    std::vector<unsigned char> bytes(size_t(std::max(file.Size(), int32_t(0))));
    const int32_t got = bytes.empty() ? 0 : file.ReadAvailable(bytes.data(), int32_t(bytes.size()));
    if (got != int32_t(bytes.size())) ThrowLException(ioErr);
    LDataStream stream(bytes.data(), got);
    // A document starts with its version: below 2 is refused, 2 to 20 holds binary option sets,
    // and from 21 on the value-list text is read from the stream after that number. Other files
    // are text from their first byte.
    if (GetFileTypeFromName(spec, nullptr) == kDocumentType) {
        const int32_t version = stream.ReadLong();
        if (version < 2) ThrowLException(10000);
        if (version <= 20) {
            options.ReadOptionSets(stream, version);
            return;
        }
    }
    TValueList list(nullptr);
    TValueListText::ReadText(list, stream, false, true);
    options.ReadFromValueList(list);
}

bool SpecInFolder(const std::string& folder, const LString& name, FSSpec& spec) {
    return MakeSpecInFolder(folder, name, spec) == noErr;
}

void WithOptionsExtension(const LString& name, LStr255& out) {
    out.Assign(name);
    out.Append(LStr255(kFileSuffixesListID, kOptionsExtensionItem));
}

}  // namespace

void UOptions::WriteOptionsFile(const FSSpec& spec, int16_t mode) {
    TValueList list(nullptr);
    list.SetOptionsFile(true);
    // Mode 0 turns on the second switch only, mode 1 the first only, and mode 2 both.
    list.SetCategorySwitches(mode == 1 || mode == 2, mode == 0 || mode == 2);
    WriteToValueList(list);
    const OSErr result = TValueListText::WriteToFile(list, &spec);
    // A failed write throws before the menu is rebuilt.
    if (result != noErr) ThrowLException(result);
    RebuildOptionFilesMenu();
}

bool UOptions::ApplyFile(const FSSpec& spec, bool revertFirst) {
    // The snapshot is taken before the revert, so a failure undoes the revert too, not just a
    // half-read file.
    TFastHandleStream before(kOptionSnapshotBlock);
    WriteOptionSets(before, kOptionsFileVersion);
    try {
        if (revertFirst) RefreshAll();
        ReadOptionsInto(*this, spec);
        return true;
    } catch (const LException& error) {
        // Writing left the stream at its end, hence the rewind. The version must be the one the
        // snapshot was written with.
        before.Seek(0, kStreamFromStart);
        ReadOptionSets(before, kOptionsFileVersion);
        ReportOptionFileFailure(error.GetErrorCode());
        return false;
    }
}

bool UOptions::GetSavedFile(int32_t command, FSSpec& spec) const {
    // Subtracts in 64 bits so that no command number can overflow. The first command gives index
    // 0; one below it goes negative and is refused.
    const int64_t index = int64_t(command) - cmd_FirstSavedOptions;
    if (index < 0 || index >= int64_t(mSavedFiles.size())) return false;
    spec = mSavedFiles[size_t(index)];
    return true;
}

bool UOptions::ApplySavedFileCommand(int32_t command) {
    // Each item keeps the file it was listed from: names with a second '.' still apply,
    // and no other file named like the item can stand in for it.
    FSSpec spec;
    // A file that has gone since the menu was built is turned down before the options change.
    if (!GetSavedFile(command, spec) || !FileSpecExists(spec)) return false;
    return ApplyFile(spec, true);
}

// The spec may be filled in even when the result is false, so use it only on true.
bool UOptions::FindNamedOptionsFile(FSSpec& spec) {
    std::string folder;
    if (!ResolveOptionsFolder(true, folder)) return false;
    LStr255 name;
    WithOptionsExtension(NamedOptionsFile(), name);
    return SpecInFolder(folder, name, spec) && FileSpecExists(spec);
}

void UOptions::ApplyNamedOptionsFile() {
    FSSpec spec;
    if (FindNamedOptionsFile(spec)) ApplyFile(spec, true);
}

// Builds the spec itself instead of calling FindNamedOptionsFile, which fails for a file not yet
// saved. Mode 2 writes both categories.
void UOptions::SaveNamedOptionsFile() {
    std::string folder;
    if (!ResolveOptionsFolder(true, folder)) return;
    LStr255 name;
    WithOptionsExtension(NamedOptionsFile(), name);
    FSSpec spec;
    MakeSpecInFolder(folder, name, spec);
    WriteOptionsFile(spec, 2);
}

void UOptions::GetDefaultFileName(LString& name, int16_t which) {
    LStr255 out;
    WithOptionsExtension(LStr255(kFileNamesListID, which == 0 ? kDefaultFileAItem : kDefaultFileBItem), out);
    name.Assign(out);
}

// Mode 0 loads A, 1 loads B and 2 both, A before B, so B wins where both set an option.
void UOptions::LoadDefaultOptionFiles(int16_t mode) {
    if (mode == 2) {
        ResetScratchToDefaults();
        RefreshAll();
    }
    for (int16_t which : {int16_t(0), int16_t(1)}) {
        if (mode != 2 && mode != which) continue;
        LStr255 name;
        GetDefaultFileName(name, which);
        FSSpec spec;
        // Applied without a revert, since mode 2 has already refreshed once and another refresh
        // would fall between A and B. A missing file is skipped.
        if (FindProductDataFolder(name, spec) == noErr && FileSpecExists(spec)) ApplyFile(spec, false);
    }
    if (mode == 2) ResetScratchOptions();
}

void UOptions::SaveDefaultOptionFiles(int16_t mode) {
    // B (what is shown) first, then A (the look), each in its own mode.
    for (int16_t which : {int16_t(1), int16_t(0)}) {
        if (mode != 2 && mode != which) continue;
        LStr255 name;
        GetDefaultFileName(name, which);
        FSSpec spec;
        const int16_t found = FindProductDataFolder(name, spec);
        // A file not found is accepted because this call creates it; on other errors that file is
        // skipped without a message.
        if (found == noErr || found == fnfErr) WriteOptionsFile(spec, which == 0 ? 0 : 1);
        // Runs on B's pass only, so mode 0 never gets here and mode 2 resets before A is written.
        if (which == 1) ResetScratchOptions();
    }
}

// Give the name without its extension, which is appended at each use.
void SetNamedOptionsFileName(const LString& name) {
    gNamedOptionsFile.Assign(name);
    gNamedOptionsFileSet = true;
}
