/*
 * Turns cell lookups in a chunked catalogue file into action calls on bounded runs of record
 * bytes. The base class builds the grid's trigonometric tables and checks a cell's run against its
 * block before the action sees it. The meta-chunked class validates the directory first, then
 * takes chunk bytes from a mapping or from a cache filled on demand. A pass resets the chunk
 * states, visits the chunks that the wanted range reaches and records in each state whether a cell
 * was wanted. Purging reads those states afterwards, so chunks used in the latest pass stay cached
 * unless the purge is forced.
 */
#include "stars/chunks/chunked_di.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>

#include "foundation/core/exceptions.h"
#include "foundation/io/stream.h"
#include "foundation/os/memory_margin.h"
#include "scene/view/grid_projection.h"
#include "stars/chunks/chunked_layer.h"

namespace {

void DefaultSink(const std::string& message) { std::fprintf(stderr, "Caelix: %s\n", message.c_str()); }

TCatalogueMessageSink gSink = DefaultSink;
bool gAllMapped = true;

}  // namespace

// gSink is never null, as a null argument restores the default; ReportCatalogueDamage can
// therefore call it without a test.
void SetCatalogueMessageSink(TCatalogueMessageSink sink) { gSink = sink != nullptr ? sink : DefaultSink; }
void ReportCatalogueDamage(const std::string& message) { gSink(message); }
bool AllCataloguesMapped() { return gAllMapped; }
void SetAllCataloguesMapped(bool on) { gAllMapped = on; }

// ---- TChunkedDI ----

TChunkedDI::TChunkedDI(std::unique_ptr<LStream> file, const ChunkedHeader& header, std::string path)
    : mFile(std::move(file)), mPath(std::move(path)), mLayout(int32_t(header.layout)),
      mRows(std::max<int32_t>(header.rows, 1)), mColumns(std::max<int32_t>(header.columns, 1)) {
    if (mLayout == int32_t(kLayoutCellTable)) {
        // The header's levels are ignored for this layout. The table must match the grid exactly:
        // 180 rows by 360 columns need 180 * 360 * 8 = 518400 bytes. On a mismatch mCellTable
        // stays empty and DecodeCellRecord returns false for every cell.
        mFirstLevel = -9999;
        mLastLevel = 32767;
        if (uint64_t(header.dataSize) == uint64_t(mRows) * uint64_t(mColumns) * kCellRecordSize)
            mCellTable = LoadDataBlock(header.dataSize, header.dataOffset);
        else
            ReportCatalogueDamage(mPath + ": the cell table does not match the grid");
    } else {
        mFirstLevel = header.firstLevel;
        mLastLevel = header.lastLevel;
    }
    // Both divisors are at least 1 because the initialisers clamp them. The loops include the end
    // index, so the tables hold mColumns + 1 and mRows + 1 entries and a cell's far edge can be
    // looked up without wrapping.
    const double stepRA = 2 * std::numbers::pi / mColumns, stepPolar = std::numbers::pi / mRows;
    for (int32_t i = 0; i <= mColumns; ++i) {
        mRaCosines.push_back(std::cos(i * stepRA));
        mRaSines.push_back(std::sin(i * stepRA));
    }
    for (int32_t j = 0; j <= mRows; ++j) {
        mPolarSines.push_back(std::sin(j * stepPolar));
        mPolarCosines.push_back(std::cos(j * stepPolar));
    }
}

// Defined here because the header only forward-declares LStream, and unique_ptr needs the complete
// type to delete it.
TChunkedDI::~TChunkedDI() = default;

// Hands out pointers into the member vectors, so the tables must not be used after this object is
// destroyed.
void TChunkedDI::GetTables(TGridTables& tables) const {
    tables.raCosines = mRaCosines.data();
    tables.raSines = mRaSines.data();
    tables.polarSines = mPolarSines.data();
    tables.polarCosines = mPolarCosines.data();
}

void TChunkedDI::PrepareView(TGridProjection* projection, VRect& rect) {
    if (projection == nullptr) return;
    // d is negative or zero, so adding it moves top and left outwards and subtracting it does the
    // same for bottom and right. With 1000 pixels per radian and 360 columns, a column is 17.45
    // pixels wide and d truncates from -1.745 to -1.
    const int32_t d = int32_t(-0.1 * (2 * std::numbers::pi * projection->GetPixelsPerRadian()) / mColumns);
    rect.top += d;
    rect.left += d;
    rect.bottom -= d;
    rect.right -= d;
}

