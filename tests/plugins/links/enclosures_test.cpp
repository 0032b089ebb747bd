// Links of sky objects in their stored form: round trips, damaged blocks, searching, text
// access and the page fragments, whose texts must never become markup.
#include "plugins/links/enclosures.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "foundation/io/memory_streams.h"
#include "foundation/core/lstring_test_support.h"
#include "plugins/online/online_string_lists.h"

namespace {

// Builds a stored link by hand, so that reading is tested apart from Flatten: class id (4 bytes),
// two zero bytes, version (2), layer kind (4), then name and title, each after a length byte, and
// the text up to the block's end. The text has no length of its own, and the numbers are stored
// low byte first.
std::vector<uint8_t> Block(const char* classId, uint16_t version, uint32_t kind, const std::string& name,
                           const std::string& title, const std::string& text) {
    std::vector<uint8_t> b;
    // "URLe" is therefore stored as 'e', 'L', 'R', 'U', the bytes 65 4C 52 55 that the round trip
    // below expects from Flatten.
    for (int i = 3; i >= 0; --i) b.push_back(uint8_t(classId[i]));   // little-endian four-character code
    b.insert(b.end(), {0, 0, uint8_t(version), uint8_t(version >> 8)});
    for (int i = 0; i < 4; ++i) b.push_back(uint8_t(kind >> (8 * i)));
    b.push_back(uint8_t(name.size()));
    b.insert(b.end(), name.begin(), name.end());
    b.push_back(uint8_t(title.size()));
    b.insert(b.end(), title.begin(), title.end());
    b.insert(b.end(), text.begin(), text.end());
    return b;
}

using caelix_test::Text;
std::string Item(int16_t item) { return Text(LStr255(kLinkTextsListID, item)); }

std::string Written(const TEnclosure& link) {
    LHandleStream stream;
    link.WriteHTML(stream);
    // The size is taken before the seek. Writing leaves the stream at its end, so without going
    // back to the start nothing would be read.
    const int32_t size = stream.Size();
    std::string out(size_t(size), '\0');
    stream.Seek(0, kStreamFromStart);
    int32_t count = size;
    stream.ReadRaw(out.data(), count);
    return out;
}

std::unique_ptr<TEnclosure> Made(const std::vector<uint8_t>& b) {
    return MakeEnclosureFromFlat(b.data(), int32_t(b.size()), 42, true);
}

TEST(LinkBlocks, RoundTripKeepsEveryField) {
    TURLEnclosure link(42, true);
    link.SetObjectName(LStr255("Veg"));
    link.SetTitle(LStr255("Info"));
    link.SetText("x", 1);
    link.SetLayerKind(9000);
    link.SetFlags(1);
    int32_t size = 0;
    auto flat = link.Flatten(size);
    ASSERT_TRUE(flat);
    EXPECT_EQ(size, 22);   // header 14 + 3 + 4, text 1
    EXPECT_EQ(std::vector<uint8_t>(flat.get(), flat.get() + 4), (std::vector<uint8_t>{0x65, 0x4C, 0x52, 0x55}));

    // Whether a link is editable comes from the caller and isn't stored in the block: an editable
    // link was flattened, and the one read back with false is not. A link just read has no changes
    // to save.
    auto back = MakeEnclosureFromFlat(flat.get(), size, 42, false);
    ASSERT_TRUE(back);
    LStr255 s;
    back->GetObjectName(s);
    EXPECT_EQ(Text(s), "Veg");
    back->GetTitle(s);
    EXPECT_EQ(Text(s), "Info");
    back->GetText(s);
    EXPECT_EQ(Text(s), "x");
    EXPECT_EQ(back->GetLayerKind(), 9000u);
    EXPECT_EQ(back->GetFlags(), 1);
    EXPECT_FALSE(back->IsEditable());
    EXPECT_FALSE(back->IsDirty());
}

TEST(LinkBlocks, OnlyWebLinksAreMadeAndDamagedHeadersReadAsTheInvalidText) {
    // Blocks of another class, or no block at all, give a null pointer. This differs from the
    // damaged web links below, which do give a link, with a fixed text in place of their own.
    EXPECT_FALSE(Made(Block("TXTe", 1, 0, "a", "b", "c")));
    EXPECT_FALSE(Made(Block("HFSe", 1, 0, "a", "b", "c")));
    EXPECT_FALSE(MakeEnclosureFromFlat(nullptr, 0, 1, true));

    const std::vector<uint8_t> good = Block("URLe", 1, 9000, "Vega", "Info", "https://example.org/");
    struct Case {
        const char* what;
        std::vector<uint8_t> block;
    };
    std::vector<uint8_t> badName = good;
    // Offset 12 holds the name's length, after 4 + 2 + 2 + 4 bytes. The whole block has 42 bytes,
    // so 200 can't fit.
    badName[12] = 200;   // the name runs past the end
    std::vector<uint8_t> badTitle = good;
    // Past the name's length byte and the four letters of "Vega" comes the title's length, at
    // offset 17. Cutting the block to 17 bytes, as one case does, removes just this byte.
    badTitle[12 + 1 + 4] = 250;   // the title runs past the end
    const Case cases[] = {
        {"version 2", Block("URLe", 2, 9000, "a", "b", "c")},
        {"class id only", std::vector<uint8_t>(good.begin(), good.begin() + 4)},
        {"fixed header only", std::vector<uint8_t>(good.begin(), good.begin() + 12)},
        {"name length past the end", badName},
        {"title length byte missing", std::vector<uint8_t>(good.begin(), good.begin() + 17)},
        {"title past the end", badTitle},
    };
    for (const Case& c : cases) {
        auto link = Made(c.block);
        ASSERT_TRUE(link) << c.what;
        LStr255 s;
        link->GetText(s);
        EXPECT_EQ(Text(s), Item(34)) << c.what;
        link->GetTitle(s);
        EXPECT_EQ(s.Length(), 0) << c.what;
        // The name must be empty even where it could be read, as in the case with a bad title
        // length: nothing of a damaged block is kept.
        link->GetObjectName(s);
        EXPECT_EQ(s.Length(), 0) << c.what;
    }
    // A title that ends exactly at the block's end is whole, with no text.
    auto edge = Made(Block("URLe", 1, 1, "ab", "cd", ""));
    LStr255 s;
    edge->GetTitle(s);
    // The block has 12 + 1 + 2 + 1 + 2 = 18 bytes and the title ends at 18, so the bounds check
    // must allow an end equal to the size.
    EXPECT_EQ(Text(s), "cd");
    edge->GetText(s);
    EXPECT_EQ(s.Length(), 0);
}

TEST(LinkBlocks, DeletedOrTextlessLinksFlattenToNothing) {
    TURLEnclosure none(1, true);
    // Starting at 99 shows that Flatten sets the size to 0 itself when it returns nothing.
    int32_t size = 99;
    EXPECT_FALSE(none.Flatten(size));
    EXPECT_EQ(size, 0);
    TURLEnclosure gone(1, true);
    gone.SetText("abc", 3);
    // This link has a text, so only the deleted mark can be what keeps it from being flattened.
    gone.MarkDeleted();
    size = 99;
    EXPECT_FALSE(gone.Flatten(size));
    EXPECT_EQ(size, 0);
    EXPECT_TRUE(gone.IsDirty());
}

TEST(LinkText, LimitsOfReadingCopyingAndEditing) {
    TURLEnclosure link(1, true);
    link.SetText(std::string(300, 'q').data(), 300);
    LStr255 s;
    link.GetText(s);
    // GetText cuts a longer text to 254 bytes. Editing stops earlier: a text of 239 bytes can be
    // edited, one of 240 can't.
    EXPECT_EQ(s.Length(), 254);
    EXPECT_FALSE(link.IsTextEditable());
    link.SetText(std::string(239, 'q').data(), 239);
    EXPECT_TRUE(link.IsTextEditable());
    link.SetText(std::string(240, 'q').data(), 240);
    EXPECT_FALSE(link.IsTextEditable());

    link.SetText("abc", 3);
    char buffer[10];
    std::memset(buffer, 'z', sizeof buffer);
    // The size goes in as the room in the buffer and comes back as the bytes written. With room, a
    // closing zero is added and counted: 3 + 1 = 4.
    int32_t size = 10;
    link.CopyText(buffer, size);
    EXPECT_EQ(size, 4);
    EXPECT_EQ(std::string(buffer, 4), std::string("abc\0", 4));
    std::memset(buffer, 'z', sizeof buffer);
    // With room for two bytes the text is cut to "ab" without a closing zero, so a caller must go
    // by the size. The 'z' after it shows that nothing was written past the end.
    size = 2;
    link.CopyText(buffer, size);
    EXPECT_EQ(size, 2);
    EXPECT_EQ(std::string(buffer, 3), "abz");
}

TEST(LinkSearch, TitleInAnyCaseAndOnlyTheFirst255TextBytes) {
    TURLEnclosure link(1, true);
    link.SetTitle(LStr255("Andromeda"));
    link.SetText("x", 1);
    EXPECT_TRUE(link.Matches(LStr255("andro")));
    EXPECT_TRUE(link.Matches(LStr255("ANDRO")));
    EXPECT_FALSE(link.Matches(LStr255("orion")));

    std::string text(255, '.');
    // The word starts at offset 255, just behind the searched part. With 249 dots it ends at 249 +
    // 6 = 255 and is found whole.
    text += "needle";
    // A title without the word leaves the text as the only place it can be found.
    link.SetTitle(LStr255("t"));
    link.SetText(text.data(), int32_t(text.size()));
    EXPECT_FALSE(link.Matches(LStr255("needle")));
    text = std::string(249, '.') + "needle";
    link.SetText(text.data(), int32_t(text.size()));
    EXPECT_TRUE(link.Matches(LStr255("NEEDLE")));
}

TEST(LinkPage, FragmentsEscapeTextsAndLinkOnlyWebAddresses) {
    TURLEnclosure web(1, true);
    web.SetTitle(LStr255("<script>alert(1)</script>"));
    web.SetText("https://example.org/?a=1&b=\"2\"", 30);
    const std::string page = Written(web);
    // The address is escaped as well as the title. An unescaped quote in it could end the
    // attribute that holds it and let the rest through as markup.
    EXPECT_EQ(page, Item(12) + "https://example.org/?a=1&amp;b=&quot;2&quot;" + Item(13) +
                        "&lt;script&gt;alert(1)&lt;/script&gt;" + Item(14));

    TURLEnclosure script(1, true);
    script.SetTitle(LStr255("Click"));
    script.SetText("javascript:alert(1)", 19);
    const std::string shown = Written(script);
    // Item 12 opens the anchor for a web address. Other schemes are shown as escaped text, so the
    // reader sees them but can't follow them.
    EXPECT_EQ(shown.find(Item(12)), std::string::npos);   // never an anchor
    EXPECT_NE(shown.find("javascript:alert(1)"), std::string::npos);

    // Made directly, as MakeEnclosureFromFlat gives no note. Its page form has its own pieces, and
    // the CR in the text turns into item 20.
    TTEXTEnclosure note(1, true);
    note.SetTitle(LStr255("T"));
    note.SetText("a\rb", 3);
    EXPECT_EQ(Written(note), Item(16) + "T" + Item(17) + Item(18) + "a" + Item(20) + "b" + Item(19));
}

}  // namespace
