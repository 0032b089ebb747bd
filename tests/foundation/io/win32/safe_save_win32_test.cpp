// Saves on Windows keep what the user set on the file (its security descriptor and
// attributes), refuse a read-only file and report one that another program holds.
#include "foundation/io/file_utilities.h"
#include "foundation/io/keyed_data_file.h"
#include "foundation/io/safe_save.h"
#include "tests/foundation/io/io_test_support.h"
#include "tests/support/test_environment.h"
#include <gtest/gtest.h>
#include <windows.h>
#include <aclapi.h>
#include <sddl.h>

using io_test::Bytes;
using io_test::ReadFileBytes;
using io_test::SpecOf;
using io_test::WriteFileBytes;

namespace {

class SafeSaveWin32 : public testing::Test {
protected:
    // The folder has to start out empty: the read-only test compares its complete list of names
    // with the two files it wrote.
    void SetUp() override { folder_ = caelix_test::MakeScratchFolder("safe-save-win32"); }
    std::string Path(const std::string& name) const { return folder_ + name; }
    OSErr Save(const std::string& path, const Bytes& bytes) {
        return SaveFileSafely(SpecOf(path), bytes.data(), int32_t(bytes.size()), FourCC("vIZE"), FourCC("TEXT"));
    }
    // The file's DACL in the security descriptor language.
    static std::string DaclText(const std::string& path) {
        PSECURITY_DESCRIPTOR descriptor = nullptr;
        if (GetNamedSecurityInfoA(path.c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr, nullptr,
                                  nullptr, &descriptor) != ERROR_SUCCESS)
            return "<none>";
        char* text = nullptr;
        std::string result = "<none>";
        if (ConvertSecurityDescriptorToStringSecurityDescriptorA(descriptor, SDDL_REVISION_1,
                                                                 DACL_SECURITY_INFORMATION, &text, nullptr)) {
            // Copied before the buffer is released; the system allocates both text and descriptor,
            // and each needs its own LocalFree.
            result = text;
            LocalFree(text);
        }
        LocalFree(descriptor);
        return result;
    }

    std::string folder_;
    // The two contents differ in length as well as in bytes, so a leftover of one in the other
    // would show.
    const Bytes old_ = {'o', 'l', 'd'};
    const Bytes new_ = {'n', 'e', 'w', '!'};
};

TEST_F(SafeSaveWin32, KeepsTheSecurityDescriptorAndAttributes) {
    const std::string path = Path("notes");
    WriteFileBytes(path, old_);
    // Only the owner may touch the file, and nothing is inherited from the folder.
    PSECURITY_DESCRIPTOR wanted = nullptr;
    // In this string "D:P" is a protected DACL, and its one entry allows (A) full file access (FA)
    // to the owner rights identity (OW).
    ASSERT_TRUE(ConvertStringSecurityDescriptorToSecurityDescriptorA("D:P(A;;FA;;;OW)", SDDL_REVISION_1, &wanted,
                                                                     nullptr));
    BOOL present = FALSE, defaulted = FALSE;
    PACL dacl = nullptr;
    // dacl points into the memory of wanted, so wanted may be freed only after the list has been
    // set on the file.
    ASSERT_TRUE(GetSecurityDescriptorDacl(wanted, &present, &dacl, &defaulted));
    // The list alone does not say that it is protected. The PROTECTED flag passes that on; without
    // it the folder's inheritable entries could be added.
    ASSERT_EQ(SetNamedSecurityInfoA(const_cast<char*>(path.c_str()), SE_FILE_OBJECT,
                                    DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION, nullptr, nullptr,
                                    dacl, nullptr),
              DWORD(ERROR_SUCCESS));
    LocalFree(wanted);
    ASSERT_TRUE(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_HIDDEN));
    // Read back from the file rather than compared with the string above, because the system may
    // spell the same list differently.
    const std::string before = DaclText(path);
    ASSERT_NE(before, "<none>");
    WriteFileBytes(Path("fresh"), old_);
    // Some file systems (wine's among them) give every file the same descriptor: there the
    // descriptor cannot tell a kept one from a new one, and only the attributes are checked.
    const bool descriptorsKept = DaclText(Path("fresh")) != before;

    ASSERT_EQ(Save(path, new_), noErr);
    EXPECT_EQ(ReadFileBytes(path), new_);
    EXPECT_TRUE(GetFileAttributesA(path.c_str()) & FILE_ATTRIBUTE_HIDDEN);
    if (descriptorsKept) {
        EXPECT_EQ(DaclText(path), before);
    }
}

TEST_F(SafeSaveWin32, ReadOnlyFilesAreRefusedWithThePermissionError) {
    const std::string path = Path("locked");
    WriteFileBytes(path, old_);
    WriteFileBytes(Path("other"), new_);
    ASSERT_TRUE(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY));
    // The read-only file is the one to be changed in all three calls, but the code differs: saving
    // and exchanging give permErr, copying gives wPrErr.
    EXPECT_EQ(Save(path, new_), permErr);
    EXPECT_EQ(ExchangeFiles(SpecOf(Path("other")), SpecOf(path)), permErr);
    EXPECT_EQ(CopyFileSpec(SpecOf(Path("other")), SpecOf(path)), wPrErr);
    // Windows does not delete read-only files, so the attribute is cleared to let the folder be
    // removed later.
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(ReadFileBytes(path), old_);
    EXPECT_EQ(ReadFileBytes(Path("other")), new_);
    // An exact list of names: a refused save must not leave a temporary file behind.
    EXPECT_EQ(io_test::FolderNames(folder_), (std::set<std::string>{"locked", "other"}));
}

TEST_F(SafeSaveWin32, FilesHeldWithoutSharingAreBusy) {
    const std::string prefs = Path("Prefs");
    { TKeyedDataFile made(SpecOf(prefs)); }
    const Bytes before = ReadFileBytes(prefs);
    WriteFileBytes(Path("other"), new_);
    // Taken before the refused calls, so that any file they leave behind shows in the comparison
    // at the end.
    const auto names = io_test::FolderNames(folder_);
    // A share mode of 0 makes other attempts to open the file for reading or writing fail for as
    // long as this handle is open.
    HANDLE held = CreateFileA(prefs.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    EXPECT_EQ(io_test::ThrownCode([&] { TKeyedDataFile file(SpecOf(prefs)); }), fBsyErr);
    EXPECT_EQ(Save(prefs, new_), fBsyErr);
    EXPECT_EQ(ExchangeFiles(SpecOf(Path("other")), SpecOf(prefs)), fBsyErr);
    // The handle has to go first, or the test's own read of the file would be refused too.
    CloseHandle(held);
    EXPECT_EQ(ReadFileBytes(prefs), before);
    EXPECT_EQ(io_test::FolderNames(folder_), names);
}

}  // namespace
