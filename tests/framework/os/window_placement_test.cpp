// Window placements: the ten-byte binary form, the text form of the preferences file and
// the screen a placement must overlap to be taken.
#include "foundation/values/value_list.h"
#include "foundation/os/window_placement.h"
#include "tests/foundation/core/lstring_test_support.h"
#include "tests/foundation/io/io_test_support.h"
#include <gtest/gtest.h>
#include <string>

namespace {

constexpr int16_t kList = 10071;
constexpr int16_t kItem = 5;

// Gives each text test an empty value list and a known screen, so results do not depend on the
// machine's monitors.
class WindowPlacementText : public testing::Test {
protected:
    void SetUp() override {
        // Top, left, bottom, right: a screen 768 high and 1024 wide.
        const QDRect screen{0, 0, 768, 1024};
        SetPlacementScreenForTesting(&screen);
    }
    // The test screen is set outside the fixture and would otherwise carry over into later tests.
    void TearDown() override { SetPlacementScreenForTesting(nullptr); }

    std::string Entry() const {
        LStr255 text;
        mList.GetString(kList, kItem, text);
        return caelix_test::Bytes(text);
    }
    // Stores the text directly, without Describe, so that tests can supply entries Describe would
    // not write.
    void SetEntry(const char* text) { mList.SetString(kList, kItem, LStr255(text), false); }

    TValueList mList{nullptr};
};

TEST(WindowPlacementBinary, TenBigEndianBytes) {
    // Four signed 16-bit values in the order top, left, bottom, right, then one byte per flag.
    // 0xFFC4 is 65476, or -60 as a signed value.
    io_test::BytesStream stream({0x00, 0x28, 0xFF, 0xC4, 0x02, 0x08, 0x03, 0x0C, 0x01, 0x00});
    TWindowPlacement p;
    p.ReadFrom(stream);
    EXPECT_EQ(p.top, 40);
    EXPECT_EQ(p.left, -60);
    EXPECT_EQ(p.bottom, 520);
    EXPECT_EQ(p.right, 780);
    EXPECT_TRUE(p.firstFlag);
    EXPECT_FALSE(p.secondFlag);
    EXPECT_EQ(stream.Tell(), 10);
}

TEST_F(WindowPlacementText, UnsetWritesTheMarkerAndReadsBack) {
    TWindowPlacement fresh;
    EXPECT_FALSE(fresh.IsSet());
    fresh.Describe(mList, kList, kItem);
    EXPECT_EQ(Entry(), caelix_test::Bytes(LStr255(10093, 9)));

    // Starts with a position and a flag of its own, so the read has something to reset and
    // something to leave alone.
    TWindowPlacement placed;
    placed.top = 10;
    placed.left = 20;
    placed.firstFlag = true;
    ASSERT_TRUE(placed.ReadFromValueList(mList, kList, kItem));
    EXPECT_FALSE(placed.IsSet());
    EXPECT_EQ(placed.bottom, kUnsetPlacementFar);
    EXPECT_EQ(placed.right, kUnsetPlacementFar);
    EXPECT_TRUE(placed.firstFlag);   // the flags keep theirs
}

TEST_F(WindowPlacementText, SixFieldsRoundTrip) {
    TWindowPlacement p;
    p.top = 40;
    p.left = 60;
    p.bottom = 520;
    p.right = 780;
    p.firstFlag = true;
    p.Describe(mList, kList, kItem);
    // The text puts the flags first, while the binary form has them last.
    EXPECT_EQ(Entry(), "Yes, No, 40, 60, 520, 780");
    TWindowPlacement back;
    // The rectangle has to overlap the fixture's screen, or `back` would not take it and the
    // comparison would fail.
    ASSERT_TRUE(back.ReadFromValueList(mList, kList, kItem));
    EXPECT_EQ(back, p);
}

// The first flag is true only for the exact word "Yes": blanks around it are ignored, but "yes"
// counts as no. A rectangle at top 800 lies below the 768-line screen although its columns fit,
// and 65736 keeps 65736 - 65536 = 200. The result tells whether the entry was complete, not
// whether the rectangle was taken.
TEST_F(WindowPlacementText, EntriesRead) {
    struct Case {
        const char* entry;
        bool result;
        bool first, second;
        QDRect rect;   // the rectangle afterwards; the record starts at 1, 2, 3, 4
    } cases[] = {
        {"Yes, Yes, 10, 10, 200, 300", true, true, true, {10, 10, 200, 300}},
        {"yes, No, 10, 10, 200, 300", true, false, false, {10, 10, 200, 300}},
        {" Yes ,Yes,10,10,200,300", true, true, true, {10, 10, 200, 300}},
        // Entirely off the screen: flags taken, rectangle kept.
        {"Yes, Yes, -500, -800, -100, -200", true, true, true, {1, 2, 3, 4}},
        {"No, Yes, 800, 10, 900, 300", true, false, true, {1, 2, 3, 4}},
        // Partly on the screen: taken as it stands.
        {"No, No, -50, -50, 100, 100", true, false, false, {-50, -50, 100, 100}},
        // Too few fields: the flags read so far count, the rectangle does not.
        {"Yes, Yes, 10, 10, 200", false, true, true, {1, 2, 3, 4}},
        {"Yes", false, true, true, {1, 2, 3, 4}},
        // Numbers beyond 16 bits keep their low bits.
        {"No, No, 10, 10, 65736, 300", true, false, false, {10, 10, 200, 300}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        SetEntry(c.entry);
        TWindowPlacement p;
        p.top = 1;
        p.left = 2;
        p.bottom = 3;
        p.right = 4;
        // Starts true so that a lone "Yes", which holds no second flag, shows it unchanged, and an
        // explicit "No" shows it cleared.
        p.secondFlag = true;
        EXPECT_EQ(p.ReadFromValueList(mList, kList, kItem), c.result);
        EXPECT_EQ(p.firstFlag, c.first);
        EXPECT_EQ(p.secondFlag, c.second);
        EXPECT_EQ(p.top, c.rect.top);
        EXPECT_EQ(p.left, c.rect.left);
        EXPECT_EQ(p.bottom, c.rect.bottom);
        EXPECT_EQ(p.right, c.rect.right);
    }
}

TEST_F(WindowPlacementText, MissingKeyChangesNothing) {
    TWindowPlacement p;
    p.top = 5;
    // Nothing was stored under this key, which is a failure, unlike the stored marker for an unset
    // placement.
    EXPECT_FALSE(p.ReadFromValueList(mList, kList, kItem));
    EXPECT_EQ(p.top, 5);
}

TEST_F(WindowPlacementText, ARectangleIsTakenOnlyWhenItOverlapsTheScreen) {
    // A smaller screen than the one the placement was saved on.
    const QDRect small{0, 0, 400, 600};
    SetPlacementScreenForTesting(&small);
    // Starts at row 500 and column 700, beyond the 400 by 600 screen. The read still succeeds, but
    // the old rectangle stays.
    SetEntry("Yes, No, 500, 700, 900, 1000");
    TWindowPlacement p;
    p.top = 10;
    p.left = 10;
    p.bottom = 100;
    p.right = 100;
    EXPECT_TRUE(p.ReadFromValueList(mList, kList, kItem));
    EXPECT_EQ(p.Rect().top, 10);
    // Row 399 and column 599 are the last ones on the screen. That single shared pixel is enough,
    // and the rectangle is taken without being clipped.
    SetEntry("Yes, No, 399, 599, 900, 1000");
    EXPECT_TRUE(p.ReadFromValueList(mList, kList, kItem));
    EXPECT_EQ(p.Rect().top, 399);
}

}  // namespace
