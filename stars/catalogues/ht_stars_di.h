#pragma once
// The data interface of the Hipparcos-Tycho catalogue: draws the stars of the wanted cells down
// to the layer's level limit, moved by proper motion, in their colours; the fast-moving stars
// are drawn from their own block while proper motion shows. Its blocks are checked against the
// file: a block that does not fit (or is not a whole number of records) is left out with a
// message.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "stars/catalogues/auxiliary_data.h"
#include "stars/catalogues/ht_star_record.h"
#include "stars/chunks/chunked_di.h"
#include "stars/chunks/stellar_di.h"

class TStarLayer;

class THTStarsDI : public TMetaChunkedDI, public TStellarDIMixIn {
public:
    THTStarsDI(std::unique_ptr<LStream> file, const THTHeader& header, std::string path);
    ~THTStarsDI() override;
    // Reads the header from the stream's start; a file too short for it gives null, with a message.
    static std::unique_ptr<THTStarsDI> Open(std::unique_ptr<LStream> file, const std::string& path);

    void BeginPass() override;
    TChunkAction* DrawAction() override { return &mDrawStars; }
    TChunkAction* DrawActionWhiteSky() override { return &mDrawStarsWhiteSky; }
    TChunkAction* DrawActionAlternate() override { return &mDrawStars; }

    double GetMaxProperMotion() const override { return mLargestProperMotion * 0.4; }
    void SecondPassAction(TChunkedLayer* layer, TChunkerBase* chunker, TChunkAction* action) override;

    bool IsStarShown(const unsigned char* record, const TStarLayer& layer) const;
    void GetProperMotionParameters(const TStarLayer& layer, int32_t& threshold, double& centuries) const;
    void DrawStars(const unsigned char* first, uint32_t byteSize, TStarLayer& layer);
    // The label step of a star that wants a label: its name in the layer's label style.
    void QueueLabel(const unsigned char* record, const TCartesian& position, TStarLayer& layer);
    // Black stars on a white sky, sized by their brightness, without the faint-star boost.
    void DrawStarsWhiteSky(const unsigned char* first, uint32_t byteSize, TStarLayer& layer);

    TAuxillaryData& Names() { return mNames; }
    uint32_t GetFastBlockSize() const { return mFastBlockSize; }
    int32_t GetFastThreshold() const { return mFastThreshold; }
    uint32_t GetParallaxBlockSize() const { return mParallaxBlockSize; }

private:
    // The normal draw, or the white sky's.
    class TDrawStars : public TChunkAction {
    public:
        TDrawStars(THTStarsDI& di, bool whiteSky) : mDI(di), mWhiteSky(whiteSky) {}
        void RunCell(const unsigned char* first, uint32_t byteSize, TChunkedLayer* layer) override;

    private:
        THTStarsDI& mDI;
        bool mWhiteSky;
    };
    // The records of a cell that are shown, brightest first down to the layer's limit, each
    // with its direction (moved by proper motion when the options ask).
    template <class Visit>
    void ForEachShownStar(const unsigned char* first, uint32_t byteSize, TStarLayer& layer, Visit visit);
    // A record block of the file: checked, then taken from the mapping or read.
    const unsigned char* TakeBlock(int32_t offset, int32_t size, const char* what, uint32_t& keptSize,
                                   std::vector<unsigned char>& owned);

    TAuxillaryData mNames;
    TDrawStars mDrawStars{*this, false};
    TDrawStars mDrawStarsWhiteSky{*this, true};
    uint32_t mParallaxBlockSize = 0;
    uint32_t mParallaxBlockOffset = 0;
    std::vector<unsigned char> mFastOwned;
    const unsigned char* mFastBlock = nullptr;
    uint32_t mFastBlockSize = 0;
    int32_t mFastThreshold = 0;
    int32_t mLargestProperMotion = 0;
    bool mInFastPass = false;
};
