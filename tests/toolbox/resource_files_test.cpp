/*
 * Takes resource files through creation, lookup, change, update and damage, and checks what
 * reaches the disk. Make and WriteRaw put files in place without the calls under test, and ReadRaw
 * fetches the bytes for comparison. Open files, the current file and the last error live outside
 * the fixture, so it notes each file it opens and closes what is left in TearDown. Lookups search
 * across the open files, while adds and removes act on the current one, which is the last opened
 * unless UseResourceFile picks another.
 */
#include "toolbox/resource_files.h"
#include "toolbox/resource_map.h"
#include "tests/support/test_environment.h"
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr ResType kTest = FourCC("TEST");

std::string Text(Handle h) {
    // The marker tells a missing resource from one that is present but empty, which reads as "".
    if (!h) return "<null>";
    return std::string(*h, size_t(GetMemoryHandleSize(h)));
}

std::string Pascal(const unsigned char* p) { return std::string(reinterpret_cast<const char*>(p + 1), p[0]); }

class ResourceFilesTest : public testing::Test {
protected:
    void TearDown() override {
        // Calls CloseResourceFile directly, because Close erases from opened_ and would upset this
        // loop.
        for (ResFileRefNum r : opened_) CloseResourceFile(r);
    }

    std::string Path(const std::string& name) const { return folder_ + name; }

    FSSpec Spec(const std::string& name) const {
        FSSpec spec;
        // The result is dropped: a file still to be created gives fnfErr, yet the spec is filled.
        MakeFileSpecFromPath(Path(name).c_str(), &spec);
        return spec;
    }

    ResFileRefNum Open(const std::string& name, int8_t permission) {
        ResFileRefNum r = OpenResourceFile(Spec(name), permission);
        // A failed open returns -1 and is not noted, so TearDown closes only files that did open.
        if (r >= 0) opened_.push_back(r);
        return r;
    }

    void Close(ResFileRefNum r) {
        // Forgets the number first, so TearDown does not close the same file a second time.
        std::erase(opened_, r);
        CloseResourceFile(r);
    }

    // A resource file holding 'TEST' resources of the given ids and texts.
    void Make(const std::string& name, std::vector<std::pair<int16_t, std::string>> resources) {
        ResourceMap map;
        for (auto& [id, text] : resources) {
            ResourceEntry e;
            e.type = kTest;
            e.id = id;
            e.data.assign(text.begin(), text.end());
            // A failed ASSERT leaves Make alone; the calling test would go on without the file.
            ASSERT_EQ(map.Add(std::move(e)), noErr);
        }
        WriteRaw(name, map.Serialize());
    }