std::vector<unsigned char> TChunkedDI::LoadDataBlock(uint32_t size, uint32_t offset) {
    std::vector<unsigned char> block;
    // The sum is taken in 64 bits so that a large offset plus size cannot wrap and pass. A block
    // that passes ends within an int file size, which keeps the int32_t casts below lossless.
    if (mFile == nullptr || uint64_t(offset) + size > uint64_t(std::max(mFile->Size(), 0))) {
        ReportCatalogueDamage(mPath + ": a block lies outside the file");
        return block;
    }
    block.resize(size);
    mFile->Seek(int32_t(offset), 1);
    // A failed read throws to the caller; only a range outside the file yields an empty block.
    mFile->ReadOrThrow(block.data(), int32_t(size));
    return block;
}

// An empty run fits whatever its offset says. Otherwise the run must end inside the block and hold
// whole records: with 12-byte records, 36 bytes pass and 40 do not.
bool TChunkedDI::RunFits(const TCellRun& run, uint32_t blockSize) const {
    return run.size == 0 ||
           (uint64_t(run.offset) + run.size <= blockSize && run.size % uint32_t(mRecordSize) == 0);
}

bool TChunkedDI::DecodeCellRecord(int32_t column, int32_t row, TChunkedLayer*, TCellRun& run) {
    run = TCellRun{};
    if (mLayout != int32_t(kLayoutCellTable) || mCellTable.empty() || row < 0 || row >= mRows) return false;
    // The second modulo brings negative columns into range: with 360 columns, -1 becomes 359. A
    // pole row has a single cell, kept under column 0.
    int32_t c = ((column % mColumns) + mColumns) % mColumns;
    if (row == 0 || row == mRows - 1) c = 0;
    // The table runs down the rows of one column before the next. With 180 rows, column 2, row 5
    // is record 2 * 180 + 5 = 365, at byte 2920.
    run = DecodeCellRecord1000(&mCellTable[(size_t(c) * size_t(mRows) + size_t(row)) * kCellRecordSize]);
    return true;
}

void TChunkedDI::ReadRecords(TChunkAction* action, int32_t column, int32_t row, const unsigned char* base,
                             uint32_t baseSize, TChunkedLayer* layer) {
    if (base == nullptr) return;
    TCellRun run;
    // This call is virtual, so the subclass decides where the cell's record lies. A cell without a
    // record still reaches the action, as an empty run.
    if (!DecodeCellRecord(column, row, layer, run)) run = TCellRun{};
    if (!RunFits(run, baseSize)) {
        // One message per interface is enough; damaged cells would otherwise repeat it on each
        // pass.
        if (!mDamageReported)
            ReportCatalogueDamage(mPath + ": a cell's records lie outside their chunk; such cells are left empty");
        mDamageReported = true;
        run = TCellRun{};
    }
    action->RunCell(run.size != 0 ? base + run.offset : base, run.size, layer);
}

// ---- TMetaChunkedDI ----

TMetaChunkedDI::TMetaChunkedDI(std::unique_ptr<LStream> file, const MetaChunkedHeader& header, std::string path,
                               int32_t recordSize)
    : TChunkedDI(std::move(file), header, std::move(path)), mLayout(header) {
    // RunFits divides by the record size, so it must not be 0.
    SetRecordSize(std::max(recordSize, 1));
    // Must be set before CheckDirectory, which measures the directory and each chunk against it.
    mFileSize = GetFile() != nullptr ? uint64_t(std::max(GetFile()->Size(), 0)) : 0;
    mUsable = CheckDirectory(header);
    if (!mUsable) return;
    mMapping = TMappedFile::Map(GetPath());
    // Chunk bounds were checked against mFileSize, so a mapping of another length cannot be
    // trusted to contain them; chunks are then read through the stream.
    if (mMapping != nullptr && mMapping->Size() != mFileSize) mMapping.reset();   // changed under us
    if (mMapping == nullptr) SetAllCataloguesMapped(false);
}

TMetaChunkedDI::~TMetaChunkedDI() = default;

