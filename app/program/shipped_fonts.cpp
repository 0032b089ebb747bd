#include "app/program/shipped_fonts.h"

#include <windows.h>

namespace {

struct ShippedFace {
    const char* family;
    const char* files[2];
};

// Each face with the files that make it (regular, then bold where there is one).
constexpr ShippedFace kShippedFaces[] = {
    {"Marlett", {"marlett.ttf", nullptr}},
    {"Tahoma", {"tahoma.ttf", "tahomabd.ttf"}},
};

int CALLBACK NoteFamily(const LOGFONTA*, const TEXTMETRICA*, DWORD, LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    return 0;
}

// Asking for a face by name always gives some font; only enumeration says whether the
// named family itself is there.
bool FamilyInstalled(const char* family) {
    LOGFONTA wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    lstrcpynA(wanted.lfFaceName, family, LF_FACESIZE);
    bool found = false;
    HDC dc = GetDC(nullptr);
    EnumFontFamiliesExA(dc, &wanted, NoteFamily, reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, dc);
    return found;
}

}  // namespace

std::string RunningProgramFolder() {
    char path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder(path, length);
    const size_t slash = folder.find_last_of("\\/");
    return slash == std::string::npos ? std::string() : folder.substr(0, slash + 1);
}

std::vector<std::string> AddShippedFonts(const std::string& programFolder) {
    std::vector<std::string> added;
    for (const ShippedFace& face : kShippedFaces) {
        if (FamilyInstalled(face.family)) continue;
        bool any = false;
        for (const char* file : face.files) {
            if (file == nullptr) continue;
            const std::string path = programFolder + "Fonts\\" + file;
            any = AddFontResourceExA(path.c_str(), FR_PRIVATE, nullptr) > 0 || any;
        }
        if (any) added.emplace_back(face.family);
    }
    return added;
}
