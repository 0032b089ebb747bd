/*
 * Finds, reads and decodes an object's description, then keeps it with the selection. The object's
 * name is turned into a file name, that file is looked up in the descriptions folder, and its
 * first two bytes choose the decoding. The selection holds the result as UTF-16 and makes the
 * system code page copy from it on demand, so a change to the first must drop the second.
 */
#include "scene/selection/description_files.h"

#include <array>
#include <vector>

#include "foundation/core/exceptions.h"
#include "foundation/foundation_string_lists.h"
#include "foundation/io/file_stream.h"
#include "foundation/io/device_names.h"
#include "foundation/io/find_data_file.h"
#include "scene/selection/selection.h"

namespace {

// The characters of 0x80 to 0x9F; the code page keeps Latin-1 elsewhere (0 = unassigned).
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Takes an unsigned char because bytes from 0x80 up, negative in a signed char, would otherwise
// pass the test for control characters below 0x20.
bool ForbiddenInFileName(unsigned char c) {
    switch (c) {
        case '<': case '>': case ':': case '"': case '/': case '\\': case '|': case '?': case '*': return true;
        default: return c < 0x20 || c == 0x7F;
    }
}

// Pairs bytes into 16-bit units and drops an odd last byte: five bytes give two units. The caller
// has already cut off the byte-order mark. Bytes 00 41 give U+0041 when big-endian and U+4100 when
// little-endian.
std::u16string Utf16(std::span<const uint8_t> bytes, bool bigEndian) {
    std::u16string text(bytes.size() / 2, u'\0');
    for (size_t i = 0; i < text.size(); ++i) {
        const uint8_t a = bytes[2 * i];
        const uint8_t b = bytes[2 * i + 1];
        text[i] = char16_t(bigEndian ? (a << 8) | b : (b << 8) | a);
    }
    return text;
}

std::vector<uint8_t> ReadWholeFile(const FSSpec& spec) {
    LFileStream file(spec);
    file.OpenData(kReadPermission);
    std::vector<uint8_t> bytes(size_t(file.Size()));
    if (!bytes.empty()) file.ReadOrThrow(bytes.data(), int32_t(bytes.size()));
    return bytes;
}

}  // namespace

// The order matters: characters are replaced first, and the device check sees the finished name,
// extension included. "C/2023 A3" gives "C_2023 A3.txt", and "CON" gives "_CON.txt".
std::string DescriptionFileName(const LString& name, bool longForm) {
    std::string file(reinterpret_cast<const char*>(name.TextPtr()), name.Length());
    for (char& c : file)
        if (ForbiddenInFileName(static_cast<unsigned char>(c))) c = '_';
    // The search resumes at the underscore just written, which cannot be part of a new pair, so
    // "..." ends as "_.".
    for (size_t at = file.find(".."); at != std::string::npos; at = file.find("..", at)) file.replace(at, 2, "_");
    if (file.empty()) file = "_";
    if (longForm) file += "_Long";
    file += ".txt";
    // An object named CON or COM1 would open the device: its file gets a name of its own.
    if (IsDeviceFileName(file)) file.insert(0, "_");
    return file;
}

std::u16string SystemTextToUtf16(std::span<const uint8_t> bytes) {
    std::u16string text;
    text.reserve(bytes.size());
    for (uint8_t b : bytes) {
        char16_t c = b;
        // Byte 0x80 becomes U+20AC, while 0x81, whose table entry is 0, stays U+0081.
        if (b >= 0x80 && b < 0xA0) c = kHighControls[b - 0x80] != 0 ? kHighControls[b - 0x80] : char16_t(b);
        text.push_back(c);
    }
    return text;
}

std::string Utf16ToSystemText(const std::u16string& text) {
    std::string out;
    out.reserve(text.size());
    for (char16_t c : text) {
        if (c < 0x80 || (c >= 0xA0 && c < 0x100)) {
            out.push_back(char(c));
            continue;
        }
        char byte = '?';
        // The table's 0 entries cannot match here, since a zero character was already copied by
        // the branch above. U+20AC is found at index 0 and gives byte 0x80.
        for (size_t i = 0; i < kHighControls.size(); ++i)
            if (kHighControls[i] == c) byte = char(0x80 + i);
        out.push_back(byte);
    }
    return out;
}

std::u16string DecodeDescription(std::span<const uint8_t> bytes) {
    // Too short to hold a mark, so a single byte is read as a character and an empty file gives
    // empty text.
    if (bytes.size() < 2) return SystemTextToUtf16(bytes);
    const uint16_t start = uint16_t((bytes[0] << 8) | bytes[1]);
    switch (start) {
        case 0x0000:
        case 0xEFBB: return {};
        case 0xFEFF: {
            std::u16string text = Utf16(bytes.subspan(2), true);
            if (!text.empty() && text[0] == 0) return {};
            return text;
        }
        case 0xFFFE: return Utf16(bytes.subspan(2), false);
        default: return SystemTextToUtf16(bytes);
    }
}

std::u16string LoadDescriptionText(const LString& name, bool longForm) {
    try {
        const LStr255 folder(kFolderNamesListID, kDescriptionFolderItem);
        FSSpec spec;
        LStr255 file;
        std::string fileName = DescriptionFileName(name, longForm);
        file.AssignRaw(fileName.data(), uint8_t(std::min<size_t>(fileName.size(), 255)));
        // A name that is not bare counts as not found (-43), just like a missing file, so the
        // lookup never leaves the folder through it.
        int16_t status = IsBareFileName(file) ? FindDataFile(kDataFolderKind, folder, file, spec, false) : -43;
        // Only "not found" leads to the short form; another error on the long file ends the search
        // with no description.
        if (status == -43 && longForm) {
            fileName = DescriptionFileName(name, false);
            file.AssignRaw(fileName.data(), uint8_t(std::min<size_t>(fileName.size(), 255)));
            status = IsBareFileName(file) ? FindDataFile(kDataFolderKind, folder, file, spec, false) : -43;
        }
        if (status != 0) return {};
        return DecodeDescription(ReadWholeFile(spec));
    } catch (...) {
        return {};   // an unreadable description is no description
    }
}

// ---- the selection's description ----

void TSelection::GetListName(LString& out, TSituation* situation) const { GetName(out, situation); }

// The form matters only until a load has been tried: afterwards the kept text is returned
// whichever form is asked for. The designation names the file, and the list name stands in when it
// is empty.
const std::u16string& TSelection::LoadDescription(TSituation* situation, bool longForm) {
    if (!mDescriptionTried) {
        LStr255 name;
        GetDesignation(name, situation);
        if (name.Length() == 0) GetListName(name, situation);
        SetDescription(LoadDescriptionText(name, longForm));
    }
    return mDescription;
}

bool TSelection::HasDescription(TSituation* situation) { return !LoadDescription(situation, false).empty(); }

const std::string& TSelection::GetDescriptionText(TSituation* situation) {
    // An empty copy means "not converted yet", so an object without a description goes through
    // this again on each call.
    if (mDescription8.empty()) mDescription8 = Utf16ToSystemText(LoadDescription(situation, false));
    return mDescription8;
}

// The trailer comes first in the parameters but is written after the text. Clearing the converted
// copy makes the next GetDescriptionText include the addition.
void TSelection::AppendDescription(const std::u16string& trailer, const std::u16string& text) {
    mDescription += text;
    mDescription += trailer;
    mDescription8.clear();
}
