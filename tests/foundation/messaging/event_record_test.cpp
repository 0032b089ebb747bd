/*
 * Pins the byte layout of the event record and the behaviour of the global helpers around it.
 */
#include "foundation/os/event_record.h"
#include <gtest/gtest.h>
#include <cstddef>

namespace {

TEST(EventRecordTest, LayoutIsTheSixteenByteToolboxRecord) {
    // The offsets need a packed record: natural alignment would move the four-byte message from 2
    // to 4.
    EXPECT_EQ(sizeof(ToolboxEventRecord), 16u);
    EXPECT_EQ(offsetof(ToolboxEventRecord, message), 2u);
    EXPECT_EQ(offsetof(ToolboxEventRecord, when), 6u);
    EXPECT_EQ(offsetof(ToolboxEventRecord, where), 10u);
    EXPECT_EQ(offsetof(ToolboxEventRecord, modifiers), 14u);
}

TEST(EventRecordTest, ScreenPositionsKeepTheirLow16Bits) {
    struct Case {
        int32_t x, y;
        int16_t h, v;
    };
    // 32768 sets the sign bit and becomes -32768, 65536 has no low bits left, and 70000 - 65536 =
    // 4464.
    const Case cases[] = {{10, 20, 10, 20}, {-5, -7, -5, -7}, {32768, 65536, -32768, 0}, {70000, -70000, 4464, -4464}};
    for (const Case& c : cases) {
        QDPoint p = MakeGlobalPoint(c.x, c.y);
        EXPECT_EQ(p.h, c.h) << c.x;
        EXPECT_EQ(p.v, c.v) << c.y;
    }
}

TEST(EventRecordTest, InjectedCursorPosition) {
    SetMousePositionSource([](int32_t& x, int32_t& y) {
        x = 300;
        y = 200;
    });
    QDPoint p;
    GetGlobalMousePoint(p);
    // Null removes the injected source, so later tests do not read 300, 200.
    SetMousePositionSource(nullptr);
    EXPECT_EQ(p.v, 200);
    EXPECT_EQ(p.h, 300);
}

TEST(EventRecordTest, CommandStatusRefreshFlag) {
    FlagCommandStatusRefresh(true);
    EXPECT_TRUE(gCommandStatusRefreshFlagged);
    FlagCommandStatusRefresh(false);
    EXPECT_FALSE(gCommandStatusRefreshFlagged);
}

}  // namespace