// Returns false only for damage that spoils the whole file; a bad chunk is just marked and the
// others stay readable. The layout is checked first because the chunk count and cell counts are
// computed from it.
bool TMetaChunkedDI::CheckDirectory(const MetaChunkedHeader& header) {
    const std::string& path = GetPath();
    if (header.layout != kLayoutMetaChunked || !mLayout.IsConsistent()) {
        ReportCatalogueDamage(path + ": the chunk grid is not usable; the catalogue is left empty");
        return false;
    }
    const uint64_t count = uint64_t(mLayout.ChunkCount());
    // The directory must have exactly one entry per chunk: 16 bands of 24 sectors plus 2 caps make
    // 386 entries, or 6176 bytes.
    if (header.directorySize != count * kDirectoryEntrySize ||
        uint64_t(header.directoryOffset) + header.directorySize > mFileSize) {
        ReportCatalogueDamage(path + ": the chunk directory does not fit the file; the catalogue is left empty");
        return false;
    }
    const std::vector<unsigned char> directory = LoadDataBlock(header.directorySize, header.directoryOffset);
    mChunks.resize(count);
    bool reported = false;
    for (size_t k = 0; k < count; ++k) {
        const TChunkEntry e = DecodeDirectoryEntry(&directory[k * kDirectoryEntrySize]);
        Chunk& c = mChunks[k];
        c.offset = e.offset;
        c.size = e.size;
        // A sector chunk of 15 columns by 10 rows starts with 150 records, so it needs at least
        // 1200 bytes.
        const uint64_t cellBytes = uint64_t(mLayout.CellsInChunk(int32_t(k))) * kCellRecordSize;
        // A chunk that holds no cell may be empty; any other must hold its cell table.
        c.bad = uint64_t(e.offset) + e.size > mFileSize || (cellBytes > 0 && e.size < cellBytes);
        if (c.bad && !reported) {
            ReportCatalogueDamage(path + ": a chunk lies outside the file; its cells are left empty");
            reported = true;
        }
    }
    return true;
}

// The index must be valid, as it is not checked here. With a mapping, every chunk that is not bad
// counts as resident.
bool TMetaChunkedDI::IsResident(int32_t chunk) const {
    const Chunk& c = mChunks[size_t(chunk)];
    return !c.bad && (mMapping != nullptr || c.data != nullptr);
}

// Null always comes with size 0. A pointer into the cache stays valid only until the chunk is
// freed; one into the mapping lasts as long as this object.
const unsigned char* TMetaChunkedDI::GetChunkData(int32_t chunk, TChunkedLayer* layer, uint32_t& size) {
    size = 0;
    if (chunk < 0 || chunk >= ChunkCount()) return nullptr;
    Chunk& c = mChunks[size_t(chunk)];
    if (c.bad) return nullptr;
    size = c.size;
    if (mMapping != nullptr) return mMapping->Data() + c.offset;
    if (c.data != nullptr) {
        if (layer != nullptr) layer->CountChunkReused();
        return c.data.get();
    }
    try {
        c.data = std::make_unique<unsigned char[]>(std::max<uint32_t>(c.size, 1));
        GetFile()->Seek(int32_t(c.offset), 1);
        GetFile()->ReadOrThrow(c.data.get(), int32_t(c.size));
        if (layer != nullptr) layer->CountChunkLoaded();
        return c.data.get();
    } catch (...) {
        // Dropping the buffer keeps a half-read chunk from passing as cached, and lets a later
        // call try the read again.
        c.data.reset();
        size = 0;
        return nullptr;
    }
}

bool TMetaChunkedDI::DecodeCellRecord(int32_t column, int32_t row, TChunkedLayer* layer, TCellRun& run) {
    run = TCellRun{};
    if (!mUsable || row < 0 || row >= mLayout.rows) return false;
    uint32_t size = 0;
    const unsigned char* data = GetChunkData(ChunkIndexFor(column, row), layer, size);
    const uint64_t at = uint64_t(mLayout.LocalCellIndex(column, row)) * kCellRecordSize;
    // The record itself must lie inside the chunk before it is decoded; the run it describes is
    // checked later by RunFits.
    if (data == nullptr || at + kCellRecordSize > size) return false;
    run = DecodeCellRecord2000(data + at);
    return true;
}

void TMetaChunkedDI::MarkAllUntouched() {
    for (Chunk& c : mChunks) c.state = kUntouched;
}

