#pragma once
// The chunked catalogue file: a header, a grid of rows of polar distance by columns of right
// ascension, 8-byte cell records locating each cell's run of object records, and the records.
// Layout 1000 has one file-wide cell table; layout 2000 cuts the grid into chunks (two polar
// caps and declination bands cut into sectors), each a block with its own cell table, found
// through a chunk directory. Everything is big-endian; records are read byte-wise in place.
#include <cstdint>
#include <string>

#include "foundation/core/lstring.h"

class LStream;
class TValueList;

constexpr uint32_t kLayoutCellTable = 1000;
constexpr uint32_t kLayoutMetaChunked = 2000;
constexpr int32_t kChunkedHeaderSize = 86;
constexpr int32_t kMetaChunkedHeaderSize = 104;
constexpr int32_t kCellRecordSize = 8;
constexpr int32_t kDirectoryEntrySize = 16;
constexpr int16_t kChunkedKeysListID = 10170;

class ChunkedHeader {
public:
    ChunkedHeader() = default;
    explicit ChunkedHeader(LStream& stream);
    virtual ~ChunkedHeader() = default;

    virtual void Write(LStream& stream) const;
    virtual void WriteText(TValueList& values) const;
    // True when the list holds the kind key, which marks a header text.
    virtual bool ReadText(const TValueList& values);

    uint8_t fileKind = 0;
    uint32_t layout = kLayoutMetaChunked;
    int16_t firstLevel = 0;
    int16_t lastLevel = 32767;
    int16_t rows = 0;      // W: rows across 180 degrees
    int16_t columns = 0;   // H: columns across 360 degrees
    uint32_t dataOffset = 0;
    uint32_t dataSize = 0;
    unsigned char name[64] = {};

    void SetName(const char* text);
};

class MetaChunkedHeader : public ChunkedHeader {
public:
    MetaChunkedHeader() = default;
    explicit MetaChunkedHeader(LStream& stream);

    void Write(LStream& stream) const override;

    int16_t bandHeight = 0;
    int16_t sectorWidth = 0;
    int16_t capHeight = 0;
    int16_t bandCount = 0;
    int16_t sectorsPerBand = 0;
    uint32_t directoryOffset = 0;
    uint32_t directorySize = 0;
};

// The chunk geometry of a meta-chunked grid: which chunk holds a cell and where in the
// chunk's cell table the cell's record lies.
struct TChunkLayout {
    int32_t rows = 0, columns = 0;   // W, H
    int32_t bandHeight = 1, sectorWidth = 1, capHeight = 0, bandCount = 0, sectorsPerBand = 0;

    explicit TChunkLayout(const MetaChunkedHeader& header);
    TChunkLayout() = default;

    int32_t ChunkCount() const { return bandCount * sectorsPerBand + 2; }
    bool IsSingleChunk() const { return bandCount * sectorsPerBand == 1 && capHeight == 0; }
    int32_t GridColumn(int32_t column, int32_t row) const;   // column mod H, 0 in the pole rows
    int32_t ChunkIndexFor(int32_t column, int32_t row) const;
    // The index of the cell's record in its chunk's cell table.
    int32_t LocalCellIndex(int32_t column, int32_t row) const;
    // The number of cell records at the start of a chunk.
    int32_t CellsInChunk(int32_t chunk) const;
    // Rows first..end and columns first..end (ends exclusive) of a chunk.
    void ChunkCells(int32_t chunk, int32_t& firstRow, int32_t& endRow, int32_t& firstColumn,
                    int32_t& endColumn) const;
    int32_t ChunkNumber(int32_t sector, int32_t band) const {
        return sector % sectorsPerBand + band * sectorsPerBand + 2;
    }
    // Whether the header's grid numbers make a layout that addresses only its own chunks.
    bool IsConsistent() const;
};

// One decoded cell: a run of size bytes at offset from the start of its block.
struct TCellRun {
    uint32_t offset = 0;
    uint32_t size = 0;
    int16_t level = 0;
};
TCellRun DecodeCellRecord1000(const unsigned char* record);
TCellRun DecodeCellRecord2000(const unsigned char* record);
void EncodeCellRecord2000(uint32_t size, int16_t level, uint32_t offset, unsigned char* out);
// Level code of a layout-2000 cell: level = 4k - 400.
int16_t LevelOfCode(uint32_t code);
uint32_t CodeOfLevel(int32_t level);

// A chunk directory entry in host order.
struct TChunkEntry {
    uint32_t offset = 0;
    uint32_t size = 0;
};
TChunkEntry DecodeDirectoryEntry(const unsigned char* entry);
void EncodeDirectoryEntry(uint32_t offset, uint32_t size, unsigned char* out);
