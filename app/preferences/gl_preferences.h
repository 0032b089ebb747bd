#pragma once
// The OpenGL preferences: section "UserGLPrefs" of the initialisation file "Caelix.ini" in
// the user's folder, read and written whole through the system's profile functions. They
// live apart from the other preferences because the OpenGL start writes its mark of an
// attempt in progress before it touches the driver, so that a crash there is known to
// the next run.
#include <cstdint>
#include <string>

#include "render/opengl/gl_prefs_record.h"
#include "toolbox/result_codes.h"

class UserGLPrefs : public TGLPrefsRecord {
public:
    UserGLPrefs() = default;
    virtual ~UserGLPrefs() = default;

    // The seven keys; missing ones give the defaults. Always true.
    bool Read();
    // The seven keys, through a temporary copy of the file that is swapped in whole: noErr,
    // or the error of the write that failed, and the file then keeps its previous content.
    OSErr Write() const;

private:
    static bool ReadBool(const char* key, bool defaultValue);
    static int32_t ReadInt(const char* key, int32_t defaultValue);
};

// The file's full path: "Caelix.ini" in the user's folder.
std::string GLPrefsFilePath();
// Test seam: another file in its place (empty: the user's folder again).
void SetGLPrefsFileForTesting(const std::string& path);
