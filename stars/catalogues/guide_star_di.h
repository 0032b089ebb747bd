#pragma once
// The guide-star catalogue: a meta-chunked file of 16-byte packed star records (position,
// magnitude, class and the star's number in its region of the sky) behind a header of two
// more bytes. Its interface yields and picks the stars of the wanted cells down to the layer's
// limit, shows only the classes the options ask for and never a star matched to the brighter
// catalogue, and finds a star by its designation (region and number).
#include <cstdint>
#include <memory>
#include <string>

#include "stars/catalogues/catalogue_chunk_actions.h"
#include "stars/catalogues/shown_star.h"
#include "stars/chunks/chunked_di.h"
#include "stars/chunks/stellar_di.h"

class TStarOptions;
class THubbleSelection;

constexpr uint8_t kGuideStarCatalogueKind = 7;

class HubbleHeader : public MetaChunkedHeader {
public:
    HubbleHeader() = default;
    explicit HubbleHeader(LStream& stream);
    // The two extra bytes are always written as 0.
    void Write(LStream& stream) const override;

    uint8_t flags = 0;
};

class THubbleStarsDI : public TCatalogueChunkActions<TMetaChunkedDI, THubbleStarsDI>,
                       public TStellarDIMixIn,
                       public TStarSource {
public:
    THubbleStarsDI(std::unique_ptr<LStream> file, const HubbleHeader& header, std::string path);
    ~THubbleStarsDI() override;
    // Reads the header from the stream's start; a file too short for it gives null, with a message.
    static std::unique_ptr<THubbleStarsDI> Open(std::unique_ptr<LStream> file, const std::string& path);

    std::unique_ptr<TSelection> MakeSelectionFromBestHit() override;
    // "GSC region-number" (or the Tycho prefix) finds the star of that region and number.
    void FindStarsByIdentifier(const TSearchQuery& query, TSelectionList& results, TSituation* situation) override;
    std::unique_ptr<THubbleSelection> MakeSelection(const unsigned char* record) const;

    // Whether the options show the record: its class switched on, not matched.
    static bool IsStarShown(const unsigned char* record, const TStarOptions* options);
    // The label of a record in a label kind: 1 and 4 the designation, 7 the magnitude,
    // others none.
    static void LabelText(const unsigned char* record, int16_t kind, LString& out);
    // The plug-in data line of a record (fields joined by the separator of list 10081).
    static void PluginLine(const unsigned char* record, const TStarOptions* options, LString& out);

    // The label in the options' label kind, known by the record's lookup point.
    void LabelStar(const TShownStar& star, const TStarOptions& options, TStarLabel& label) override;
    void StarHookFields(const TShownStar& star, TStarHookFields& fields) override;
    void StarInfoLine(const TShownStar& star, const TStarOptions& options, LString& out) override {
        PluginLine(star.record, &options, out);
    }
    std::unique_ptr<TSelection> MakeStarSelection(const TShownStar& star) override;

private:
    friend TChunkActions;
    // The records of a run that are shown: brightest first down to the pass's limit, within
    // the magnitude cut, of the shown classes; none away from the Sun without the flat stars,
    // nor while the distance cut is on (guide stars have no distance). They have no colour.
    template <class Visit>
    void ForEachShownStar(const unsigned char* first, uint32_t byteSize, const TStarPass& pass, Visit visit);
    void DrawStars(const unsigned char* first, uint32_t byteSize, TStarVisitor& visitor);
    void DrawStarsWhiteSky(const unsigned char* first, uint32_t byteSize, TStarVisitor& visitor);
    void PickStars(const unsigned char* first, uint32_t byteSize, TStarVisitor& visitor);
    void FindStar(const unsigned char* first, uint32_t byteSize);
    TChunker& SearchChunker();

    int32_t mWantedRegion = 0;
    int32_t mWantedNumber = 0;
    int32_t mWantedComponent = 0;
    const TStarOptions* mFindOptions = nullptr;   // during a search: the options that filter
    std::unique_ptr<TChunker> mChunker;
    unsigned char mFoundRecord[16] = {};
    bool mFound = false;
    unsigned char mBestHit[16] = {};
};
