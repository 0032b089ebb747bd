/*
 * Checks that a path survives the trip into an FSSpec and back out as native text, looking at
 * result codes as well as contents. NameOf reads the counted name straight from the struct, SpecOf
 * fills a spec, and Part goes through FileSpecToNativeText, so the cases can compare plain
 * strings. The whole path sits in the name field with its length in byte 0, which limits it to 255
 * bytes.
 */
#include "tests/support/test_environment.h"
#include "toolbox/data_files.h"
#include "toolbox/file_spec.h"
#include <gtest/gtest.h>
#include <cstring>
#include <string>

namespace {

std::string NameOf(const FSSpec& spec) { return std::string(reinterpret_cast<const char*>(spec.name + 1), spec.name[0]); }

// Drops the result code, since a path that names no file gives fnfErr and still fills the spec.
FSSpec SpecOf(const std::string& path) {
    FSSpec spec;
    MakeFileSpecFromPath(path.c_str(), &spec);
    return spec;
}

std::string Part(const FSSpec& spec, FileSpecTextPart part) {
    // Room for the longest name, 255 bytes, and its closing zero.
    char buffer[300];
    EXPECT_EQ(FileSpecToNativeText(spec, buffer, sizeof buffer, part), noErr);
    return buffer;
}

TEST(FileSpec, PathGoesWholeIntoTheNameWithVolumeAndFolderZero) {
    std::string folder = caelix_test::MakeScratchFolder("spec");
    std::string path = folder + "present.dat";
    FSSpec spec;
    EXPECT_EQ(MakeFileSpecFromPath(path.c_str(), &spec), fnfErr);   // filled all the same
    EXPECT_EQ(NameOf(spec), path);
    EXPECT_EQ(spec.vRefNum, 0);
    EXPECT_EQ(spec.parID, 0);
    EXPECT_FALSE(FileSpecExists(spec));

    // Creates the file through the spec that the failed lookup filled, which is what makes the
    // same path answer noErr next.
    ASSERT_EQ(CreateDataFile(spec, FourCC("vIZE"), FourCC("TEXT")), noErr);
    EXPECT_EQ(MakeFileSpecFromPath(path.c_str(), &spec), noErr);
    EXPECT_TRUE(FileSpecExists(spec));
    EXPECT_EQ(FileSpecPath(spec), path);

    FSSpec folderSpec;
    EXPECT_EQ(MakeFileSpecFromPath(folder.c_str(), &folderSpec), noErr);   // folders exist too
}

TEST(FileSpec, PathTooLongOrEmptyIsBadNameAndLeavesTheSpecEmpty) {
    FSSpec spec;
    std::string longest(255, 'a');
    EXPECT_EQ(MakeFileSpecFromPath(longest.c_str(), &spec), fnfErr);
    EXPECT_EQ(spec.name[0], 255);
    EXPECT_EQ(NameOf(spec), longest);

    std::string tooLong(256, 'a');
    EXPECT_EQ(MakeFileSpecFromPath(tooLong.c_str(), &spec), bdNamErr);
    EXPECT_EQ(spec.name[0], 0);
    // Cut to one byte, 256 would become 0 but 5000 would become 136, so this length shows an
    // unchecked store that the case above could miss.
    EXPECT_EQ(MakeFileSpecFromPath(std::string(5000, 'b').c_str(), &spec), bdNamErr);
    EXPECT_EQ(spec.name[0], 0);
    EXPECT_EQ(MakeFileSpecFromPath("", &spec), bdNamErr);
    EXPECT_EQ(MakeFileSpecFromPath(nullptr, &spec), paramErr);
}

TEST(FileSpec, ThreePartFormTakesTheNameAndAcceptsItsOwnName) {
    std::string folder = caelix_test::MakeScratchFolder("spec3");
    FSSpec spec = SpecOf(folder + "doc.cxf");
    // Callers append a suffix to the name in place and make a spec from it.
    const char suffix[] = ".qtr";
    // Copies four bytes without the literal's zero, because the name is counted. The length byte
    // is raised afterwards, as it gives the place to copy to.
    std::memcpy(spec.name + 1 + spec.name[0], suffix, 4);
    spec.name[0] = uint8_t(spec.name[0] + 4);
    // The name passed in lies inside the spec being filled, so it has to survive until it has been
    // read.
    EXPECT_EQ(MakeFileSpec(spec.vRefNum, spec.parID, spec.name, &spec), fnfErr);
    EXPECT_EQ(FileSpecPath(spec), folder + "doc.cxf.qtr");

    const unsigned char withZero[] = {5, 'a', 'b', 0, 'c', 'd'};
    EXPECT_EQ(MakeFileSpec(0, 0, withZero, &spec), bdNamErr);   // would name "ab" to the system
    EXPECT_EQ(spec.name[0], 0);
    const unsigned char relative[] = {8, 'n', 'o', 'f', 'i', 'l', 'e', '.', 'x'};
    // Volume 3 and folder 77 are not kept: the spec comes back with zeros and the bare relative
    // name.
    EXPECT_EQ(MakeFileSpec(3, 77, relative, &spec), fnfErr);
    EXPECT_EQ(FileSpecPath(spec), "nofile.x");
    EXPECT_EQ(spec.vRefNum, 0);
    EXPECT_EQ(spec.parID, 0);
}

TEST(FileSpec, NativeTextPartsSplitAtEitherSeparator) {
    struct Case {
        const char* path;
        const char* name;
        const char* folder;
    };
    // The folder part keeps its last separator, so folder plus name gives the whole path again.
    const Case cases[] = {
        {"C:\\Program Files\\Caelix\\Win32Data.qtr", "Win32Data.qtr", "C:\\Program Files\\Caelix\\"},
        {"/usr/share/caelix/stars.dat", "stars.dat", "/usr/share/caelix/"},
        {"data/sub\\mixed.txt", "mixed.txt", "data/sub\\"},
        {"Settings.txt", "Settings.txt", ""},
        {"folder\\", "", "folder\\"},
        {"\\\\server\\share\\x", "x", "\\\\server\\share\\"},
    };
    for (const Case& c : cases) {
        FSSpec spec = SpecOf(c.path);
        EXPECT_EQ(Part(spec, kSpecFullPath), c.path);
        EXPECT_EQ(Part(spec, kSpecNameOnly), c.name) << c.path;
        EXPECT_EQ(Part(spec, kSpecFolderOnly), c.folder) << c.path;
    }
}

TEST(FileSpec, NativeTextThatDoesNotFitIsCutAndReported) {
    FSSpec spec = SpecOf("/tmp/abcdef.txt");
    char buffer[16];
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(FileSpecToNativeText(spec, buffer, 16, kSpecFullPath), noErr);   // 15 bytes and the zero
    EXPECT_STREQ(buffer, "/tmp/abcdef.txt");
    std::memset(buffer, 'x', sizeof buffer);
    // Size 8 leaves seven bytes of text and the zero.
    EXPECT_EQ(FileSpecToNativeText(spec, buffer, 8, kSpecFullPath), bdNamErr);
    EXPECT_STREQ(buffer, "/tmp/ab");
    EXPECT_EQ(buffer[8], 'x');   // nothing written past the given size
    EXPECT_EQ(FileSpecToNativeText(spec, buffer, 0, kSpecNameOnly), paramErr);
    EXPECT_EQ(FileSpecToNativeText(spec, nullptr, 10, kSpecNameOnly), paramErr);
}

}  // namespace
