#pragma once
// A reading view of another stream on which running out of data is a failure: a read
// that delivers fewer bytes than asked, or a forward seek past the end, throws -39. The
// typed reads of plain streams take missing bytes as zeros, which suits optional trailing
// fields but not a record whose truncation must stop the reader.
#include "foundation/io/stream.h"

class LStrictReadStream : public LStream {
public:
    explicit LStrictReadStream(LStream& source) : mSource(source) {}

    void Seek(int32_t offset, uint8_t origin) override;
    int32_t Tell() const override { return mSource.Tell(); }
    int32_t Size() const override { return mSource.Size(); }
    int32_t ReadRaw(void* buffer, int32_t& count) override;

private:
    LStream& mSource;
};
