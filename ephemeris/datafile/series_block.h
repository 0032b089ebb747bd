#pragma once
// A term block of a data file read on demand through the file's stream (so that the file
// being written and files in memory serve alike): the stream, a byte offset and a size.
// The stream is not owned: the data files stay open while any block can still load.
#include <cstdint>
#include <memory>

class LStream;

class TSeriesBlock {
public:
    TSeriesBlock(LStream* file, int32_t offset, int32_t size) : mFile(file), mOffset(offset), mSize(size) {}

    // Reads the bytes when the block has no memory (fresh = true), else leaves it
    // (fresh = false). Throws -19 when the file does not hold the whole block (the
    // block then stays without memory) and -50 for a negative offset or size or no file.
    // The file's position is left as it was.
    void Load(bool& fresh);
    // Gives the memory back; the next Load reads again.
    void Release() { mData.reset(); }

    unsigned char* Data() const { return mData.get(); }
    int32_t Size() const { return mSize; }
    int32_t Offset() const { return mOffset; }
    LStream* File() const { return mFile; }
    bool IsLoaded() const { return mData != nullptr; }

private:
    LStream* mFile;
    int32_t mOffset;
    int32_t mSize;
    std::unique_ptr<unsigned char[]> mData;
};
