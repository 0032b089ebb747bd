/*
 * Builds a chunked catalogue in a temporary file and moves it over the target once it is whole.
 * Convert drives the build: BeginDataFile opens the output, reserves the header and allocates the
 * tables, ProcessNextStep runs until it gives true, and then the tables and the filled header are
 * written. The chunked form lays the file out as header, south cap, bands from south to north,
 * north cap, cell table, chunk directory and text block. SetUpGrid and then SetUpChunks have to
 * run before Convert, because the table sizes follow from them.
 */
#include "stars/converters/chunked_converter.h"

#include <cmath>
#include <cstdio>
#include <new>

#include "foundation/core/exceptions.h"
#include "foundation/foundation_string_lists.h"
#include "foundation/geometry/angle_functions.h"
#include "foundation/io/byte_order.h"
#include "foundation/io/file_error_reasons.h"
#include "foundation/io/file_info.h"
#include "foundation/io/file_replace.h"
#include "foundation/io/file_stream.h"
#include "stars/converters/custom_description.h"
#include "stars/star_string_lists.h"

namespace {

constexpr int16_t kDataFileEndingItem = 10;
constexpr int16_t kFallbackNameItem = 27;
constexpr int16_t kGenericErrorItem = 31;
constexpr int16_t kErrorTitleItem = 32;
constexpr uint32_t kMaxCellBytes = 0x3FFFFF;

// A name the file system takes as it stands.
bool IsUsableFileName(const std::string& name) {
    // The ending is appended after this check, so the length limit holds for the bare name.
    // Windows drops trailing spaces and dots, and such a name would not come out as given.
    if (name.empty() || name.size() > 200 || name.back() == ' ' || name.back() == '.') return false;
    for (unsigned char c : name)
        if (c < 32 || std::string("\\/:*?\"<>|").find(char(c)) != std::string::npos) return false;
    return true;
}

}  // namespace

void ShowConverterAlert(int16_t item, int32_t line) {
    LStr255 text(kConverterMessagesListID, item);
    std::string explanation = ToStdString(text);
    const size_t star = explanation.find('*');
    // Only the first star is replaced; a text without one is shown unchanged.
    if (star != std::string::npos) explanation.replace(star, 1, std::to_string(line));
    ShowConverterMessage(LStr255(kConverterMessagesListID, kErrorTitleItem), LStr255(explanation.c_str()));
}

TChunkedConverter::TChunkedConverter(std::unique_ptr<LStream> input) : mInput(std::move(input)) {}

// An object destroyed in the middle of a build still removes its temporary file. After a
// successful build mOutputPath is empty and nothing is deleted.
TChunkedConverter::~TChunkedConverter() { AbandonOutput(); }

void TChunkedConverter::SetUpGrid(int16_t columns, int16_t rows, int16_t lastLevel) {
    mColumns = columns;
    mRows = rows;
    mColumnWidth = 2.0 * kAnglePi / columns;
    mRowHeight = kAnglePi / rows;
    // Two 32-bit words for each cell, which is what WriteTables puts out: 18 rows of 36 columns
    // take 18 * 36 * 8 = 5184 bytes.
    mCellTableSize = uint32_t(rows) * uint32_t(columns) * 8;
    mLastLevel = lastLevel;
}

bool TChunkedConverter::Convert(const FSSpec* destination) {
    int32_t code = 0;
    try {
        BeginDataFile(destination);
        if (!mReady) ThrowLException(kErrNoMemory);
        while (!ProcessNextStep()) {
        }
        SetStatus("Clean up", 0);
        // The order matters: WriteTables finds the offsets that FillHeader stores, FillHeader
        // appends the text block at the end of the file, and WriteHeader then seeks back to the
        // start.
        WriteTables();
        FillHeader();
        WriteHeader();
        // Only a whole file, closed and on the disk, takes the target's place.
        mOutput->CloseData();
        mOutput.reset();
        mReady = false;
        ThrowIfOSErr(caelix_io::FlushFileToDisk(mOutputPath.c_str()));
        ThrowIfOSErr(caelix_io::ReplaceWithFile(mTargetPath.c_str(), mOutputPath.c_str()));
        // The temporary file has become the target, so its name is forgotten and AbandonOutput has
        // nothing left to remove.
        mOutputPath.clear();
        return true;
    } catch (const LException& e) {
        code = e.GetErrorCode();
    } catch (const std::bad_alloc&) {
        code = kErrNoMemory;
    } catch (...) {
        code = -1;
    }
    // The partial file is removed before the message is shown. A failure to flush or to replace
    // the target also ends up here.
    AbandonOutput();
    ReportError(code);
    return false;
}

