/*
 * Turns a traits resource into drawing state or into a Win32 font. LoadTextTraits parses the
 * resource and settles its font name and number; from there ApplyTextTraitsRecord sets up the
 * port, while GetTraitsFont makes an HFONT and keeps it in a shared table. GetLogFontFont uses the
 * same table for fonts asked for by description. The table owns its fonts, so a handle it gives
 * out is good only until DisposeFontTable runs.
 */
#include "framework/drawing/text_traits.h"
#include "foundation/core/lstring.h"
#include "framework/drawing/toolbox_globals.h"
#include "render/port/font_face.h"
#include "render/port/tavrin_gdi.h"
#include "toolbox/memory_handles.h"
#include "toolbox/resource_files.h"
#include <algorithm>
#include <cstring>
#include <vector>

namespace {

constexpr ResType kTextTraitsType = FourCC("Txtr");

struct FontTableEntry {
    int16_t traitsID;   // -1: keyed by the logical font
    // Filled for traits entries too, but the lookup by logical font passes over those, so equal
    // fonts can exist once under an id and once under -1.
    LOGFONTA logical;
    HFONT font;
};

// Adding an entry may move the others, so callers copy the HFONT out and keep no pointer to an
// entry.
std::vector<FontTableEntry>& FontTable() {
    static std::vector<FontTableEntry> table;
    return table;
}

// Logical fonts match when every field but the face name is equal and the face names
// are equal without regard to case.
bool SameLogicalFont(const LOGFONTA& a, const LOGFONTA& b) {
    // The names are compared as strings, so bytes left behind a name's NUL do not count, as they
    // would in a comparison of the whole structures.
    return a.lfHeight == b.lfHeight && lstrcmpiA(a.lfFaceName, b.lfFaceName) == 0 && a.lfWidth == b.lfWidth &&
           a.lfEscapement == b.lfEscapement && a.lfOrientation == b.lfOrientation && a.lfWeight == b.lfWeight &&
           a.lfItalic == b.lfItalic && a.lfUnderline == b.lfUnderline && a.lfStrikeOut == b.lfStrikeOut &&
           a.lfCharSet == b.lfCharSet && a.lfOutPrecision == b.lfOutPrecision &&
           a.lfClipPrecision == b.lfClipPrecision && a.lfQuality == b.lfQuality &&
           a.lfPitchAndFamily == b.lfPitchAndFamily;
}

LStr255 NameOf(const std::string& bytes) {
    LStr255 s;
    s.AssignRaw(bytes.data(), std::min<size_t>(bytes.size(), 255));
    return s;
}

}  // namespace

std::optional<TextTraitsRecord> LoadTextTraits(int16_t id) {
    Handle h = GetResource(kTextTraitsType, id);
    if (h == nullptr || *h == nullptr) return std::nullopt;
    // A size of zero or below becomes an empty span; a negative one cast directly to size_t would
    // turn into a huge length.
    const int32_t size = GetMemoryHandleSize(h);
    TextTraitsRecord record;
    const bool parsed =
        ParseTextTraits({reinterpret_cast<const uint8_t*>(*h), size_t(size > 0 ? size : 0)}, record);
    // The parser reads straight from the resource's memory, so the release waits until it is done
    // and comes before the early return, which covers both outcomes.
    ReleaseResource(h);
    if (!parsed) return std::nullopt;
    // A nameless record takes its name from the system family for number 0 and from the default
    // family otherwise. The -1 then sends it through the lookup below; a named record with any
    // other number keeps that number.
    if (record.fontName.empty()) {
        const LStr255& family = record.fontNumber == 0 ? SystemFamilyName() : DefaultFamilyName();
        record.fontName.assign(reinterpret_cast<const char*>(family.TextPtr()), family.Length());
        record.fontNumber = -1;
    }
    if (record.fontNumber == -1) record.fontNumber = FindFontFamily(NameOf(record.fontName));
    return record;
}

