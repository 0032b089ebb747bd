/*
 * Keeps the OpenGL choices in an ini file through the Windows profile functions. Reading fetches
 * one key at a time and falls back to a default where the key or the file is missing. Writing does
 * not touch the existing file: the keys go into a temporary copy, which takes the file's place
 * only when everything before has succeeded, so an earlier failure leaves the old settings as they
 * were.
 */
#include "app/preferences/gl_preferences.h"
#include "foundation/core/lstring.h"
#include "foundation/io/file_replace.h"
#include "foundation/io/find_data_file.h"
#include "toolbox/system/native_file.h"
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <windows.h>

namespace {

constexpr char kSection[] = "UserGLPrefs";
constexpr char kFileName[] = "Caelix.ini";
// Counts the closing zero, so a longer value is cut to 31 characters.
constexpr DWORD kValueBytes = 32;

// An empty path means that no test file is set and the preferences folder is used.
std::string& TestPath() {
    static std::string path;
    return path;
}

// The path the profile functions read: never a bare name, which they would look for in
// the Windows folder.
std::string ReadPath() {
    const std::string path = GLPrefsFilePath();
    // A path with no separator, such as x.ini, becomes .\x.ini and so refers to the current
    // folder.
    return path.find_first_of("\\/") == std::string::npos ? ".\\" + path : path;
}

bool WriteKey(const std::string& file, const char* key, const char* value) {
    return WritePrivateProfileStringA(kSection, key, value, file.c_str()) != FALSE;
}

}  // namespace

std::string GLPrefsFilePath() {
    if (!TestPath().empty()) return TestPath();
    std::string folder;
    int16_t status = 0;
    FolderKindLocation(kPreferencesFolderKind, folder, status);
    // Joined without adding a separator, so the folder has to come with one at its end.
    return folder + kFileName;
}

void SetGLPrefsFileForTesting(const std::string& path) { TestPath() = path; }

bool UserGLPrefs::ReadBool(const char* key, bool defaultValue) {
    char text[kValueBytes] = {0};
    GetPrivateProfileStringA(kSection, key, defaultValue ? "1" : "0", text, kValueBytes, ReadPath().c_str());
    // Only the first character counts: a value starting with 0 is false, anything else is true.
    return text[0] != '0';
}

int32_t UserGLPrefs::ReadInt(const char* key, int32_t defaultValue) {
    // The profile function takes its default as text. The longest, -2147483648, needs 11
    // characters and the closing zero.
    char fallback[16];
    std::snprintf(fallback, sizeof fallback, "%d", int(defaultValue));
    char text[kValueBytes] = {0};
    GetPrivateProfileStringA(kSection, key, fallback, text, kValueBytes, ReadPath().c_str());
    return LStr255(text).ToLong();
}

// The result is always true: an absent file is not an error and simply yields the defaults given
// here.
bool UserGLPrefs::Read() {
    OpenGLHere = ReadBool("OpenGLHere", false);
    UseHardware = ReadBool("UseHardware", true);
    HalfTextures = ReadBool("HalfTextures", false);
    GLAttemptFailed = ReadBool("GLAttemptFailed", false);
    UserSawCrashDialog = ReadBool("UserSawCrashDialog", false);
    UseTextureOverride = ReadBool("UseTextureOverride", false);
    TextureOverrideMeg = ReadInt("TextureOverrideMeg", 0);
    return true;
}

OSErr UserGLPrefs::Write() const {
    const std::string named = GLPrefsFilePath();
    if (named.empty()) return dirNFErr;
    // As every save: through a link to its file, and never over a read-only or busy one.
    const std::string target = caelix_io::FinalPathOf(named);
    std::string temp;
    if (const OSErr refused = caelix_io::CheckReplaceable(target.c_str()); refused != noErr) return refused;
    // From here on a temporary file exists, so later failures must run through to the removal at
    // the end instead of returning early.
    if (const OSErr made = caelix_io::MakeUniqueFileNear(target, temp); made != noErr) return made;
    std::error_code error;
    // Other sections and keys of the file stay as they are.
    OSErr result = std::filesystem::exists(target, error) ? caelix_io::CopyIntoFile(target.c_str(), temp.c_str()) : OSErr(noErr);
    char meg[16];
    std::snprintf(meg, sizeof meg, "%d", int(TextureOverrideMeg));
    // The chain stops at the first key that fails, and no key is written when the copy failed.
    const bool written = result == noErr && WriteKey(temp, "OpenGLHere", OpenGLHere ? "1" : "0") &&
                         WriteKey(temp, "UseHardware", UseHardware ? "1" : "0") &&
                         WriteKey(temp, "HalfTextures", HalfTextures ? "1" : "0") &&
                         WriteKey(temp, "GLAttemptFailed", GLAttemptFailed ? "1" : "0") &&
                         WriteKey(temp, "UserSawCrashDialog", UserSawCrashDialog ? "1" : "0") &&
                         WriteKey(temp, "UseTextureOverride", UseTextureOverride ? "1" : "0") &&
                         WriteKey(temp, "TextureOverrideMeg", meg);
    if (result == noErr && !written) {
        // Asked for straight after the failed write, before another system call can change the
        // error. Should it report none, ioErr takes its place so that the failure is not returned
        // as success.
        result = toolbox_system::LastNativeFileError();
        if (result == noErr) result = ioErr;
    }
    // The profile functions may hold the text in memory until told to write it out.
    WritePrivateProfileStringA(nullptr, nullptr, nullptr, temp.c_str());
    // Comes after the flush above; otherwise the file put in place could lack the last keys.
    if (result == noErr) result = caelix_io::ReplaceWithFile(target.c_str(), temp.c_str());
    // An error from the removal is ignored, so the caller gets the failure that stopped the save.
    if (result != noErr) std::filesystem::remove(temp, error);
    return result;
}