void TChunkedConverter::AbandonOutput() {
    // The stream goes first, since Windows does not normally delete a file that is still open.
    // Clearing the path at the end makes a second call harmless.
    mOutput.reset();
    mReady = false;
    if (!mOutputPath.empty()) std::remove(mOutputPath.c_str());
    mOutputPath.clear();
}

void TChunkedConverter::BeginDataFile(const FSSpec* destination) {
    mReady = false;
    if (!OpenOutputFile(destination)) ThrowLException(kErrNoFile);
    // The first and last rows hold one cell each, the others one for each column: 36 columns and
    // 18 rows give 36 * 16 + 2 = 578 steps. The SetStatus calls of the walk have to add up to
    // this.
    const int32_t steps = int32_t(mColumns) * (mRows - 2) + 2;
    EnsureFeedback();
    if (mFeedback != nullptr) {
        mFeedback->SetUp(steps);
        SetTitle("Making Caelix Data File");
        SetStatus("Set up", 0);
    }
    EnsureHeader();
    // The fields are not known yet; this write takes up the header's room so that the first chunk
    // starts behind it. Convert writes the header again over the same place.
    WriteHeader();
    AllocateTables();
    // Without its buffers the build cannot go on.
    if (!LoadInput()) ThrowLException(kErrNoMemory);
    mReady = true;
}

// Every cause the file alerts name but a missing file, which the converter's own files
// never are (the source was opened before), and a failed write of no known cause.
bool IsConverterWriteError(int32_t code) { return code == ioErr || (code != fnfErr && FileErrorReasonItem(code) != 0); }

// A source that was not there by the time it was opened is a reason like any other.
bool IsConverterReadError(int32_t code) { return code == ioErr || FileErrorReasonItem(code) != 0; }

namespace {

void ShowConverterFileFailure(int16_t leadItem, int16_t adviceItem, int32_t code) {
    ShowConverterMessage(LStr255(kConverterMessagesListID, kErrorTitleItem),
                         FileFailureExplanation(LStr255(kConverterMessagesListID, leadItem), kConverterMessagesListID,
                                                adviceItem, code));
}

}  // namespace

void ShowConverterWriteFailure(int32_t code) {
    ShowConverterFileFailure(kConverterWriteFailedItem, kConverterWriteAdviceItem, code);
}

void ShowConverterReadFailure(int32_t code) {
    ShowConverterFileFailure(kConverterReadFailedItem, kConverterReadAdviceItem, code);
}

void TChunkedConverter::ReportError(int32_t code) {
    // The code alone decides the kind of message. The other errors are shown with mLineNumber,
    // which stays 0 unless a subclass counts lines while it reads.
    if (IsConverterWriteError(code)) ShowConverterWriteFailure(code);
    else ShowConverterAlert(kGenericErrorItem, mLineNumber);
}

bool TChunkedConverter::OpenOutputFile(const FSSpec* destination) {
    FSSpec target;
    if (destination == nullptr) {
        std::string name = GetDefaultName();
        if (!IsUsableFileName(name)) name = ToStdString(LStr255(kConverterMessagesListID, kFallbackNameItem));
        name += ToStdString(LStr255(kFileSuffixesListID, kDataFileEndingItem));
        if (!AskConverterDestination(name, target)) ThrowLException(kErrCancelled);
    } else {
        target = *destination;
    }
    char path[1024] = {0};
    ThrowIfOSErr(FileSpecToPath(target, path, sizeof path));
    mTargetPath = caelix_io::FinalPathOf(path);
    // Checked before the build, so that a target that cannot be replaced fails here and not after
    // the whole walk.
    ThrowIfOSErr(caelix_io::CheckReplaceable(mTargetPath.c_str()));
    std::string temporary;
    ThrowIfOSErr(caelix_io::MakeUniqueFileNear(mTargetPath, temporary));
    // Kept as soon as the file exists: if a later step throws, AbandonOutput knows what to remove.
    mOutputPath = temporary;
    FSSpec spec;
    ThrowIfOSErr(PathToFileSpec(temporary.c_str(), spec));
    mOutput = std::make_unique<LFileStream>(spec);
    mOutput->OpenData(3);
    mOutput->Seek(0, kStreamFromStart);
    return true;
}

