/*
 * Reads a catalogue of custom objects whose fixed-size records lie in grid cells and whose names
 * lie in a separate text block. The constructor takes titles and prefixes from the header, and the
 * text getters combine them with a record's number and its text entry. Name search walks the text
 * entries and goes from a match back to its record through LocateEntryRecord. Identifier search
 * runs TIdentifierAction over the cells instead, lending it the query, results and wanted prefix
 * through members, so one such search must end before another starts on the same object.
 */
#include "layers/custom/custom_di.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "foundation/io/stream.h"
#include "layers/layer_string_lists.h"
#include "scene/find/search_query.h"
#include "scene/selection/description_files.h"
#include "scene/selection/selection.h"
#include "scene/selection/selection_list.h"
#include "stars/chunks/stellar_di.h"

namespace {

constexpr int16_t kNoNumberItem = 11;
constexpr int16_t kUntitledItem = 1;
constexpr int16_t kNameColumnItem = 2;
constexpr int32_t kRefreshEvery = 300;

// The digits of the text as one number; 0 when there are none or they overflow 32 bits.
uint32_t DigitsOf(const LString& text) {
    uint64_t value = 0;
    for (uint8_t i = 0; i < text.Length(); ++i) {
        const unsigned char c = text.TextPtr()[i];
        if (!std::isdigit(c)) continue;
        value = value * 10 + uint32_t(c - '0');
        // Tested after each digit, so the value is below 2^32 before the next multiplication and
        // the 64-bit sum cannot wrap.
        if (value > 0xFFFFFFFFull) return 0;
    }
    return uint32_t(value);
}

// A text without a tab is a single field and is copied whole.
void FirstTabField(const LString& text, LString& field) {
    uint8_t n = 0;
    while (n < text.Length() && text.TextPtr()[n] != '\t') ++n;
    field.AssignRaw(text.TextPtr(), n);
}

// Only the first star is replaced; a text without one stays as it is.
void ReplaceStar(LString& text, const LString& with) {
    if (const uint8_t star = text.FindBytes("*", 1, 1)) text.ReplaceRange(star, 1, with.TextPtr(), with.Length());
}

}  // namespace

void CountedFieldText(const unsigned char* field, size_t fieldSize, LString& out) {
    // The field's first byte is its length, capped at the bytes that follow it: a count of 200 in
    // a 40-byte field yields 39 characters. The field size must be at least 1.
    const size_t length = std::min<size_t>(field[0], fieldSize - 1);
    out.AssignRaw(field + 1, length);
}

TCustomDI::TCustomDI(std::unique_ptr<LStream> file, const CustomHeader& header, std::string path)
    : TMetaChunkedDI(std::move(file), header, path, kCustomObjectSize),
      mKindId(header.kindId),
      mOrder(header.layerOrder),
      mOptionsGroup(header.optionGroup),
      mDefaultMagnitude(header.magnitudeLimit),
      mDefaultSize(header.sizeValue),
      mLargestSize(header.largestFirstSize),
      mTypeColours(header.groupColours) {
    mAuxiliary = std::make_unique<TAuxillaryData>(header.textBlockSize, header.textBlockOffset, GetFile(), 2);
    if (GetMapping() != nullptr) mAuxiliary->UseMappedBlock(GetMapping()->Data(), GetMapping()->Size());
    CountedFieldText(header.description.data(), header.description.size(), mTitle);
    // A file without a description is titled with the untitled text, its star replaced by the
    // file's name, cut to the 255 characters the string can hold.
    if (mTitle.Length() == 0) {
        mTitle.AssignStringListItem(kUniverseObjectWordsListID, kUntitledItem);
        const std::string name = std::filesystem::path(path).filename().string();
        LStr255 fileName;
        fileName.AssignRaw(name.data(), std::min<size_t>(name.size(), 255));
        ReplaceStar(mTitle, fileName);
    }
    for (size_t i = 0; i < mPrefixes.size(); ++i)
        CountedFieldText(header.kindNames[i].data(), header.kindNames[i].size(), mPrefixes[i]);
    LStr255 nameTitle;
    nameTitle.AssignStringListItem(kUniverseObjectWordsListID, kNameColumnItem);
    for (size_t i = 0; i < mFieldTitles.size(); ++i) {
        CountedFieldText(header.columnNames[i].data(), header.columnNames[i].size(), mFieldTitles[i]);
        if (mFieldTitles[i].Length() == 0) continue;
        // Ends as the highest index with a title, so untitled columns may lie below it: titles in
        // columns 0 and 2 give 2. The name column, by contrast, is the first match and is not
        // replaced by later ones.
        mLastTitledField = int32_t(i);
        if (mNameColumn == -1 && nameTitle.Length() > 0 &&
            CompareTextProc(mFieldTitles[i].TextPtr(), nameTitle.TextPtr(), mFieldTitles[i].Length(),
                            nameTitle.Length()) == 0)
            mNameColumn = int32_t(i);
    }
    for (size_t i = 0; i < mTypeNames.size(); ++i)
        CountedFieldText(header.groupLabels[i].data(), header.groupLabels[i].size(), mTypeNames[i]);
}

