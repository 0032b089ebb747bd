/*
 * Checks the parsers of the smaller layout resources (window templates, listener lists, text
 * traits, tab lists, colour tables) and the readers of dialog and attachment records. Bytes builds
 * each input field by field; a good input is parsed first, then cut short or given a wrong count.
 * The cases separate two outcomes of short data: most parsers refuse it, while the text traits
 * name and the record readers accept what is there.
 */
#include "framework/layout/layout_resources.h"
#include "framework/layout/window_records.h"
#include "foundation/io/memory_streams.h"
#include "layout_test_support.h"

#include <gtest/gtest.h>

namespace {

using layout_test::Bytes;

// Builds 18 fixed bytes, a length byte with the title, then `after`. The length is one byte, so
// titles must stay within 255 characters.
Bytes Template(const std::string& title, std::initializer_list<uint8_t> after) {
    Bytes b;
    b.Short(40).Short(30).Short(740).Short(530).Short(5).Short(1).Short(0).Long(0x00014E21);
    b.data.push_back(uint8_t(title.size()));
    b.data.insert(b.data.end(), title.begin(), title.end());
    return b.Raw(after);
}

TEST(WindowTemplateTest, FieldsAndPositionCodes) {
    struct Case {
        std::string title;
        std::initializer_list<uint8_t> after;
        WindowPositionKind kind;
    };
    // "Odd" ends at offset 18 + 1 + 3 = 22, an even one, and its code follows at once. "Even" ends
    // at 23, so its rows carry a filler byte before the code.
    const Case cases[] = {
        {"Odd", {0x28, 0x0A}, WindowPositionKind::centre},
        {"Even", {0x00, 0x30, 0x0A}, WindowPositionKind::alert},
        {"Even", {0x00, 0xB8, 0x0A}, WindowPositionKind::stagger},
        {"Odd", {0x68, 0x0A}, WindowPositionKind::centre},
        {"Odd", {0x30, 0x0B}, WindowPositionKind::none},        // no 0x0A: no code
        {"Odd", {0x00, 0x00, 0x0A}, WindowPositionKind::none},  // 0x0A beyond the two bytes looked at
        {"Odd", {0x44, 0x0A}, WindowPositionKind::none},        // 0x0A but no known kind
        {"Odd", {}, WindowPositionKind::none},
    };
    for (const Case& c : cases) {
        // A fresh template for every row, so a position found in one cannot pass for the result of
        // the next.
        WindowTemplate t;
        ASSERT_TRUE(ParseWindowTemplate(Template(c.title, c.after).data, t)) << c.title;
        EXPECT_EQ(t.position, c.kind) << c.title << " " << int(c.after.size());
        EXPECT_EQ(t.title, c.title);
        EXPECT_EQ(t.bounds.top, 40);
        EXPECT_EQ(t.bounds.right, 530);
        EXPECT_EQ(t.kind, 5);
        EXPECT_EQ(t.referenceValue, 0x00014E21);
    }
    Bytes cut = Template("Title", {});
    // The length byte still says 5, but only four characters remain.
    cut.data.pop_back();   // the title runs past the end
    WindowTemplate t;
    EXPECT_FALSE(ParseWindowTemplate(cut.data, t));
}

TEST(LayoutResourcesTest, ListenerListsCountsAreCheckedAgainstTheData) {
    std::vector<int32_t> ids;
    // An id may be a plain number or a four-character code; both are stored as the same 32-bit
    // value.
    ASSERT_TRUE(ParseListenerList(Bytes().Short(2).Long(900).Tag("Othe").data, ids));
    EXPECT_EQ(ids, (std::vector<int32_t>{900, int32_t(FourCC("Othe"))}));
    ASSERT_TRUE(ParseListenerList(Bytes().Short(0).data, ids));
    EXPECT_TRUE(ids.empty());
    // A known content, so that the three refusals below can be seen to leave the list alone: a
    // count of 3 with two ids, a negative count, and half a count.
    ids = {1};
    EXPECT_FALSE(ParseListenerList(Bytes().Short(3).Long(1).Long(2).data, ids));
    EXPECT_FALSE(ParseListenerList(Bytes().Short(-1).data, ids));
    EXPECT_FALSE(ParseListenerList(Bytes().Raw({0}).data, ids));
    EXPECT_EQ(ids, std::vector<int32_t>{1});   // untouched on failure
}

TEST(LayoutResourcesTest, TextTraitsNameIsOptionalAndCutToTheData) {
    Bytes fixed;
    // Sixteen bytes: the size comes first, the justification third, the colour fifth to seventh
    // and the font number last.
    fixed.Short(9).Short(1).Short(-1).Short(0).Short(0xFFFF).Short(0x8000).Short(0).Short(-1);
    TextTraitsRecord r;
    ASSERT_TRUE(ParseTextTraits(fixed.data, r));
    EXPECT_EQ(r.size, 9);
    EXPECT_EQ(r.justification, -1);
    EXPECT_EQ(r.colour, TRGBColor(0xFFFF, 0x8000, 0));
    EXPECT_EQ(r.fontNumber, -1);
    EXPECT_EQ(r.fontName, "");
    Bytes named = fixed;
    named.Raw({6, 'T', 'a', 'h', 'o', 'm', 'a'});
    ASSERT_TRUE(ParseTextTraits(named.data, r));
    EXPECT_EQ(r.fontName, "Tahoma");
    Bytes cut = fixed;
    // Claims 200 characters and has two. The name is shortened instead of the record being
    // refused.
    cut.Raw({200, 'A', 'r'});
    ASSERT_TRUE(ParseTextTraits(cut.data, r));
    EXPECT_EQ(r.fontName, "Ar");
    // Fifteen bytes cut the font number in half; unlike the name, the fixed part has to be
    // complete.
    fixed.data.pop_back();
    EXPECT_FALSE(ParseTextTraits(fixed.data, r));
}

TEST(LayoutResourcesTest, TabListsAndColourTables) {
    Bytes tabs;
    // The second value is the count. Each entry is an icon id, a title with its length byte, and
    // six more bytes.
    tabs.Short(0).Short(2).Short(5).Raw({3, 'O', 'n', 'e'}).Raw({0, 0, 0, 0, 0, 0}).Short(0).Raw({0}).Raw({0, 0, 0, 0, 0, 0});
    std::vector<TabEntry> list;
    ASSERT_TRUE(ParseTabList(tabs.data, list));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].iconID, 5);
    EXPECT_EQ(list[0].title, "One");
    EXPECT_EQ(list[1].title, "");
    // The last entry keeps five of its six closing bytes, and that is enough to refuse the list.
    tabs.data.pop_back();
    EXPECT_FALSE(ParseTabList(tabs.data, list));

    Bytes clut;
    // The header stores the last index, not the count, so 1 means two entries of four 16-bit
    // values each.
    clut.Long(7).Short(0).Short(1).Short(0).Short(1).Short(2).Short(3).Short(255).Short(0xFFFF).Short(0).Short(0);
    ColourTable table;
    ASSERT_TRUE(ParseColourTable(clut.data, table));
    ASSERT_EQ(table.entries.size(), 2u);
    EXPECT_EQ(table.entries[1].value, 255);
    EXPECT_EQ(table.entries[1].colour, TRGBColor(0xFFFF, 0, 0));
    // A last index of -1 means an empty table; -2, tried below, is an error.
    ASSERT_TRUE(ParseColourTable(Bytes().Long(0).Short(0).Short(-1).data, table));
    EXPECT_TRUE(table.entries.empty());
    clut.data.pop_back();
    EXPECT_FALSE(ParseColourTable(clut.data, table));
    EXPECT_FALSE(ParseColourTable(Bytes().Long(0).Short(0).Short(-2).data, table));
}

