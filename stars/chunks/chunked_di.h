#pragma once
// Data interfaces of chunked catalogue files. A data interface owns one catalogue file and runs
// chunk actions over the records of the cells that a chunk grid wants. The meta-chunked one
// maps the whole file when it can (else reads chunks on demand into a cache trimmed every
// frame) and checks every offset and size it takes from the file against the file, the chunk
// and the record size: anything that does not fit reads as empty, with a message, and nothing
// is ever read outside the file.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/geometry/points_rects.h"
#include "stars/chunks/bitmap_chunker.h"
#include "stars/chunks/chunked_format.h"
#include "stars/chunks/file_mapping.h"

class LStream;
class TChunkedLayer;
class TGridProjection;

// A chunk action: what a data interface does with one cell's run of records (the first record,
// the run's byte size, the layer that drives the pass). Called for empty cells too, with size 0.
class TChunkAction {
public:
    virtual ~TChunkAction() = default;
    virtual void RunCell(const unsigned char* first, uint32_t byteSize, TChunkedLayer* layer) = 0;
};

// Where damage found in catalogue files is told; the default writes to stderr.
using TCatalogueMessageSink = void (*)(const std::string& message);
void SetCatalogueMessageSink(TCatalogueMessageSink sink);   // null: the default
void ReportCatalogueDamage(const std::string& message);

// Cleared for good when one meta-chunked file could not be mapped.
bool AllCataloguesMapped();
void SetAllCataloguesMapped(bool on);   // for tests

class TChunkedDI {
public:
    // The interface owns the file. path names it for mapping and messages.
    TChunkedDI(std::unique_ptr<LStream> file, const ChunkedHeader& header, std::string path);
    virtual ~TChunkedDI();
    TChunkedDI(const TChunkedDI&) = delete;
    TChunkedDI& operator=(const TChunkedDI&) = delete;

    virtual void RunChunkAction(TChunkedLayer* layer, TChunkerBase* chunker, TChunkAction* action) = 0;
    virtual void PurgeChunks(int64_t& budget, bool force) {}
    virtual void BeginPass() {}
    virtual void EndPass() {}
    // Grows the view rectangle by a tenth of a column's width.
    virtual void PrepareView(TGridProjection* projection, VRect& rect);
    virtual TChunkAction* PickAction() { return nullptr; }
    virtual TChunkAction* DrawActionWhiteSky() { return nullptr; }
    virtual TChunkAction* DrawAction() { return nullptr; }
    virtual TChunkAction* DrawActionAlternate() { return nullptr; }
    // The cell's run in its block; false for an empty or unreadable cell.
    virtual bool DecodeCellRecord(int32_t column, int32_t row, TChunkedLayer* layer, TCellRun& run);

    void GetTables(TGridTables& tables) const;
    int16_t GetFirstLevel() const { return mFirstLevel; }
    int16_t GetLastLevel() const { return mLastLevel; }
    int32_t GetLayout() const { return mLayout; }
    int32_t GetRows() const { return mRows; }
    int32_t GetColumns() const { return mColumns; }
    LStream* GetFile() const { return mFile.get(); }
    const std::string& GetPath() const { return mPath; }
    // The number of bytes of one record, for the run checks; 1 accepts any run.
    int32_t GetRecordSize() const { return mRecordSize; }

protected:
    void SetRecordSize(int32_t size) { mRecordSize = size; }
    // Calls the action on the cell's records when the run lies inside the block.
    void ReadRecords(TChunkAction* action, int32_t column, int32_t row, const unsigned char* base, uint32_t baseSize,
                     TChunkedLayer* layer);
    // Reads size bytes at offset; an empty block when they do not lie in the file.
    std::vector<unsigned char> LoadDataBlock(uint32_t size, uint32_t offset);
    bool RunFits(const TCellRun& run, uint32_t blockSize) const;

private:
    std::vector<double> mRaCosines, mRaSines, mPolarSines, mPolarCosines;
    int16_t mFirstLevel, mLastLevel;
    std::vector<unsigned char> mCellTable;   // layout 1000
    std::unique_ptr<LStream> mFile;
    std::string mPath;
    int32_t mLayout;
    int32_t mRows, mColumns;
    int32_t mRecordSize = 1;
    bool mDamageReported = false;
};

class TMetaChunkedDI : public TChunkedDI {
public:
    enum EChunkState : uint16_t { kUsed = 0, kIdle = 1, kUntouched = 2, kPending = 3 };

    TMetaChunkedDI(std::unique_ptr<LStream> file, const MetaChunkedHeader& header, std::string path,
                   int32_t recordSize);
    ~TMetaChunkedDI() override;

    void RunChunkAction(TChunkedLayer* layer, TChunkerBase* chunker, TChunkAction* action) override;
    void PurgeChunks(int64_t& budget, bool force) override;
    bool DecodeCellRecord(int32_t column, int32_t row, TChunkedLayer* layer, TCellRun& run) override;

    // The byte total of the wanted chunks that are not resident.
    uint32_t RunActionOnReadyChunks(TChunkedLayer* layer, TChunkerBase* chunker, TChunkAction* action);
    void RunActionOnPendingChunks(TChunkedLayer* layer, TChunkerBase* chunker, TChunkAction* action);
    void TrimCache(bool force);

    int32_t ChunkIndexFor(int32_t column, int32_t row) const { return mLayout.ChunkIndexFor(column, row); }
    // The chunk's bytes (its size in size), or null when it cannot be had.
    const unsigned char* GetChunkData(int32_t chunk, TChunkedLayer* layer, uint32_t& size);
    const TChunkLayout& GetChunkLayout() const { return mLayout; }
    int32_t ChunkCount() const { return int32_t(mChunks.size()); }
    uint16_t GetChunkState(int32_t chunk) const { return mChunks[size_t(chunk)].state; }
    bool IsResident(int32_t chunk) const;
    bool IsMapped() const { return mMapping != nullptr; }
    // False when the header or directory did not fit the file: every cell is empty.
    bool IsUsable() const { return mUsable; }
    uint64_t GetFileSize() const { return mFileSize; }
    // The mapped file, or null when it is read chunk by chunk.
    const TMappedFile* GetMapping() const { return mMapping.get(); }

private:
    struct Chunk {
        std::unique_ptr<unsigned char[]> data;
        uint32_t offset = 0;
        uint32_t size = 0;
        uint16_t state = kUntouched;
        bool bad = false;
    };
    bool RunOverChunkCells(int32_t chunk, TChunkedLayer* layer, TChunkerBase* chunker, TChunkAction* action);
    void MarkAllUntouched();
    // Bands and sectors of the chunks that the wanted range reaches.
    void ChunkRange(const TChunkerBase* chunker, int32_t& firstBand, int32_t& endBand, int32_t& firstSector,
                    int32_t& endSector) const;
    bool ChunkMeetsRange(int32_t chunk, const TChunkerBase* chunker) const;
    template <typename Visit>
    void ForEachWantedChunk(const TChunkerBase* chunker, Visit visit);
    bool IsPurgeable(const Chunk& c) const;
    uint32_t FreeChunk(Chunk& c);
    bool CheckDirectory(const MetaChunkedHeader& header);

    std::vector<Chunk> mChunks;
    TChunkLayout mLayout;
    std::unique_ptr<TMappedFile> mMapping;
    uint64_t mFileSize = 0;
    bool mUsable = false;
};
