// The find panel's search of the guide star catalogue by its designation ("GSC" or Tycho
// style): the region's chunks are walked for the one record.
#include <cstring>

#include "scene/find/search_query.h"
#include "scene/selection/selection_list.h"
#include "stars/catalogues/guide_star_di.h"
#include "stars/catalogues/ht_lookup_tables.h"
#include "stars/catalogues/ht_star_record.h"
#include "stars/catalogues/packed_star_record.h"
#include "stars/search/list_item_prefix.h"
#include "stars/selections/sao_selection.h"
#include "stars/selections/star_selection.h"
#include "stars/star_string_lists.h"

// Built at the first search and kept for later ones, so each search has to leave it with no range
// wanted.
TChunker& THubbleStarsDI::SearchChunker() {
    if (!mChunker) {
        TGridTables tables;
        GetTables(tables);
        mChunker = std::make_unique<TChunker>(4, GetColumns(), GetRows(), &tables, this);
    }
    return *mChunker;
}

// Looks through one run of packed records for the wanted region and number. Once a star is found,
// further calls return at once.
void THubbleStarsDI::FindStar(const unsigned char* first, uint32_t byteSize) {
    if (mFound) return;
    // The division drops an incomplete record at the end of the run.
    for (uint32_t i = 0; i < byteSize / kPackedStarRecordSize; ++i) {
        const unsigned char* record = first + size_t(i) * kPackedStarRecordSize;
        // A star the current options hide is not found either.
        if (!IsStarShown(record, mFindOptions) || StarRecordStarNumber(record) != mWantedNumber ||
            StarRecordRegion(record) != mWantedRegion)
            continue;
        // Copied out, because the selection is made from it after the walk has ended.
        std::memcpy(mFoundRecord, record, kPackedStarRecordSize);
        mFound = true;
        SearchChunker().ClearWanted();   // no further chunk is visited
        return;
    }
}

void THubbleStarsDI::FindStarsByIdentifier(const TSearchQuery& query, TSelectionList& results,
                                           TSituation* situation) {
    mWantedRegion = mWantedNumber = mWantedComponent = 0;
    mFound = false;
    const LStr255& text = query.GetText();
    uint8_t prefix = 0;
    // The second test runs only if the first fails, so prefix holds the length of the word that
    // matched.
    if (!StartsWithListItem(text, kStarCatalogueWordsListID, 4, prefix) &&
        !StartsWithListItem(text, kTychoDesignationWordsListID, 1, prefix))
        return;
    LStr255 rest;
    // String positions count from 1: for "GSC 123-456" the prefix is 3, and the 8 characters from
    // position 4 on are kept, the blank included.
    rest.AssignSubstring(text, uint8_t(prefix + 1), uint8_t(text.Length() - prefix));
    if (!HTStarParseIdentifier(rest, mWantedRegion, mWantedNumber, mWantedComponent)) return;
    double north, south, west, east;
    if (!HTRegionBounds(mWantedRegion, north, south, west, east)) return;
    // Borrowed for the length of the walk and dropped again below, so no pointer to the
    // situation's options outlives the search.
    mFindOptions = TStarSelection::StarOptionsOf(situation);
    TChunker& chunker = SearchChunker();
    chunker.WantRange(north, south, west, east);
    RunChunkAction(nullptr, &chunker, FindAction());
    // Needed when nothing was found, as FindStar clears the range only on a hit.
    chunker.ClearWanted();
    mFindOptions = nullptr;
    if (!mFound) return;
    std::unique_ptr<THubbleSelection> star = MakeSelection(mFoundRecord);
    if (PassesHorizon(*star, query, situation)) results.Append(std::move(star));
}
