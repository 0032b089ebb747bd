#include "render/port/font_face.h"
#include "render/port/tavrin_gdi.h"
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>
#include <windows.h>

namespace {

LStr255 FromCString(const char* text) {
    LStr255 s;
    s.AssignRaw(text, std::min<size_t>(std::strlen(text), 255));
    return s;
}

std::string ToStdString(const LString& s) {
    return std::string(reinterpret_cast<const char*>(s.TextPtr()), s.Length());
}

int CALLBACK NoteFamily(const LOGFONTA*, const TEXTMETRICA*, DWORD, LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    return 0;   // one match is enough
}

bool FamilyInstalled(const std::string& name) {
    LOGFONTA query{};
    query.lfCharSet = DEFAULT_CHARSET;
    std::copy_n(name.c_str(), std::min<size_t>(name.size(), LF_FACESIZE - 1), query.lfFaceName);
    bool found = false;
    HDC screen = GetDC(nullptr);
    if (screen == nullptr) return false;
    EnumFontFamiliesExA(screen, &query, &NoteFamily, reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, screen);
    return found;
}

// Names given numbers so far; a family's number is its place here plus one.
std::vector<std::string>& NumberedFamilies() {
    static std::vector<std::string> families;
    return families;
}

}  // namespace

void TFontFace::SetName(const LString& name) {
    mName.Assign(name);
    if (name.Length() > 0) mKind = kNamedFamily;
}

void TFontFace::ApplyToPort(double scale) const {
    TTavrinGDI& gdi = TTavrinGDI::Get();
    const LStr255& name = mKind == kNamedFamily ? mName
                          : mKind == kSystemFamily ? SystemFamilyName()
                                                   : DefaultFamilyName();
    gdi.SetFontName(name);
    const double size = std::round(double(mSize) * scale);
    gdi.SetTextSize(int16_t(std::clamp(size, -32768.0, 32767.0)));
    gdi.SetTextStyle(mStyle);
}

const LStr255& SystemFamilyName() {
    static const LStr255 name = [] {
        LOGFONTA face{};
        GetObjectA(GetStockObject(DEFAULT_GUI_FONT), sizeof(face), &face);
        face.lfFaceName[LF_FACESIZE - 1] = '\0';
        return FromCString(face.lfFaceName);
    }();
    return name;
}

const LStr255& DefaultFamilyName() {
    static const LStr255 name = [] {
        for (const char* candidate : {"Tahoma", "Verdana", "Arial", "Liberation Sans", "DejaVu Sans"})
            if (FamilyInstalled(candidate)) return FromCString(candidate);
        return LStr255(SystemFamilyName());
    }();
    return name;
}

int16_t FindFontFamily(const LString& familyName) {
    std::string name = familyName.Length() == 0 ? std::string("Terminal") : ToStdString(familyName);
    auto& families = NumberedFamilies();
    auto same = [&name](const std::string& known) { return lstrcmpiA(known.c_str(), name.c_str()) == 0; };
    if (auto it = std::find_if(families.begin(), families.end(), same); it != families.end())
        return int16_t(it - families.begin() + 1);
    if (!FamilyInstalled(name) || families.size() >= 32000) return 0;
    families.push_back(name);
    return int16_t(families.size());
}
