#pragma once
// The writers of chunked catalogue files from a source of object records. TChunkedConverter
// owns the output, the header, the grid and its cell table, the object-text block and the
// build loop; TMetaChunkedConverter lays the grid out in chunks (two polar caps, bands cut
// into sectors) with a chunk directory and walks the sky chunk by chunk from the south. A
// subclass writes each cell's records. The output is built in a temporary file beside the
// target and put in its place only when it is complete, so a failed or cancelled build
// leaves the target as it was.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "stars/chunks/chunked_format.h"
#include "stars/converters/converter_feedback.h"
#include "toolbox/file_spec.h"

class LFileStream;
class LStream;

// The alert of a converter error: the item of the converter's messages, its "*" replaced by
// the line number.
void ShowConverterAlert(int16_t item, int32_t line);
// The message of a failure to write the data file (a full disk, a read-only file or
// folder, a missing folder, a failed close): the source holds no fault then, and no line is
// named; why follows from the error, or the general advice item when it has no known cause.
constexpr int16_t kConverterWriteFailedItem = 34;
constexpr int16_t kConverterWriteAdviceItem = 35;
bool IsConverterWriteError(int32_t code);
void ShowConverterWriteFailure(int32_t code);
// The same of a source catalogue that could not be opened or read: nothing was written then.
constexpr int16_t kConverterReadFailedItem = 36;
constexpr int16_t kConverterReadAdviceItem = 37;
bool IsConverterReadError(int32_t code);
void ShowConverterReadFailure(int32_t code);

struct TConverterCell {
    int16_t row = 0, column = 0;
};

class TChunkedConverter {
public:
    // Takes the input (which may be null).
    explicit TChunkedConverter(std::unique_ptr<LStream> input);
    virtual void SetUpGrid(int16_t columns, int16_t rows, int16_t lastLevel);
    virtual ~TChunkedConverter();
    TChunkedConverter(const TChunkedConverter&) = delete;
    TChunkedConverter& operator=(const TChunkedConverter&) = delete;

    // The whole build into the destination (null: the user is asked); false after the error
    // was reported.
    virtual bool Convert(const FSSpec* destination);
    virtual void BeginDataFile(const FSSpec* destination);
    // One step of the walk; true when it is complete.
    virtual bool ProcessNextStep() = 0;
    virtual void ReportError(int32_t code);
    virtual std::string GetDefaultName() const { return "Chunked Stars"; }
    virtual bool OpenOutputFile(const FSSpec* destination);
    virtual void AllocateTables();
    virtual void WriteTables();
    virtual void WriteHeader();
    virtual void EnsureHeader();
    virtual std::unique_ptr<ChunkedHeader> MakeHeader() { return std::make_unique<ChunkedHeader>(); }
    virtual void FillHeader();
    virtual bool LoadInput();
    virtual void WriteCell(TConverterCell cell, int32_t chunkStart);
    // Writes the cell's records at the output position; the cell's level (32767 for none).
    // Bounds: south, west, north, east (radians).
    virtual int16_t WriteCellObjects(TConverterCell cell, const double (&bounds)[4]) = 0;
    virtual void SetCellRecord(TConverterCell cell, int16_t level, uint32_t offset, uint32_t size);

    // A text entry for an object; position becomes the entry's place in the block. Nothing
    // without a text block.
    void AppendTextEntry(const std::string& text, uint32_t& position);
    void PatchTextEntry(uint32_t position, int32_t recordOffset, int16_t column, int16_t row);
    void SetShowProgress(bool on) { mShowProgress = on; }
    int32_t GetLineNumber() const { return mLineNumber; }
    // Cells of the grid: column-major, two 32-bit words each (tests).
    const std::vector<uint32_t>& CellTable() const { return mCellTable; }

protected:
    void SetStatus(const char* text, int32_t steps);
    void UpdateDisplay(const char* text, int32_t done);
    void SetTitle(const char* title);
    // Makes the progress display when it is shown and not there yet.
    void EnsureFeedback();
    int32_t OutputPosition() const;
    void WriteOutput(const void* bytes, int32_t count);
    void SeekOutput(int32_t position);
    LStream* Input() const { return mInput.get(); }
    void SetInput(std::unique_ptr<LStream> input) { mInput = std::move(input); }
    bool HasTextBlock() const { return mHasTextBlock; }
    void DropTextBlock();
    void MakeTextBlock();
    ChunkedHeader* Header() const { return mHeader.get(); }
    // Closes the output and leaves the target as it was.
    void AbandonOutput();

    TConverterCell mCurrentCell;
    bool mReady = false;
    int32_t mLineNumber = 0;
    std::vector<unsigned char> mInputCopy;
    std::unique_ptr<LStream> mInput;
    std::unique_ptr<LFileStream> mOutput;
    std::string mOutputPath;   // the temporary file being written
    std::string mTargetPath;   // what it becomes
    uint32_t mCellTableSize = 0;
    uint32_t mCellTableOffset = 0;
    std::vector<uint32_t> mCellTable;
    std::unique_ptr<TConverterFeedback> mFeedback;
    double mColumnWidth = 0.0, mRowHeight = 0.0;
    int16_t mRows = 0, mColumns = 0;
    bool mShowProgress = true;
    int16_t mFirstLevel = 32767;
    int16_t mLastLevel = 32767;
    std::unique_ptr<ChunkedHeader> mHeader;
    std::vector<unsigned char> mTextBlock;
    bool mHasTextBlock = true;
};

class TMetaChunkedConverter : public TChunkedConverter {
public:
    using TChunkedConverter::TChunkedConverter;
    void SetUpChunks(int32_t capHeight, int16_t sectorWidth, int16_t bandHeight);
    void BeginDataFile(const FSSpec* destination) override;
    bool ProcessNextStep() override;
    void AllocateTables() override;
    void WriteTables() override;
    std::unique_ptr<ChunkedHeader> MakeHeader() override { return std::make_unique<MetaChunkedHeader>(); }
    void FillHeader() override;

    struct TChunkPlace {
        int16_t band = 0, sector = 0;
    };
    TChunkPlace CellToChunk(TConverterCell cell) const;
    TConverterCell ChunkOrigin(TChunkPlace place) const;
    int32_t ChunkNumberForCell(TConverterCell cell) const;
    void SetDirectoryEntry(int32_t chunk, uint32_t offset, uint32_t size);
    void WriteSouthCap();
    void WriteNorthCap();
    void WriteChunkCellTable(TConverterCell origin, int32_t rows, int32_t columns);

protected:
    void OpenBandChunk();

    int16_t mBand = 0, mSector = 0;
    int32_t mChunkStart = 0;
    int16_t mChunkFirstRow = 0, mChunkFirstColumn = 0, mChunkLastRow = 0, mChunkLastColumn = 0;
    int32_t mChunkNumber = 0;
    uint32_t mDirectorySize = 0, mDirectoryOffset = 0;
    std::vector<unsigned char> mDirectory;
    int32_t mCapHeight = 0;
    int16_t mBandHeight = 0, mSectorWidth = 0;
    int16_t mBands = 0, mSectorsPerBand = 0;
    int32_t mChunkCount = 0;
};
