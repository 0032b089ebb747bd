/*
 * Loads the preference record in layers, factory values first and stored values over them, and
 * later writes it back to the same stores. The stores are independent: one that cannot be opened
 * leaves its member null or its flag false, and the matching save step then does nothing and
 * reports success. ReadAtStart therefore has to run before SaveAll, since it sets the file spec,
 * the panel list and the keyed file that saving relies on. Damage is noted in the report, and a
 * copy of the damaged file is attempted before anything replaces it.
 */
#include "app/preferences/preference_files.h"
#include "app/preferences/factory_defaults.h"
#include "app/product/product.h"
#include "foundation/core/exceptions.h"
#include "foundation/foundation_string_lists.h"
#include "foundation/io/file_utilities.h"
#include "foundation/io/text_lines.h"
#include "foundation/values/value_list_text.h"
#include "foundation/io/program_folders.h"
#include "foundation/time/time_step_list.h"
#include <filesystem>
#include <system_error>

namespace {

constexpr int16_t kPreferencesTextItem = 3;
constexpr int16_t kKeyedFileItem = 4;
constexpr int16_t kPanelLayoutItem = 10;
constexpr int16_t kDamagedSuffixItem = 11;
constexpr int16_t kPanelSizeFirstItem = 51;
// (10071, item) of the placements, in the order the application declares them.
constexpr int16_t kPlacementItems[kApplicationPlacementCount] = {5, 10, 9, 6, 15, 16, 8, 7, 11, 12, 13, 14, 17};
// The order in which they are written.
constexpr int16_t kPlacementWriteOrder[kApplicationPlacementCount] = {5, 10, 6, 7, 8, 15, 9, 11, 12, 13, 14, 16, 17};

// Set by the line reader's warnings while a store is read: the text was not whole.
bool gReadWarned = false;
// The warning procedure receives no context of its own, so it reports through the file-level flag,
// which ReadStore clears before each read.
void NoteReadWarning(const LString&, const LString&) { gReadWarned = true; }

// Reads a value-list file; damaged is set when it could not be read whole (what was read
// is still given back).
std::unique_ptr<TValueList> ReadStore(const FSSpec& spec, bool& damaged) {
    gReadWarned = false;
    const DataFileWarningProc previous = SetDataFileWarningProc(NoteReadWarning);
    std::unique_ptr<TValueList> list;
    try {
        list = TValueListText::CreateFromFile(&spec, false);
    } catch (const LException&) {
        list.reset();
    }
    // Reached after an LException too, because the catch above ends it. Otherwise later readers of
    // other files would go on reporting to NoteReadWarning.
    SetDataFileWarningProc(previous);
    damaged = list == nullptr || gReadWarned;
    // A substitute list stands in when nothing could be read, because SaveText and ReadPanelLayout
    // use the result without testing for null.
    if (list == nullptr) list = TValueListText::NewFromStream(nullptr, true, nullptr, false);
    return list;
}

// Turns a key's item into the index of its placement: item 6 is the fourth entry, so index 3. The
// write order holds the same thirteen items as the declared order, so the final 0 is not reached
// from this file; a new placement must be added to both tables.
int IndexOfPlacementItem(int16_t item) {
    for (int i = 0; i < kApplicationPlacementCount; ++i) {
        if (kPlacementItems[i] == item) return i;
    }
    return 0;
}

}  // namespace

OSErr KeepDamagedCopy(const FSSpec& damaged) {
    std::string path = FileSpecPath(damaged);
    const LStr255 suffix(kFileNamesListID, kDamagedSuffixItem);
    path.append(reinterpret_cast<const char*>(suffix.TextPtr()), suffix.Length());
    FSSpec copy;
    const OSErr made = MakeFileSpecFromPath(path.c_str(), &copy);
    // fnfErr means that no earlier copy exists and the spec can be used to create one. With noErr
    // there is one already, and it is the target of the new copy.
    if (made != noErr && made != fnfErr) return made;
    return OSErr(CopyFileSpec(damaged, copy));
}

int16_t TPreferenceFiles::PlacementItem(int index) { return kPlacementItems[index]; }

TPreferenceFiles::TPreferenceFiles(TPreferences& record, TProduct* edition) : mRecord(record), mEdition(edition) {}

TPreferenceFiles::~TPreferenceFiles() = default;

void TPreferenceFiles::AddWriter(std::function<void(TValueList&)> writer) { mWriters.push_back(std::move(writer)); }

