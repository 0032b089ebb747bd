/*
 * Feeds a grid from text sorted by ascending declination, reading a cap or band of rows at a time
 * from south to north. GetRowRecords fills and sorts the buffers, ReadRow takes lines until one
 * belongs further north, and subclasses supply the parsing and the order within a row. SetUpGrid
 * must run before LoadInput, which reserves memory from the row capacity it sets.
 */
#include "stars/converters/dec_ordered.h"

#include <algorithm>

#include "foundation/core/exceptions.h"
#include "foundation/io/stream.h"
#include "foundation/io/text_lines.h"
#include "stars/converters/custom_description.h"

TDecOrdered::TDecOrdered(std::unique_ptr<LStream> input, int32_t recordSize, int32_t estimatedRecords)
    : TMetaChunkedConverter(std::move(input)), mEstimatedRecords(estimatedRecords), mRecordSize(recordSize) {}

void TDecOrdered::SetUpGrid(int16_t columns, int16_t rows, int16_t lastLevel) {
    TMetaChunkedConverter::SetUpGrid(columns, rows, lastLevel);
    // Five times the average row plus 400: 1000 objects on 20 rows give 650. A row needing more
    // makes ReadRow throw.
    mRowCapacity = (mEstimatedRecords / rows) * 5 + 400;
}

bool TDecOrdered::LoadInput() {
    if (mBandHeight >= kRowBuffers || mCapHeight >= kRowBuffers || Input() == nullptr) return false;
    const int32_t count = std::max<int32_t>(mBandHeight, mCapHeight);
    try {
        for (int32_t i = 0; i < count; ++i) {
            mBuffers[size_t(i)].recordSize = mRecordSize;
            mBuffers[size_t(i)].records.reserve(size_t(mRowCapacity) * size_t(mRecordSize));
        }
    } catch (const std::bad_alloc&) {
        ThrowLException(kErrNoMemory);
    }
    // Marks the buffers as empty, since no row can reach this number.
    mFirstBuffered = mLastBuffered = 2147483647;
    return true;
}

TDecOrdered::TRowBuffer& TDecOrdered::GetRowRecords(int32_t row) {
    if (row > mLastBuffered) {
        // Already read for the south cap: a band reaching into the cap gets the cap's copy.
        auto kept = mSouthCapRows.find(row);
        if (kept != mSouthCapRows.end()) return kept->second;
    }
    // Buffers run from south to north: after loading rows 19 to 16, row 17 is in buffer 2.
    if (row >= mFirstBuffered && row <= mLastBuffered) return mBuffers[size_t(mLastBuffered - row)];
    const bool inBand = row >= mCapHeight && row < mRows - mCapHeight;
    const int32_t n = inBand ? mBandHeight : mCapHeight;
    SetStatus("Reading", 0);
    // Southern rows come first, in step with the ascending input.
    for (int32_t i = 0; i < n; ++i) ReadRow(mBuffers[size_t(i)], row - i);
    SetStatus("Sorting", 0);
    for (int32_t i = 0; i < n; ++i) SortRow(mBuffers[size_t(i)]);
    mFirstBuffered = row - n + 1;
    mLastBuffered = row;
    // Copied after sorting, because the next load overwrites the buffers and the input has moved
    // past these rows.
    if (row == mRows - 1)
        for (int32_t i = 0; i < n; ++i) mSouthCapRows[row - i] = mBuffers[size_t(i)];
    return mBuffers[0];
}

void TDecOrdered::ReadRow(TRowBuffer& buffer, int32_t row) {
    // The row's northern edge. No southern test is needed, as lines further south were taken by
    // earlier rows.
    const double limit = 3.14159265358979323846 / 2.0 - row * mRowHeight;
    buffer.count = 0;
    buffer.records.clear();
    LStream& input = *Input();
    for (;;) {
        const int32_t at = input.Tell();
        int32_t consumed = 0;
        LStr255 line;
        const bool read = ReadDataLine(input, line, &consumed);
        if (!read) {
            input.Seek(at, kStreamFromStart);
            break;
        }
        mLineNumber += consumed;
        // A row never holds more than its buffer was made for.
        if (buffer.count >= uint32_t(mRowCapacity)) ThrowLException(kErrCellTooLarge);
        buffer.records.resize(size_t(buffer.count + 1) * size_t(mRecordSize));
        const std::string text(reinterpret_cast<const char*>(line.TextPtr()), line.Length());
        if (!ParseRecord(limit, text, buffer.Record(buffer.count))) {
            // The line belongs to a row further north, so record, line number and position are all
            // undone and the next ReadRow parses it again.
            buffer.records.resize(size_t(buffer.count) * size_t(mRecordSize));
            mLineNumber -= consumed;
            input.Seek(at, kStreamFromStart);
            break;
        }
        ++buffer.count;
    }
}
