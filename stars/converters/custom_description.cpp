/*
 * Interprets the header lines of a catalogue source and splits tab-separated text for the
 * converter. The constructor sets defaults and loads the marker and key words, ReadHeader consumes
 * lines while they carry the marker, and each goes to ParseHeaderLine, which stores a checked
 * value or throws. Column names met there also fix the role columns that ExtractSizeColumns later
 * uses on data lines, so the header has to be read first.
 */
#include "stars/converters/custom_description.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "foundation/core/exceptions.h"
#include "foundation/geometry/angle_functions.h"
#include "foundation/io/stream.h"
#include "foundation/io/text_lines.h"
#include "foundation/values/product_identity.h"

namespace {

constexpr int16_t kMarkerItem = 1;


bool EqualIgnoringCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    // The cast matters: tolower is undefined for negative char values, which bytes above 127 can
    // be.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(uint8_t(a[i])) != std::tolower(uint8_t(b[i]))) return false;
    return true;
}

// Range tests that NaN fails.
bool Within(double value, double low, double high) { return value >= low && value <= high; }

void Check(bool ok, int32_t code) {
    if (!ok) ThrowLException(code);
}

// The first and end position of field n of a tab-separated text (end == first when empty).
bool FieldSpan(const std::string& text, int32_t n, size_t& first, size_t& end) {
    // Finds a field by skipping n tabs, and fails when there are fewer. In a text of A, tab, tab,
    // B, field 1 exists but is empty, while field 3 does not exist.
    size_t at = 0;
    for (int32_t i = 0; i < n; ++i) {
        const size_t tab = text.find('\t', at);
        if (tab == std::string::npos) return false;
        at = tab + 1;
    }
    first = at;
    // The last field has no tab after it; find then gives npos and min turns that into the text's
    // length.
    end = std::min(text.find('\t', at), text.size());
    return true;
}

}  // namespace

double ParseNumberField(const std::string& field) {
    const std::string text = TrimBlanks(field);
    if (text.empty()) return 0.0;
    char* end = nullptr;
    // Trailing text is ignored, so "12.5x" reads as 12.5. strtod also accepts infinities, which
    // callers must rule out by range or with isfinite.
    const double value = std::strtod(text.c_str(), &end);
    return end == text.c_str() ? std::nan("") : value;
}

std::string TabField(const std::string& text, int32_t n) {
    size_t first = 0, end = 0;
    return FieldSpan(text, n, first, end) ? text.substr(first, end - first) : std::string();
}

