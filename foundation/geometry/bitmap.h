#pragma once
// A rectangular array of single bits with a toolbox bitmap header (buffer, row bytes,
// bounds) so that the same memory can go to toolbox drawing calls. Used as a per-cell
// flag map. Rows run top to bottom; the most significant bit of a byte is the leftmost.
#include <cstdint>
#include <memory>

#include "foundation/geometry/points_rects.h"

// The toolbox's bitmap header, in its field order.
struct BitMapHeader {
    uint8_t* baseAddr = nullptr;
    int16_t rowBytes = 0;
    QDRect bounds;
};

class TBitMap {
public:
    // Rows are padded to a multiple of 16 bits (a width of 0 still gets 2 bytes); all bits
    // start clear. Throws 'nilP' when the buffer cannot be had, which includes a negative
    // side and one beyond the 16-bit bounds of the header (32767).
    TBitMap(int32_t width, int32_t height);
    virtual ~TBitMap();

    TBitMap(const TBitMap&) = delete;
    TBitMap& operator=(const TBitMap&) = delete;

    // Cells outside the bitmap read as clear and ignore writes.
    bool GetBit(int32_t x, int32_t y) const;
    void SetBit(int32_t x, int32_t y, bool value);
    void Clear();

    const BitMapHeader& Header() const { return mHeader; }
    int16_t RowBytes() const { return mHeader.rowBytes; }
    int32_t Width() const { return mWidth; }
    int32_t Height() const { return mHeight; }

private:
    bool Holds(int32_t x, int32_t y) const { return x >= 0 && x < mWidth && y >= 0 && y < mHeight; }

    BitMapHeader mHeader;
    int32_t mWidth;
    int32_t mHeight;
    std::unique_ptr<uint8_t[]> mBuffer;
};
