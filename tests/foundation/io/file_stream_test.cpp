/*
 * Checks file objects against real files in a scratch folder: opening data and resource parts,
 * typed reads and writes, whole-file transfers, name handling and deletion. Most tests put raw
 * bytes on disk, act through LFile or LFileStream, and then compare the bytes on disk or the
 * reference numbers. Failures arrive in two ways, and the tests keep them apart: opening and
 * seeking throw an LException whose code ThrownCode extracts, while raw reads and typed writes
 * return the code.
 */
#include "foundation/core/exceptions.h"
#include "foundation/io/file_stream.h"
#include "foundation/io/shortcuts.h"
#include "foundation/os/spec_names.h"
#include "tests/foundation/io/io_test_support.h"
#include "tests/support/test_environment.h"
#include <gtest/gtest.h>
#include <cstring>
#include <functional>

using io_test::Bytes;
using io_test::ReadFileBytes;
using io_test::SpecOf;
using io_test::WriteFileBytes;

using io_test::ThrownCode;

namespace {


class FileStreams : public testing::Test {
protected:
    void SetUp() override { folder_ = caelix_test::MakeScratchFolder("files"); }
    // Plain concatenation, so folder_ has to end in a path separator.
    std::string Path(const std::string& name) const { return folder_ + name; }
    std::string folder_;
};

TEST_F(FileStreams, ResourceSideFilesAreNeverOpenedAsData) {
    // The suffix test ignores case. The files exist on disk, so fnfErr here comes from the name
    // and not from a missing file.
    for (const char* name : {"a.qtr", "b.#RES", "c.QTR", "d.#res"}) {
        WriteFileBytes(Path(name), {1, 2, 3});
        LFile file(SpecOf(Path(name)));
        EXPECT_EQ(ThrownCode([&] { file.OpenData(kReadPermission); }), fnfErr) << name;
        EXPECT_EQ(file.DataRefNum(), -1);
    }
    // Only the suffix counts.
    WriteFileBytes(Path("e.qtr.txt"), {1});
    LFile file(SpecOf(Path("e.qtr.txt")));
    EXPECT_GT(file.OpenData(kReadPermission), 0);
}

TEST_F(FileStreams, TypedValuesThroughAFile) {
    FSSpec spec = SpecOf(Path("values.bin"));
    {
        // The inner scope destroys the writing stream before the file is read back.
        LFileStream s(spec);
        s.CreateDataFile(FourCC("vIZE"), FourCC("TEXT"), -1);
        s.OpenData(kReadWritePermission);
        s.WriteLong(258);
        s.WriteDouble(1.0);
        s.WritePascalString(reinterpret_cast<const unsigned char*>("\2ok"));
        // 4 bytes for the long, 8 for the double and 3 for the Pascal string (length byte plus two
        // characters) make 15.
        EXPECT_EQ(s.Tell(), 15);
        EXPECT_EQ(s.Size(), 15);
        EXPECT_EQ(s.WriteError(), 0);
    }
    // Values are stored big-endian: 258 is 0x0102, hence 0, 0, 1, 2, and the double 1.0 starts
    // with 0x3F, 0xF0.
    EXPECT_EQ(ReadFileBytes(Path("values.bin")),
              (Bytes{0, 0, 1, 2, 0x3F, 0xF0, 0, 0, 0, 0, 0, 0, 2, 'o', 'k'}));
    LFileStream s(spec);
    s.OpenData(kReadPermission);
    EXPECT_EQ(s.ReadLong(), 258);
    EXPECT_EQ(s.ReadDouble(), 1.0);
    // Room for the longest Pascal string: one length byte and 255 characters.
    unsigned char text[256];
    s.ReadPascalString(text);
    EXPECT_EQ(0, std::memcmp(text, "\2ok", 3));
    // At the end: the platform's end-of-file code, nothing thrown.
    char b[4];
    // The count goes in as the bytes wanted and comes back as the bytes moved, so it drops from 4
    // to 0 at the end.
    int32_t count = 4;
    EXPECT_EQ(s.ReadRaw(b, count), eofErr);
    EXPECT_EQ(count, 0);
    // A typed read at the end yields 0 without throwing, so a caller cannot tell it from a stored
    // 0 by the value alone.
    EXPECT_EQ(s.ReadLong(), 0);
    s.Seek(0, kStreamFromEnd);
    EXPECT_EQ(s.Tell(), 15);
    EXPECT_EQ(ThrownCode([&] { s.Seek(-1, kStreamFromStart); }), posErr);
}

TEST_F(FileStreams, WritesToAReadOnlyFileAreKeptAsTheError) {
    WriteFileBytes(Path("ro.bin"), {1, 2});
    LFileStream s(SpecOf(Path("ro.bin")));
    s.OpenData(kReadPermission);
    // Each write returns its own code, and the stream also remembers the failure, so a caller may
    // do a series of writes and ask WriteError once at the end.
    EXPECT_EQ(s.WriteLong(5), permErr);
    EXPECT_EQ(s.WriteShort(5), permErr);
    EXPECT_EQ(s.WriteError(), permErr);
    EXPECT_EQ(ReadFileBytes(Path("ro.bin")), (Bytes{1, 2}));
}

TEST_F(FileStreams, WholeDataReadsAndWrites) {
    WriteFileBytes(Path("whole.txt"), Bytes(100, 'x'));
    LFile file(SpecOf(Path("whole.txt")));
    file.OpenData(kReadWritePermission);
    // The new content is shorter than the old 100 bytes. The file must shrink to 10, or 90 old 'x'
    // bytes would trail the text.
    EXPECT_EQ(file.WriteAllData("0123456789", 10), 10);
    file.CloseData();
    file.CloseData();   // the second close does nothing
    EXPECT_EQ(ReadFileBytes(Path("whole.txt")).size(), 10u);

    // The data part was closed above, so this read and the next one have to open the file
    // themselves.
    auto text = file.ReadDataAsCString();
    EXPECT_STREQ(text.get(), "0123456789");
    int32_t size = 0;
    auto block = file.ReadAllDataPtr(size);
    EXPECT_EQ(size, 10);
    EXPECT_EQ(block[9], '9');

    Handle none = nullptr;
    EXPECT_EQ(HandleToCString(none), nullptr);
}

TEST_F(FileStreams, OpensAMissingFileAsNotFound) {
    LFile file(SpecOf(Path("missing.bin")));
    EXPECT_EQ(ThrownCode([&] { file.OpenData(kReadPermission); }), fnfErr);
    EXPECT_EQ(file.DataRefNum(), -1);
}

TEST_F(FileStreams, ResourcePartFromTheSideFile) {
    // The document holds data only; its resources live in "<name>.#RES".
    WriteFileBytes(Path("doc.cxf"), {1, 2, 3});
    ASSERT_EQ(CreateResourceFile(SpecOf(Path("doc.cxf.#RES")), FourCC("vIZE"), FourCC("rsrc")), noErr);
    LFile doc(SpecOf(Path("doc.cxf")));
    // The side file is found from the document's own spec; the caller does not name it.
    EXPECT_GT(doc.OpenResources(kReadPermission), 0);
    doc.CloseResources();
    EXPECT_EQ(doc.ResourceRefNum(), -1);

    // A name ending in ".qtr" skips the ".qtr" attempt and tries "<name>.#RES".
    WriteFileBytes(Path("odd.qtr"), {0});
    ASSERT_EQ(CreateResourceFile(SpecOf(Path("odd.qtr.#RES")), FourCC("vIZE"), FourCC("rsrc")), noErr);
    LFile odd(SpecOf(Path("odd.qtr")));
    EXPECT_GT(odd.OpenResources(kReadPermission), 0);

    LFile none(SpecOf(Path("none.cxf")));
    // The kind of error is left open here; what counts is that something is thrown and the
    // reference number stays -1.
    EXPECT_NE(ThrownCode([&] { none.OpenResources(kReadPermission); }), 0);
    EXPECT_EQ(none.ResourceRefNum(), -1);
}

TEST_F(FileStreams, NamesAndComparisons) {
    FSSpec spec = SpecOf(Path("Report.Final.txt"));
    LStr255 name;
    GetSpecName(spec, name, false);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(name.TextPtr()), name.Length()), "Report.Final.txt");
    // Stripping cuts at the first dot, not the last, so "Report.Final.txt" becomes "Report" and
    // not "Report.Final".
    GetSpecName(spec, name, true);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(name.TextPtr()), name.Length()), "Report");
    GetSpecName(SpecOf(Path("plain")), name, true);
    EXPECT_EQ(name.Length(), 5);

    FSSpec upper = SpecOf(Path("REPORT.FINAL.TXT"));
    // The names differ in case alone, and neither file has been created, so the comparison works
    // on the specs and needs nothing on disk.
    EXPECT_TRUE(EqualFileSpecs(spec, upper));
    FSSpec otherVolume = spec;
    otherVolume.vRefNum = 1;
    EXPECT_FALSE(EqualFileSpecs(spec, otherVolume));
    EXPECT_FALSE(EqualFileSpecs(spec, SpecOf(Path("Report.txt"))));

    char text[8] = "abc";
    // Three characters, the backslash and the terminator need 5 of the 8 bytes.
    EXPECT_TRUE(AppendBackslash(text, sizeof text));
    EXPECT_STREQ(text, "abc\\");
    char full[5] = "abcd";
    // The four characters and the terminator already fill all 5 bytes; a backslash would need a
    // sixth.
    EXPECT_FALSE(AppendBackslash(full, sizeof full));
}

TEST_F(FileStreams, ShortcutTestLooksAtTheSuffix) {
    FSSpec plain = SpecOf(Path("notes.lnk.txt"));
    FSSpec before = plain;
    EXPECT_TRUE(ResolveShortcutSpec(plain));
    // The whole struct is compared, so a spec that is no shortcut must come back with every byte
    // as it was.
    EXPECT_EQ(0, std::memcmp(&plain, &before, sizeof plain));
#ifndef _WIN32
    // Outside Win32 a ".lnk" name, in any case, is a shortcut that cannot be resolved.
    FSSpec link = SpecOf(Path("notes.LnK"));
    EXPECT_FALSE(ResolveShortcutSpec(link));
#endif
}

TEST_F(FileStreams, CloseAndDeleteRemovesTheFile) {
    WriteFileBytes(Path("gone.bin"), {1});
    LFileStream s(SpecOf(Path("gone.bin")));
    s.OpenData(kReadPermission);
    // The stream is still open at this point; the one call has to release the file as well as
    // remove it.
    s.CloseAndDelete();
    EXPECT_EQ(s.DataRefNum(), -1);
    EXPECT_FALSE(FileSpecExists(SpecOf(Path("gone.bin"))));
}

}  // namespace
