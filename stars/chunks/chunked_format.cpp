/*
 * Converts the chunked catalogue's headers, cell records and directory entries between file bytes
 * and host values, and does the arithmetic that places grid cells in chunks. Headers are read
 * field by field from a stream but written through a fixed byte buffer, so both sides must keep
 * the same order and widths. TChunkLayout copies the grid numbers of a header; its other methods
 * rely on IsConsistent having accepted them, because they divide by those numbers. A cell is found
 * by taking its chunk from ChunkIndexFor and its record within that chunk from LocalCellIndex.
 */
#include "stars/chunks/chunked_format.h"

#include <algorithm>
#include <cstring>

#include "foundation/io/byte_order.h"
#include "foundation/io/stream.h"
#include "foundation/values/value_list.h"

// The order of the reads is the file format; it must match the byte positions in Write.
ChunkedHeader::ChunkedHeader(LStream& stream) {
    fileKind = stream.ReadUByte();
    (void)stream.ReadUByte();   // spare
    layout = stream.ReadULong();
    firstLevel = stream.ReadShort();
    lastLevel = stream.ReadShort();
    rows = stream.ReadShort();
    columns = stream.ReadShort();
    dataOffset = stream.ReadULong();
    dataSize = stream.ReadULong();
    stream.ReadOrThrow(name, sizeof name);
}

void ChunkedHeader::Write(LStream& stream) const {
    // Zero-filled so that the spare byte 1 is written as 0. The fields take 22 bytes and the name
    // 64, which makes 86.
    unsigned char bytes[kChunkedHeaderSize] = {};
    bytes[0] = fileKind;
    StoreBigEndian32(layout, bytes + 2);
    StoreBigEndian16(uint16_t(firstLevel), bytes + 6);
    StoreBigEndian16(uint16_t(lastLevel), bytes + 8);
    StoreBigEndian16(uint16_t(rows), bytes + 10);
    StoreBigEndian16(uint16_t(columns), bytes + 12);
    StoreBigEndian32(dataOffset, bytes + 14);
    StoreBigEndian32(dataSize, bytes + 18);
    std::memcpy(bytes + 22, name, sizeof name);
    stream.WriteOrThrow(bytes, sizeof bytes);
}

// Stores a length byte followed by at most 63 characters, cutting longer text. The text must be
// non-null and null-terminated. Clearing first leaves no tail of a longer earlier name.
void ChunkedHeader::SetName(const char* text) {
    std::memset(name, 0, sizeof name);
    const size_t n = std::min<size_t>(std::strlen(text), 63);
    name[0] = uint8_t(n);
    std::memcpy(name + 1, text, n);
}

void ChunkedHeader::WriteText(TValueList& values) const {
    values.SetChar(kChunkedKeysListID, 1, fileKind, false);
    values.SetLong(kChunkedKeysListID, 2, int32_t(layout), false);
    values.SetShort(kChunkedKeysListID, 3, firstLevel, false);
    values.SetShort(kChunkedKeysListID, 4, lastLevel, false);
    values.SetShort(kChunkedKeysListID, 5, rows, false);
    values.SetShort(kChunkedKeysListID, 6, columns, false);
    values.SetLong(kChunkedKeysListID, 7, int32_t(dataOffset), false);
    values.SetLong(kChunkedKeysListID, 8, int32_t(dataSize), false);
    LStr255 text;
    // The length byte may come from a file and claim up to 255, so it is capped at the 63
    // characters the array holds.
    text.AssignRaw(name + 1, std::min<size_t>(name[0], 63));
    values.SetString(kChunkedKeysListID, 9, text, false);
}

