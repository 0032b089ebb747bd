// The free-memory margin loaders limit themselves by, and doubles through a stream.
#include "foundation/os/memory_margin.h"

#include <gtest/gtest.h>
#include <cstring>
#include <limits>

#include "foundation/io/memory_streams.h"

namespace {

constexpr uint64_t kTotal = 1500000000;   // 1.5 GB

TEST(MemoryMargin, LoadAvailableAndTotalGiveTheMargin) {
    struct Case {
        uint32_t load;
        uint64_t available;
        int32_t margin;
    } cases[] = {
        {92, 900000000, 0},                                  // at the limit nothing to spare
        {100, 0, -int32_t(kTotal / 15)},                     // 8 % over, held at a fifteenth
        {95, 0, -45000000},                                  // 3 % over
        {50, 100000000, 630000000},                          // 42 % of the total
        {50, 700000000, 700000000},                          // never less than what is free
        {0, 10, 1380000000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MemoryBudgetAdjustment(c.load, c.available, kTotal), c.margin) << c.load << " " << c.available;
}

TEST(MemoryMargin, MachinesBeyondFourGigabytesDoNotWrap) {
    const uint64_t total = 24ull << 30;
    EXPECT_EQ(MemoryBudgetAdjustment(10, 1ull << 30, total), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(MemoryBudgetAdjustment(100, 0, total), -1717986918);   // a fifteenth of 24 GB
    EXPECT_EQ(MemoryBudgetAdjustment(92, 1ull << 34, total), 0);
}

TEST(MemoryMargin, DoublesGoThroughTheStreamBigEndian) {
    TFastHandleStream stream(64);
    WriteStreamDouble(stream, -2.5);
    ASSERT_EQ(stream.Size(), 8);
    const uint8_t expected[8] = {0xC0, 0x04, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(std::memcmp(*stream.GetHandle(), expected, 8), 0);
    stream.Seek(0, kStreamFromStart);
    EXPECT_EQ(ReadStreamDouble(stream), -2.5);
}

}  // namespace
