// Strings taken from resources and handles, and the character translation tables.
// Each test builds its own resource file, which sits newest in the search chain.
#include "foundation/core/lstring.h"
#include "tests/foundation/core/lstring_test_support.h"
#include "tests/support/test_environment.h"
#include "toolbox/resource_files.h"
#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include <vector>

using caelix_test::Bytes;

namespace {

constexpr int16_t kListID = 31501;
constexpr int16_t kStringID = 31502;
constexpr int16_t kBlobID = 31503;

// Lays out a string list: a two-byte item count, high byte first, then each item with its own
// length byte. An item may have at most 255 bytes, or its length byte would wrap.
std::vector<uint8_t> StringList(const std::vector<std::string>& items) {
    std::vector<uint8_t> data = {uint8_t(items.size() >> 8), uint8_t(items.size())};
    for (const std::string& s : items) {
        data.push_back(uint8_t(s.size()));
        data.insert(data.end(), s.begin(), s.end());
    }
    return data;
}

std::vector<uint8_t> PString(const std::string& s) {
    std::vector<uint8_t> data = {uint8_t(s.size())};
    data.insert(data.end(), s.begin(), s.end());
    return data;
}

struct Resource {
    OSType type;
    int16_t id;
    std::vector<uint8_t> data;
};

// Writes a resource file with these resources and opens it read-only on top of the chain.
class ScratchResources {
public:
    // The file is written and closed before it is opened again for reading, so the tests read
    // stored data. The resources can be found only while this object lives, so a test must keep it
    // in scope.
    ScratchResources(const char* tag, const std::vector<Resource>& resources) {
        std::string path = caelix_test::MakeScratchFolder(tag) + "Scratch.qtr";
        FSSpec spec;
        MakeFileSpecFromPath(path.c_str(), &spec);
        EXPECT_EQ(CreateResourceFile(spec, FourCC("vIZE"), FourCC("rsrc")), noErr);
        ResFileRefNum writer = OpenResourceFile(spec, kReadWritePermission);
        EXPECT_GE(writer, 0);
        for (const Resource& r : resources) {
            EXPECT_EQ(AddResource(r.type, r.id, nullptr, r.data.data(), int32_t(r.data.size())), noErr);
        }
        CloseResourceFile(writer);
        // Closing returns no result here, so its outcome is read from the last resource error.
        EXPECT_EQ(LastResourceError(), noErr);
        mRefNum = OpenResourceFile(spec, kReadPermission);
        EXPECT_GE(mRefNum, 0);
    }
    ~ScratchResources() {
        // The number stays negative if the file could not be opened, and then there is nothing to
        // close.
        if (mRefNum >= 0) CloseResourceFile(mRefNum);
    }

private:
    ResFileRefNum mRefNum = -1;
};

// A string of another capacity, to reach the scratch-buffer path.
class LStr15 : public LString {
public:
    // The base is built before mBuffer, but the array is plain storage within the object, so its
    // address and size can be passed already. The 16 bytes hold a length byte and 15 characters.
    LStr15() : LString(sizeof(mBuffer), mBuffer) {}

private:
    unsigned char mBuffer[16];
};

}  // namespace

TEST(LStringResources, ListItemsAndStringResources) {
    const std::string longItem(40, 'L');
    // "20\xBA" is kept apart from "C" because 'C' is a hex digit and would otherwise be read as
    // part of the escape.
    ScratchResources file("lstring-res", {{FourCC("STR#"), kListID, StringList({"first", "20\xBA" "C", longItem})},
                                          {FourCC("STR "), kStringID, PString("Alt \xBA\xBA")}});
    LStr255 s;
    EXPECT_EQ(Bytes(s.AssignStringListItem(kListID, 1)), "first");
    // AssignResource turns byte 0xBA into 0xB0, the degree sign in Windows-1252.
    EXPECT_EQ(Bytes(s.AssignResource(kListID, 2)), "20\xB0" "C");
    EXPECT_EQ(Bytes(s.AssignStringListItem(kListID, 2)), "20\xBA" "C");   // only AssignResource converts
    // The list has three items, so item 4 gives an empty string and not the previous text.
    EXPECT_EQ(Bytes(s.AssignStringListItem(kListID, 4)), "");
    EXPECT_EQ(Bytes(LStr255(kListID, int16_t(3))), longItem);

    EXPECT_EQ(Bytes(s.AssignStringResource(kStringID)), "Alt \xBA\xBA");
    EXPECT_EQ(Bytes(s.AssignResource(kStringID, 0)), "Alt \xB0\xB0");
    // An index of 0 or below selects a single string resource; a positive one selects an item of a
    // string list.
    EXPECT_EQ(Bytes(s.AssignResource(kStringID, -1)), "Alt \xB0\xB0");
    EXPECT_EQ(Bytes(s.AssignStringResource(kStringID + 100)), "");

    LStr15 small;
    small.AssignStringListItem(kListID, 3);
    // The 40-character item is cut to the 15 that fit this capacity.
    EXPECT_EQ(Bytes(small), std::string(15, 'L'));
    small.AssignResource(kListID, 2);
    EXPECT_EQ(Bytes(small), "20\xB0" "C");
}

