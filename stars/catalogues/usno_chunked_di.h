#pragma once
// The USNO catalogue: a file-chunked data set of 12-byte records, converted on loading into
// unit directions. Yields its stars to the layer's level limit (sampling the level every
// hundred records, as the records of a cell are brightest first), picks them, and finds a
// star by its position designation in the one cell that holds it.
#include <memory>
#include <string>

#include "stars/catalogues/catalogue_chunk_actions.h"
#include "stars/catalogues/shown_star.h"
#include "stars/catalogues/usno_star_record.h"
#include "stars/chunks/file_chunked_di.h"
#include "stars/chunks/stellar_di.h"

class TUSNOSelection;

// Its chunk actions hand the steps below a cell's converted records; a cell without records is
// neither drawn nor picked.
class TUSNOChunkedDI
    : public TCatalogueChunkActions<TFileChunkedDI, TUSNOChunkedDI, USNOStarRecord, ECatalogueEmptyCells::kSkip>,
      public TStellarDIMixIn,
      public TStarSource {
public:
    TUSNOChunkedDI(const std::string& catalogueFolder, const std::string& name, const ChunkedHeader& header,
                   bool isCache);
    ~TUSNOChunkedDI() override;

    std::unique_ptr<TSelection> MakeSelectionFromBestHit() override;
    void FindStarsByIdentifier(const TSearchQuery& query, TSelectionList& results, TSituation* situation) override;

    // The actions over one cell's in-memory records; the counts are of records visited.
    int32_t DrawStars(const USNOStarRecord* records, uint32_t count, TStarVisitor& visitor);
    int32_t DrawStarsWhiteSky(const USNOStarRecord* records, uint32_t count, TStarVisitor& visitor);
    void PickStars(const USNOStarRecord* records, uint32_t count, TStarVisitor& visitor);
    void FindStar(const USNOStarRecord* records, uint32_t count);

    // The label in the options' label kind, known by the star's number.
    void LabelStar(const TShownStar& star, const TStarOptions& options, TStarLabel& label) override;
    void StarHookFields(const TShownStar& star, TStarHookFields& fields) override;
    void StarInfoLine(const TShownStar& star, const TStarOptions& options, LString& out) override;
    std::unique_ptr<TSelection> MakeStarSelection(const TShownStar& star) override;

protected:
    bool ConvertChunkData(std::vector<unsigned char>& data) override;
    bool IsUsableChunkFile(const std::vector<unsigned char>& bytes) const override;

private:
    // The bright and faint limits of the layer; false when no USNO star is drawn at all.
    bool Limits(const TStarPass& pass, int32_t& bright, int32_t& faint) const;

    USNOStarRecord mFoundRecord;
    std::unique_ptr<TChunker> mSearchGrid;
    bool mFound = false;
    std::string mSoughtDesignation;
    TCartesian mSoughtDirection;
};

// The catalogue folder's name (string list 10170 item 10), inside the program's folder.
std::string CatalogueFolderName();