void TPreferenceFiles::SetCompressionSettings(std::vector<uint8_t> block) {
    mCompressionBlock = std::move(block);
    // An empty block also counts as set: SaveCompressionRecord then writes the four-byte tag
    // alone, which ReadCompressionRecord later takes as no settings.
    mHaveBlock = true;
}

std::unique_ptr<TValueList> TPreferenceFiles::ReadAtStart(PreferenceReadReport& report) {
    ResetToFactoryDefaults(mRecord, mEdition, false);
    std::unique_ptr<TValueList> list = ReadPreferencesText(report);
    ReadTimeSteps(list.get());
    // Without a list the record keeps its factory values, and the other two stores are still read.
    // The check comes after the edition has read its value, so that it sees the final state.
    if (list != nullptr) {
        mRecord.ReadFromValueList(*list);
        if (mEdition != nullptr) mEdition->ReadFromValueList(*list);
        report.resetValues += mRecord.CheckValues(mEdition);
        ReadWindowPlacements(*list);
    }
    ReadPanelLayout(report);
    OpenKeyedFile(report);
    ReadCompressionRecord();
    return list;
}

std::unique_ptr<TValueList> TPreferenceFiles::ReadPreferencesText(PreferenceReadReport& report) {
    const int16_t found = FindProductDataFolder(LStr255(kFileNamesListID, kPreferencesTextItem), mPrefsSpec);
    // A missing file is accepted as well: the spec then names the place where SaveText will create
    // it.
    mHavePrefsSpec = found == noErr || found == fnfErr;
    if (!mHavePrefsSpec) return nullptr;
    bool damaged = false;
    std::unique_ptr<TValueList> list = ReadStore(mPrefsSpec, damaged);
    if (damaged) {
        report.damagedFile = true;
        KeepDamagedCopy(mPrefsSpec);
    }
    return list;
}

void TPreferenceFiles::ReadPanelLayout(PreferenceReadReport& report) {
    FSSpec spec;
    const int16_t found = FindProductDataFolder(LStr255(kFileNamesListID, kPanelLayoutItem), spec);
    // mPanelLayout also stays null here, so SavePanelLayout will write no file.
    if (found != noErr) return;   // no file: the sizes keep their factory values
    bool damaged = false;
    mPanelLayout = ReadStore(spec, damaged);
    if (damaged) {
        report.damagedFile = true;
        KeepDamagedCopy(spec);
    }
    for (int16_t i = 0; i < 7; ++i)
        mPanelLayout->GetShort(kMorePreferenceKeysListID, int16_t(kPanelSizeFirstItem + i), mRecord.mPanelLayout[i]);
}

void TPreferenceFiles::OpenKeyedFile(PreferenceReadReport& report) {
    FSSpec spec;
    const int16_t found = FindProductDataFolder(LStr255(kFileNamesListID, kKeyedFileItem), spec);
    if (found != noErr && found != fnfErr) return;
    try {
        mKeyedFile = std::make_unique<TKeyedDataFile>(spec);
        return;
    } catch (const LException& error) {
        // A file that is busy or may not be read is the user's: this run goes without it.
        if (error.GetErrorCode() != eofErr) return;
        // A damaged directory: keep a copy of the file and start a new one in its place.
        report.damagedFile = true;
    }
    // The removal below destroys the original, so it must not happen unless a copy was made. If
    // copying fails, the file stays and this run has no keyed store.
    if (KeepDamagedCopy(spec) != noErr) return;
    std::error_code error;
    // This form of remove reports through its argument instead of throwing. A failure is not
    // examined here; the second attempt to open the file settles the outcome.
    std::filesystem::remove(std::filesystem::path(FileSpecPath(spec)), error);
    try {
        mKeyedFile = std::make_unique<TKeyedDataFile>(spec);
    } catch (const LException&) {
        mKeyedFile.reset();
    }
}

void TPreferenceFiles::ReadCompressionRecord() {
    mHaveBlock = false;
    mCompressionBlock.clear();
    if (mKeyedFile == nullptr) return;
    int32_t offset = 0;
    int32_t size = 0;
    LStream* stream = mKeyedFile->FindEntry(kPreferencesRecordType, kPreferencesRecordID, offset, size);
    if (stream == nullptr) return;
    // An entry may give kWholeStream in place of a length; it then runs from its offset to the end
    // of the stream.
    if (size == kWholeStream) size = stream->Size() - offset;
    if (size < 4) return;
    try {
        stream->Seek(offset, kStreamFromStart);
        // The record is a four-byte tag followed by the block: a size of 20 gives a block of 16
        // bytes, and a size of 4 leaves nothing to read.
        if (uint32_t(stream->ReadLong()) != kCompressionSettingsTag || size - 4 <= 0) return;
        std::vector<uint8_t> block(size_t(size - 4));
        stream->ReadOrThrow(block.data(), int32_t(block.size()));
        // Handed over after the whole block has been read, so a short read leaves no half-filled
        // settings behind.
        SetCompressionSettings(std::move(block));
    } catch (const LException&) {
        mHaveBlock = false;
    }
}