TCustomDI::~TCustomDI() = default;

// The entry texts that GetEntryText reads are brought in before the pass begins.
void TCustomDI::BeginPass() { mAuxiliary->EnsureLoaded(); }

const std::u16string& TCustomDI::GetTypeDescription(int32_t type) const {
    static const std::u16string kNone;
    if (type < 0 || type >= kCustomGroups) return kNone;
    const size_t i = size_t(type);
    if (!mTypeDescriptionRead[i]) {
        // Marked before loading, so a type without a description is also looked up just once.
        mTypeDescriptionRead[i] = true;
        LStr255 key;
        key.AssignLong(type);
        mTypeDescriptions[i] = LoadDescriptionText(key, false);
    }
    return mTypeDescriptions[i];
}

void TCustomDI::GetDesignation(const CustomObjectRecord& record, LString& out) const {
    if (record.GetNumber() == kNoCustomNumber) {
        out.AssignStringListItem(kUniverseObjectWordsListID, kNoNumberItem);
        return;
    }
    const int8_t index = record.GetCatalogueIndex();
    if (index >= 0 && index < kCustomKinds) out.Assign(mPrefixes[size_t(index)]);
    else out.AssignRaw("", 0);
    out.AppendChar(' ');
    LStr255 number;
    // The number is printed as unsigned: the bits 0x80000001 give 2147483649. RunCell formats it
    // the same way, which keeps its comparison in step with what is shown.
    number.AssignDouble(double(uint32_t(record.GetNumber())), 1, 0);
    out.Append(number);
}

void TCustomDI::GetEntryText(const CustomObjectRecord& record, LString& out) const {
    const int32_t offset = record.GetTextOffset();
    if (offset == kNoCustomTextOffset || offset < 0) {
        out.AssignRaw("", 0);
        return;
    }
    mAuxiliary->EntryTextAt(offset, out);
}

void TCustomDI::GetName(const CustomObjectRecord& record, LString& out) const {
    LStr255 text;
    GetEntryText(record, text);
    FirstTabField(text, out);
    if (out.Length() == 0) GetDesignation(record, out);
}

// Goes from a text entry to the record it names, or null when any part of the entry does not fit
// the grid, the cell or the record size. The result points into the chunk's data and is not a
// copy.
const unsigned char* TCustomDI::LocateEntryRecord(const TAuxEntryHeader& entry) {
    if (entry.recordOffset < 0 || entry.recordOffset % kCustomObjectSize != 0) return nullptr;
    if (entry.column < 0 || entry.column >= GetColumns() || entry.row < 0 || entry.row >= GetRows()) return nullptr;
    TCellRun run;
    if (!DecodeCellRecord(entry.column, entry.row, nullptr, run)) return nullptr;
    uint32_t size = 0;
    const unsigned char* data = GetChunkData(ChunkIndexFor(entry.column, entry.row), nullptr, size);
    if (data == nullptr || !RunFits(run, size)) return nullptr;
    // The whole record must lie inside the cell's run: in a run of three records, an offset of two
    // record sizes passes and one of three fails. The 64-bit sum cannot wrap.
    if (uint64_t(entry.recordOffset) + kCustomObjectSize > run.size) return nullptr;
    const unsigned char* record = data + run.offset + uint32_t(entry.recordOffset);
    return CustomObjectRecord::At(record).HasValidIndexes() ? record : nullptr;
}

