/*
 * Turns a star's record and name entry into display text. The entry is fetched by the offset in
 * the record, split at its tabs into proper name, Bayer letter, Flamsteed number and constellation
 * code, and combined with the designation and the magnitude as the label style asks. Results go
 * into the caller's string, and missing data comes out as empty text rather than as an error.
 */
#include "stars/catalogues/ht_star_names.h"

#include <array>
#include <cstdio>
#include <string>

#include "stars/catalogues/ht_star_record.h"
#include "stars/catalogues/ht_stars_di.h"
#include "stars/catalogues/packed_star_record.h"
#include "stars/options/star_options.h"
#include "stars/star_string_lists.h"

namespace {

constexpr int16_t kConstellationLabels = 10055;
constexpr int16_t kConstellationNames = 10056;
constexpr int kConstellationCount = 88;
constexpr int16_t kGreekLetterNames = 10057;
// The list item after the 26 letters, used for characters outside a to z.
constexpr int16_t kUnknownGreekLetter = 27;

void Assign(LString& out, const std::string& text) {
    out.AssignRaw(reinterpret_cast<const unsigned char*>(text.data()), std::min<size_t>(text.size(), 255));
}

// The four tab-separated fields before the entry's 8-byte tail.
std::array<std::string, 4> Fields(const LString& nameText) {
    std::array<std::string, 4> fields;
    std::string text = ToStdString(nameText);
    // The tail holds binary numbers that may contain a tab byte, so it is cut off before the
    // search. Text shorter than 8 bytes gives four empty fields.
    text.resize(text.size() >= 8 ? text.size() - 8 : 0);
    size_t start = 0;
    // Fields that the entry leaves out stay empty: a text with one tab fills the first two fields,
    // and the break then ends the loop.
    for (size_t k = 0; k < fields.size() && start <= text.size(); ++k) {
        const size_t tab = text.find('\t', start);
        fields[k] = text.substr(start, tab == std::string::npos ? std::string::npos : tab - start);
        if (tab == std::string::npos) break;
        start = tab + 1;
    }
    return fields;
}

std::string ConstellationText(const std::string& field, bool selectionList) {
    if (field.empty()) return {};
    LStr255 text;
    // Only the first byte of the field counts, and it is passed unsigned because the codes run
    // past 127.
    ConstellationOfCode(static_cast<unsigned char>(field[0]), selectionList ? kConstellationNames : kConstellationLabels,
                        text);
    return ToStdString(text);
}

std::string WithConstellation(const std::string& field, const std::string& constellation) {
    return constellation.empty() ? field : field + " " + constellation;
}

}  // namespace

void ConstellationOfCode(unsigned char code, int16_t listID, LString& out) {
    out.AssignRaw("", 0);
    // Code 100 is item 1 and code 187 is item 88.
    const int item = int(code) - 99;
    if (item >= 1 && item <= kConstellationCount) out.AssignStringListItem(listID, int16_t(item));
}

void SpellGreekLetter(unsigned char symbol, LString& out) {
    // The character a (97) is item 1 and z (122) is item 26.
    const int item = int(symbol) - 96;
    out.AssignStringListItem(kGreekLetterNames, int16_t(item >= 1 && item <= 26 ? item : kUnknownGreekLetter));
}

void HTStarNameField(const LString& nameText, int index, LString& out) {
    // The output is cleared before the input is looked at, so the two must not be the same string.
    out.AssignRaw("", 0);
    if (nameText.Length() == 0 || index < 0 || index > 3) return;
    Assign(out, Fields(nameText)[size_t(index)]);
}

void HTStarGetName(const unsigned char* record, THTStarsDI& di, LString& out) {
    out.AssignRaw("", 0);
    if (HTStarHasName(record)) di.Names().EntryTextAt(int32_t(HTStarNameOffset(record)), out);
}

void HTStarDesignation(const unsigned char* record, const LString& nameText, LString& out) {
    int32_t hip = 0, region = 0, number = 0, component = 0;
    HTStarGetCatalogueNumber(record, nameText, hip, region, number, component);
    std::string text;
    // A Hipparcos number of 0 means that there is none, and then the Tycho numbers identify the
    // star.
    if (hip != 0) {
        text = ToStdString(LStr255(kStarCatalogueWordsListID, 3)) + std::to_string(hip);
    } else {
        const std::string separator = ToStdString(LStr255(kTychoDesignationWordsListID, 2));
        text = ToStdString(LStr255(kStarCatalogueWordsListID, 4)) + std::to_string(region) + separator +
               std::to_string(number) + separator + std::to_string(component);
    }
    Assign(out, text);
}

bool HTStarFormatLabel(const unsigned char* record, LString& out, int16_t style, const LString& nameText,
                       bool selectionList) {
    out.AssignRaw("", 0);
    std::array<std::string, 4> f = nameText.Length() > 0 ? Fields(nameText) : std::array<std::string, 4>{};
    const std::string constellation = ConstellationText(f[3], selectionList);
    LStr255 designation;
    HTStarDesignation(record, nameText, designation);
    char magnitude[16];
    // The stored magnitude is in hundredths: 123 prints as 1.23.
    std::snprintf(magnitude, sizeof magnitude, "%.2f", StarRecordMagnitude(record) * 0.01);
    std::string text;
    bool bayer = false;
    switch (style) {
        // Takes the first field that is filled, from proper name to Bayer, Flamsteed and
        // designation. The Bayer branch alone sets the flag, since only its text begins with a
        // symbol-font letter.
        case 1:
            if (!f[0].empty()) text = f[0];
            else if (!f[1].empty()) text = WithConstellation(f[1], constellation), bayer = true;
            else if (!f[2].empty()) text = WithConstellation(f[2], constellation);
            else if (designation.Length() > 0) text = ToStdString(designation);
            else text = magnitude;
            break;
        case 3: text = f[0]; break;
        case 4: text = ToStdString(designation); break;
        case 5:
            if (!f[1].empty()) text = WithConstellation(f[1], constellation), bayer = true;
            break;
        case 6:
            if (!f[2].empty()) text = WithConstellation(f[2], constellation);
            break;
        case 7: text = magnitude; break;
        // Style 2 and unknown styles leave the text empty.
        default: break;
    }
    Assign(out, text);
    return bayer;
}

bool HTStarGetNameString(const unsigned char* record, THTStarsDI& di, const TStarOptions* options, LString& out) {
    LStr255 name;
    HTStarGetName(record, di, name);
    return HTStarFormatLabel(record, out, options != nullptr ? options->labelStyle : 1, name, false);
}