int16_t ApplyTextTraitsRecord(const TextTraitsRecord* record) {
    TTavrinGDI& gdi = TTavrinGDI::Get();
    TFontFace face;
    if (record == nullptr) {
        face.SetSystemFamily();
        face.SetSize(0);
        gdi.SetTextMode(1);
        // Without the feature the port keeps the colour it already had, here and for a record
        // below.
        if (HasEnvironmentFeature(1)) {
            const TRGBColor black{0, 0, 0};
            gdi.SetDrawColor(&black);
        }
        face.ApplyToPort(1.0);
        return 0;
    }
    face.SetKind(record->fontNumber == 0 ? TFontFace::kSystemFamily : TFontFace::kDefaultFamily);
    face.SetSize(record->size);
    face.SetStyle(record->style);
    gdi.SetTextMode(record->mode);
    face.SetName(NameOf(record->fontName));
    if (HasEnvironmentFeature(1)) gdi.SetDrawColor(&record->colour);
    face.ApplyToPort(1.0);
    return record->justification;
}

int16_t ApplyTextStyleById(int16_t id) {
    if (id != 0) {
        if (std::optional<TextTraitsRecord> record = LoadTextTraits(id)) return ApplyTextTraitsRecord(&*record);
    }
    return ApplyTextTraitsRecord(nullptr);
}

HFONT CreateTraitsFont(const LString& familyName, int16_t size, LOGFONTA* out, int16_t angle) {
    LOGFONTA logical{};
    const size_t count = std::min<size_t>(familyName.Length(), LF_FACESIZE - 1);
    std::memcpy(logical.lfFaceName, familyName.TextPtr(), count);
    // A negative height asks GDI for the character height instead of the cell height: size 12
    // becomes -12.
    logical.lfHeight = -size;
    // GDI counts angles in tenths of a degree, so 900 is text running upwards. Both fields get the
    // same value, as the compatible graphics mode expects.
    logical.lfEscapement = angle;
    logical.lfOrientation = angle;
    logical.lfQuality = ANTIALIASED_QUALITY;
    if (out != nullptr) *out = logical;
    return CreateFontIndirectA(&logical);
}

HFONT GetTraitsFont(int16_t id) {
    auto& table = FontTable();
    auto hit = std::find_if(table.begin(), table.end(), [id](const FontTableEntry& e) { return e.traitsID == id; });
    if (hit != table.end()) return hit->font;
    // An id without a loadable record keeps the empty name and size 0, which leave face and height
    // to GDI. That font is stored as well, so the resource is not tried again until the table is
    // cleared.
    LStr255 name;
    int16_t size = 0;
    if (id == 0) {
        name.Assign(SystemFamilyName());
        size = 12;
    } else if (std::optional<TextTraitsRecord> record = LoadTextTraits(id)) {
        name = NameOf(record->fontName);
        size = record->size;
    }
    FontTableEntry entry{id, {}, nullptr};
    entry.font = CreateTraitsFont(name, size, &entry.logical, 0);
    table.push_back(entry);
    return entry.font;
}

HFONT GetLogFontFont(const LOGFONTA& logical) {
    auto& table = FontTable();
    auto hit = std::find_if(table.begin(), table.end(), [&logical](const FontTableEntry& e) {
        return e.traitsID == -1 && SameLogicalFont(e.logical, logical);
    });
    if (hit != table.end()) return hit->font;
    FontTableEntry entry{-1, logical, CreateFontIndirectA(&logical)};
    table.push_back(entry);
    return entry.font;
}

void DisposeFontTable() {
    auto& table = FontTable();
    for (const FontTableEntry& entry : table)
        if (entry.font != nullptr) DeleteObject(entry.font);
    // Emptying the table makes a later request build its font anew instead of answering a deleted
    // handle.
    table.clear();
    table.shrink_to_fit();
}

void SetNativeFontFromTraits(HWND window, int16_t id, bool redraw) {
    if (window == nullptr) return;
    // WM_SETFONT does not hand the font over to the control, so the table must outlast the
    // control's use of it.
    SendMessageA(window, WM_SETFONT, reinterpret_cast<WPARAM>(GetTraitsFont(id)), redraw ? TRUE : FALSE);
}

int16_t TraitsIDWithVerdanaFallback(int16_t id) {
    if (id == 0) return id;
    static const LStr255 kVerdana("Verdana");
    if (FindFontFamily(kVerdana) != 0) return id;
    const std::optional<TextTraitsRecord> record = LoadTextTraits(id);
    // The name must match exactly, case included. With the face absent, id 200 naming it gives
    // 201, and the caller relies on a record being there.
    return record && record->fontName == "Verdana" ? int16_t(id + 1) : id;
}