TEST(WindowRecordsTest, RecordsReadBigEndianAndKeepFieldsTheStreamLacks) {
    Bytes b;
    // Byte order shows in the first field: 3091 is 0x0C13, which read the other way round would
    // give 4876.
    b.Short(3091).Short(0).Long(0x10400000).Short(300).Short(120).Short(-1).Short(-1).Short(-1).Short(-1).Long(111);
    b.Long(900).Long(901);
    DialogRecord d;
    LDataStream s(b.data.data(), int32_t(b.data.size()));
    ReadDialogRecord(s, d);
    EXPECT_EQ(d.window.templateID, 3091);
    EXPECT_EQ(d.window.attributes, 0x10400000u);
    EXPECT_EQ(d.window.minimumHeight, 120);
    EXPECT_EQ(d.window.maximumWidth, -1);
    EXPECT_EQ(d.window.userValue, 111);
    EXPECT_EQ(d.defaultButtonID, 900);
    EXPECT_EQ(d.cancelButtonID, 901);

    Bytes shortAttachment;
    shortAttachment.Long(811).Raw({0});   // the take-ownership byte is missing
    AttachmentRecord a;
    // Neither 0 nor 1, so its survival shows that the reader left the field alone when the data
    // ran out.
    a.takeOwnership = 7;
    LDataStream t(shortAttachment.data.data(), int32_t(shortAttachment.data.size()));
    ReadAttachmentRecord(t, a);
    EXPECT_EQ(a.message, 811);
    EXPECT_EQ(a.continueToHost, 0);
    EXPECT_EQ(a.takeOwnership, 7);
}

}  // namespace