void TChunkedConverter::EnsureFeedback() {
    if (mShowProgress && mFeedback == nullptr) mFeedback = MakeConverterFeedback();
}

void TChunkedConverter::SetStatus(const char* text, int32_t steps) {
    if (mFeedback != nullptr) mFeedback->SetStatus(text, steps);
}

void TChunkedConverter::UpdateDisplay(const char* text, int32_t done) {
    if (mFeedback != nullptr) mFeedback->UpdateDisplay(text, done);
}

void TChunkedConverter::SetTitle(const char* title) {
    if (mFeedback != nullptr) mFeedback->SetTitle(LStr255(title));
}

int32_t TChunkedConverter::OutputPosition() const { return mOutput->Tell(); }

void TChunkedConverter::WriteOutput(const void* bytes, int32_t count) {
    // Empty blocks are passed over, so callers may hand in the data pointer of an empty vector.
    if (count > 0) mOutput->WriteOrThrow(bytes, count);
}

void TChunkedConverter::SeekOutput(int32_t position) { mOutput->Seek(position, kStreamFromStart); }

// Zeroes stand for cells that are never written, such as the columns after the first in the two
// polar rows.
void TChunkedConverter::AllocateTables() { mCellTable.assign(size_t(mRows) * size_t(mColumns) * 2, 0); }

void TChunkedConverter::WriteTables() {
    // The output has to stand at the end of the last chunk here; the position becomes the header's
    // data offset.
    mCellTableOffset = uint32_t(OutputPosition());
    std::vector<unsigned char> bytes(mCellTable.size() * 4);
    for (size_t i = 0; i < mCellTable.size(); ++i) StoreBigEndian32(mCellTable[i], bytes.data() + 4 * i);
    WriteOutput(bytes.data(), int32_t(bytes.size()));
}

void TChunkedConverter::WriteHeader() {
    SeekOutput(0);
    mHeader->Write(*mOutput);
}

void TChunkedConverter::EnsureHeader() {
    if (mHeader == nullptr) mHeader = MakeHeader();
    if (mHeader == nullptr) ThrowLException(kErrNoMemory);
}

void TChunkedConverter::FillHeader() {
    mHeader->fileKind = 0;
    mHeader->firstLevel = mFirstLevel;
    mHeader->lastLevel = mLastLevel;
    mHeader->layout = kLayoutMetaChunked;
    mHeader->SetName("Data");
    mHeader->rows = mRows;
    mHeader->columns = mColumns;
    mHeader->dataOffset = mCellTableOffset;
    mHeader->dataSize = mCellTableSize;
    // The tables are already out, so the text block lands behind them. It is emptied afterwards,
    // which means that PatchTextEntry has to be done by now.
    if (mHasTextBlock) {
        WriteOutput(mTextBlock.data(), int32_t(mTextBlock.size()));
        mTextBlock.clear();
    }
}

bool TChunkedConverter::LoadInput() {
    if (mInput == nullptr) return false;
    // The whole input is copied whatever its position, and the position is then restored for a
    // subclass that goes on reading from the stream.
    const int32_t at = mInput->Tell();
    mInputCopy.resize(size_t(mInput->Size()));
    mInput->Seek(0, kStreamFromStart);
    mInput->ReadOrThrow(mInputCopy.data(), int32_t(mInputCopy.size()));
    mInput->Seek(at, kStreamFromStart);
    return true;
}

void TChunkedConverter::WriteCell(TConverterCell cell, int32_t chunkStart) {
    // The cell's size is the distance the output moves, so WriteCellObjects has to leave the
    // position at the end of its records.
    const int32_t start = OutputPosition();
    double bounds[4];
    // Row 0 touches the north pole and rows count southward, so the south bound comes from row +
    // 1.
    bounds[0] = kAnglePi / 2.0 - (cell.row + 1) * mRowHeight;
    bounds[1] = cell.column * mColumnWidth;
    bounds[2] = kAnglePi / 2.0 - cell.row * mRowHeight;
    // Neighbours share one boundary value, and the last column ends at 2 pi exactly, so that
    // every right ascension falls in one column.
    bounds[3] = cell.column + 1 >= mColumns ? 2.0 * kAnglePi : (cell.column + 1) * mColumnWidth;
    // A polar row is written as a single cell, which therefore spans the full circle.
    if (cell.row == 0 || cell.row == mRows - 1) {
        bounds[1] = 0.0;
        bounds[3] = 2.0 * kAnglePi;
    }
    const int16_t level = WriteCellObjects(cell, bounds);
    // Both the field and the level of an empty cell are 32767, so empty cells never change the
    // lowest level found.
    if (level < mFirstLevel) mFirstLevel = level;
    const uint32_t size = uint32_t(OutputPosition() - start);
    // A cell record holds 22 bits of size: a larger cell would be read cut short.
    if (size > kMaxCellBytes) ThrowLException(kErrCellTooLarge);
    // The offset counts from the chunk's start, not the file's: a cell at 5000 in a chunk that
    // starts at 4000 is recorded as 1000.
    SetCellRecord(cell, level, uint32_t(start - chunkStart), size);
}

