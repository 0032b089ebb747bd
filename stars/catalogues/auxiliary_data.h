#pragma once
// A catalogue file's block of names: entries of a 10-byte header (record offset in its cell's
// run, cell column and row, text length) and the text. Loaded whole on first use; every entry
// offset and length is checked against the block, so a damaged block reads as empty texts.
#include <cstdint>
#include <vector>

#include "foundation/core/lstring.h"

class LStream;

struct TAuxEntryHeader {
    int32_t recordOffset = 0;
    int16_t column = 0;
    int16_t row = 0;
    int16_t length = 0;
};

class TAuxillaryData {
public:
    TAuxillaryData(int32_t blockSize, int32_t blockOffset, LStream* stream, int32_t version);
    virtual ~TAuxillaryData() = default;

    void Rewind() { mCursor = 0; }
    bool AtEnd() const { return mCursor == -1; }
    // 0 loaded; -50 no block; -108 the block could not be read (not tried again).
    int16_t EnsureLoaded();
    void EntryTextAt(int32_t entryOffset, LString& text);
    void NextEntry(LString& text, TAuxEntryHeader& header);
    bool FirstFieldAt(int32_t entryOffset, LString& field);

    // The block from memory in place of the file (a mapped catalogue): taken when it fits.
    void UseMappedBlock(const unsigned char* fileStart, uint64_t fileSize);

private:
    // The header and text of the entry at offset; false when they do not lie in the block.
    bool EntryAt(int32_t offset, TAuxEntryHeader& header, const unsigned char*& text) const;

    std::vector<unsigned char> mOwned;
    const unsigned char* mBlock = nullptr;
    int32_t mBlockSize;
    int32_t mBlockOffset;
    LStream* mStream;
    bool mLoadAttempted = false;
    int32_t mCursor = 0;
    int32_t mVersion;
    int32_t mHeaderSize;
};
