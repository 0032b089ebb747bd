/*
 * Serves the texts of one block of a catalogue file, from mapped memory or from a copy read off
 * the stream. The text readers call EnsureLoaded first and then EntryAt, which decodes the
 * big-endian header and refuses an entry that runs past the block. Entries are reached by their
 * offset from the block's start, or in sequence through a cursor that becomes -1 at the end.
 */
#include "stars/catalogues/auxiliary_data.h"

#include "foundation/io/byte_order.h"
#include "foundation/io/stream.h"
#include "stars/chunks/chunked_di.h"

TAuxillaryData::TAuxillaryData(int32_t blockSize, int32_t blockOffset, LStream* stream, int32_t version)
    : mBlockSize(blockSize), mBlockOffset(blockOffset), mStream(stream), mVersion(version), mHeaderSize(10) {}

// The memory is borrowed and must outlive this object. A block that does not fit is ignored, and
// EnsureLoaded then turns to the stream.
void TAuxillaryData::UseMappedBlock(const unsigned char* fileStart, uint64_t fileSize) {
    if (fileStart == nullptr || mBlockSize <= 0 || mBlockOffset < 0 ||
        uint64_t(mBlockOffset) + uint64_t(mBlockSize) > fileSize)
        return;
    mBlock = fileStart + mBlockOffset;
    mLoadAttempted = true;
}

int16_t TAuxillaryData::EnsureLoaded() {
    if (mBlockSize <= 0) return -50;
    if (mBlock != nullptr) return 0;
    if (mLoadAttempted) return -108;
    mLoadAttempted = true;
    try {
        if (mStream == nullptr || mBlockOffset < 0 ||
            int64_t(mBlockOffset) + mBlockSize > int64_t(mStream->Size())) {
            ReportCatalogueDamage("the name block lies outside the catalogue file; names are left out");
            return -108;
        }
        mOwned.resize(size_t(mBlockSize));
        mStream->Seek(mBlockOffset, 1);
        mStream->ReadOrThrow(mOwned.data(), mBlockSize);
        mBlock = mOwned.data();
        return 0;
    } catch (...) {
        // Swapping frees the memory at once. mBlock is still null here, because it is set only
        // after a full read.
        std::vector<unsigned char>().swap(mOwned);
        return -108;
    }
}

bool TAuxillaryData::EntryAt(int32_t offset, TAuxEntryHeader& header, const unsigned char*& text) const {
    if (offset < 0 || int64_t(offset) + mHeaderSize > mBlockSize) return false;
    const unsigned char* p = mBlock + offset;
    header.recordOffset = int32_t(LoadBigEndian32(p));
    header.column = int16_t(LoadBigEndian16(p + 4));
    header.row = int16_t(LoadBigEndian16(p + 6));
    // Only the low byte counts, so a length lies between 0 and 255.
    header.length = int16_t(LoadBigEndian16(p + 8) & 0xFF);
    if (int64_t(offset) + mHeaderSize + header.length > mBlockSize) return false;
    text = p + mHeaderSize;
    return true;
}

void TAuxillaryData::EntryTextAt(int32_t entryOffset, LString& text) {
    text.AssignRaw("", 0);
    if (entryOffset == -1 || EnsureLoaded() != 0) return;
    TAuxEntryHeader header;
    const unsigned char* bytes = nullptr;
    if (EntryAt(entryOffset, header, bytes)) text.AssignRaw(bytes, size_t(header.length));
}

// The cursor turns -1 along with the last entry, so a loop must use the text before it tests
// AtEnd. From offset 0, a text of 5 bytes moves the cursor to 15.
void TAuxillaryData::NextEntry(LString& text, TAuxEntryHeader& header) {
    text.AssignRaw("", 0);
    header = TAuxEntryHeader{};
    const unsigned char* bytes = nullptr;
    if (EnsureLoaded() != 0 || !EntryAt(mCursor, header, bytes)) {
        mCursor = -1;
        // EntryAt may have filled in the length before it refused the entry.
        header.length = 0;
        return;
    }
    text.AssignRaw(bytes, size_t(header.length));
    mCursor += header.length + mHeaderSize;
    if (mCursor >= mBlockSize) mCursor = -1;
}

bool TAuxillaryData::FirstFieldAt(int32_t entryOffset, LString& field) {
    LStr255 text;
    EntryTextAt(entryOffset, text);
    size_t n = 0;
    while (n < text.Length() && text.TextPtr()[n] != '\t') ++n;
    field.AssignRaw(text.TextPtr(), n);
    return n > 0;
}
