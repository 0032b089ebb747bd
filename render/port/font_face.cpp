#include "render/port/font_face.h"
#include "foundation/core/numeric_convert.h"
#include "render/port/tavrin_gdi.h"
#include <algorithm>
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

struct FontNames {
    LStr255 symbol;
    LStr255 deflt;
    LStr255 system;
};

struct FullNameQuery {
    const std::string* name;
    bool found;
};

// GDI passes an ENUMLOGFONTEXA behind the LOGFONTA pointer, which is what makes the cast to reach
// elfFullName valid. Returning 0 ends the enumeration, 1 asks for the next font.
int CALLBACK NoteSameFullName(const LOGFONTA* logical, const TEXTMETRICA*, DWORD, LPARAM data) {
    auto* query = reinterpret_cast<FullNameQuery*>(data);
    const auto* full = reinterpret_cast<const ENUMLOGFONTEXA*>(logical);
    if (std::strcmp(reinterpret_cast<const char*>(full->elfFullName), query->name->c_str()) == 0) {
        query->found = true;
        return 0;
    }
    return 1;
}

int CALLBACK NoteFamily(const LOGFONTA*, const TEXTMETRICA*, DWORD, LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    return 0;   // one match is enough
}

// DEFAULT_CHARSET makes GDI list the family under any character set, so one that has only a symbol
// set is found too. At most 31 characters are copied, leaving the zeroed last byte as terminator.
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

// The face GDI picks for a small Arial-like request when none of the candidates exists.
LStr255 SubstitutedFace() {
    LOGFONTA logical{};
    // A negative height asks for a character height of 9 rather than a cell height.
    logical.lfHeight = -9;
    logical.lfOutPrecision = OUT_TT_ONLY_PRECIS;
    logical.lfQuality = ANTIALIASED_QUALITY;
    logical.lfPitchAndFamily = FF_SWISS;
    std::strcpy(logical.lfFaceName, "Arial");
    char face[256] = {};
    HDC screen = GetDC(nullptr);
    HFONT font = CreateFontIndirectA(&logical);
    if (screen != nullptr && font != nullptr) {
        HGDIOBJ previous = SelectObject(screen, font);
        GetTextFaceA(screen, 255, face);
        // The font has to be out of the device context before DeleteObject can free it. If either
        // handle was missing, face is still all zeros and the result is an empty name.
        SelectObject(screen, previous);
    }
    if (screen != nullptr) ReleaseDC(nullptr, screen);
    if (font != nullptr) DeleteObject(font);
    return FromCString(face);
}

// The initialiser must not reach DefaultFamilyName, SymbolFamilyName or SystemFamilyName, even
// indirectly: that would re-enter this static while it is being built. IsFontInstalled uses none
// of them.
const FontNames& Names() {
    static const FontNames names = [] {
        FontNames made;
        made.symbol = FromCString("Symbol");
        made.deflt = SubstitutedFace();
        // List order is preference order; the first hit replaces the substituted face.
        for (const char* candidate : {"Arial", "Times New Roman", "Verdana", "MS Sans Serif"})
            if (IsFontInstalled(FromCString(candidate))) {
                made.deflt = FromCString(candidate);
                break;
            }
        made.system = made.deflt;
        return made;
    }();
    return names;
}

// Names given numbers so far; a family's number is its place here plus one.
std::vector<std::string>& NumberedFamilies() {
    static std::vector<std::string> families;
    return families;
}

int16_t ScaledSize(int32_t size, double scale) { return SaturateToInt16(double(size) * scale); }

}  // namespace

// The constructor runs this, so the first face built also triggers the font search in Names.
void TFontFace::Reset() {
    mName.AssignRaw("", 0);
    mSize = 9;
    SetDefaultFamily();
    mStyle = 0;
}

void TFontFace::CopyFrom(const TFontFace* other) {
    if (other == nullptr) return;
    SetName(other->mName);
    mSize = other->mSize;
    mStyle = other->mStyle;
    // Copied last because SetName turns any non-empty name into kNamedFamily; a default face would
    // otherwise arrive as a named one.
    mKind = other->mKind;
}

