/*
 * Finds a type by the end of the file name. The name is upper-cased once and tested against
 * suffixes from a string list and from a fixed table; the first match decides, so the order of the
 * tests matters.
 */
#include "foundation/foundation_string_lists.h"
#include "foundation/os/file_types.h"
#include "foundation/core/lstring.h"
#include "foundation/os/spec_names.h"

namespace {

bool EndsWith(const LString& upperName, const LString& suffix) {
    // An extension missing from the resource file matches nothing.
    return suffix.Length() != 0 && upperName.HasSuffix(suffix.TextPtr(), suffix.Length());
}

// The suffix must be written in upper case, as the name is by then.
bool EndsWith(const LString& upperName, const char* suffix) {
    LStr255 text;
    text.AssignRaw(suffix, std::char_traits<char>::length(suffix));
    return EndsWith(upperName, text);
}

bool EndsWithListItem(const LString& upperName, int16_t item) {
    LStr255 suffix;
    suffix.AssignStringListItem(kFileSuffixesListID, item);
    suffix.ToUpper();
    return EndsWith(upperName, suffix);
}

}  // namespace

OSType GetFileTypeFromName(const FSSpec& spec, bool* usable) {
    LStr255 name;
    GetSpecName(spec, name, false);
    name.ToUpper();
    // Set before the first return, so the caller gets it whatever the type turns out to be.
    if (usable != nullptr) *usable = !(EndsWith(name, ".QTR") || EndsWith(name, ".#RES"));

    if (EndsWithListItem(name, 6)) return FourCC("xDOC");
    if (EndsWithListItem(name, 8)) return FourCC("xDAT");
    if (EndsWithListItem(name, 2)) return FourCC("xOPT");
    struct Row {
        const char* suffix;
        OSType type;
    };
    // Suffixes match only at the very end, so PAGE.HTML misses .HTM and needs its own row. PLUG-IN
    // has no dot and matches any name ending in it.
    static constexpr Row kRows[] = {
        {".SSS", FourCC("xSND")},  {".PLUG", FourCC("xPLG")}, {".SCEN", FourCC("xSCN")}, {"PLUG-IN", FourCC("xPLG")},
        {".TXT", FourCC("TEXT")},  {".HTM", FourCC("HTML")},  {".HTML", FourCC("HTML")}, {".MOV", FourCC("MooV")},
        {".PCT", FourCC("PICT")},  {".JPG", FourCC("JPEG")},  {".PSD", FourCC("8BPS")},  {".QTIF", FourCC("qtif")},
    };
    for (const Row& row : kRows)
        if (EndsWith(name, row.suffix)) return row.type;
    // Tested last, so that a specific type wins over this one.
    if (EndsWithListItem(name, 11)) return FourCC("????");
    return 0;
}