void TCustomDI::SearchByName(const TSearchQuery& query, TSelectionList& results, TSituation* owner) {
    mAuxiliary->Rewind();
    if (mAuxiliary->EnsureLoaded() != 0) return;
    const LStr255& text = query.GetText();
    // The query is tried both as typed and without spaces, so "AB 12" also finds a field "AB12".
    LStr255 packed(text);
    packed.RemoveAll(' ');
    LStr255 entry, field;
    TAuxEntryHeader header;
    for (int32_t examined = 1; !mAuxiliary->AtEnd(); ++examined) {
        mAuxiliary->NextEntry(entry, header);
        // Counted before the skips below, so long stretches of empty or unmatched entries still
        // refresh the search field.
        if (examined % kRefreshEvery == 0) query.RefreshField();
        if (entry.Length() == 0) continue;
        FirstTabField(entry, field);
        if (field.Length() == 0) continue;
        // The comparison is by bytes, so the query text must already be in capitals to match.
        field.ToUpperCLocale();
        const uint8_t mode = query.GetMatchMode();
        if (!MatchQueryText(text, field, mode, CompareByteRuns) && !MatchQueryText(packed, field, mode, CompareByteRuns))
            continue;
        const unsigned char* record = LocateEntryRecord(header);
        if (record == nullptr) continue;
        std::unique_ptr<TSelection> found = MakeSelection(record);
        if (!found || !TStellarDIMixIn::PassesHorizon(*found, query, owner)) continue;
        results.Append(std::move(found));
        if (uint32_t(results.GetCount()) >= query.GetHitLimit()) return;
    }
}

// Built on the first identifier search and kept for later ones.
TChunker& TCustomDI::SearchChunker() {
    if (!mSearchChunker) {
        TGridTables tables;
        GetTables(tables);
        mSearchChunker = std::make_unique<TChunker>(4, GetColumns(), GetRows(), &tables, this);
    }
    return *mSearchChunker;
}

void TCustomDI::SearchByIdentifier(const TSearchQuery& query, TSelectionList& results, TSituation*) {
    const uint32_t number = DigitsOf(query.GetText());
    if (number == 0) return;
    // -999 stands for no prefix found, and such a text ends the search. The loop stops at the
    // first non-empty prefix the text begins with.
    mWantedIndex = -999;
    for (int32_t i = 0; i < kCustomKinds && mWantedIndex == -999; ++i) {
        LStr255 prefix(mPrefixes[size_t(i)]);
        prefix.ToUpperCLocale();
        prefix.TrimTrailingSpaces();
        if (prefix.Length() > 0 && query.GetText().StartsWith(prefix.TextPtr(), prefix.Length())) mWantedIndex = i;
    }
    if (mWantedIndex == -999) return;
    mNumberText.AssignDouble(double(number), 1, 0);
    // The caller owns both objects, so the pointers are set for the run alone and cleared after
    // it.
    mQuery = &query;
    mResults = &results;
    TChunker& chunker = SearchChunker();
    chunker.WantAll();
    RunChunkAction(nullptr, &chunker, &mIdentifierAction);
    chunker.ClearWanted();
    mQuery = nullptr;
    mResults = nullptr;
}

void TCustomDI::TIdentifierAction::RunCell(const unsigned char* first, uint32_t byteSize, TChunkedLayer*) {
    if (mDI.mResults == nullptr || uint32_t(mDI.mResults->GetCount()) >= mDI.mQuery->GetHitLimit()) return;
    LStr255 number;
    // The division drops any bytes after the last whole record.
    for (uint32_t i = 0; i < byteSize / kCustomObjectSize; ++i) {
        const unsigned char* bytes = first + size_t(i) * kCustomObjectSize;
        const CustomObjectRecord& record = CustomObjectRecord::At(bytes);
        if (!record.HasValidIndexes() || record.GetCatalogueIndex() != mDI.mWantedIndex) continue;
        number.AssignDouble(double(uint32_t(record.GetNumber())), 1, 0);
        // The digits need only begin the record's number: 12 finds 12, 120 and 1234.
        if (!number.StartsWith(mDI.mNumberText.TextPtr(), mDI.mNumberText.Length())) continue;
        std::unique_ptr<TSelection> found = mDI.MakeSelection(bytes);
        if (!found) continue;
        LStr255 designation;
        mDI.GetDesignation(record, designation);
        found->SetName(designation);
        mDI.mResults->Append(std::move(found));
        if (uint32_t(mDI.mResults->GetCount()) >= mDI.mQuery->GetHitLimit()) {
            // Clearing the wanted chunks leaves no more to visit; a cell still delivered is turned
            // away by the limit test at the top.
            mDI.SearchChunker().ClearWanted();
            return;
        }
    }
}
