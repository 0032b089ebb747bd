/*
 * Checks that resource files are parsed, edited and written correctly, and that damaged ones are
 * refused. HandMadeFile lays its bytes out one by one, so the reader is tested against the layout
 * itself and not against its own writer; the round-trip test then ties Serialize and Parse
 * together. The damage cases patch a fresh copy of that file at fixed offsets, so kMap, kTypeList
 * and kRefs must follow any change to it. The last tests take single items out of string lists,
 * whole and damaged.
 */
#include "toolbox/resource_map.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <cctype>
#include <functional>
#include <string>

namespace {

// Bytes of a literal, embedded zeros included.
template <size_t N>
std::vector<uint8_t> Bytes(const char (&s)[N]) {
    // N counts the literal's closing zero, so N - 1 drops it: Bytes("hi") gives two bytes and
    // Bytes("\x00") gives one.
    return {s, s + N - 1};
}

// The array size 5 admits only four-character types plus the closing zero. No name (nullopt) and
// an empty name are different values, and the round-trip test uses both.
ResourceEntry Entry(const char (&type)[5], int16_t id, std::vector<uint8_t> data,
                    std::optional<std::string> name = std::nullopt, uint8_t attributes = 0) {
    ResourceEntry e;
    e.type = FourCC(type);
    e.id = id;
    e.data = std::move(data);
    e.name = std::move(name);
    e.attributes = attributes;
    return e;
}

// Big-endian, overwriting bytes that must already be there: the vector does not grow. Bits above
// the low 16 are dropped, which Put32 relies on for its lower half.
void Put16(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    b[at] = uint8_t(v >> 8);
    b[at + 1] = uint8_t(v);
}
void Put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    Put16(b, at, v >> 16);
    Put16(b, at + 2, v);
}
uint32_t Get32(const std::vector<uint8_t>& b, size_t at) {
    return (uint32_t(b[at]) << 24) | (uint32_t(b[at + 1]) << 16) | (uint32_t(b[at + 2]) << 8) | b[at + 3];
}

// A file laid out by hand: header at 0, data at 16 ("hi" then "abc"), map after it with
// two types, 'STR ' 7 named "Nm" and 'TEXT' -3 and 5.
//   data 16..35: [0 0 0 2 h i] [0 0 0 3 a b c] [0 0 0 0] [0 0 0 1 z]
//   map  36: header copy 16, next map 4, file ref 2, attributes 2, type list offset 28,
//        name list offset; type list at map+28.
std::vector<uint8_t> HandMadeFile() {
    std::vector<uint8_t> f(16, 0);
    auto add = [&f](std::initializer_list<uint8_t> bytes) { f.insert(f.end(), bytes); };
    // 22 bytes in four blocks, each a 4-byte length and its data, at offsets 0, 6, 13 and 17. No
    // ref points at the last one ('z'), and the file must still parse.
    add({0, 0, 0, 2, 'h', 'i', 0, 0, 0, 3, 'a', 'b', 'c', 0, 0, 0, 0, 0, 0, 0, 1, 'z'});
    const uint32_t dataLength = uint32_t(f.size() - 16);
    const size_t map = f.size();
    f.resize(map + 28, 0);
    Put16(f, map + 22, 0x0080);   // read-only map attribute, kept as read
    Put16(f, map + 24, 28);
    // Type list: count-1 = 1; 'STR ' 1 ref at +18; 'TEXT' 2 refs at +30.
    add({0, 1, 'S', 'T', 'R', ' ', 0, 0, 0, 18, 'T', 'E', 'X', 'T', 0, 1, 0, 30});
    add({0, 7, 0, 0, 0x20, 0, 0, 0, 0, 0, 0, 0});          // id 7, name at 0, attributes 0x20, data at 0
    add({0xFF, 0xFD, 0xFF, 0xFF, 0, 0, 0, 6, 0, 0, 0, 0});  // id -3, no name, data at 6
    add({0, 5, 0xFF, 0xFF, 0, 0, 0, 13, 0, 0, 0, 0});       // id 5, no name, empty data at 13
    // Offsets in the map header count from the map's start: 28 header bytes, 18 of type list and
    // three 12-byte refs make 82.
    const uint32_t names = uint32_t(f.size() - map);
    Put16(f, map + 26, names);
    add({2, 'N', 'm'});
    // The header is filled last because the map's length, 123 - 38 = 85 bytes, is known only now.
    // Its fields are data offset, map offset, data length and map length.
    Put32(f, 0, 16);
    Put32(f, 4, uint32_t(map));
    Put32(f, 8, dataLength);
    Put32(f, 12, uint32_t(f.size() - map));
    return f;
}

