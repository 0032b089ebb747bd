// The find panel's searches of the Hipparcos-Tycho catalogue: proper names, Hipparcos numbers,
// Tycho identifiers, and Bayer, Flamsteed and constellation designations.
#include <cctype>
#include <cstring>

#include "foundation/io/byte_order.h"
#include "scene/find/search_query.h"
#include "scene/selection/selection_list.h"
#include "stars/catalogues/ht_lookup_tables.h"
#include "stars/catalogues/ht_star_names.h"
#include "stars/catalogues/ht_stars_di.h"
#include "stars/search/list_item_prefix.h"
#include "stars/selections/ht_selection.h"
#include "stars/star_string_lists.h"

namespace {

// The digits of the text as one number; 0 when there are none or they do not fit 32 bits.
int32_t DigitsAsNumber(const LString& text) {
    // Kept in 64 bits so that the test below sees the overflow: the value is at most 2147483647
    // before each step, and ten times that still fits.
    int64_t value = 0;
    for (uint8_t i = 0; i < text.Length(); ++i) {
        const unsigned char c = text.TextPtr()[i];
        // Other characters are skipped, not treated as an end: "12a3" gives 123. A caller that
        // wants digits alone has to check that first, as HipparcosNumberAfter does.
        if (!std::isdigit(c)) continue;
        value = value * 10 + (c - '0');
        if (value > 2147483647) return 0;
    }
    return int32_t(value);
}

// The Hipparcos number typed after the catalogue's word: digits alone, blanks aside; 0 for
// anything else ("HIP -1" was read as HIP 1, "HIP 12a" as HIP 12).
int32_t HipparcosNumberAfter(const LString& text, uint8_t prefix) {
    // TextPtr counts from 0, so index prefix is the first character after the word;
    // AssignSubstring below counts from 1 and needs prefix + 1 for the same place.
    for (uint8_t i = prefix; i < text.Length(); ++i) {
        const unsigned char c = text.TextPtr()[i];
        if (!std::isdigit(c) && c != ' ') return 0;
    }
    LStr255 rest;
    rest.AssignSubstring(text, uint8_t(prefix + 1), uint8_t(text.Length() - prefix));
    // Blanks between digits are passed over as well, so "HIP 1 2" is read as 12.
    return DigitsAsNumber(rest);
}

void Upper(LString& text) {
    for (uint8_t i = 0; i < text.Length(); ++i) text.TextPtr()[i] = uint8_t(std::toupper(text.TextPtr()[i]));
}

// Tells the find field the search is alive after the 1st, 101st, 201st... entry.
void NoteProgress(const TSearchQuery& query, int32_t handled) {
    if (handled % 100 == 0) query.RefreshField();
}

}  // namespace

// Fetches the catalogue record that a name entry points to: the entry gives the grid cell and an
// offset counted from the start of that cell's run, not of the chunk. False means the record could
// not be reached, and the callers then leave the star out.
bool THTStarsDI::LocateEntryRecord(const TAuxEntryHeader& entry, HTStarRecord& out) {
    TCellRun run;
    if (entry.recordOffset < 0 || !DecodeCellRecord(entry.column, entry.row, nullptr, run)) return false;
    uint32_t size = 0;
    const unsigned char* data = GetChunkData(ChunkIndexFor(entry.column, entry.row), nullptr, size);
    // Added in 64 bits, so a damaged offset and size cannot wrap round to a small sum and pass the
    // test.
    if (data == nullptr || uint64_t(run.offset) + run.size > size) return false;
    // The record has to end inside its own cell's run; lying inside the chunk is not enough, since
    // the bytes there could belong to another cell.
    if (uint64_t(entry.recordOffset) + kHTStarRecordSize > run.size) return false;
    std::memcpy(out.bytes.data(), data + run.offset + uint32_t(entry.recordOffset), kHTStarRecordSize);
    return true;
}

// The first record of the run whose catalogue numbers the test accepts becomes the found one,
// and no further cell is wanted.
void THTStarsDI::ScanCell(const unsigned char* first, uint32_t byteSize, bool tycho) {
    if (mFound) return;
    for (uint32_t i = 0; i < byteSize / kHTStarRecordSize; ++i) {
        const unsigned char* record = first + size_t(i) * kHTStarRecordSize;
        // The name entry is fetched first because the catalogue numbers are worked out from the
        // record and the name together.
        LStr255 name;
        HTStarGetName(record, *this, name);
        int32_t hip, region, number, component;
        HTStarGetCatalogueNumber(record, name, hip, region, number, component);
        // A Tycho star has to agree in region, number and component; a Hipparcos star in its one
        // number.
        const bool hit = tycho ? region == mWantedTycho[0] && number == mWantedTycho[1] && component == mWantedTycho[2]
                               : hip == mWantedHipparcos;
        if (!hit) continue;
        mFound = true;
        std::memcpy(mFoundRecord.bytes.data(), record, kHTStarRecordSize);
        // The chunker exists only after SearchChunker has been called, hence the test.
        if (mSearchChunker) mSearchChunker->ClearWanted();
        return;
    }
}

