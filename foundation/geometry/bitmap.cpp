/*
 * Allocates a zeroed bit buffer, describes it in a toolbox header and reads or writes single bits
 * through that header. The object owns the buffer; the header merely points into it.
 */
#include "foundation/geometry/bitmap.h"

#include <cstring>
#include <new>

#include "foundation/core/exceptions.h"

namespace {

// The header's bounds are 16-bit: larger sizes cannot be described to the toolbox.
constexpr int32_t kLargestSide = 32767;

}  // namespace

TBitMap::TBitMap(int32_t width, int32_t height) : mWidth(width), mHeight(height) {
    if (width < 0 || height < 0 || width > kLargestSide || height > kLargestSide) {
        ThrowLException(kNilPointerCode);
    }
    // Rounds up to whole 16-bit words: width 17 gives 4 bytes. For width 0, -1 / 16 truncates to
    // 0, leaving one word.
    const int32_t rowBytes = ((width - 1) / 16 + 1) * 2;
    const size_t size = size_t(rowBytes) * size_t(height);
    mBuffer.reset(new (std::nothrow) uint8_t[size == 0 ? 1 : size]);
    if (!mBuffer) ThrowLException(kNilPointerCode);
    mHeader.baseAddr = mBuffer.get();
    mHeader.rowBytes = static_cast<int16_t>(rowBytes);
    mHeader.bounds = QDRect{0, 0, static_cast<int16_t>(height), static_cast<int16_t>(width)};
    std::memset(mBuffer.get(), 0, size);
}

TBitMap::~TBitMap() {
    mHeader.baseAddr = nullptr;
}

bool TBitMap::GetBit(int32_t x, int32_t y) const {
    if (!Holds(x, y)) return false;
    // Rows are stepped by the padded row bytes, not the width; x = 10 is mask 0x20 in the row's
    // byte 1.
    const uint8_t byte = mHeader.baseAddr[size_t(mHeader.rowBytes) * size_t(y) + size_t(x / 8)];
    return (byte & (0x80u >> (x % 8))) != 0;
}

void TBitMap::SetBit(int32_t x, int32_t y, bool value) {
    if (!Holds(x, y)) return;
    uint8_t& byte = mHeader.baseAddr[size_t(mHeader.rowBytes) * size_t(y) + size_t(x / 8)];
    const uint8_t mask = static_cast<uint8_t>(0x80u >> (x % 8));
    byte = value ? uint8_t(byte | mask) : uint8_t(byte & ~mask);
}

void TBitMap::Clear() {
    std::memset(mHeader.baseAddr, 0, size_t(mHeader.rowBytes) * size_t(mHeight));
}