// The result depends on key 1 alone. The layout, data offset, data size and name keep their values
// when their keys are absent.
bool ChunkedHeader::ReadText(const TValueList& values) {
    const bool found = values.GetChar(kChunkedKeysListID, 1, fileKind);
    int32_t value = 0;
    if (values.GetLong(kChunkedKeysListID, 2, value)) layout = uint32_t(value);
    values.GetShort(kChunkedKeysListID, 3, firstLevel);
    values.GetShort(kChunkedKeysListID, 4, lastLevel);
    values.GetShort(kChunkedKeysListID, 5, rows);
    values.GetShort(kChunkedKeysListID, 6, columns);
    if (values.GetLong(kChunkedKeysListID, 7, value)) dataOffset = uint32_t(value);
    if (values.GetLong(kChunkedKeysListID, 8, value)) dataSize = uint32_t(value);
    LStr255 text;
    if (values.GetString(kChunkedKeysListID, 9, text)) {
        // The length byte and the characters, 63 bytes at most: 62 characters are kept.
        const size_t n = std::min<size_t>(size_t(text.Length()) + 1, 63);
        std::memset(name, 0, sizeof name);
        name[0] = uint8_t(n - 1);
        std::memcpy(name + 1, text.TextPtr(), n - 1);
    }
    return found;
}

// The base constructor has consumed the first 86 bytes, so these reads continue at byte 86.
MetaChunkedHeader::MetaChunkedHeader(LStream& stream) : ChunkedHeader(stream) {
    bandHeight = stream.ReadShort();
    sectorWidth = stream.ReadShort();
    capHeight = stream.ReadShort();
    bandCount = stream.ReadShort();
    sectorsPerBand = stream.ReadShort();
    directoryOffset = stream.ReadULong();
    directorySize = stream.ReadULong();
}

void MetaChunkedHeader::Write(LStream& stream) const {
    ChunkedHeader::Write(stream);
    // Five 2-byte and two 4-byte fields fill all 18 bytes, so no initial clearing is needed.
    unsigned char bytes[kMetaChunkedHeaderSize - kChunkedHeaderSize];
    StoreBigEndian16(uint16_t(bandHeight), bytes);
    StoreBigEndian16(uint16_t(sectorWidth), bytes + 2);
    StoreBigEndian16(uint16_t(capHeight), bytes + 4);
    StoreBigEndian16(uint16_t(bandCount), bytes + 6);
    StoreBigEndian16(uint16_t(sectorsPerBand), bytes + 8);
    StoreBigEndian32(directoryOffset, bytes + 10);
    StoreBigEndian32(directorySize, bytes + 14);
    stream.WriteOrThrow(bytes, sizeof bytes);
}

// ---- chunk geometry ----

TChunkLayout::TChunkLayout(const MetaChunkedHeader& header)
    : rows(header.rows), columns(header.columns), bandHeight(header.bandHeight), sectorWidth(header.sectorWidth),
      capHeight(header.capHeight), bandCount(header.bandCount), sectorsPerBand(header.sectorsPerBand) {}

// Rejects zero divisors and grids with cells outside every chunk. With 180 rows and caps of 10,
// bands of 10 rows must number at least 16; 360 columns need 24 sectors of 15. A single-chunk grid
// skips the coverage test because every cell maps to chunk 2.
bool TChunkLayout::IsConsistent() const {
    if (rows < 1 || columns < 1 || bandHeight < 1 || sectorWidth < 1 || capHeight < 0 || bandCount < 0 ||
        sectorsPerBand < 1)
        return false;
    if (IsSingleChunk()) return true;
    if (2 * capHeight > rows) return false;
    // Every band row and every column must fall in a chunk that exists.
    const int64_t bandRows = int64_t(rows) - 2 * capHeight;
    return int64_t(bandCount) * bandHeight >= bandRows && int64_t(sectorsPerBand) * sectorWidth >= columns;
}

int32_t TChunkLayout::GridColumn(int32_t column, int32_t row) const {
    if (row == 0 || row == rows - 1) return 0;
    // The remainder keeps the sign of column, hence the second step: with 360 columns, -1 gives
    // 359 and 725 gives 5.
    return ((column % columns) + columns) % columns;
}

// Chunks 0 and 1 are the caps, then sectors follow band by band. With caps and bands of 10 rows
// and 24 sectors of 15 columns, column 100, row 47 is in band 3, sector 6: chunk 2 + 3 * 24 + 6 =
// 80.
int32_t TChunkLayout::ChunkIndexFor(int32_t column, int32_t row) const {
    if (IsSingleChunk()) return 2;
    if (row < capHeight) return 0;
    if (row >= rows - capHeight) return 1;
    const int32_t c = GridColumn(column, row);
    return 2 + ((row - capHeight) / bandHeight) * sectorsPerBand + c / sectorWidth;
}

