// The OpenGL preferences file: defaults without a file, the seven keys written as the
// profile functions read them, lenient reading, and writes that fail keeping the file.
#include "app/preferences/gl_preferences.h"
#include "foundation/io/file_error_reasons.h"
#include "foundation/io/file_replace.h"
#include "foundation/io/find_data_file.h"
#include "tests/support/test_environment.h"
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <windows.h>

namespace {

// Each test has a file of its own: an attempt one test leaves marked never reaches another.
class GLPreferencesFile : public testing::Test {
protected:
    // Each test starts with a path in a scratch folder and no file at it, so a test that needs
    // earlier content must call WriteText before reading.
    void SetUp() override {
        mFile = caelix_test::MakeScratchFolder("glprefs") + "Caelix.ini";
        SetGLPrefsFileForTesting(mFile);
    }
    // Runs after a failed ASSERT too, so a replace failure armed by
    // AFailedWriteIsReportedAndKeepsTheFile cannot reach a later test.
    void TearDown() override {
        caelix_io::FailNthReplaceForTesting(0);
        SetGLPrefsFileForTesting(std::string());
    }
    // Binary mode keeps the line endings, so two calls compare the file byte for byte.
    std::string Text() const {
        std::ifstream in(mFile, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::string Key(const char* key) const {
        char value[64] = {0};
        GetPrivateProfileStringA("UserGLPrefs", key, "<none>", value, sizeof value, mFile.c_str());
        return value;
    }
    // The temporary stream closes at the end of the statement, so the text is in the file before
    // the next read.
    void WriteText(const std::string& text) const { std::ofstream(mFile, std::ios::binary) << text; }

    std::string mFile;
};

TEST_F(GLPreferencesFile, NoFileGivesTheDefaults) {
    UserGLPrefs prefs;
    // These three start away from their defaults: a Read that left the fields alone would fail the
    // checks below.
    prefs.UseHardware = false;
    prefs.GLAttemptFailed = true;
    prefs.TextureOverrideMeg = 9;
    EXPECT_TRUE(prefs.Read());
    EXPECT_TRUE(prefs.UseHardware);
    EXPECT_FALSE(prefs.GLAttemptFailed);
    EXPECT_FALSE(prefs.OpenGLHere || prefs.HalfTextures || prefs.UserSawCrashDialog || prefs.UseTextureOverride);
    EXPECT_EQ(prefs.TextureOverrideMeg, 0);
    // Reading must not create the file as a side effect.
    EXPECT_FALSE(std::filesystem::exists(mFile));
}

TEST_F(GLPreferencesFile, WrittenWholeAndReadBack) {
    // The foreign section and the stray key must both outlive Write, which may change only its own
    // seven keys.
    WriteText("[Other]\r\nKeep=this\r\n[UserGLPrefs]\r\nStray=1\r\n");
    UserGLPrefs prefs;
    prefs.UseHardware = false;
    prefs.GLAttemptFailed = true;
    prefs.UseTextureOverride = true;
    prefs.TextureOverrideMeg = -12;
    ASSERT_EQ(prefs.Write(), noErr);
    const std::pair<const char*, const char*> keys[] = {
        {"OpenGLHere", "0"},      {"UseHardware", "0"},        {"HalfTextures", "0"},
        {"GLAttemptFailed", "1"}, {"UserSawCrashDialog", "0"}, {"UseTextureOverride", "1"},
        {"TextureOverrideMeg", "-12"},
    };
    for (const auto& [key, value] : keys) EXPECT_EQ(Key(key), value) << key;
    char other[16] = {0};
    GetPrivateProfileStringA("Other", "Keep", "", other, sizeof other, mFile.c_str());
    EXPECT_STREQ(other, "this");
    EXPECT_EQ(Key("Stray"), "1");

    // A fresh object, so the values checked below can only have come through the file.
    UserGLPrefs back;
    back.Read();
    EXPECT_FALSE(back.UseHardware);
    EXPECT_TRUE(back.GLAttemptFailed);
    EXPECT_TRUE(back.UseTextureOverride);
    EXPECT_EQ(back.TextureOverrideMeg, -12);
    // Nothing but the file itself is left in its folder.
    size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(mFile).parent_path())) {
        (void)entry;
        ++files;
    }
    EXPECT_EQ(files, 1u);
}

TEST_F(GLPreferencesFile, ValuesAreReadLeniently) {
    // "0yes" is false by its first character, while "no", "abc" and an empty value are true. For
    // the number, the leading blank is skipped and reading stops at the M, which leaves 2000.
    WriteText("[UserGLPrefs]\r\nHalfTextures=\r\nUseHardware=no\r\nOpenGLHere=0yes\r\nTextureOverrideMeg= 2000MB\r\n"
              "UseTextureOverride=abc\r\n");
    UserGLPrefs prefs;
    prefs.Read();
    EXPECT_TRUE(prefs.HalfTextures);   // present but empty
    EXPECT_TRUE(prefs.UseHardware);    // only a leading "0" is false
    EXPECT_FALSE(prefs.OpenGLHere);
    EXPECT_TRUE(prefs.UseTextureOverride);
    EXPECT_EQ(prefs.TextureOverrideMeg, 2000);
    // Text without digits gives 0, and it must replace the 2000 still held from the first read.
    WriteText("[UserGLPrefs]\r\nTextureOverrideMeg=lots\r\n");
    prefs.Read();
    EXPECT_EQ(prefs.TextureOverrideMeg, 0);
}

TEST_F(GLPreferencesFile, AFailedWriteIsReportedAndKeepsTheFile) {
    UserGLPrefs prefs;
    // A good write comes first, so that there is content for the failing ones to keep.
    ASSERT_EQ(prefs.Write(), noErr);
    const std::string before = Text();
    prefs.GLAttemptFailed = true;
    caelix_io::FailNthReplaceForTesting(1, 10);
    EXPECT_EQ(prefs.Write(), ioErr);
    EXPECT_EQ(Text(), before);
    caelix_io::FailNthReplaceForTesting(0);
    // The error says why, for the alert: a read-only file, a folder that is not there.
    SetFileAttributesA(mFile.c_str(), FILE_ATTRIBUTE_READONLY);
    EXPECT_EQ(FileErrorReasonItem(prefs.Write()), 9);    // access was denied
    // Windows refuses to delete a read-only file, so the attribute comes off before the test
    // leaves the folder.
    SetFileAttributesA(mFile.c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(Text(), before);
    SetGLPrefsFileForTesting(caelix_test::MakeScratchFolder("glprefs") + "missing\\Caelix.ini");
    EXPECT_EQ(FileErrorReasonItem(prefs.Write()), 12);   // its folder is not there
}

// Stands outside the fixture because a file set for testing would bypass the folder lookup checked
// here.
TEST(GLPreferencesPlace, TheFileLivesInTheUserFolder) {
    const std::string folder = caelix_test::MakeScratchFolder("glprefs-user");
    SetFolderKindLocation(kPreferencesFolderKind, folder);
    EXPECT_EQ(GLPrefsFilePath(), folder + "Caelix.ini");
    UserGLPrefs prefs;
    prefs.HalfTextures = true;
    EXPECT_EQ(prefs.Write(), noErr);
    EXPECT_TRUE(std::filesystem::exists(folder + "Caelix.ini"));
    // No TearDown does this here. The checks above are EXPECTs, which do not end the test, so a
    // failed one still lets this line run.
    SetFolderKindLocation(kPreferencesFolderKind, std::string());
}

}  // namespace