TEST(ResourceMapTest, ReadsTheClassicLayoutWrittenByHand) {
    ResourceMap map;
    ASSERT_EQ(ResourceMap::Parse(HandMadeFile(), map), noErr);
    ASSERT_EQ(map.Entries().size(), 3u);
    const ResourceEntry* str = map.Find(FourCC("STR "), 7);
    ASSERT_NE(str, nullptr);
    EXPECT_EQ(str->data, Bytes("hi"));
    EXPECT_EQ(str->name, "Nm");
    EXPECT_EQ(str->attributes, 0x20);
    ASSERT_NE(map.Find(FourCC("TEXT"), -3), nullptr);
    EXPECT_EQ(map.Find(FourCC("TEXT"), -3)->data, Bytes("abc"));
    EXPECT_FALSE(map.Find(FourCC("TEXT"), -3)->name.has_value());
    EXPECT_TRUE(map.Find(FourCC("TEXT"), 5)->data.empty());
    EXPECT_EQ(map.Find(FourCC("TEXT"), 7), nullptr);
    EXPECT_EQ(map.Count(FourCC("TEXT")), 2);
    EXPECT_EQ(map.attributes, 0x0080);
}

TEST(ResourceMapTest, WritesAndReadsBackSeveralTypesIdsAndNames) {
    ResourceMap map;
    map.attributes = 0x0020;
    ASSERT_EQ(map.Add(Entry("STR#", 10093, Bytes("\x00\x01\x03one"))), noErr);
    ASSERT_EQ(map.Add(Entry("STR#", -2, {}, std::string("empty list"))), noErr);
    ASSERT_EQ(map.Add(Entry("TrAn", 128, std::vector<uint8_t>(256, 7), std::nullopt, 0x40)), noErr);
    // 255 characters is the most a one-byte name length can hold, and 70000 bytes of data do not
    // fit a 16-bit length.
    ASSERT_EQ(map.Add(Entry("PICT", 1030, std::vector<uint8_t>(70000, 0xAB), std::string(255, 'n'))), noErr);
    ASSERT_EQ(map.Add(Entry("STR ", 32767, Bytes("\x02hi"), std::string())), noErr);
    ASSERT_EQ(map.Add(Entry("STR ", -32768, Bytes("\x00"))), noErr);

    std::vector<uint8_t> image = map.Serialize();
    ResourceMap read;
    ASSERT_EQ(ResourceMap::Parse(image, read), noErr);
    ASSERT_EQ(read.Entries().size(), map.Entries().size());
    for (const ResourceEntry& e : map.Entries()) {
        const ResourceEntry* r = read.Find(e.type, e.id);
        ASSERT_NE(r, nullptr) << e.id;
        EXPECT_EQ(r->data, e.data) << e.id;
        EXPECT_EQ(r->name, e.name) << e.id;
        EXPECT_EQ(r->attributes, e.attributes) << e.id;
    }
    EXPECT_EQ(read.attributes, 0x0020);
    EXPECT_EQ(read.Serialize(), image);
    // Classic layout: data at 256, map right after the data, header copied into the map.
    EXPECT_EQ(Get32(image, 0), 256u);
    EXPECT_EQ(Get32(image, 4), 256u + Get32(image, 8));
    EXPECT_EQ(Get32(image, 4) + Get32(image, 12), image.size());
    EXPECT_TRUE(std::equal(image.begin(), image.begin() + 16, image.begin() + Get32(image, 4)));
}

TEST(ResourceMapTest, EmptyMapStoresMinusOneTypes) {
    std::vector<uint8_t> image = ResourceMap().Serialize();
    size_t map = Get32(image, 4);
    // The type count is stored less one, so zero types become 0xFFFF. The 28 assumes that the type
    // list directly follows the map header.
    EXPECT_EQ(image[map + 28], 0xFF);
    EXPECT_EQ(image[map + 29], 0xFF);
    ResourceMap read;
    ASSERT_EQ(ResourceMap::Parse(image, read), noErr);
    EXPECT_TRUE(read.Entries().empty());
}