    void WriteRaw(const std::string& name, const std::vector<uint8_t>& bytes) const {
        // The stream closes at the end of the function, so the bytes are in the file before a test
        // opens it.
        std::ofstream out(Path(name), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }

    std::vector<uint8_t> ReadRaw(const std::string& name) const {
        std::ifstream in(Path(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // GoogleTest builds a new fixture object for every test, so opened_ starts out empty.
    std::string folder_ = caelix_test::MakeScratchFolder("resource-files");
    std::vector<ResFileRefNum> opened_;
};

TEST_F(ResourceFilesTest, CreatedFileKeepsWhatWasAddedAcrossClose) {
    ASSERT_EQ(CreateResourceFile(Spec("made.qtr"), FourCC("vIZE"), FourCC("rsrc")), noErr);
    EXPECT_EQ(CreateResourceFile(Spec("made.qtr"), FourCC("vIZE"), FourCC("rsrc")), dupFNErr);
    ResFileRefNum r = Open("made.qtr", kReadWritePermission);
    ASSERT_GE(r, 0);
    EXPECT_EQ(CurrentResourceFile(), r);
    // The literal is split because \x05f would be read as one hex escape. The first byte is the
    // length of the name.
    const unsigned char name[] = "\x05" "first";
    ASSERT_EQ(AddResource(kTest, 1, name, "one", 3), noErr);
    ASSERT_EQ(AddResource(kTest, -7, nullptr, "", 0), noErr);
    ASSERT_EQ(AddResource(FourCC("STR "), 1, nullptr, "\x02hi", 3), noErr);
    // Type and id together must be unique within a file. The refused add leaves the first data
    // alone, as "one" is still read back after the reopen.
    EXPECT_EQ(AddResource(kTest, 1, nullptr, "again", 5), addResFailed);
    Close(r);

    OSType type = 0, creator = 0;
    EXPECT_EQ(GetFileTypeAndCreator(Spec("made.qtr"), &type, &creator), noErr);
    EXPECT_EQ(type, FourCC("rsrc"));
    EXPECT_EQ(creator, FourCC("vIZE"));

    r = Open("made.qtr", kReadPermission);
    ASSERT_GE(r, 0);
    EXPECT_EQ(Text(GetResourceFromFile(r, kTest, 1)), "one");
    EXPECT_EQ(Text(GetResourceFromFile(r, kTest, -7)), "");
    EXPECT_EQ(Text(GetResourceFromFile(r, FourCC("STR "), 1)), "\x02hi");
    EXPECT_EQ(GetResourceFromFile(r, kTest, 2), nullptr);
    EXPECT_EQ(LastResourceError(), resNotFound);
    // Counts ids 1 and -7; the 'STR ' resource is of another type.
    EXPECT_EQ(CountResources(kTest), 2);
}

TEST_F(ResourceFilesTest, SearchesNewestFirst) {
    Make("a.qtr", {{1, "a1"}, {2, "a2"}});
    Make("b.qtr", {{1, "b1"}});
    ASSERT_GE(Open("a.qtr", kReadPermission), 0);
    ResFileRefNum b = Open("b.qtr", kReadPermission);
    ASSERT_GE(b, 0);
    EXPECT_EQ(Text(GetResource(kTest, 1)), "b1");
    EXPECT_EQ(Text(GetResource(kTest, 2)), "a2");
    // The two files hold three entries of this type, but id 1 is in both and counts once.
    EXPECT_EQ(CountResources(kTest), 2);
    Close(b);
    // Closing the newer file uncovers the entry of the older one.
    EXPECT_EQ(Text(GetResource(kTest, 1)), "a1");
    EXPECT_EQ(GetResource(kTest, 3), nullptr);
    EXPECT_EQ(LastResourceError(), resNotFound);
}

TEST_F(ResourceFilesTest, ProgramFileComesLastEvenWhenOpenedLater) {
    Make("doc.qtr", {{1, "doc"}});
    Make("program.qtr", {{1, "program"}, {3, "program only"}});
    ASSERT_GE(Open("doc.qtr", kReadPermission), 0);
    ResFileRefNum program = Open("program.qtr", kReadPermission);
    ASSERT_GE(program, 0);
    EXPECT_EQ(Text(GetResource(kTest, 1)), "program");   // newest while unmarked
    // The mark outlasts the test, so the earlier value is kept and put back at the end.
    ResFileRefNum saved = ProgramResourceFile();
    SetProgramResourceFile(program);
    EXPECT_EQ(Text(GetResource(kTest, 1)), "doc");
    // Being last in the search still leaves the program's own ids within reach when no other file
    // has them.
    EXPECT_EQ(Text(GetResource(kTest, 3)), "program only");
    SetProgramResourceFile(saved);
    EXPECT_EQ(ProgramResourceFile(), saved);
}

TEST_F(ResourceFilesTest, StringListItemsAndStringsWithMissingOnesEmpty) {
    ResourceMap map;
    ResourceEntry list;
    list.type = FourCC("STR#");
    list.id = 20001;
    // A two-byte count of 3, then "first", an empty item and "second", each after its length byte:
    // 2 + 6 + 1 + 7 = 16. The size is given because the text starts with a zero byte, where the
    // string would otherwise end.
    std::string items("\x00\x03\x05" "first\x00\x06" "second", 16);
    list.data.assign(items.begin(), items.end());
    ASSERT_EQ(map.Add(list), noErr);
    ResourceEntry str;
    str.type = FourCC("STR ");
    str.id = 20002;
    str.data = {4, 'w', 'o', 'r', 'd'};
    ASSERT_EQ(map.Add(str), noErr);
    str.id = 20003;
    str.data = {9, 'c', 'u', 't'};   // the length runs past the bytes
    ASSERT_EQ(map.Add(str), noErr);
    WriteRaw("strings.qtr", map.Serialize());
    ASSERT_GE(Open("strings.qtr", kReadPermission), 0);

    unsigned char buffer[256];
    struct Case {
        int16_t list, index;
        const char* text;
    };
    // Items count from 1. Item 2 exists and is empty, while 4, 0 and -1 lie outside the list and
    // 20009 has no list; all of them give an empty string.
    for (Case c : {Case{20001, 1, "first"}, Case{20001, 2, ""}, Case{20001, 3, "second"}, Case{20001, 4, ""},
                   Case{20001, 0, ""}, Case{20001, -1, ""}, Case{20009, 1, ""}}) {
        // If nothing were written, the length byte would still be 0xEE, or 238, and the comparison
        // would fail.
        std::fill(std::begin(buffer), std::end(buffer), 0xEE);
        GetStringListItem(buffer, c.list, c.index);
        EXPECT_EQ(Pascal(buffer), c.text) << c.list << " " << c.index;
    }
    GetStringListItem(buffer, 20009, 1);
    EXPECT_EQ(LastResourceError(), resNotFound);

    Handle h = GetStringResource(20002);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(Pascal(reinterpret_cast<unsigned char*>(*h)), "word");
    // A string whose length runs past its data gives null, just like one that is absent.
    EXPECT_EQ(GetStringResource(20003), nullptr);
    EXPECT_EQ(GetStringResource(20004), nullptr);
}

TEST_F(ResourceFilesTest, HandlesStayWithTheFileUntilReleased) {
    Make("h.qtr", {{1, "bytes"}});
    ASSERT_GE(Open("h.qtr", kReadPermission), 0);
    Handle h = GetResource(kTest, 1);
    ASSERT_NE(h, nullptr);
    // A second lookup returns the handle already loaded and makes no new copy.
    EXPECT_EQ(GetResource(kTest, 1), h);
    ReleaseResource(h);
    EXPECT_EQ(LastResourceError(), noErr);
    // The handle no longer belongs to the file, so this release finds no owner and reports it.
    ReleaseResource(h);
    EXPECT_EQ(LastResourceError(), resNotFound);
    Handle again = GetResource(kTest, 1);
    EXPECT_EQ(Text(again), "bytes");
    // This handle came from no resource file, so the release refuses it and the test still has to
    // dispose of it.
    Handle plain = NewMemoryHandle(4);
    ReleaseResource(plain);
    EXPECT_EQ(LastResourceError(), resNotFound);
    DisposeMemoryHandle(plain);
}

TEST_F(ResourceFilesTest, DamagedOrForeignFilesAreRefusedWithACode) {
    Make("good.qtr", {{1, "x"}, {2, "y"}});
    std::vector<uint8_t> good = ReadRaw("good.qtr");
    WriteRaw("empty", {});
    WriteRaw("document.txt", std::vector<uint8_t>(std::begin("<?xml version=\"1.0\"?>\n<list/>\n"),
                                                   std::end("<?xml version=\"1.0\"?>\n<list/>\n")));
    WriteRaw("cut.qtr", std::vector<uint8_t>(good.begin(), good.end() - 1));
    std::vector<uint8_t> wild = good;
    wild[good.size() - 5] = 0x7F;   // a data offset far past the data
    WriteRaw("wild.qtr", wild);
    // Remembered because a failed open must not change which file is current.
    ResFileRefNum current = CurrentResourceFile();
    for (auto [name, err] : {std::pair{"missing.qtr", fnfErr}, std::pair{"empty", mapReadErr},
                             std::pair{"document.txt", mapReadErr}, std::pair{"cut.qtr", mapReadErr},
                             std::pair{"wild.qtr", mapReadErr}}) {
        EXPECT_EQ(Open(name, kReadPermission), -1) << name;
        EXPECT_EQ(LastResourceError(), err) << name;
        EXPECT_EQ(CurrentResourceFile(), current) << name;
    }
    // Id 2 is in the bytes of the cut and wild files, so finding it would mean a refused file had
    // joined the search.
    EXPECT_EQ(GetResource(kTest, 2), nullptr);
}

TEST_F(ResourceFilesTest, ReadOnlyFileIsNeverWritten) {
    Make("ro.qtr", {{1, "x"}});
    std::vector<uint8_t> before = ReadRaw("ro.qtr");
    ResFileRefNum r = Open("ro.qtr", kReadPermission);
    ASSERT_GE(r, 0);
    EXPECT_EQ(AddResource(kTest, 2, nullptr, "y", 1), addResFailed);
    EXPECT_EQ(RemoveResource(kTest, 1), rmvResFailed);
    // Both changes were refused, so nothing is pending and the update succeeds without writing.
    EXPECT_EQ(UpdateResourceFile(r), noErr);
    Close(r);
    EXPECT_EQ(ReadRaw("ro.qtr"), before);
}

TEST_F(ResourceFilesTest, UpdateWritesAddsAndRemovesOfTheCurrentFile) {
    Make("rw.qtr", {{1, "old"}, {2, "kept"}});
    // A map without entries still serializes to a valid file, unlike the file of zero bytes
    // refused above.
    Make("other.qtr", {});
    ResFileRefNum rw = Open("rw.qtr", kReadWritePermission);
    ResFileRefNum other = Open("other.qtr", kReadWritePermission);
    ASSERT_GE(rw, 0);
    ASSERT_GE(other, 0);
    // Opening other made it current, so without this call the remove and the add would go there.
    UseResourceFile(rw);
    Handle loaded = GetResource(kTest, 1);
    ASSERT_NE(loaded, nullptr);
    // The pointer in loaded must not be used from here on.
    EXPECT_EQ(RemoveResource(kTest, 1), noErr);   // also gives up the loaded handle
    EXPECT_EQ(RemoveResource(kTest, 1), rmvResFailed);
    EXPECT_EQ(AddResource(kTest, 3, nullptr, "new", 3), noErr);
    EXPECT_EQ(UpdateResourceFile(rw), noErr);
    // Read while the file is still open, so these bytes come from the update and not from the
    // close.
    std::vector<uint8_t> written = ReadRaw("rw.qtr");
    ResourceMap map;
    ASSERT_EQ(ResourceMap::Parse(written, map), noErr);
    EXPECT_EQ(map.Find(kTest, 1), nullptr);
    ASSERT_NE(map.Find(kTest, 3), nullptr);
    EXPECT_EQ(map.Find(kTest, 2)->data, std::vector<uint8_t>({'k', 'e', 'p', 't'}));
    // Makes other current again, so that closing it has to choose a new current file.
    UseResourceFile(other);
    Close(other);
    EXPECT_EQ(CurrentResourceFile(), rw);   // the newest file left
    Close(rw);
    EXPECT_EQ(ReadRaw("rw.qtr"), written);   // nothing changed since the update
    for (auto& entry : std::filesystem::directory_iterator(folder_))   // nothing left of the swap
        EXPECT_EQ(entry.path().filename().string().find('~'), std::string::npos) << entry.path();
    // The number of a closed file is no longer accepted.
    UseResourceFile(rw);
    EXPECT_EQ(LastResourceError(), rfNumErr);
}

TEST_F(ResourceFilesTest, FailedUpdateKeepsTheOldFile) {
    Make("keep.qtr", {{1, "old"}});
    std::vector<uint8_t> before = ReadRaw("keep.qtr");
    ResFileRefNum r = Open("keep.qtr", kReadWritePermission);
    ASSERT_GE(r, 0);
    ASSERT_EQ(AddResource(kTest, 2, nullptr, "new", 3), noErr);
    // A folder of that name cannot be opened as a file for writing, so the update fails before it
    // touches the old one.
    std::filesystem::create_directory(Path("keep.qtr~new"));   // blocks the file the new bytes go to
    EXPECT_NE(UpdateResourceFile(r), noErr);
    EXPECT_EQ(ReadRaw("keep.qtr"), before);
    // Clears the way for the second try, which has to write the same added resource.
    std::filesystem::remove(Path("keep.qtr~new"));
    EXPECT_EQ(UpdateResourceFile(r), noErr);   // the change is still pending
    Close(r);
    ResourceMap map;
    std::vector<uint8_t> after = ReadRaw("keep.qtr");
    ASSERT_EQ(ResourceMap::Parse(after, map), noErr);
    EXPECT_NE(map.Find(kTest, 2), nullptr);
}

}  // namespace
