/*
 * Checks memory handles, whose bytes are reached through a master pointer that a resize may
 * change, together with plain blocks and the last error kept for each thread. Fill writes a known
 * pattern and HoldsFill looks for it later, so bytes lost or shifted by a resize show up.
 * LastMemoryError is read right after the call in question, because a later call on the same
 * thread may replace it.
 */
#include "toolbox/memory_handles.h"
#include <gtest/gtest.h>
#include <climits>
#include <cstring>
#include <thread>

namespace {

// Writes 1, 8, 15 and so on, wrapping at 256. As 7 is odd, no value repeats within 256 bytes, so a
// shifted copy cannot match.
void Fill(Handle h, int32_t n) {
    for (int32_t i = 0; i < n; ++i) (*h)[i] = char(i * 7 + 1);
}
bool HoldsFill(Handle h, int32_t n) {
    for (int32_t i = 0; i < n; ++i)
        if ((*h)[i] != char(i * 7 + 1)) return false;
    return true;
}

TEST(MemoryHandles, NewHandleHasItsSizeAndABlockEvenWhenEmpty) {
    Handle h = NewMemoryHandle(16);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(LastMemoryError(), noErr);
    EXPECT_NE(*h, nullptr);
    EXPECT_EQ(GetMemoryHandleSize(h), 16);
    EXPECT_FALSE(IsMemoryHandleLocked(h));
    DisposeMemoryHandle(h);

    Handle empty = NewMemoryHandle(0);
    ASSERT_NE(empty, nullptr);
    EXPECT_NE(*empty, nullptr);   // callers tell a released block by a null master pointer
    EXPECT_EQ(GetMemoryHandleSize(empty), 0);
    DisposeMemoryHandle(empty);
}

TEST(MemoryHandles, ClearHandleAndClearBlockAreZeroFilled) {
    Handle h = NewMemoryHandleClear(64);
    ASSERT_NE(h, nullptr);
    Ptr p = NewMemoryBlockClear(64);
    ASSERT_NE(p, nullptr);
    for (int i = 0; i < 64; ++i) {
        EXPECT_EQ((*h)[i], 0);
        EXPECT_EQ(p[i], 0);
    }
    DisposeMemoryHandle(h);
    DisposeMemoryBlock(p);
}

TEST(MemoryHandles, ResizeKeepsTheBytesUpToTheSmallerSize) {
    Handle h = NewMemoryHandle(32);
    ASSERT_NE(h, nullptr);
    Fill(h, 32);
    ASSERT_EQ(ResizeMemoryHandle(h, 1 << 20), noErr);
    EXPECT_EQ(GetMemoryHandleSize(h), 1 << 20);
    // The block may have moved while growing, so the check goes through the master pointer again
    // and holds no old address.
    EXPECT_TRUE(HoldsFill(h, 32));
    (*h)[(1 << 20) - 1] = 'z';   // the new bytes are usable
    ASSERT_EQ(ResizeMemoryHandle(h, 10), noErr);
    EXPECT_EQ(GetMemoryHandleSize(h), 10);
    EXPECT_TRUE(HoldsFill(h, 10));
    ASSERT_EQ(ResizeMemoryHandle(h, 0), noErr);
    EXPECT_NE(*h, nullptr);
    DisposeMemoryHandle(h);
}

TEST(MemoryHandles, LockedHandleResizesInPlaceOrFailsWithoutMoving) {
    Handle h = NewMemoryHandle(64);
    ASSERT_NE(h, nullptr);
    Fill(h, 64);
    LockMemoryHandle(h);
    EXPECT_TRUE(IsMemoryHandleLocked(h));
    // The raw address may be kept only because the handle is locked.
    char* const where = *h;

    EXPECT_EQ(ResizeMemoryHandle(h, 8), noErr);   // shrinking never needs a move
    EXPECT_EQ(*h, where);
    EXPECT_EQ(GetMemoryHandleSize(h), 8);
    EXPECT_EQ(ResizeMemoryHandle(h, 64), noErr);  // back into the room it had
    EXPECT_EQ(*h, where);
    // Only the first 8 bytes are checked, as the shrink gave up the rest.
    EXPECT_TRUE(HoldsFill(h, 8));

    // The block has room for 64 bytes, so this size would need a move, which the lock forbids.
    EXPECT_EQ(ResizeMemoryHandle(h, 1 << 20), memLockedErr);
    EXPECT_EQ(LastMemoryError(), memLockedErr);
    EXPECT_EQ(*h, where);
    EXPECT_EQ(GetMemoryHandleSize(h), 64);
    EXPECT_TRUE(HoldsFill(h, 8));

    UnlockMemoryHandle(h);
    EXPECT_FALSE(IsMemoryHandleLocked(h));
    // The same request succeeds once unlocked, so the lock alone was the obstacle.
    EXPECT_EQ(ResizeMemoryHandle(h, 1 << 20), noErr);
    EXPECT_TRUE(HoldsFill(h, 8));
    DisposeMemoryHandle(h);
}

TEST(MemoryHandles, AbsurdSizesFailWithMemFullAndLeaveHandlesAlone) {
    EXPECT_EQ(NewMemoryHandle(INT32_MAX), nullptr);
    EXPECT_EQ(LastMemoryError(), memFullErr);
    EXPECT_EQ(NewMemoryHandleClear(INT32_MAX), nullptr);
    EXPECT_EQ(LastMemoryError(), memFullErr);
    EXPECT_EQ(NewMemoryBlock(INT32_MAX), nullptr);
    EXPECT_EQ(LastMemoryError(), memFullErr);

    Handle h = NewMemoryHandle(12);
    ASSERT_NE(h, nullptr);
    Fill(h, 12);
    // A failed resize keeps the old size and bytes, so the caller can carry on with the block. A
    // negative size is told apart as paramErr.
    EXPECT_EQ(ResizeMemoryHandle(h, INT32_MAX), memFullErr);
    EXPECT_EQ(GetMemoryHandleSize(h), 12);
    EXPECT_TRUE(HoldsFill(h, 12));
    EXPECT_EQ(ResizeMemoryHandle(h, -1), paramErr);
    EXPECT_EQ(GetMemoryHandleSize(h), 12);
    DisposeMemoryHandle(h);

    EXPECT_EQ(NewMemoryHandle(-5), nullptr);
    EXPECT_EQ(LastMemoryError(), paramErr);
}

TEST(MemoryHandles, NullHandleIsReportedNotFollowed) {
    EXPECT_EQ(GetMemoryHandleSize(nullptr), 0);
    EXPECT_EQ(LastMemoryError(), nilHandleErr);
    EXPECT_EQ(ResizeMemoryHandle(nullptr, 4), nilHandleErr);
    // False is also the answer for an unlocked handle, so the error code is what tells null from
    // unlocked.
    EXPECT_FALSE(IsMemoryHandleLocked(nullptr));
    EXPECT_EQ(LastMemoryError(), nilHandleErr);
    LockMemoryHandle(nullptr);
    EXPECT_EQ(LastMemoryError(), nilHandleErr);
    DisposeMemoryHandle(nullptr);
    // Disposing null counts as success and clears the nilHandleErr left by the call before.
    EXPECT_EQ(LastMemoryError(), noErr);
    DisposeMemoryBlock(nullptr);
}

TEST(MemoryHandles, LastErrorBelongsToEachThread) {
    ASSERT_EQ(NewMemoryHandle(INT32_MAX), nullptr);
    ASSERT_EQ(LastMemoryError(), memFullErr);

    // These starting values differ from the expected ones, so a worker that returns early fails
    // the checks below.
    OSErr seenAtStart = -1, seenAfterWork = -1, seenAfterFailure = 0;
    bool bytesKept = false;
    std::thread worker([&] {
        seenAtStart = LastMemoryError();
        Handle h = NewMemoryHandle(100);
        if (!h) return;
        Fill(h, 100);
        ResizeMemoryHandle(h, 5000);
        bytesKept = HoldsFill(h, 100);
        seenAfterWork = LastMemoryError();
        DisposeMemoryHandle(h);
        NewMemoryBlock(INT32_MAX);
        seenAfterFailure = LastMemoryError();
    });
    // The worker writes the locals by reference, so they may be read only after the join.
    worker.join();
    EXPECT_EQ(seenAtStart, noErr);
    EXPECT_EQ(seenAfterWork, noErr);
    EXPECT_TRUE(bytesKept);
    EXPECT_EQ(seenAfterFailure, memFullErr);
    EXPECT_EQ(LastMemoryError(), memFullErr);   // untouched by the other thread's successes

    Handle h = NewMemoryHandle(1);
    EXPECT_EQ(LastMemoryError(), noErr);
    DisposeMemoryHandle(h);
}

}  // namespace