TEST(ResourceMapTest, AddRefusesDuplicatesOverlongNamesAndDataPastTheFormat) {
    ResourceMap map;
    // The literal is split because 'a' is a hex digit: "\x01a" would be read as one character.
    ASSERT_EQ(map.Add(Entry("STR ", 1, Bytes("\x01" "a"))), noErr);
    EXPECT_EQ(map.Add(Entry("STR ", 1, Bytes("\x01" "b"))), addResFailed);
    EXPECT_EQ(map.Find(FourCC("STR "), 1)->data, Bytes("\x01" "a"));
    EXPECT_EQ(map.Add(Entry("STR ", 2, {}, std::string(256, 'x'))), addResFailed);
    // Data offsets have 24 bits: about 16 MB of data in all.
    ASSERT_EQ(map.Add(Entry("BIG ", 1, std::vector<uint8_t>(0xFFFFFF - 20))), noErr);
    // So far 'STR ' 1 takes 4 + 2 bytes and 'BIG ' 1 takes 4 + 16777195, which is 16777205 in all.
    // Another 4 + 100 makes 16777309, past 0xFFFFFF (16777215).
    EXPECT_EQ(map.Add(Entry("BIG ", 2, std::vector<uint8_t>(100))), addResFailed);
    EXPECT_EQ(map.Find(FourCC("BIG "), 2), nullptr);
    EXPECT_EQ(map.Remove(FourCC("BIG "), 1), noErr);
    EXPECT_EQ(map.Remove(FourCC("BIG "), 1), resNotFound);
    // The same Add that was refused above now succeeds, so the limit has to count the entries
    // present and not all those ever added.
    EXPECT_EQ(map.Add(Entry("BIG ", 2, std::vector<uint8_t>(100))), noErr);
}

// Each case damages the hand-made file; every one must give mapReadErr.
struct Damage {
    const char* what;
    std::function<void(std::vector<uint8_t>&)> apply;
};

class ResourceMapDamageTest : public testing::TestWithParam<Damage> {};

TEST_P(ResourceMapDamageTest, GivesMapReadErrAndLeavesTheMapAlone) {
    std::vector<uint8_t> f = HandMadeFile();
    GetParam().apply(f);
    ResourceMap map;
    // An entry put in beforehand shows whether a failed Parse clears or fills the map it was
    // given.
    ASSERT_EQ(map.Add(Entry("KEEP", 1, Bytes("x"))), noErr);
    EXPECT_EQ(ResourceMap::Parse(f, map), mapReadErr);
    EXPECT_EQ(map.Entries().size(), 1u);
}

constexpr size_t kMap = 38;                // where HandMadeFile's map starts
constexpr size_t kTypeList = kMap + 28;
// Past 2 bytes of count and two 8-byte type entries. A ref takes 12 bytes: id at +0, name offset
// at +2, attributes at +4, data offset at +5 to +7.
constexpr size_t kRefs = kTypeList + 18;   // first ref entry ('STR ' 7)

