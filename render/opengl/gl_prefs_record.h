#pragma once
// The "UserGLPrefs" record: the OpenGL settings the drawer reads and writes, kept by the
// application in its initialisation file.
#include <cstdint>

struct TGLPrefsRecord {
    bool HalfTextures = false;
    bool UseHardware = true;
    bool OpenGLHere = false;
    bool GLAttemptFailed = false;
    bool UserSawCrashDialog = false;
    bool UseTextureOverride = false;
    int32_t TextureOverrideMeg = 0;
};