void TChunkedConverter::SetCellRecord(TConverterCell cell, int16_t level, uint32_t offset, uint32_t size) {
    // Cells run down each column in turn: with 18 rows, row 3 of column 2 is cell 2 * 18 + 3 = 39,
    // in words 78 and 79.
    const size_t index = size_t(cell.column) * size_t(mRows) + size_t(cell.row);
    // The level code sits above the low 22 bits, which hold the size: code 5 and 100 bytes give 5
    // * 4194304 + 100 = 20971620.
    mCellTable[2 * index] = CodeOfLevel(level) << 22 | (size & kMaxCellBytes);
    mCellTable[2 * index + 1] = offset;
}

void TChunkedConverter::DropTextBlock() {
    // From here on AppendTextEntry and PatchTextEntry do nothing, and FillHeader writes no block.
    mTextBlock.clear();
    mHasTextBlock = false;
}

void TChunkedConverter::MakeTextBlock() {
    mTextBlock.clear();
    mHasTextBlock = true;
}

void TChunkedConverter::AppendTextEntry(const std::string& text, uint32_t& position) {
    if (!mHasTextBlock) return;
    // An entry is a head of 10 bytes and the text: record offset (4), column (2), row (2) and
    // length (2). The first three stay zero until PatchTextEntry fills them. A text of 4 bytes
    // takes 14, so the next entry starts 14 further on. Without a block the caller's position is
    // left as it was.
    position = uint32_t(mTextBlock.size());
    // Longer texts are cut so that the length also fits a signed 16-bit field.
    const size_t length = std::min<size_t>(text.size(), 32767);
    unsigned char head[10] = {};
    StoreBigEndian16(uint16_t(length), head + 8);
    mTextBlock.insert(mTextBlock.end(), head, head + sizeof head);
    mTextBlock.insert(mTextBlock.end(), text.begin(), text.begin() + std::ptrdiff_t(length));
}

void TChunkedConverter::PatchTextEntry(uint32_t position, int32_t recordOffset, int16_t column, int16_t row) {
    // The patch touches the first 8 bytes of the entry, hence the bound; positions that do not
    // leave room for them are ignored.
    if (position == uint32_t(-999) || !mHasTextBlock || size_t(position) + 8 > mTextBlock.size()) return;
    StoreBigEndian32(uint32_t(recordOffset), mTextBlock.data() + position);
    StoreBigEndian16(uint16_t(column), mTextBlock.data() + position + 4);
    StoreBigEndian16(uint16_t(row), mTextBlock.data() + position + 6);
}

// ---- chunks ----

void TMetaChunkedConverter::SetUpChunks(int32_t capHeight, int16_t sectorWidth, int16_t bandHeight) {
    mCapHeight = capHeight;
    mSectorWidth = sectorWidth;
    mBandHeight = bandHeight;
    // Uses mColumns and mRows, so SetUpGrid has to come first. With 36 columns in sectors of 6,
    // and 18 rows with caps of 3 and bands of 4, there are 6 sectors in each of 3 bands, and 3 * 6
    // + 2 = 20 chunks, the last two being the caps.
    mSectorsPerBand = int16_t((mColumns + sectorWidth - 1) / sectorWidth);
    mBands = int16_t((mRows - 2 * capHeight + bandHeight - 1) / bandHeight);
    mChunkCount = int32_t(mBands) * mSectorsPerBand + 2;
    mDirectorySize = uint32_t(mChunkCount) * kDirectoryEntrySize;
}

void TMetaChunkedConverter::BeginDataFile(const FSSpec* destination) {
    TChunkedConverter::BeginDataFile(destination);
    WriteSouthCap();
    // Bands count from the north, so the walk starts in the last one, next to the south cap just
    // written.
    mBand = int16_t(mBands - 1);
    mSector = 0;
    OpenBandChunk();
}