// Returns whether any cell was wanted, even if the chunk's bytes could not be had. The bytes are
// fetched at the first wanted cell, so a chunk without one costs no read.
bool TMetaChunkedDI::RunOverChunkCells(int32_t chunk, TChunkedLayer* layer, TChunkerBase* chunker,
                                       TChunkAction* action) {
    int32_t firstRow, endRow, firstColumn, endColumn;
    if (mLayout.IsSingleChunk()) firstRow = 0, endRow = 1, firstColumn = 0, endColumn = 1;
    else mLayout.ChunkCells(chunk, firstRow, endRow, firstColumn, endColumn);
    endRow = std::min(endRow, mLayout.rows);
    // The last sector may reach past the grid: 52 sectors of 7 columns cover 364, so with 360
    // columns the last one is cut from 357..364 to 357..360.
    endColumn = std::min(endColumn, mLayout.columns);
    bool anyWanted = false, fetched = false;
    const unsigned char* data = nullptr;
    uint32_t size = 0;
    for (int32_t column = firstColumn; column < endColumn; ++column) {
        for (int32_t row = firstRow; row < endRow; ++row) {
            if (!chunker->TakeWanted(column, row)) continue;
            anyWanted = true;
            if (!fetched) {
                data = GetChunkData(chunk, layer, size);
                // Set even when the fetch failed, so that one call does not retry the read for
                // each remaining cell.
                fetched = true;
            }
            if (data != nullptr) ReadRecords(action, column, row, data, size, layer);
        }
    }
    return anyWanted;
}

// Turns the wanted cells into half-open band and sector ranges, rounding the ends up. With caps
// and bands of 10 rows, wanted rows 25..47 become 15..37 below the cap and give bands 1..4.
void TMetaChunkedDI::ChunkRange(const TChunkerBase* chunker, int32_t& firstBand, int32_t& endBand,
                                int32_t& firstSector, int32_t& endSector) const {
    const TWantedRange& w = chunker->GetWantedRange();
    int32_t r0 = std::max(w.firstRow, mLayout.capHeight), r1 = std::min(w.endRow, mLayout.rows - mLayout.capHeight);
    int32_t c0 = std::max(w.firstColumn, 0), c1 = std::min(w.endColumn, 3 * mLayout.columns);
    // Both rows become 0 after the subtraction, so the band range is empty and no chunk is
    // visited, whatever the sectors are.
    if (r0 >= r1 || c0 >= c1) r0 = r1 = c0 = c1 = mLayout.capHeight;
    r0 -= mLayout.capHeight;
    r1 -= mLayout.capHeight;
    firstBand = r0 / mLayout.bandHeight;
    endBand = r1 / mLayout.bandHeight + (r1 % mLayout.bandHeight != 0 ? 1 : 0);
    firstSector = c0 / mLayout.sectorWidth;
    endSector = c1 / mLayout.sectorWidth + (c1 % mLayout.sectorWidth != 0 ? 1 : 0);
    endBand = std::min(endBand, mLayout.bandCount);
}

bool TMetaChunkedDI::ChunkMeetsRange(int32_t chunk, const TChunkerBase* chunker) const {
    const TWantedRange& w = chunker->GetWantedRange();
    int32_t firstRow, endRow, firstColumn, endColumn;
    mLayout.ChunkCells(chunk, firstRow, endRow, firstColumn, endColumn);
    // Ranges that merely touch also pass; RunOverChunkCells still asks the chunker about each
    // cell.
    if (std::max(firstRow, w.firstRow) > std::min(endRow, w.endRow)) return false;
    // Wanted columns may run over three turns of the grid, so the chunk is compared at each turn.
    for (int shift = 0; shift < 3; ++shift) {
        const int32_t c0 = firstColumn + shift * mLayout.columns, c1 = endColumn + shift * mLayout.columns;
        if (std::max(c0, w.firstColumn) <= std::min(c1, w.endColumn)) return true;
    }
    return false;
}

// Can visit a chunk more than once, because sector numbers past sectorsPerBand wrap in
// ChunkNumber: with 24 sectors, 25 is sector 1 again. Visitors must use the chunk state to skip
// repeats.
template <typename Visit>
void TMetaChunkedDI::ForEachWantedChunk(const TChunkerBase* chunker, Visit visit) {
    for (int32_t cap = 0; cap < 2; ++cap)
        if (mLayout.capHeight > 0 && ChunkMeetsRange(cap, chunker)) visit(cap);
    int32_t firstBand, endBand, firstSector, endSector;
    ChunkRange(chunker, firstBand, endBand, firstSector, endSector);
    for (int32_t sector = firstSector; sector < endSector; ++sector)
        for (int32_t band = firstBand; band < endBand; ++band) visit(mLayout.ChunkNumber(sector, band));
}

