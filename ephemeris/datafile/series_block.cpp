/*
 * Fills a block's memory on demand and hands the buffer over only after a complete read, so a load
 * that threw can be tried again.
 */
#include "ephemeris/datafile/series_block.h"
#include "foundation/core/exceptions.h"
#include "foundation/io/stream.h"

void TSeriesBlock::Load(bool& fresh) {
    fresh = false;
    if (mData != nullptr) return;
    if (mFile == nullptr || mOffset < 0 || mSize < 0) ThrowLException(-50);
    // Widened to 64 bits, offset plus size cannot overflow.
    if (int64_t(mOffset) + mSize > mFile->Size()) ThrowLException(-19);
    auto data = std::make_unique<unsigned char[]>(size_t(mSize) + 1);
    const int32_t saved = mFile->Tell();
    mFile->Seek(mOffset, kStreamFromStart);
    const int32_t got = mFile->ReadAvailable(data.get(), mSize);
    mFile->Seek(saved, kStreamFromStart);
    if (got != mSize) ThrowLException(-19);
    mData = std::move(data);
    fresh = true;
}