void THTStarsDI::ScanCellForHipparcosNumber(const unsigned char* first, uint32_t byteSize) {
    ScanCell(first, byteSize, false);
}

void THTStarsDI::ScanCellForTychoIdentifier(const unsigned char* first, uint32_t byteSize) {
    ScanCell(first, byteSize, true);
}

// Made when first needed and then shared by the Hipparcos and Tycho searches; the Tycho walk
// clears its wanted range when it is done.
TChunker& THTStarsDI::SearchChunker() {
    if (!mSearchChunker) {
        TGridTables tables;
        GetTables(tables);
        mSearchChunker = std::make_unique<TChunker>(4, GetColumns(), GetRows(), &tables, this);
    }
    return *mSearchChunker;
}

// Goes straight to one cell: the index gives the star's direction, the direction its cell, and
// that cell's run is scanned for the number. Any step that fails leaves mFound false.
void THTStarsDI::FindByHipparcosNumber(int32_t hip) {
    mFound = false;
    mWantedHipparcos = hip;
    TCartesian direction;
    double magnitude = 0.0;
    // 0 is what HipparcosNumberAfter returns for text it cannot read. It must stop here, or
    // ScanCell would accept the first record whose Hipparcos number is 0.
    if (hip == 0 || !HTHipparcosIndexLookup(hip, direction, magnitude)) return;
    GridCell cell;
    SearchChunker().CellOfDirection(direction, cell);
    TCellRun run;
    if (!DecodeCellRecord(cell.column, cell.row, nullptr, run)) return;
    uint32_t size = 0;
    const unsigned char* data = GetChunkData(ChunkIndexFor(cell.column, cell.row), nullptr, size);
    if (data == nullptr || !RunFits(run, size)) return;
    ScanCellForHipparcosNumber(data + run.offset, run.size);
}

// The identifier gives only a region of the sky, so the chunks within its bounds are walked,
// unlike the single cell of a Hipparcos search.
void THTStarsDI::FindByTychoIdentifier(const LString& text) {
    mFound = false;
    if (!HTStarParseIdentifier(text, mWantedTycho[0], mWantedTycho[1], mWantedTycho[2])) return;
    double north, south, west, east;
    if (!HTRegionBounds(mWantedTycho[0], north, south, west, east)) return;
    TChunker& chunker = SearchChunker();
    chunker.WantRange(north, south, west, east);
    RunChunkAction(nullptr, &chunker, FindAction());
    // ScanCell clears the range only on a hit; after a miss it would still be set for the next use
    // of the chunker.
    chunker.ClearWanted();
}

// Tries the text as a catalogue number first and then, unless the hit limit is reached, as a
// Bayer, Flamsteed or constellation designation too.
void THTStarsDI::FindStarsByIdentifier(const TSearchQuery& query, TSelectionList& results, TSituation* situation) {
    const LStr255& text = query.GetText();
    uint8_t prefix = 0;
    bool identified = false;
    if (StartsWithListItem(text, kStarCatalogueWordsListID, 3, prefix)) {
        FindByHipparcosNumber(HipparcosNumberAfter(text, prefix));
        identified = true;
    } else if (StartsWithListItem(text, kStarCatalogueWordsListID, 4, prefix) ||
               StartsWithListItem(text, kTychoDesignationWordsListID, 1, prefix)) {
        LStr255 rest;
        rest.AssignSubstring(text, uint8_t(prefix + 1), uint8_t(text.Length() - prefix));
        FindByTychoIdentifier(rest);
        identified = true;
    }
    // mFound alone is not enough: without a catalogue word neither search has run, and it still
    // holds the outcome of an earlier one.
    if (identified && mFound) {
        std::unique_ptr<THTSelection> star = MakeSelection(mFoundRecord.data());
        if (PassesHorizon(*star, query, situation)) {
            LStr255 name;
            star->GetDisplayName(name, situation, true);
            if (name.Length() > 0) star->SetName(name);
            results.Append(std::move(star));
            if (uint32_t(results.GetCount()) >= query.GetHitLimit()) return;
        }
    }
    LStr255 rest(text), designation;
    uint8_t code = 0;
    ParseDesignation(rest, designation, code);
    ScanDesignations(query, results, situation, designation, code, rest);
}