void TMetaChunkedConverter::OpenBandChunk() {
    mChunkStart = OutputPosition();
    // Room for the chunk's own cell table, 8 bytes for each cell. ProcessNextStep fills it when
    // the chunk is closed.
    const std::vector<unsigned char> placeholder(size_t(mBandHeight) * size_t(mSectorWidth) * 8, 0);
    WriteOutput(placeholder.data(), int32_t(placeholder.size()));
    const TConverterCell origin = ChunkOrigin({mBand, mSector});
    mChunkFirstRow = origin.row;
    mChunkFirstColumn = origin.column;
    mChunkLastColumn = int16_t(origin.column + mSectorWidth - 1);
    mChunkLastRow = int16_t(origin.row + mBandHeight - 1);
    mChunkNumber = ChunkNumberForCell(origin);
    // Within the chunk the walk also starts at the southern row and goes north, each row from its
    // first column on.
    mCurrentCell = {mChunkLastRow, mChunkFirstColumn};
}

bool TMetaChunkedConverter::ProcessNextStep() {
    // Each call writes one cell; the progress advances by a whole row of the chunk at a time.
    WriteCell(mCurrentCell, mChunkStart);
    if (++mCurrentCell.column <= mChunkLastColumn) return false;
    SetStatus("Chunking", mSectorWidth);
    mCurrentCell.column = mChunkFirstColumn;
    if (--mCurrentCell.row >= mChunkFirstRow) return false;
    // Offsets and sizes are known only after the chunk's last cell, so its table is written now
    // into the room at its start. The end is kept and sought again, or the next chunk would
    // overwrite this one's records.
    const int32_t end = OutputPosition();
    SeekOutput(mChunkStart);
    WriteChunkCellTable(ChunkOrigin({mBand, mSector}), mBandHeight, mSectorWidth);
    SeekOutput(end);
    SetDirectoryEntry(mChunkNumber, uint32_t(mChunkStart), uint32_t(end - mChunkStart));
    if (++mSector == mSectorsPerBand) {
        mSector = 0;
        // After the northernmost band only the cap is left, and true is returned without opening
        // another chunk.
        if (--mBand < 0) {
            WriteNorthCap();
            return true;
        }
    }
    OpenBandChunk();
    return false;
}

void TMetaChunkedConverter::WriteSouthCap() {
    const int32_t start = OutputPosition();
    const std::vector<unsigned char> placeholder(size_t(mCapHeight) * size_t(mColumns) * 8, 0);
    WriteOutput(placeholder.data(), int32_t(placeholder.size()));
    if (mCapHeight != 0) {
        SetStatus("South Cap", 0);
        // One cell stands for the whole polar row. The row's other columns keep their zero
        // records, but still take their places in the cap's table.
        WriteCell({int16_t(mRows - 1), 0}, start);
        SetStatus("South Cap", 1);
        for (int32_t row = mRows - 2; row >= mRows - mCapHeight; --row) {
            for (int16_t column = 0; column < mColumns; ++column) WriteCell({int16_t(row), column}, start);
            SetStatus("South Cap", mColumns);
        }
    }
    const int32_t end = OutputPosition();
    SeekOutput(start);
    WriteChunkCellTable({int16_t(mRows - mCapHeight), 0}, mCapHeight, mColumns);
    SeekOutput(end);
    // Entry 1 is the south cap although it comes first in the file; entry 0 is the north cap, and
    // the band chunks start at 2. ChunkNumberForCell uses the same numbers.
    SetDirectoryEntry(1, uint32_t(start), uint32_t(end - start));
}

void TMetaChunkedConverter::WriteNorthCap() {
    const int32_t start = OutputPosition();
    const std::vector<unsigned char> placeholder(size_t(mCapHeight) * size_t(mColumns) * 8, 0);
    WriteOutput(placeholder.data(), int32_t(placeholder.size()));
    SetStatus("North Cap", 0);
    // The mirror image of the south cap: the rows go north and the single polar cell comes last.
    for (int32_t row = mCapHeight - 1; row >= 1; --row) {
        for (int16_t column = 0; column < mColumns; ++column) WriteCell({int16_t(row), column}, start);
        SetStatus("North Cap", mColumns);
    }
    WriteCell({0, 0}, start);
    SetStatus("North Cap", 1);
    const int32_t end = OutputPosition();
    SeekOutput(start);
    WriteChunkCellTable({0, 0}, mCapHeight, mColumns);
    SeekOutput(end);
    SetDirectoryEntry(0, uint32_t(start), uint32_t(end - start));
}