std::string TrimBlanks(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return std::string();
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

TCustomDescription::TCustomDescription(LStream& source) : mSource(source) {
    // Defaults for whatever the header leaves unnamed; a group's label is its own number.
    for (int32_t i = 0; i < kCustomKinds; ++i) kindNames[size_t(i)] = "Custom ";
    groupColours.fill(TRGBColor(0x2222, 0x7777, 0x1111));
    for (int32_t i = 0; i < kCustomGroups; ++i) groupLabels[size_t(i)] = std::to_string(i);
    mMarker = ToStdString(LStr255(kCustomKeysListID, kMarkerItem));
    // Items 19 to 23 are not loaded, and their places stay empty.
    for (int16_t item = 2; item <= 24; ++item)
        if (item <= 18 || item == 24) mKeys[size_t(item)] = ToStdString(LStr255(kCustomKeysListID, item));
}

// An empty key word matches nothing; otherwise a header line with a blank second field could
// select it.
bool TCustomDescription::IsKey(const std::string& key, int16_t item) const {
    return !mKeys[size_t(item)].empty() && EqualIgnoringCase(key, mKeys[size_t(item)]);
}

void TCustomDescription::ReadHeader(int32_t& lineNumber) {
    // Both are saved ahead of each read so that the line that ends the header can be handed back.
    int32_t position = mSource.Tell(), remembered = lineNumber;
    bool lastWasHeader = false;
    for (;;) {
        if (headerLines >= uint32_t(kMaxHeaderLines) || mSource.AtEnd()) break;
        position = mSource.Tell();
        remembered = lineNumber;
        int32_t consumed = 0;
        LStr255 line;
        const bool read = ReadDataLine(mSource, line, &consumed);
        // Advanced before the line is parsed, so an error thrown from ParseHeaderLine is reported
        // at the offending line.
        lineNumber += consumed;
        if (!read) break;
        const std::string text = ToStdString(line);
        const std::string first = TrimBlanks(TabField(text, 0));
        // The test for an empty marker is needed because every line begins with an empty text and
        // would count as a header line.
        lastWasHeader = first.size() >= mMarker.size() && !mMarker.empty() &&
                        EqualIgnoringCase(first.substr(0, mMarker.size()), mMarker);
        if (!lastWasHeader) break;
        headerLines += uint32_t(consumed);
        ParseHeaderLine(text);
    }
    // The loop stops at 1000 lines and this check then throws, so a header can have at most 999,
    // counting lines skipped between them.
    Check(headerLines < uint32_t(kMaxHeaderLines), kErrTooManyHeaderLines);
    // The first data line (and what the reader skipped before it) is read again by the caller.
    if (!lastWasHeader) {
        mSource.Seek(position, kStreamFromStart);
        lineNumber = remembered;
    }
}

// Field 1 is the key and field 2 the value, or an index with its values from field 3 on. A
// repeated key overwrites the earlier value.
void TCustomDescription::ParseHeaderLine(const std::string& line) {
    const std::string key = TrimBlanks(TabField(line, 1));
    auto value = [&](int32_t n) { return TrimBlanks(TabField(line, n)); };
    auto number = [&](int32_t n) { return ParseNumberField(TabField(line, n)); };
    if (IsKey(key, 2)) {
        const double years = number(2);
        Check(Within(years, -4000.0, 3000.0) && years < 3000.0, kErrEpoch);
        // An epoch the program's dates do not reach cannot be precessed from.
        const double julianDay = (years - 2000.0) * 365.25 + 2451545.0;
        // Without a product identity the date limits are not applied.
        if (const TProductIdentity* edition = GetProductIdentity(false))
            Check(julianDay >= edition->GetFirstJulianDay() && julianDay <= edition->GetLastJulianDay(), kErrEpoch);
        epoch = years;
    } else if (IsKey(key, 11)) {
        size_t first = 0, end = 0;
        // Takes the rest of the line, tabs included, rather than a single field.
        description = FieldSpan(line, 2, first, end) ? TrimBlanks(line.substr(first).substr(0, 255)) : std::string();
    } else if (IsKey(key, 3)) {
        const std::string text = value(2);
        Check(text.size() < 32, kErrNameTooLong);
        name = text;
    } else if (IsKey(key, 4)) {
        const double n = number(2);
        // A missing count reads as 0 and is refused. The upper bound also limits the sorting pass,
        // which reserves two keys for each declared object.
        Check(Within(n, 1.0, kMaxDeclaredObjects), kErrObjectCount);
        objectCount = int32_t(n);
    } else if (IsKey(key, 5)) {
        const double limit = number(2);
        Check(Within(limit, -99.0, 99.0) && limit < 99.0, kErrMagnitude);
        magnitudeLimit = limit;
    } else if (IsKey(key, 6)) {
        const double order = number(2);
        Check(order > 1000.0 && order <= 2147483647.0, kErrLayerOrder);
        layerOrder = int32_t(order);
    } else if (IsKey(key, 24)) {
        const double group = number(2);
        Check(Within(group, 500.0, 5000.0), kErrOptionGroup);
        optionGroup = int32_t(group);
    } else if (IsKey(key, 7)) {
        const double n = number(2);
        // The index is truncated, so 3.7 sets group 3; the margin below the group count keeps the
        // count itself from becoming an index past the end.
        Check(Within(n, 0.0, kCustomGroups - 1e-9), kErrGroup);
        const std::string text = value(3);
        Check(text.size() < 30, kErrGroupLabelTooLong);
        groupLabels[size_t(n)] = text;
    } else if (IsKey(key, 8)) {
        const double n = number(2);
        Check(Within(n, 1.0, kCustomColumns), kErrColumn);
        const std::string text = value(3);
        Check(text.size() < 30, kErrColumnNameTooLong);
        const int32_t column = int32_t(n);
        // Columns count from 1 in the text and from 0 in this array, whereas roleColumns keeps the
        // number from 1.
        columnNames[size_t(column - 1)] = text;
        // Roles follow the column names exactly, letter case included; the last one wins.
        static constexpr int16_t kRoleItems[kRoles] = {16, 17, 13, 14, 15};
        // The items stand in the order of the Role values: 13 names the first size, 14 the second
        // and 15 the angle.
        for (int32_t role = 0; role < kRoles; ++role)
            if (!mKeys[size_t(kRoleItems[role])].empty() && text == mKeys[size_t(kRoleItems[role])])
                roleColumns[size_t(role)] = column;
    } else if (IsKey(key, 9)) {
        const double n = number(2);
        Check(Within(n, 1.0, kCustomKinds), kErrKind);
        const std::string text = value(3);
        Check(text.size() < 30, kErrKindNameTooLong);
        kindNames[size_t(n) - 1] = text;
    } else if (IsKey(key, 10)) {
        const double n = number(2);
        Check(Within(n, 0.0, kCustomGroups - 1e-9), kErrColourGroup);
        uint16_t channels[3];
        for (int32_t i = 0; i < 3; ++i) {
            // Maps 0 to 1 onto 16 bits: 0.5 gives 32768, and 1.0 gives 65536, which the clamp
            // brings down to 65535. Missing or unreadable channels become 0.
            const double v = std::trunc(number(3 + i) * 65536.0);
            channels[i] = uint16_t(std::isnan(v) ? 0.0 : std::clamp(v, 0.0, 65535.0));
        }
        groupColours[size_t(n)] = TRGBColor(channels[0], channels[1], channels[2]);
    } else if (IsKey(key, 18)) {
        const double n = number(2);
        Check(Within(n, 0.0, kCustomGroups - 1e-9), kErrNoteGroup);
        groupNotes[size_t(n)] = value(3);
    } else if (IsKey(key, 12)) {
        const double size = number(2);
        Check(Within(size, 0.00001, 1800.0), kErrSizeValue);
        sizeValue = size;
    } else {
        // A marked line with an unknown key stops the conversion instead of being passed over.
        ThrowLException(kErrUnknownKey);
    }
}

// Moves the values of the role columns into the object and blanks them in the text. With sizes in
// columns 1 and 2, a rest of A, 10, 5, B becomes A, two empty fields, B.
void TCustomDescription::ExtractSizeColumns(std::string& rest, TCustomObject& object) const {
    struct Target {
        Role role;
        float TCustomObject::*field;
        double scale;
    };
    static constexpr Target kTargets[] = {{kFirstSizeRole, &TCustomObject::firstSize, kAnglePi / 10800.0},
                                          {kSecondSizeRole, &TCustomObject::secondSize, kAnglePi / 10800.0},
                                          {kAngleRole, &TCustomObject::angle, kAnglePi / 180.0}};
    for (const Target& target : kTargets) {
        // Used as an index from 0, so column 1 is the second field of the rest.
        const int32_t column = roleColumns[size_t(target.role)];
        size_t first = 0, end = 0;
        // An unassigned, absent or empty column leaves the object's field as it was; only
        // unreadable text sets kNoObjectSize.
        if (column < 0 || !FieldSpan(rest, column, first, end) || first == end) continue;
        const double value = ParseNumberField(rest.substr(first, end - first));
        object.*target.field = std::isnan(value) ? kNoObjectSize : float(value * target.scale);
        // The tabs stay, because removing one would shift the columns still to be looked up.
        rest.erase(first, end - first);
    }
}