void TPreferenceFiles::ReadTimeSteps(TValueList* list) {
    TimeStepList& steps = GetTimeStepList();
    // The list is shared by the whole run, so it is emptied first; the steps of an earlier load
    // would otherwise remain.
    steps.clear();
    const bool extended = mEdition != nullptr && mEdition->HasExtendedControls();
    TValueList none(nullptr);
    LoadTimeSteps(list != nullptr ? *list : none, extended, steps);
}

void TPreferenceFiles::ReadWindowPlacements(TValueList& list) {
    for (int16_t item : kPlacementWriteOrder)
        mPlacements[IndexOfPlacementItem(item)].ReadFromValueList(list, kPlacementKeysID, item);
}

void TPreferenceFiles::WriteWindowPlacements(TValueList& list) const {
    for (int16_t item : kPlacementWriteOrder)
        mPlacements[IndexOfPlacementItem(item)].Describe(list, kPlacementKeysID, item);
}

// All three saves run even when an earlier one fails, so one bad store does not cost the others.
// If the text succeeds and both others fail, the panel layout's error is returned.
OSErr TPreferenceFiles::SaveAll() {
    const OSErr text = SaveText();
    const OSErr panels = SavePanelLayout();
    const OSErr keyed = SaveCompressionRecord();
    return text != noErr ? text : panels != noErr ? panels : keyed;
}

OSErr TPreferenceFiles::SaveText() {
    if (!mHavePrefsSpec) return noErr;
    // Keys an earlier run wrote and this one does not stay in the file.
    bool damaged = false;
    // The file is read again from disk, and the current values are then laid over what it holds.
    std::unique_ptr<TValueList> list = ReadStore(mPrefsSpec, damaged);
    try {
        mRecord.WriteToValueList(*list);
        if (mEdition != nullptr) mEdition->WriteToValueList(*list);
        SaveTimeSteps(*list);
        for (const auto& writer : mWriters) writer(*list);
        WriteWindowPlacements(*list);
    } catch (const LException& error) {
        const int32_t code = error.GetErrorCode();
        // An OSErr has 16 bits, so a code outside its negative range would be cut to another
        // number: -70000 would become -4464. Such codes, and a zero that would pass for success,
        // become ioErr. The file has not been written at this point.
        return code < 0 && code >= INT16_MIN ? OSErr(code) : OSErr(ioErr);
    }
    return TValueListText::WriteToFile(*list, &mPrefsSpec);
}

OSErr TPreferenceFiles::SavePanelLayout() {
    if (mPanelLayout == nullptr) return noErr;
    for (int16_t i = 0; i < 7; ++i)
        mPanelLayout->SetShort(kMorePreferenceKeysListID, int16_t(kPanelSizeFirstItem + i), mRecord.mPanelLayout[i],
                               false);
    FSSpec spec;
    const int16_t found = FindProductDataFolder(LStr255(kFileNamesListID, kPanelLayoutItem), spec);
    if (found != noErr && found != fnfErr) return found;
    return TValueListText::WriteToFile(*mPanelLayout, &spec);
}

OSErr TPreferenceFiles::SaveCompressionRecord() {
    if (mKeyedFile == nullptr || !mHaveBlock) return noErr;
    try {
        LStream* stream = mKeyedFile->WriteEntry(kPreferencesRecordType, kPreferencesRecordID);
        if (stream == nullptr) return memFullErr;
        stream->WriteLong(int32_t(kCompressionSettingsTag));
        if (!mCompressionBlock.empty())
            stream->WriteOrThrow(mCompressionBlock.data(), int32_t(mCompressionBlock.size()));
    } catch (const LException& error) {
        const int32_t code = error.GetErrorCode();
        return code < 0 && code >= INT16_MIN ? OSErr(code) : OSErr(memFullErr);
    }
    // WriteEntry and the writes above fill the entry; this call saves the keyed file itself, so it
    // comes last.
    const int32_t saved = mKeyedFile->Save();
    return saved < 0 && saved >= INT16_MIN ? OSErr(saved) : saved == noErr ? OSErr(noErr) : OSErr(ioErr);
}