void TMetaChunkedConverter::WriteChunkCellTable(TConverterCell origin, int32_t rows, int32_t columns) {
    std::vector<unsigned char> bytes;
    bytes.reserve(size_t(rows) * size_t(columns) * 8);
    for (int32_t column = origin.column; column < origin.column + columns; ++column)
        for (int32_t row = origin.row; row < origin.row + rows; ++row) {
            // The index is that of the full table, but the records come out column by column
            // within the chunk. In a chunk of 4 rows from row 3, row 5 of the third column is
            // record 2 * 4 + 2 = 10, at byte 80. The byte count must match the room reserved at
            // the chunk's start.
            const size_t index = size_t(column) * size_t(mRows) + size_t(row);
            unsigned char record[8];
            StoreBigEndian32(mCellTable[2 * index], record);
            StoreBigEndian32(mCellTable[2 * index + 1], record + 4);
            bytes.insert(bytes.end(), record, record + 8);
        }
    WriteOutput(bytes.data(), int32_t(bytes.size()));
}

void TMetaChunkedConverter::AllocateTables() {
    TChunkedConverter::AllocateTables();
    // The size comes from SetUpChunks; SetDirectoryEntry writes into this buffer during the walk.
    mDirectory.assign(mDirectorySize, 0);
}

void TMetaChunkedConverter::WriteTables() {
    TChunkedConverter::WriteTables();
    mDirectoryOffset = uint32_t(OutputPosition());
    WriteOutput(mDirectory.data(), int32_t(mDirectory.size()));
}

void TMetaChunkedConverter::SetDirectoryEntry(int32_t chunk, uint32_t offset, uint32_t size) {
    // Numbers outside the directory are ignored. Unlike the offsets of cells, the one stored here
    // counts from the start of the file.
    if (chunk < 0 || chunk >= mChunkCount) return;
    EncodeDirectoryEntry(offset, size, mDirectory.data() + size_t(chunk) * kDirectoryEntrySize);
}

void TMetaChunkedConverter::FillHeader() {
    TChunkedConverter::FillHeader();
    // The cast relies on MakeHeader giving a MetaChunkedHeader, so a subclass with its own header
    // has to derive it from that type. The base runs first, since it sets another name.
    auto* header = static_cast<MetaChunkedHeader*>(Header());
    header->SetName("Meta Data");
    header->capHeight = int16_t(mCapHeight);
    header->bandHeight = mBandHeight;
    header->sectorWidth = mSectorWidth;
    header->bandCount = mBands;
    header->sectorsPerBand = mSectorsPerBand;
    header->directoryOffset = mDirectoryOffset;
    header->directorySize = mDirectorySize;
}

TMetaChunkedConverter::TChunkPlace TMetaChunkedConverter::CellToChunk(TConverterCell cell) const {
    // The column wraps around the circle: with 36 columns, -1 becomes 35, in sector 5 when sectors
    // are 6 wide.
    if (cell.row >= mCapHeight && cell.row < mRows - mCapHeight)
        return {int16_t((cell.row - mCapHeight) / mBandHeight),
                int16_t((((cell.column % mColumns) + mColumns) % mColumns) / mSectorWidth)};
    // Cells of the caps give the same place as the first band chunk, so a caller has to rule the
    // caps out first, as ChunkNumberForCell does.
    return {0, 0};
}

TConverterCell TMetaChunkedConverter::ChunkOrigin(TChunkPlace place) const {
    // The north-western cell of the chunk: band 1 and sector 2, with a cap of 3, bands of 4 and
    // sectors of 6, start at row 7 and column 12.
    return {int16_t(place.band * mBandHeight + mCapHeight), int16_t(place.sector * mSectorWidth)};
}

int32_t TMetaChunkedConverter::ChunkNumberForCell(TConverterCell cell) const {
    if (cell.row < mCapHeight) return 0;
    if (cell.row >= mRows - mCapHeight) return 1;
    const TChunkPlace place = CellToChunk(cell);
    // In that same grid the cell at row 9 and column 14 lies in band 1 and sector 2, which is
    // chunk 1 * 6 + 2 + 2 = 10.
    return int32_t(place.band) * mSectorsPerBand + place.sector + 2;
}
