#pragma once
// The data interface of the Hipparcos-Tycho catalogue: yields the stars of the wanted cells down
// to the layer's level limit, moved by proper motion, in their colours; the fast-moving stars
// are yielded from their own block while proper motion shows; seen from away from the Sun, the
// nearby stars are placed in space by their parallax. Its blocks are checked against the
// file: a block that does not fit (or is not a whole number of records) is left out with a
// message.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/geometry/points_rects.h"
#include "stars/catalogues/auxiliary_data.h"
#include "stars/catalogues/catalogue_chunk_actions.h"
#include "stars/catalogues/ht_star_record.h"
#include "stars/catalogues/shown_star.h"
#include "stars/chunks/chunked_di.h"
#include "stars/chunks/stellar_di.h"

class THTSelection;
class TStarOptions;

class THTStarsDI : public TCatalogueChunkActions<TMetaChunkedDI, THTStarsDI>,
                   public TStellarDIMixIn,
                   public TStarSource {
public:
    THTStarsDI(std::unique_ptr<LStream> file, const THTHeader& header, std::string path);
    ~THTStarsDI() override;
    // Reads the header from the stream's start; a file too short for it gives null, with a message.
    static std::unique_ptr<THTStarsDI> Open(std::unique_ptr<LStream> file, const std::string& path);

    void BeginPass() override;

    double GetMaxProperMotion() const override { return mLargestProperMotion * 0.4; }
    void SecondPassAction(TChunkedLayer* layer, TChunkerBase* chunker, TChunkAction* action) override;

    bool IsStarShown(const unsigned char* record, const TStarPass& pass) const;
    void GetProperMotionParameters(const TStarPass& pass, int32_t& threshold, double& centuries) const;
    // The shown stars of a cell to the visitor: with the faint-star boost, or as the white sky has them.
    void DrawStars(const unsigned char* first, uint32_t byteSize, TStarVisitor& visitor);
    void DrawStarsWhiteSky(const unsigned char* first, uint32_t byteSize, TStarVisitor& visitor);

    // The pick action over one cell: the best hit, or every star within the pick radius.
    void PickStars(const unsigned char* first, uint32_t byteSize, TStarVisitor& visitor);
    std::unique_ptr<TSelection> MakeSelectionFromBestHit() override;
    // A new selection of the record, named from its entry.
    std::unique_ptr<THTSelection> MakeSelection(const unsigned char* record);
    // The star's data line for plug-ins: Tycho identifier, Hipparcos number, name, right
    // ascension and declination (degrees), magnitude, parallax, B-V, proper motions,
    // variability code and the flag of bit 10, joined by the separator of list 10081.
    void BuildStarInfoText(const unsigned char* record, const TStarOptions& options, LString& out);

    // The star's name in the label style; its label key is its lookup point.
    void LabelStar(const TShownStar& star, const TStarOptions& options, TStarLabel& label) override;
    void StarHookFields(const TShownStar& star, TStarHookFields& fields) override;
    void StarInfoLine(const TShownStar& star, const TStarOptions& options, LString& out) override {
        BuildStarInfoText(star.record, options, out);
    }
    bool OffersWhiteSkyStars() const override { return true; }
    std::unique_ptr<TSelection> MakeStarSelection(const TShownStar& star) override;

    void FindStarsByName(const TSearchQuery& query, TSelectionList& results, TSituation* situation) override;
    void FindStarsByIdentifier(const TSearchQuery& query, TSelectionList& results, TSituation* situation) override;
    // Marks the record of the wanted Hipparcos number (or Tycho identifier) as found.
    void ScanCellForHipparcosNumber(const unsigned char* first, uint32_t byteSize);
    void ScanCellForTychoIdentifier(const unsigned char* first, uint32_t byteSize);

    TAuxillaryData& Names() { return mNames; }
    uint32_t GetFastBlockSize() const { return mFastBlockSize; }
    int32_t GetFastThreshold() const { return mFastThreshold; }
    uint32_t GetParallaxBlockSize() const { return mParallaxBlockSize; }
    // The nearby stars that pass the options (parallax range, the near-star magnitude limit);
    // rebuilt only when those change. Empty when the block cannot be had.
    void SelectParallaxSubset(const TStarOptions& options);
    size_t GetParallaxSubsetCount() const { return mSubset.size() / kHTStarRecordSize; }

private:
    friend TChunkActions;
    // The find action's step: the scan for the wanted Tycho identifier.
    void FindStar(const unsigned char* first, uint32_t byteSize) { ScanCellForTychoIdentifier(first, byteSize); }
    // The record at an entry's place: its cell's run in the chunk, then the entry's offset,
    // the whole record inside the run; false when it cannot be had.
    bool LocateEntryRecord(const TAuxEntryHeader& entry, HTStarRecord& out);
    void ScanCell(const unsigned char* first, uint32_t byteSize, bool tycho);
    void FindByHipparcosNumber(int32_t hip);
    TChunker& SearchChunker();
    void FindByTychoIdentifier(const LString& text);
    void ScanDesignations(const TSearchQuery& query, TSelectionList& results, TSituation* situation,
                          const LString& designation, uint8_t code, const LString& rest);
    // The records of a cell that are shown, brightest first down to the pass's limit, each
    // with its direction (moved by proper motion when the options ask) and, in the 3-D pass,
    // its distance from the observer and its place from the Sun (parsecs).
    template <class Visit>
    void ForEachShownStar(const unsigned char* first, uint32_t byteSize, const TStarPass& pass, Visit visit);
    // Whether a record block lies whole in the file; a message when not.
    bool BlockFits(int32_t offset, int32_t size, const char* what);
    // A record block of the file: checked, then taken from the mapping or read.
    const unsigned char* TakeBlock(int32_t offset, int32_t size, const char* what, uint32_t& keptSize,
                                   std::vector<unsigned char>& owned);

    TAuxillaryData mNames;
    HTStarRecord mBestHit;
    std::unique_ptr<TChunker> mSearchChunker;
    HTStarRecord mFoundRecord;
    bool mFound = false;
    int32_t mWantedHipparcos = 0;
    int32_t mWantedTycho[3] = {0, 0, 0};
    uint32_t mParallaxBlockSize = 0;
    uint32_t mParallaxBlockOffset = 0;
    std::vector<unsigned char> mFastOwned;
    const unsigned char* mFastBlock = nullptr;
    uint32_t mFastBlockSize = 0;
    int32_t mFastThreshold = 0;
    int32_t mLargestProperMotion = 0;
    bool mInFastPass = false;
    // The nearby stars, read on first need, and the subset the options keep.
    std::vector<unsigned char> mParallaxOwned;
    const unsigned char* mParallaxBlock = nullptr;
    std::vector<unsigned char> mSubset;
    int32_t mCachedLevel = 0;
    int32_t mCachedCodeMin = 0;
    int32_t mCachedCodeMax = 2147483647;
    bool mIn3DPass = false;
    TCartesian mObserver;   // heliocentric, parsecs
    double mObserverDistance = 0.0;
};