// First half of a two-step pass: it resets the states, handles resident chunks and returns the
// bytes still to be read. Two pending chunks of 40000 and 25000 bytes give 65000. A single-chunk
// file is handled at once and returns 0.
uint32_t TMetaChunkedDI::RunActionOnReadyChunks(TChunkedLayer* layer, TChunkerBase* chunker, TChunkAction* action) {
    if (action == nullptr || !mUsable) return 0;
    if (mLayout.IsSingleChunk()) {
        RunOverChunkCells(2, layer, chunker, action);
        return 0;
    }
    MarkAllUntouched();
    uint32_t total = 0;
    ForEachWantedChunk(chunker, [&](int32_t chunk) {
        Chunk& c = mChunks[size_t(chunk)];
        if (c.state != kUntouched) return;
        if (IsResident(chunk)) {
            c.state = RunOverChunkCells(chunk, layer, chunker, action) ? kUsed : kIdle;
        } else if (!c.bad) {
            total += c.size;
            c.state = kPending;
        }
    });
    return total;
}

// Second half of the pass. It must not reset the states, since they tell which chunks the first
// half has already handled. Called after a plain reset, it handles every wanted chunk.
void TMetaChunkedDI::RunActionOnPendingChunks(TChunkedLayer* layer, TChunkerBase* chunker, TChunkAction* action) {
    if (action == nullptr || !mUsable) return;
    if (mLayout.IsSingleChunk()) {
        RunOverChunkCells(2, layer, chunker, action);
        return;
    }
    ForEachWantedChunk(chunker, [&](int32_t chunk) {
        Chunk& c = mChunks[size_t(chunk)];
        if (c.state == kUntouched || c.state == kPending)
            c.state = RunOverChunkCells(chunk, layer, chunker, action) ? kUsed : kIdle;
    });
}

void TMetaChunkedDI::RunChunkAction(TChunkedLayer* layer, TChunkerBase* chunker, TChunkAction* action) {
    MarkAllUntouched();
    RunActionOnPendingChunks(layer, chunker, action);
}

// Chunks in state kUsed or kPending are kept; kUntouched ones were not reached since the last
// reset.
bool TMetaChunkedDI::IsPurgeable(const Chunk& c) const {
    return (c.state == kIdle || c.state == kUntouched) && c.data != nullptr;
}

uint32_t TMetaChunkedDI::FreeChunk(Chunk& c) {
    if (mMapping != nullptr || c.data == nullptr) return 0;
    c.data.reset();
    return c.size;
}

// Lowers budget by the bytes freed and stops once it is negative: from 100000, two 60000-byte
// chunks leave 40000, then -20000. With force, chunks in use may go too. A mapped file has no
// cache to free and sets budget to -1.
void TMetaChunkedDI::PurgeChunks(int64_t& budget, bool force) {
    if (mMapping != nullptr) {
        budget = -1;
        return;
    }
    if (mLayout.IsSingleChunk()) return;   // its one chunk stays
    if (budget > 0) {
        for (Chunk& c : mChunks) {
            if (force || IsPurgeable(c)) budget -= FreeChunk(c);
            if (budget < 0) break;
        }
    }
    TrimCache(force);
}

void TMetaChunkedDI::TrimCache(bool force) {
    // The total that the start-up probe recorded; 0 until it ran.
    const uint64_t physicalMemory = GetRecordedPhysicalMemory();
    if (physicalMemory == 0 || mLayout.IsSingleChunk()) return;
    uint64_t total = 0;
    for (const Chunk& c : mChunks)
        if (IsPurgeable(c)) total += c.size;
    // With 3000 MB of memory the limit is 200 MB, or 120 MB when forced. Passing it frees every
    // purgeable chunk, not just the excess.
    if ((force && total > physicalMemory / 25) || total > physicalMemory / 15)
        for (Chunk& c : mChunks)
            if (IsPurgeable(c)) FreeChunk(c);
}