TEST(LStringResources, HandlesGiveTheirBytesUpToTheLimit) {
    std::vector<uint8_t> blob(300);
    // The values repeat after 255 and the first is zero, so the check covers embedded zeros too.
    for (size_t i = 0; i < blob.size(); ++i) blob[i] = uint8_t(i);
    ScratchResources file("lstring-handle", {{FourCC("BLOB"), kBlobID, blob}, {FourCC("BLOB"), kBlobID + 1, {'h', 'i'}}});
    LStr255 s;
    Handle big = GetResource(FourCC("BLOB"), kBlobID);
    ASSERT_NE(big, nullptr);
    s.AssignHandle(big);
    EXPECT_EQ(Bytes(s), std::string(blob.begin(), blob.begin() + 255));
    // Handles from GetResource are not disposed here, unlike the one made with NewMemoryHandle
    // further down.
    s.AssignHandle(GetResource(FourCC("BLOB"), kBlobID + 1));
    EXPECT_EQ(Bytes(s), "hi");
    s.AssignHandle(nullptr);
    EXPECT_EQ(Bytes(s), "");
    Handle empty = NewMemoryHandle(0);
    ASSERT_NE(empty, nullptr);
    // Gives the string some text first, so that an empty handle has to clear it.
    s.AssignChar('x');
    s.AssignHandle(empty);
    EXPECT_EQ(Bytes(s), "");
    DisposeMemoryHandle(empty);
}

TEST(LStringResources, TranslationTablesComeFromTheResourceFile) {
    // The tables are shared by the whole program, so their contents are saved here and put back at
    // the end; otherwise later tests would translate with the made-up mappings.
    std::vector<uint8_t> savedOut(OutgoingCharTable(), OutgoingCharTable() + 256);
    std::vector<uint8_t> savedIn(IncomingCharTable(), IncomingCharTable() + 256);

    std::vector<uint8_t> outgoing(256), incoming(256);
    for (int i = 0; i < 256; ++i) {
        outgoing[i] = uint8_t(i);
        incoming[i] = uint8_t(i);
    }
    outgoing[0xE9] = 0x8E;   // a made-up mapping in each direction
    incoming[0x8E] = 0xE9;
    {
        ScratchResources file("lstring-tran", {{FourCC("TrAn"), 128, outgoing}, {FourCC("TrAn"), 129, incoming}});
        // Loading happens while the scratch file is open. The file closes at the end of the block,
        // and the translations below must work without it.
        LoadCharTranslationTables();
    }
    LStr255 s("caf\xE9\x8E");
    // 0xE9 is mapped to 0x8E, while the 0x8E already present maps to itself, so the two become
    // equal.
    EXPECT_EQ(Bytes(s.TranslateCharsOutgoing()), "caf\x8E\x8E");
    LStr255 t("caf\xE9\x8E");
    EXPECT_EQ(Bytes(t.TranslateChars()), "caf\xE9\xE9");

    // A short table replaces only the entries it holds.
    {
        ScratchResources file("lstring-tran-short", {{FourCC("TrAn"), 128, {'x', 'y'}}});
        LoadCharTranslationTables();
    }
    EXPECT_EQ(OutgoingCharTable()[0], 'x');
    EXPECT_EQ(OutgoingCharTable()[1], 'y');
    EXPECT_EQ(OutgoingCharTable()[2], 2);
    // Left over from the previous load: two bytes replace entries 0 and 1 and the other 254 keep
    // their values.
    EXPECT_EQ(OutgoingCharTable()[0xE9], 0x8E);

    // Put back what the program's own file gave.
    {
        // Both saved tables have all 256 entries. A shorter one would leave some test mappings in
        // place.
        ScratchResources file("lstring-tran-restore", {{FourCC("TrAn"), 128, savedOut}, {FourCC("TrAn"), 129, savedIn}});
        LoadCharTranslationTables();
    }
    EXPECT_EQ(std::vector<uint8_t>(OutgoingCharTable(), OutgoingCharTable() + 256), savedOut);
    EXPECT_EQ(std::vector<uint8_t>(IncomingCharTable(), IncomingCharTable() + 256), savedIn);
}