void TFontFace::SetDefaultFamily() {
    mName.Assign(DefaultFamilyName());
    mKind = kDefaultFamily;
}

void TFontFace::SetSystemFamily() {
    mName.Assign(SystemFamilyName());
    mKind = kSystemFamily;
}

void TFontFace::SetName(const LString& name) {
    mName.Assign(name);
    if (name.Length() > 0) mKind = kNamedFamily;
}

void TFontFace::ApplyToPort(double scale) const {
    TTavrinGDI& gdi = TTavrinGDI::Get();
    gdi.SetTextSize(ScaledSize(mSize, scale));
    gdi.SetFontName(mName);
    gdi.SetTextStyle(int16_t(mStyle & 0xFF));
}

void TFontFace::ApplySymbolToPort(double scale) const {
    TTavrinGDI& gdi = TTavrinGDI::Get();
    gdi.SetTextSize(ScaledSize(mSize, scale));
    gdi.SetFontName(SymbolFamilyName());
}

void InitDefaultFonts() { Names(); }
const LStr255& SymbolFamilyName() { return Names().symbol; }
// Asked once per run, so a symbol font installed later is not noticed.
bool SymbolFamilyInstalled() {
    static const bool installed = FamilyInstalled(ToStdString(SymbolFamilyName()));
    return installed;
}

FontRequest RequestForFamily(const std::string& family) {
    if (lstrcmpiA(family.c_str(), ToStdString(SymbolFamilyName()).c_str()) != 0) return {family, ANSI_CHARSET};
    if (SymbolFamilyInstalled()) return {family, SYMBOL_CHARSET};
    return {ToStdString(DefaultFamilyName()), GREEK_CHARSET};
}

std::string SymbolFamilyText(const std::string& text) {
    if (SymbolFamilyInstalled()) return text;
    // The symbol font's letters a to z (j and v its second phi and pi) in code page 1253.
    static const unsigned char kGreek[26] = {0xE1, 0xE2, 0xF7, 0xE4, 0xE5, 0xF6, 0xE3, 0xE7, 0xE9,
                                             0xF6, 0xEA, 0xEB, 0xEC, 0xED, 0xEF, 0xF0, 0xE8, 0xF1,
                                             0xF3, 0xF4, 0xF5, 0xF0, 0xF9, 0xEE, 0xF8, 0xE6};
    std::string out = text;
    // Only lower-case letters are replaced, by position in the alphabet ('c' takes entry 2);
    // capitals, digits and punctuation pass through.
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = char(kGreek[c - 'a']);
    return out;
}

const LStr255& DefaultFamilyName() { return Names().deflt; }
const LStr255& SystemFamilyName() { return Names().system; }

bool IsFontInstalled(const LString& familyName) {
    const std::string name = ToStdString(familyName);
    // The zeroed query means ANSI_CHARSET, so this search is narrower than the one in
    // FamilyInstalled.
    LOGFONTA query{};
    std::copy_n(name.c_str(), std::min<size_t>(name.size(), LF_FACESIZE - 1), query.lfFaceName);
    FullNameQuery found{&name, false};
    HDC screen = GetDC(nullptr);
    if (screen == nullptr) return false;
    EnumFontFamiliesExA(screen, &query, &NoteSameFullName, reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, screen);
    return found.found;
}

int16_t FindFontFamily(const LString& familyName) {
    std::string name = familyName.Length() == 0 ? std::string("Terminal") : ToStdString(familyName);
    auto& families = NumberedFamilies();
    auto same = [&name](const std::string& known) { return lstrcmpiA(known.c_str(), name.c_str()) == 0; };
    if (auto it = std::find_if(families.begin(), families.end(), same); it != families.end())
        return int16_t(it - families.begin() + 1);
    // Unknown names are not stored, so they are looked up again next time. The limit keeps every
    // number within int16_t.
    if (!FamilyInstalled(name) || families.size() >= 32000) return 0;
    families.push_back(name);
    return int16_t(families.size());
}
