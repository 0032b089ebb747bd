// Menus of the resource file: the compiler's 'MENU' line to bytes, the bytes back to a menu,
// damaged bytes refused, and menus fetched from the program's resource file.
#include "toolbox/menu_resources.h"
#include "tools/rescomp/compiler.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The buffer holds a length byte and up to 255 characters. A null menu or an item out of range
// gives length 0, so the result is then an empty string.
std::string ItemText(const MenuResource* menu, int16_t item) {
    unsigned char text[256];
    GetMenuItemText(menu, item, text);
    return std::string(reinterpret_cast<const char*>(text + 1), text[0]);
}

std::string Joined(const rescomp::Compiler& c) {
    std::string all;
    for (const std::string& e : c.Errors()) all += e + "\n";
    return all;
}

TEST(MenuResourceTest, CompiledMenuReadsBackWithItsTitleAndItems) {
    rescomp::Compiler c;
    // The source is UTF-8, and the two bytes C3 A9 become the single byte E9 in the resource. The
    // comma inside quotes does not split the item, and the escaped quote becomes part of its text.
    c.CompileSource("menus.txt",
                    "MENU 29925 title=\"Colours\" items=\"Red\",\"-\",\"Gr\\\"een, light\",\"Caf\xC3\xA9 \"\n"
                    "MENU -3\n"
                    "MENU 7 items=\"\"\n");
    ASSERT_FALSE(c.Failed()) << Joined(c);
    const ResourceEntry* e = c.Map().Find(kMenuResourceType, 29925);
    ASSERT_NE(e, nullptr);
    // Big-endian id first, 29925 being 0x74E5, then the title after its length 7, the item count 4
    // in two bytes, and each item after its own length byte. The third item has 13 bytes, counting
    // the quote, comma and space.
    const std::vector<uint8_t> expected = {0x74, 0xE5, 7, 'C', 'o', 'l', 'o', 'u', 'r', 's', 0, 4, 3, 'R', 'e', 'd',
                                           1, '-', 13, 'G', 'r', '"', 'e', 'e', 'n', ',', ' ', 'l', 'i', 'g', 'h', 't',
                                           5, 'C', 'a', 'f', 0xE9, ' '};
    EXPECT_EQ(e->data, expected);
    std::unique_ptr<MenuResource> menu = ParseMenuResource(e->data);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->id, 29925);
    EXPECT_EQ(menu->title, "Colours");
    EXPECT_EQ(CountMenuItems(menu.get()), 4);
    EXPECT_EQ(ItemText(menu.get(), 1), "Red");
    EXPECT_EQ(ItemText(menu.get(), 2), "-");
    EXPECT_EQ(ItemText(menu.get(), 3), "Gr\"een, light");
    EXPECT_EQ(ItemText(menu.get(), 4), "Caf\xE9 ");
    for (int16_t outside : {int16_t(-1), int16_t(0), int16_t(5)}) EXPECT_EQ(ItemText(menu.get(), outside), "") << outside;
    EXPECT_EQ(FlattenMenuResource(*menu), expected);

    // A line with nothing but an id is a valid menu with an empty title and no items, and ids may
    // be negative.
    std::unique_ptr<MenuResource> bare = ParseMenuResource(c.Map().Find(kMenuResourceType, -3)->data);
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->id, -3);
    EXPECT_EQ(bare->title, "");
    EXPECT_EQ(CountMenuItems(bare.get()), 0);
    // One empty item is still an item.
    EXPECT_EQ(CountMenuItems(ParseMenuResource(c.Map().Find(kMenuResourceType, 7)->data).get()), 1);
}

TEST(MenuResourceTest, CompilerErrorsNameTheLine) {
    const char* bad[] = {
        "MENU x items=\"A\"",          "MENU 70000",                   "MENU 1 items=A",
        "MENU 1 colour=\"A\"",         "MENU 1 items=\"A\" items=\"B\"", "MENU 1 title=\"A",
        "MENU 1 items=\"A\",,\"B\"",   "MENU 1 title=\"\\q\"",
    };
    for (const char* line : bad) {
        rescomp::Compiler c;
        c.CompileSource("m.txt", std::string("\n") + line + "\n");
        ASSERT_TRUE(c.Failed()) << line;
        EXPECT_EQ(c.Errors()[0].rfind("m.txt:2", 0), 0u) << c.Errors()[0];
        // A refused line must not leave a half-made menu in the map.
        EXPECT_EQ(c.Map().Find(kMenuResourceType, 1), nullptr) << line;
    }
    rescomp::Compiler twice;
    // An id may be used once per type, so the second line is an error even though it is well
    // formed.
    twice.CompileSource("m.txt", "MENU 5 items=\"A\"\nMENU 5 items=\"B\"\n");
    EXPECT_TRUE(twice.Failed());
}

TEST(MenuResourceTest, DamagedBytesAreRefused) {
    // Id 1, title "T", and two items, "A" and "BC". Every shorter prefix breaks a field or drops
    // an item, so each one must be refused, the empty one included.
    const std::vector<uint8_t> good = {0, 1, 1, 'T', 0, 2, 1, 'A', 2, 'B', 'C'};
    ASSERT_NE(ParseMenuResource(good), nullptr);
    for (size_t cut = 0; cut < good.size(); ++cut)
        EXPECT_EQ(ParseMenuResource(std::span(good).first(cut)), nullptr) << cut;
    // The count FF FF is -1 when read as signed, and no such number of items can follow.
    const std::vector<uint8_t> negative = {0, 1, 0, 0xFF, 0xFF};
    EXPECT_EQ(ParseMenuResource(negative), nullptr);
    // Promises 32767 items with one byte left.
    const std::vector<uint8_t> huge = {0, 1, 0, 0x7F, 0xFF, 0};
    EXPECT_EQ(ParseMenuResource(huge), nullptr);
    // The item claims 9 bytes where a single one remains.
    const std::vector<uint8_t> itemPastEnd = {0, 1, 0, 0, 1, 9, 'x'};
    EXPECT_EQ(ParseMenuResource(itemPastEnd), nullptr);
}

TEST(MenuResourceTest, MenusComeFromTheProgramsResourceFile) {
    // This test opens no resource file itself, so it relies on menu 29925 being in one that is
    // already available.
    std::unique_ptr<MenuResource> menu = FetchMenuResource(29925);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title, "Colours");
    EXPECT_EQ(CountMenuItems(menu.get()), 4);
    EXPECT_EQ(ItemText(menu.get(), 4), "Blue");
    std::unique_ptr<MenuResource> missing = FetchMenuResource(29999);
    EXPECT_EQ(missing, nullptr);
    // A null menu counts as an empty one, so callers may pass on a failed fetch unchecked.
    EXPECT_EQ(CountMenuItems(missing.get()), 0);
    EXPECT_EQ(ItemText(missing.get(), 1), "");
}

TEST(MenuResourceTest, AppendedItemsAreCutAt255) {
    MenuResource menu;
    // One length byte cannot count past 255, so the last 45 characters are dropped.
    AppendMenuItemText(menu, std::string(300, 'x'));
    AppendMenuItemText(menu, "-");
    EXPECT_EQ(CountMenuItems(&menu), 2);
    EXPECT_EQ(ItemText(&menu, 1).size(), 255u);
    EXPECT_EQ(ItemText(&menu, 2), "-");
}

}  // namespace
