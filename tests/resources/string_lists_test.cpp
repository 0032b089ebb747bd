// The interface texts, value-list words and keywords that the foundations read from the
// program's resource file: present where they are read, and shaped as their readers need.
#include "toolbox/resource_files.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

std::string Item(int16_t list, int16_t index) {
    unsigned char buffer[256] = {};
    GetStringListItem(buffer, list, index);
    return std::string(reinterpret_cast<const char*>(buffer + 1), buffer[0]);
}

std::string Upper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return s;
}

std::string Trimmed(const std::string& s) {
    size_t first = s.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

struct Span {
    int16_t list;
    int16_t first;
    int16_t last;
};

// Every item that the foundations read.
const Span kReadItems[] = {
    {151, 1, 1},       {5000, 4, 4},      {5004, 3, 3},      {10000, 3, 3},     {10000, 24, 24},
    {10000, 30, 30},   {10014, 21, 30},   {10021, 1, 1},     {10021, 3, 3},     {10021, 6, 13},
    {10021, 20, 31},   {10021, 44, 49},   {10042, 32, 32},   {10046, 8, 9},     {10083, 15, 18},
    {10083, 26, 26},   {10083, 30, 31},   {10083, 33, 40},   {10087, 1, 1},     {10090, 1, 7},
    {10090, 13, 16},   {10093, 1, 7},     {10093, 10, 11},   {10093, 13, 18},   {10116, 1, 7},
    {10127, 1, 1},     {10128, 1, 8},     {10129, 1, 8},     {10150, 5, 14},    {10156, 1, 2},
    {10156, 4, 9},     {10164, 1, 22},    {10164, 25, 26},   {10164, 28, 28},   {10164, 30, 31},
    {10164, 33, 38},   {10166, 1, 6},     {11001, 1, 2},
};

TEST(StringLists, EveryItemTheFoundationsReadIsPresent) {
    for (const Span& span : kReadItems)
        for (int16_t i = span.first; i <= span.last; ++i)
            EXPECT_FALSE(Item(span.list, i).empty()) << "list " << span.list << " item " << i;
}

TEST(StringLists, MissingListsAndItemsReadAsEmpty) {
    EXPECT_EQ(Item(10093, 200), "");
    EXPECT_EQ(Item(32000, 1), "");
}

// Documents, preferences and language files are written with these words.
TEST(StringLists, ValueListWordsAreTheSettledOnes) {
    struct Word {
        int16_t item;
        const char* text;
    };
    const Word words[] = {
        {1, "entry"},
        {2, "<!-- Caelix value list -->"},
        {3, "<values>"},
        {4, "</values>"},
        {5, "key="},
        {6, "value="},
        {7, "<!-- Written by Caelix -->"},
        {9, "Unset"},
        {10, "Now"},
        {11, "Noon"},
        {12, "DefaultStep_"},
        {13, "Caelix_Program"},
        {14, "Caelix_ProductCode"},
        {15, "Caelix_CharacterSet"},
        {16, "Windows"},
        {17, "Macintosh"},
        {18, "Languages"},
        {19, "Go"},
    };
    for (const Word& w : words) EXPECT_EQ(Item(10093, w.item), w.text) << "item " << w.item;
}

// What the value-list reader needs of its vocabulary to find every pair again.
TEST(StringLists, ValueListWordsCanBeReadBack) {
    std::string element = Item(10093, 1), key = Item(10093, 5), value = Item(10093, 6);
    for (const std::string& word : {element, key, value}) {
        EXPECT_FALSE(Contains(word, "\"")) << word;
        EXPECT_FALSE(Contains(word, ">")) << word;
    }
    for (int16_t line : {2, 3, 4, 7}) EXPECT_FALSE(Contains(Item(10093, line), "<" + element)) << "item " << line;
    EXPECT_FALSE(Contains(key, value));
    EXPECT_FALSE(Contains(value, key));
    EXPECT_NE(Item(10093, 16), Item(10093, 17));
}

// Keys are stored trimmed and written between double quotes; base keys end in '_' so
// that the keys built from them group together.
TEST(StringLists, ValueListKeysAreUsableKeys) {
    const Span keys[] = {{10087, 1, 1}, {10090, 1, 10}, {10090, 13, 16}, {10093, 9, 15}, {10093, 19, 19}};
    for (const Span& span : keys)
        for (int16_t i = span.first; i <= span.last; ++i) {
            std::string k = Item(span.list, i);
            EXPECT_EQ(k, Trimmed(k)) << span.list << "/" << i;
            EXPECT_FALSE(Contains(k, "\"") || Contains(k, ">") || Contains(k, ",")) << span.list << "/" << i;
        }
    for (auto [list, index] : {std::pair<int16_t, int16_t>{10090, 7}, {10090, 8}, {10090, 9}, {10093, 12}})
        EXPECT_TRUE(Item(list, index).ends_with('_')) << list << "/" << index;

    // The clock's keys in a document, with its step under base key 7 and no suffix.
    std::string step = Item(10090, 7);
    std::vector<std::string> clock = {Item(10090, 1),        Item(10090, 2),        Item(10090, 3),
                                      Item(10090, 14),       Item(10090, 15),       Item(10090, 16),
                                      step + Item(10090, 4), step + Item(10090, 5), Item(10087, 1)};
    for (size_t a = 0; a < clock.size(); ++a)
        for (size_t b = a + 1; b < clock.size(); ++b) EXPECT_NE(clock[a], clock[b]);
    // Count keys never look like a numbered entry of their own lists.
    EXPECT_FALSE(Item(10090, 6).starts_with(Item(10090, 8) + Item(10090, 4)));
    EXPECT_FALSE(Item(10090, 10).starts_with(Item(10090, 9) + Item(10090, 4)));
}

TEST(StringLists, ParseKeywordsAreUpperCase) {
    const Span keywords[] = {{10164, 1, 22}, {10164, 25, 26}, {10164, 28, 28}, {10164, 30, 31}, {10164, 33, 38}};
    for (const Span& span : keywords)
        for (int16_t i = span.first; i <= span.last; ++i) {
            std::string k = Item(span.list, i);
            EXPECT_EQ(k, Upper(k)) << "item " << i;
        }
}

TEST(StringLists, TemplatesHoldTheirPlaceholders) {
    const Span stars[] = {{10156, 1, 2}, {10156, 4, 9}, {10166, 1, 6}, {10150, 11, 11}, {10150, 13, 13},
                          {10046, 8, 9}, {10042, 32, 32}};
    for (const Span& span : stars)
        for (int16_t i = span.first; i <= span.last; ++i)
            EXPECT_TRUE(Contains(Item(span.list, i), "*")) << span.list << "/" << i;
    EXPECT_TRUE(Contains(Item(10000, 24), "@1"));
}

// A latitude or longitude as shown must read back with the same sign: each shown suffix
// is the parse letter of its hemisphere.
TEST(StringLists, HemisphereSuffixesReadBackWithTheirSign) {
    struct Pair {
        int16_t shown;   // list 10083
        int16_t parsed;  // list 10164
    };
    const Pair pairs[] = {
        {15, 18},  // southern latitude, sign -1
        {16, 17},  // northern latitude, sign +1
        {17, 16},  // non-negative longitude, sign +1
        {18, 15},  // negative longitude, sign -1
    };
    for (const Pair& p : pairs) EXPECT_EQ(Upper(Trimmed(Item(10083, p.shown))), Item(10164, p.parsed)) << p.shown;
    // Hemisphere words and letters of one side begin alike; the words are tested first.
    for (int16_t i = 15; i <= 18; ++i) EXPECT_TRUE(Item(10164, i + 4).starts_with(Item(10164, i))) << i;
}

// The unit that the distance reader finds in a text: keyword groups in the order it tests
// them, metres last. Feet are left out.
int UnitFoundIn(const std::string& upper) {
    struct Rule {
        int unit;
        std::vector<int16_t> items;
    };
    const Rule rules[] = {{7, {35, 36}}, {9, {37, 38}}, {3, {4, 5, 6}}, {4, {7, 8}}, {5, {9}}, {6, {10, 11}}, {8, {12, 13}}, {10, {14}}, {2, {1, 2, 3}}};
    for (const Rule& r : rules)
        for (int16_t i : r.items)
            if (Contains(upper, Item(10164, i))) return r.unit;
    return 0;
}

TEST(StringLists, ShownDistancesReadBackInTheirUnit) {
    struct Case {
        int unit;
        int16_t templateItem;
    };
    const Case cases[] = {{2, 1}, {3, 2}, {5, 4}, {6, 5}, {7, 8}, {8, 6}, {9, 9}, {10, 7}};
    for (const Case& c : cases) {
        std::string shown = Item(10156, c.templateItem);
        shown.replace(shown.find('*'), 1, "12.5");
        EXPECT_EQ(UnitFoundIn(Upper(shown)), c.unit) << shown;
    }
    // Words that hold another unit's abbreviation inside them.
    EXPECT_NE(UnitFoundIn("3 ASTRONOMICAL UNITS"), 5);
    EXPECT_NE(UnitFoundIn("12 MILLIMETRES"), 5);
    EXPECT_EQ(UnitFoundIn("40 FEET"), 4);
}

// Unit words follow the number directly, so they bring their own blank.
TEST(StringLists, AngleUnitWordsStartWithABlank) {
    for (int16_t i = 35; i <= 40; ++i) EXPECT_EQ(Item(10083, i)[0], ' ') << i;
}

TEST(StringLists, TextsAreInTheWindowsCodePage) {
    EXPECT_EQ(Item(10000, 30), "\xB0");   // degree sign
    EXPECT_EQ(Item(10021, 44).substr(0, 1), "\xD7");   // multiplication sign
}

TEST(StringLists, TimePatternsHoldTheirTokens) {
    for (int16_t i = 46; i <= 49; ++i) {
        std::string p = Item(10021, i);
        EXPECT_TRUE(Contains(p, "hh") && Contains(p, "mm")) << p;
        EXPECT_EQ(Contains(p, "ss"), i == 46 || i == 48) << p;
    }
    // The universal-time patterns carry the marker that names the time scale.
    EXPECT_TRUE(Contains(Item(10021, 48), "pp"));
    EXPECT_TRUE(Contains(Item(10021, 49), "pp"));
}

// Image list files store a type by its name and the reverse lookup stops at the first
// empty item: the names are distinct, contiguous and free of the field separator.
TEST(StringLists, ImageTypeNamesAreDistinctAndContiguous) {
    std::vector<std::string> names;
    for (int16_t i = 1; !Item(10127, i).empty(); ++i) names.push_back(Item(10127, i));
    ASSERT_GE(names.size(), 9u);
    for (size_t a = 0; a < names.size(); ++a) {
        EXPECT_FALSE(Contains(names[a], ",")) << names[a];
        for (size_t b = a + 1; b < names.size(); ++b) EXPECT_NE(names[a], names[b]);
    }
}

TEST(StringLists, CompassNamesAreDistinct) {
    for (int16_t list : {int16_t(10128), int16_t(10129)})
        for (int16_t a = 1; a <= 8; ++a)
            for (int16_t b = a + 1; b <= 8; ++b) EXPECT_NE(Item(list, a), Item(list, b)) << list;
}

}  // namespace

namespace {

// An undoable action's Redo item reads list 11000 and its Undo item list 11001, the same
// item in both: an item missing from either leaves that menu item blank.
TEST(StringLists, EveryUndoTextHasItsRedoText) {
    int found = 0;
    for (int16_t item = 3; item < 400; ++item) {
        const std::string undo = Item(11001, item);
        if (undo.empty()) {
            EXPECT_EQ(Item(11000, item), "") << "redo text without undo text, item " << item;
            continue;
        }
        ++found;
        ASSERT_TRUE(undo.starts_with("Undo ")) << item;
        EXPECT_EQ(Item(11000, item), "Redo " + undo.substr(5)) << "item " << item;
    }
    EXPECT_GT(found, 10);
    EXPECT_EQ(Item(11001, 59), "Undo Revert");   // the document's Revert step
}

}  // namespace