// In the wrapping case 0xFFFFFFF0 + 85 is 69 in 32 bits, which would pass a plain comparison with
// the file's 123 bytes. The type count is set to 0xFFFE because 0xFFFF means no types. The refs at
// kRefs + 12 and + 24 are 'TEXT' -3 and 5, so writing 0xFFFD gives the second the id of the first.
INSTANTIATE_TEST_SUITE_P(
    ResourceMap, ResourceMapDamageTest,
    testing::Values(
        Damage{"empty file", [](auto& f) { f.clear(); }},
        Damage{"header cut short", [](auto& f) { f.resize(15); }},
        Damage{"last byte missing", [](auto& f) { f.pop_back(); }},
        Damage{"map offset beyond the end", [](auto& f) { Put32(f, 4, uint32_t(f.size())); }},
        Damage{"map offset plus length wraps 32 bits", [](auto& f) { Put32(f, 4, 0xFFFFFFF0); }},
        Damage{"data length beyond the end", [](auto& f) { Put32(f, 8, 0x7FFFFFFF); }},
        Damage{"map too short for its header", [](auto& f) { Put32(f, 12, 20); }},
        Damage{"data area overlaps the map", [](auto& f) { Put32(f, 8, 30); }},
        Damage{"type list offset beyond the map", [](auto& f) { Put16(f, kMap + 24, 0xFFF0); }},
        Damage{"name list offset beyond the map", [](auto& f) { Put16(f, kMap + 26, 0xFFF0); }},
        Damage{"type count overflows the map", [](auto& f) { Put16(f, kTypeList, 0xFFFE); }},
        Damage{"ref count overflows the map", [](auto& f) { Put16(f, kTypeList + 6, 0xFFFF); }},
        Damage{"ref list beyond the map", [](auto& f) { Put16(f, kTypeList + 8, 0xFFF0); }},
        Damage{"ref lists of two types overlap", [](auto& f) { Put16(f, kTypeList + 16, 18); }},
        Damage{"ref list overlaps the type list", [](auto& f) { Put16(f, kTypeList + 8, 2); }},
        Damage{"data offset beyond the data", [](auto& f) { f[kRefs + 7] = 200; }},
        Damage{"data length beyond the data", [](auto& f) { Put32(f, 16, 0xFFFFFFFF); }},
        Damage{"two resources share data", [](auto& f) { f[kRefs + 12 + 7] = 0; }},
        Damage{"name offset beyond the map", [](auto& f) { Put16(f, kRefs + 2, 0x0100); }},
        Damage{"name length beyond the map", [](auto& f) { f[f.size() - 3] = 0xFF; }},
        Damage{"same id twice in a type", [](auto& f) { Put16(f, kRefs + 24, 0xFFFD); }},
        Damage{"same type twice", [](auto& f) { std::copy_n("STR ", 4, f.begin() + kTypeList + 10); }}),
    [](const testing::TestParamInfo<Damage>& info) {
        std::string name;
        // Test names may hold only letters, digits and underscores, and must differ after this
        // change. The cast matters because isalnum is undefined for a negative char.
        for (const char* p = info.param.what; *p; ++p) name += std::isalnum(uint8_t(*p)) ? *p : '_';
        return name;
    });

TEST(ResourceMapTest, EveryCutOfAValidFileIsRefused) {
    std::vector<uint8_t> full = HandMadeFile();
    ResourceMap map;
    // The map ends exactly at the file's last byte, so even the longest cut, 122 of 123 bytes,
    // loses part of it.
    for (size_t n = 0; n < full.size(); ++n)
        EXPECT_EQ(ResourceMap::Parse(std::span(full).first(n), map), mapReadErr) << n;
}

std::string Item(std::span<const uint8_t> list, int index) {
    unsigned char out[256];
    // With 0xEE in the length byte, an item left unwritten would come back as 238 characters and
    // not as empty text.
    std::fill(std::begin(out), std::end(out), 0xEE);
    ExtractStringListItem(list, index, out);
    return std::string(reinterpret_cast<const char*>(out + 1), out[0]);
}

TEST(StringListItemTest, ItemsCountFromOneAndMissingOnesAreEmpty) {
    std::vector<uint8_t> list = Bytes("\x00\x03\x03one\x00\x05three");
    EXPECT_EQ(Item(list, 1), "one");
    EXPECT_EQ(Item(list, 2), "");
    EXPECT_EQ(Item(list, 3), "three");
    for (int index : {0, -1, 4, 32767}) EXPECT_EQ(Item(list, index), "") << index;
    unsigned char out[256];
    // Item 2 exists and is empty, item 4 does not exist: both give empty text, and only the
    // returned value tells them apart.
    EXPECT_TRUE(ExtractStringListItem(list, 2, out));
    EXPECT_FALSE(ExtractStringListItem(list, 4, out));
}

TEST(StringListItemTest, DamagedListsGiveEmptyTexts) {
    EXPECT_EQ(Item({}, 1), "");
    EXPECT_EQ(Item(Bytes("\x00"), 1), "");
    // The count promises more items than there are bytes.
    EXPECT_EQ(Item(Bytes("\x00\x09\x02ok"), 2), "");
    // Index 9 is within the promised count, so only a check against the bytes left can stop it.
    EXPECT_EQ(Item(Bytes("\x00\x09\x02ok"), 9), "");
    // An item whose length runs past the end.
    EXPECT_EQ(Item(Bytes("\x00\x02\x02ok\xFFshort"), 2), "");
    EXPECT_EQ(Item(Bytes("\x00\x02\x02ok\xFFshort"), 1), "ok");
}

}  // namespace