// Records run down the rows of one column before the next. In the same grid, column 100, row 47 is
// local column 10, local row 7, so index 10 * 10 + 7 = 107.
int32_t TChunkLayout::LocalCellIndex(int32_t column, int32_t row) const {
    if (IsSingleChunk()) return 0;
    const int32_t c = GridColumn(column, row);
    if (row < capHeight) return c * capHeight + row;
    if (row >= rows - capHeight) return c * capHeight + (row - (rows - capHeight));
    return (c % sectorWidth) * bandHeight + (row - capHeight) % bandHeight;
}

// Counts a full sector even where it reaches past the grid, matching the indexes that
// LocalCellIndex gives.
int32_t TChunkLayout::CellsInChunk(int32_t chunk) const {
    if (IsSingleChunk()) return chunk == 2 ? 1 : 0;
    return chunk < 2 ? columns * capHeight : sectorWidth * bandHeight;
}

// Inverse of ChunkIndexFor: chunk 80 in that grid gives rows 40..50 and columns 90..105. The ends
// are not clipped to the grid; the caller must do that.
void TChunkLayout::ChunkCells(int32_t chunk, int32_t& firstRow, int32_t& endRow, int32_t& firstColumn,
                              int32_t& endColumn) const {
    if (chunk == 0 || chunk == 1) {
        firstRow = chunk == 0 ? 0 : rows - capHeight;
        endRow = firstRow + capHeight;
        firstColumn = 0;
        endColumn = columns;
        return;
    }
    const int32_t k = chunk - 2;
    const int32_t band = k / sectorsPerBand, sector = k % sectorsPerBand;
    firstRow = capHeight + band * bandHeight;
    endRow = firstRow + bandHeight;
    firstColumn = sector * sectorWidth;
    endColumn = firstColumn + sectorWidth;
}

// ---- cell records and directory entries ----

TCellRun DecodeCellRecord1000(const unsigned char* record) {
    TCellRun run;
    run.level = int16_t(LoadBigEndian16(record));
    // A negative stored size becomes a huge unsigned one: -8 turns into 4294967288, which RunFits
    // rejects for any smaller block.
    run.size = uint32_t(int32_t(int16_t(LoadBigEndian16(record + 2))));   // sign-extended
    run.offset = LoadBigEndian32(record + 4);
    return run;
}

TCellRun DecodeCellRecord2000(const unsigned char* record) {
    // The low 22 bits hold the size and the top 10 the level code: 0x190004B0 is size 1200 and
    // code 100, which is level 0.
    const uint32_t word = LoadBigEndian32(record);
    TCellRun run;
    run.size = word & 0x3FFFFF;
    run.level = LevelOfCode(word >> 22);
    run.offset = LoadBigEndian32(record + 4);
    return run;
}

// Size bits above the low 22 are dropped, so the caller must keep a run below 4194304 bytes.
void EncodeCellRecord2000(uint32_t size, int16_t level, uint32_t offset, unsigned char* out) {
    StoreBigEndian32((size & 0x3FFFFF) | (CodeOfLevel(level) << 22), out);
    StoreBigEndian32(offset, out + 4);
}

// Codes 0 to 1023 span levels -400 to 3692 in steps of 4.
int16_t LevelOfCode(uint32_t code) { return int16_t(int32_t(code & 0x3FF) * 4 - 400); }

// Level 7 gives 407 / 4 = 101, which decodes to 4. Levels below -400 give code 0 and those above
// 3692 give 1023.
uint32_t CodeOfLevel(int32_t level) {
    const int32_t code = (level + 400) >= 0 ? (level + 400) / 4 : 0;   // the brightest level of the cell, rounded down
    return uint32_t(std::clamp(code, 0, 1023));
}

// Only bytes 6 to 13 are read; the rest of the 16-byte entry has no effect here.
TChunkEntry DecodeDirectoryEntry(const unsigned char* entry) {
    return {LoadBigEndian32(entry + 6), LoadBigEndian32(entry + 10)};
}

void EncodeDirectoryEntry(uint32_t offset, uint32_t size, unsigned char* out) {
    std::memset(out, 0, kDirectoryEntrySize);
    out[4] = 1;
    StoreBigEndian32(offset, out + 6);
    StoreBigEndian32(size, out + 10);
}
