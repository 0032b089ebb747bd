/*
 * Checks three in-memory streams: one whose handle grows in blocks, one whose handle grows to the
 * exact byte, and one over a buffer of fixed length. Data goes in through typed writers,
 * WriteOrThrow or WriteRaw, and the tests then compare size, marker, allocation and content. The
 * count given to WriteRaw and ReadRaw goes in as the bytes wanted and comes back as the bytes
 * moved, so it has to be set again before the next call.
 */
#include "foundation/core/exceptions.h"
#include "foundation/io/memory_streams.h"
#include "tests/foundation/io/io_test_support.h"
#include <gtest/gtest.h>
#include <cstring>
#include <limits>
#include <memory>

using io_test::Bytes;
using io_test::Content;

namespace {

TEST(FastHandleStream, BlockSizeIsClamped) {
    EXPECT_EQ(TFastHandleStream(5).BlockSize(), 20);
    EXPECT_EQ(TFastHandleStream(2000000).BlockSize(), 1000000);
    // Nothing is allocated until the first write.
    EXPECT_EQ(TFastHandleStream(1000).Allocated(), 0);
}

TEST(FastHandleStream, GrowsInWholeBlocks) {
    TFastHandleStream s(1000);
    char byte = 1;
    s.WriteUByte(1);
    EXPECT_EQ(s.Allocated(), 1000);
    Bytes more(998, 2);
    s.WriteOrThrow(more.data(), 998);
    EXPECT_EQ(s.Size(), 999);
    EXPECT_EQ(s.Allocated(), 1000);
    s.WriteOrThrow(&byte, 1);   // the 1000th byte still fits
    EXPECT_EQ(s.Allocated(), 1000);
    // Byte 1001 no longer fits in 1000, so a second whole block is added.
    s.WriteOrThrow(&byte, 1);
    EXPECT_EQ(s.Allocated(), 2000);
    EXPECT_EQ(GetMemoryHandleSize(s.GetHandle()), 2000);
}

TEST(FastHandleStream, SetSizeKeepsTheAllocation) {
    TFastHandleStream s(1000);
    Bytes data(5000, 3);
    s.WriteOrThrow(data.data(), 5000);
    int32_t allocated = s.Allocated();
    s.SetSize(10);
    EXPECT_EQ(s.Size(), 10);
    EXPECT_EQ(s.Tell(), 10);
    EXPECT_EQ(s.Allocated(), allocated);
}

TEST(FastHandleStream, TakeDataHandleGivesExactlyTheBytes) {
    TFastHandleStream s(1000);
    Bytes data(1234);
    for (std::size_t i = 0; i < data.size(); ++i) data[i] = uint8_t(i);
    s.WriteOrThrow(data.data(), 1234);
    // The 1234 bytes sat in two blocks of 1000; the handle given away is trimmed to the data, and
    // the caller now owns it.
    OwnedHandle taken(s.TakeDataHandle());
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(GetMemoryHandleSize(taken.get()), 1234);
    EXPECT_EQ(0, std::memcmp(*taken, data.data(), 1234));
    EXPECT_EQ(s.Size(), 0);
    EXPECT_EQ(s.Tell(), 0);
    // The stream must stay usable after its handle is taken, starting again from empty.
    s.WriteLong(7);
    EXPECT_EQ(Content(s), (Bytes{0, 0, 0, 7}));
}

TEST(FastHandleStream, AFailedGrowthWritesWhatFitsAndSaysSo) {
    TFastHandleStream s(1000);
    Bytes data(1000, 9);
    s.WriteOrThrow(data.data(), 10);
    // Past what the memory layer gives: the write is cut to the present block.
    int32_t count = std::numeric_limits<int32_t>::max() - 100;
    // The marker is at 10 in a block of 1000, so 990 bytes fit. The source holds 1000, enough for
    // that cut write.
    EXPECT_EQ(s.WriteRaw(data.data(), count), memFullErr);
    EXPECT_EQ(count, 990);
    EXPECT_EQ(s.Size(), 1000);
    EXPECT_EQ(s.Tell(), 1000);
}

TEST(HandleStream, GrowsExactlyAndFailsCleanly) {
    LHandleStream s;
    s.WriteLong(0x01020304);
    EXPECT_EQ(GetMemoryHandleSize(s.GetHandle()), 4);
    // Overwriting bytes 2 and 3 stays inside the four present; only the next byte, at offset 4,
    // makes the handle grow.
    s.Seek(2, kStreamFromStart);
    s.WriteShort(-1);
    EXPECT_EQ(GetMemoryHandleSize(s.GetHandle()), 4);
    s.WriteUByte(5);
    EXPECT_EQ(GetMemoryHandleSize(s.GetHandle()), 5);

    char b[4] = {0};
    // Added to the marker at 5, this count passes the int32_t range. Nothing may be copied, as b
    // holds only four bytes.
    int32_t count = std::numeric_limits<int32_t>::max();
    EXPECT_EQ(s.WriteRaw(b, count), memFullErr);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(s.Size(), 5);
    EXPECT_EQ(s.WriteError(), 0);   // raw writes are the caller's to check
}

TEST(HandleStream, HandlesComeAndGo) {
    Handle h = NewMemoryHandleClear(16);
    LHandleStream s(h);
    EXPECT_EQ(s.Size(), 16);
    EXPECT_EQ(s.Tell(), 0);

    s.Seek(4, kStreamFromStart);
    OwnedHandle taken(s.TakeHandle());
    EXPECT_EQ(taken.get(), h);
    EXPECT_EQ(s.Size(), 0);
    EXPECT_EQ(s.Tell(), 0);
    s.WriteUByte(1);
    EXPECT_EQ(s.Size(), 1);

    s.SetHandle(nullptr);
    EXPECT_EQ(s.Size(), 0);
    EXPECT_EQ(s.Tell(), 0);
    int32_t count = 3;
    EXPECT_NE(s.WriteRaw("abc", count), 0);   // no handle: nothing written
    EXPECT_EQ(count, 0);

    // release() ends the test's ownership, so that the handle is not freed twice.
    s.SetHandle(taken.release());
    EXPECT_EQ(s.Size(), 16);
    s.SetHandle(s.GetHandle());   // its own handle: released, the stream holds none
    EXPECT_EQ(s.GetHandle(), nullptr);
    EXPECT_EQ(s.Size(), 0);
}

TEST(DataStream, NeverGrows) {
    unsigned char buffer[8] = {0};
    LDataStream s(buffer, 8);
    int32_t count = 12;
    EXPECT_EQ(s.WriteRaw("abcdefghijkl", count), writErr);
    EXPECT_EQ(count, 8);
    EXPECT_EQ(0, std::memcmp(buffer, "abcdefgh", 8));
    count = 1;
    EXPECT_EQ(s.WriteRaw("z", count), writErr);
    EXPECT_EQ(count, 0);
    // The marker stood at 8, beyond the new length of 4, and is pulled back to it.
    s.SetBuffer(buffer, 4);
    EXPECT_EQ(s.Tell(), 4);
    EXPECT_EQ(s.Buffer(), buffer);
}

TEST(MemoryStreams, ReadsPastTheEndAreCut) {
    Bytes data(100);
    for (std::size_t i = 0; i < data.size(); ++i) data[i] = uint8_t(i);
    LDataStream fixed(data.data(), 100);
    io_test::BytesStream fast(data);
    LHandleStream handle;
    handle.WriteOrThrow(data.data(), 100);
    for (LStream* s : {static_cast<LStream*>(&fixed), static_cast<LStream*>(&fast), static_cast<LStream*>(&handle)}) {
        // The three markers start in different places, so each is set first. From 95, only 5 of
        // the 10 bytes wanted are left.
        s->Seek(95, kStreamFromStart);
        unsigned char out[10] = {0};
        int32_t count = 10;
        EXPECT_EQ(s->ReadRaw(out, count), readErr);
        EXPECT_EQ(count, 5);
        EXPECT_EQ(out[0], 95);
        EXPECT_EQ(out[4], 99);
        EXPECT_EQ(s->Tell(), 100);
        s->Seek(0, kStreamFromEnd);
        EXPECT_THROW(s->ReadOrThrow(out, 1), LException);
    }
}

}  // namespace