// Walks the whole name file and picks one test for all its entries: the start of the Bayer field
// if a designation was typed, else the Flamsteed field if there is a number, else the
// constellation alone.
void THTStarsDI::ScanDesignations(const TSearchQuery& query, TSelectionList& results, TSituation* situation,
                                  const LString& designation, uint8_t code, const LString& rest) {
    const bool designated = designation.Length() > 0;
    const bool numeric = DigitsAsNumber(rest) != 0;
    // A bare number with no constellation, such as "61", ends here.
    if (!designated && code == 0) return;
    mNames.Rewind();
    // Anything but 0 means the names could not be loaded, and the search ends without results.
    if (mNames.EnsureLoaded() != 0) return;
    LStr255 entry, bayer, flamsteed, constellation;
    TAuxEntryHeader header;
    for (int32_t handled = 0; !mNames.AtEnd(); ++handled) {
        mNames.NextEntry(entry, header);
        if (entry.Length() == 0) continue;
        HTStarNameField(entry, 1, bayer);
        HTStarNameField(entry, 2, flamsteed);
        HTStarNameField(entry, 3, constellation);
        Upper(flamsteed);
        // The constellation is compared by one code byte, the first character of its field. Code 0
        // means that none was named and lets every entry through.
        const bool codeMatch = code == 0 || (constellation.Length() > 0 && constellation[1] == code);
        bool matched = false, byNumber = false;
        // Only the start of the field has to agree, so a letter also finds the stars that carry an
        // index after it. A number is compared over the whole field: 4 does not find 47.
        if (designated) matched = bayer.StartsWith(designation.TextPtr(), designation.Length());
        else if (numeric)
            matched = byNumber = code != 0 && rest.Length() > 0 && flamsteed.Length() == rest.Length() &&
                                 std::memcmp(flamsteed.TextPtr(), rest.TextPtr(), rest.Length()) == 0;
        // A constellation alone lists its stars; other words left beside it ("andromeda galaxy")
        // name no star of it.
        else matched = codeMatch && rest.Length() == 0;
        HTStarRecord record;
        // The record is looked up only for a match, which spares reading a chunk for every entry
        // in the file.
        if (matched && LocateEntryRecord(header, record)) {
            auto star = std::make_unique<THTSelection>(record, entry);
            LStr255 name;
            if (HTStarFormatLabel(record.data(), name, byNumber ? 6 : 5, entry, true)) {
                LStr255 letter;
                SpellGreekLetter(name[1], letter);
                name.ReplaceRange(1, 1, letter.TextPtr(), letter.Length());
            }
            // A Bayer search is narrowed to the named constellation (the query may give it in
            // any of its forms), or by the name's text when it names none.
            LStr255 upper(name);
            // Done after the Greek letter has been spelled out, so a typed letter name can match;
            // query.Matches is given capitals here just as in FindStarsByName.
            Upper(upper);
            const bool kept = !designated || (code != 0 ? codeMatch : query.Matches(upper));
            if (kept && PassesHorizon(*star, query, situation)) {
                if (name.Length() > 0) star->SetName(name);
                results.Append(std::move(star));
            }
        }
        // Reached by entries that do not match as well, so the field stays alive through long
        // stretches without a hit.
        NoteProgress(query, handled);
    }
}

// Compares the query with the proper name, field 0 of each entry, and stops as soon as the results
// reach the hit limit.
void THTStarsDI::FindStarsByName(const TSearchQuery& query, TSelectionList& results, TSituation* situation) {
    mNames.Rewind();
    if (mNames.EnsureLoaded() != 0) return;
    LStr255 entry, name;
    TAuxEntryHeader header;
    for (int32_t handled = 0; !mNames.AtEnd(); ++handled) {
        mNames.NextEntry(entry, header);
        if (entry.Length() == 0) continue;
        HTStarNameField(entry, 0, name);
        if (name.Length() > 0) {
            Upper(name);
            HTStarRecord record;
            // The text is tested first, so the star's cell is read only for a name that matches.
            if (query.Matches(name) && LocateEntryRecord(header, record)) {
                auto star = std::make_unique<THTSelection>(record, entry);
                if (PassesHorizon(*star, query, situation)) {
                    results.Append(std::move(star));
                    if (uint32_t(results.GetCount()) >= query.GetHitLimit()) return;
                }
            }
        }
        NoteProgress(query, handled);
    }
}
