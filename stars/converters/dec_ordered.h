#pragma once
// A chunked build from a text source whose records come in order of increasing declination:
// the rows of one band or cap at a time are read into row buffers and each sorted once by
// the subclass, which also parses each line into a record.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "stars/converters/chunked_converter.h"

class TDecOrdered : public TMetaChunkedConverter {
public:
    static constexpr int32_t kRowBuffers = 30;
    struct TRowBuffer {
        uint32_t count = 0;
        std::vector<unsigned char> records;   // count records of the record size
        unsigned char* Record(uint32_t i) { return records.data() + size_t(i) * size_t(recordSize); }
        int32_t recordSize = 0;
    };

    TDecOrdered(std::unique_ptr<LStream> input, int32_t recordSize, int32_t estimatedRecords);
    void SetUpGrid(int16_t columns, int16_t rows, int16_t lastLevel) override;
    bool LoadInput() override;

    // The records of a row; rows are asked from south to north.
    TRowBuffer& GetRowRecords(int32_t row);
    void ReadRow(TRowBuffer& buffer, int32_t row);
    virtual void SortRow(TRowBuffer& buffer) = 0;
    // Parses a data line into the record; true when the object lies south of limit (the
    // northern edge of the row being read).
    virtual bool ParseRecord(double limit, const std::string& line, unsigned char* record) = 0;

protected:
    void SetEstimatedRecords(int32_t count) { mEstimatedRecords = count; }
    int32_t mEstimatedRecords;

private:
    std::array<TRowBuffer, kRowBuffers> mBuffers;
    // The south cap's rows, kept for a southern-most band that reaches into the cap.
    std::map<int32_t, TRowBuffer> mSouthCapRows;
    int32_t mFirstBuffered = 2147483647, mLastBuffered = 2147483647;
    int32_t mRowCapacity = 0;
    int32_t mRecordSize;
};
