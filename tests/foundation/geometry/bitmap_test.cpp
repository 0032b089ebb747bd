/*
 * Checks the memory layout of a one-bit-per-cell map and its behaviour at the edges. SetBit and
 * GetBit address cells by column and row, while the tests read the same bytes through the header's
 * baseAddr to prove where each bit lies.
 */
#include "foundation/geometry/bitmap.h"

#include <gtest/gtest.h>

#include "foundation/core/exceptions.h"

TEST(BitMap, RowsArePaddedToWholeWords) {
    struct Case {
        int32_t width;
        int16_t rowBytes;
    };
    // A row takes two bytes for each started group of 16 cells: 17 cells need 4 bytes and 33 need
    // 6. Even a width of 0 takes 2.
    for (const Case& c : {Case{1, 2}, Case{16, 2}, Case{17, 4}, Case{0, 2}, Case{32, 4}, Case{33, 6}}) {
        const TBitMap map(c.width, 3);
        EXPECT_EQ(map.RowBytes(), c.rowBytes) << c.width;
        EXPECT_EQ(map.Header().rowBytes, c.rowBytes);
    }
    const TBitMap map(40, 7);
    EXPECT_EQ(map.Header().bounds.top, 0);
    EXPECT_EQ(map.Header().bounds.left, 0);
    EXPECT_EQ(map.Header().bounds.bottom, 7);
    EXPECT_EQ(map.Header().bounds.right, 40);
    EXPECT_NE(map.Header().baseAddr, nullptr);
}

TEST(BitMap, BitsSitMostSignificantFirstRowAfterRow) {
    TBitMap map(16, 4);
    const uint8_t* bytes = map.Header().baseAddr;
    for (int32_t y = 0; y < 4; ++y) {
        for (int32_t x = 0; x < 16; ++x) EXPECT_FALSE(map.GetBit(x, y));
    }
    map.SetBit(0, 0, true);
    EXPECT_EQ(bytes[0], 0x80);
    map.SetBit(9, 1, true);
    // Row 1 starts at byte 2, cell 9 is in the row's second byte, and 0x80 >> (9 % 8) is 0x40.
    EXPECT_EQ(bytes[2 + 1], 0x40);
    EXPECT_TRUE(map.GetBit(9, 1));
    EXPECT_FALSE(map.GetBit(8, 1));
    EXPECT_FALSE(map.GetBit(9, 0));
    map.SetBit(15, 3, true);
    EXPECT_EQ(bytes[7], 0x01);
}

TEST(BitMap, ClearingOneBitLeavesItsNeighbours) {
    TBitMap map(8, 1);
    for (int32_t x = 0; x < 8; ++x) map.SetBit(x, 0, true);
    EXPECT_EQ(map.Header().baseAddr[0], 0xFF);
    map.SetBit(3, 0, false);
    EXPECT_EQ(map.Header().baseAddr[0], 0xEF);
    map.SetBit(3, 0, false);
    EXPECT_EQ(map.Header().baseAddr[0], 0xEF);
    map.Clear();
    for (int32_t x = 0; x < 8; ++x) EXPECT_FALSE(map.GetBit(x, 0));
}

TEST(BitMap, CellsOutsideAreClearAndIgnoreWrites) {
    TBitMap map(10, 2);
    map.SetBit(10, 0, true);   // padding bit of the row: not a cell
    map.SetBit(-1, 0, true);
    map.SetBit(0, 2, true);
    map.SetBit(0, -1, true);
    // Cell 10 would have been 0x20 in this byte.
    EXPECT_EQ(map.Header().baseAddr[1], 0);
    EXPECT_FALSE(map.GetBit(10, 0));
    EXPECT_FALSE(map.GetBit(0, 2));
    EXPECT_FALSE(map.GetBit(-5, -5));
}

TEST(BitMap, SizesTheHeaderCannotHoldAreRefused) {
    // The sizes are negative or exceed 32767, the top of a signed 16-bit bound.
    for (const auto& [w, h] : {std::pair{-1, 5}, std::pair{5, -1}, std::pair{32768, 1}, std::pair{1, 40000}}) {
        try {
            TBitMap map(w, h);
            ADD_FAILURE() << w << " x " << h << " was accepted";
        } catch (const LException& e) {
            EXPECT_EQ(e.GetErrorCode(), kNilPointerCode);
        }
    }
    const TBitMap empty(0, 0);
    EXPECT_EQ(empty.RowBytes(), 2);
}
