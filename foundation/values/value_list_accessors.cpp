// The typed accessors of TValueList: each getter is GetString and a conversion, each
// setter a formatting and SetString. The (list, item) forms build the key and forward.
#include "foundation/core/text_fields.h"
#include "foundation/io/stream.h"
#include "foundation/values/refused_values.h"
#include "foundation/values/value_list.h"
#include <cmath>

namespace {

// Both words carry their length in the first byte: kYes[0] is 3 and the letters start at kYes + 1.
const unsigned char kYes[] = {3, 'Y', 'e', 's'};
const unsigned char kNo[] = {2, 'N', 'o'};

// The next comma-separated field, or false when the position is past the text.
bool NextColourField(const LString& text, int32_t& position, LString& field) {
    // Positions count from 1, so a text of 5 bytes still has something to read at position 5 and
    // is used up at 6.
    if (position > text.Length()) return false;
    NextCommaField(text, position, field, true);
    return true;
}

// GetLong, with the destination keeping the low bits.
template <class T>
bool GetNarrowed(const TValueList& list, const LString& key, T& value) {
    // The number goes through a full 32-bit read and is then cut without a range check: "70000"
    // read into an int16_t becomes 70000 - 65536 = 4464, and "-1" read into a uint8_t becomes 255.
    // On a miss the function returns before value is touched, which keeps the caller's default.
    int32_t v;
    if (!list.GetLong(key, v)) return false;
    value = T(v);
    return true;
}

}  // namespace

// ---- Integers ------------------------------------------------------------------------------

bool TValueList::GetLong(const LString& key, int32_t& value) const {
    LStr255 text;
    if (!GetString(key, text)) return false;
    // A text that is not a whole number is only noted; the conversion still runs, its result
    // replaces the caller's value and the getter reports true. ReadWholeLong is the stricter
    // reader that keeps the old value.
    if (!IsWholeNumberValue(text)) NoteRefusedValue(key, text);
    value = text.ToLong();
    return true;
}

// Reads back what the unsigned SetLong wrote: "-1" becomes 4294967295 again.
bool TValueList::GetLong(const LString& key, uint32_t& value) const {
    return GetNarrowed(*this, key, value);
}

bool TValueList::GetLong(int16_t listID, int16_t index, int32_t& value) const {
    // The item's text is the key, so the list and item numbers only name it; the other forms that
    // take such a pair work the same way.
    return GetLong(LStr255(listID, index), value);
}

bool TValueList::GetShort(const LString& key, int16_t& value) const {
    return GetNarrowed(*this, key, value);
}

bool TValueList::GetShort(const LString& key, uint16_t& value) const {
    return GetNarrowed(*this, key, value);
}

bool TValueList::GetShort(int16_t listID, int16_t index, int16_t& value) const {
    return GetShort(LStr255(listID, index), value);
}

bool TValueList::GetShort(int16_t listID, int16_t index, uint16_t& value) const {
    return GetShort(LStr255(listID, index), value);
}

bool TValueList::GetChar(const LString& key, uint8_t& value) const {
    return GetNarrowed(*this, key, value);
}

bool TValueList::GetChar(const LString& key, int8_t& value) const {
    return GetNarrowed(*this, key, value);
}

bool TValueList::GetChar(int16_t listID, int16_t index, uint8_t& value) const {
    return GetChar(LStr255(listID, index), value);
}

bool TValueList::SetLong(const LString& key, int32_t value, bool category) {
    return SetString(key, LStr255(value), category);
}

bool TValueList::SetLong(const LString& key, uint32_t value, bool category) {
    // The bits are kept and the text is signed: 4294967295 is stored as "-1".
    return SetString(key, LStr255(int32_t(value)), category);
}

bool TValueList::SetLong(int16_t listID, int16_t index, int32_t value, bool category) {
    return SetLong(LStr255(listID, index), value, category);
}

bool TValueList::SetShort(const LString& key, int16_t value, bool category) {
    return SetString(key, LStr255(int32_t(value)), category);
}

// Every uint16_t fits an int32_t, so 65535 is stored as "65535" and not as a negative number.
bool TValueList::SetShort(const LString& key, uint16_t value, bool category) {
    return SetString(key, LStr255(int32_t(value)), category);
}

bool TValueList::SetShort(int16_t listID, int16_t index, int16_t value, bool category) {
    return SetShort(LStr255(listID, index), value, category);
}

bool TValueList::SetChar(const LString& key, uint8_t value, bool category) {
    // Stored as a number, not as a character: 65 becomes the two digits "65".
    return SetString(key, LStr255(int32_t(value)), category);
}

bool TValueList::SetChar(const LString& key, int8_t value, bool category) {
    return SetString(key, LStr255(int32_t(value)), category);
}

bool TValueList::SetChar(int16_t listID, int16_t index, uint8_t value, bool category) {
    return SetChar(LStr255(listID, index), value, category);
}

// ---- Booleans ------------------------------------------------------------------------------

bool TValueList::GetBoolean(const LString& key, bool& value) const {
    LStr255 text;
    if (!GetString(key, text)) return false;
    // Both lengths take part in the comparison, so a longer text that merely begins with "Yes" is
    // false. A text that is neither word still counts as found and overwrites the caller's default
    // with false.
    value = CompareByteRuns(text.TextPtr(), kYes + 1, text.Length(), kYes[0]) == 0;
    return true;
}

bool TValueList::GetBoolean(int16_t listID, int16_t index, bool& value) const {
    return GetBoolean(LStr255(listID, index), value);
}

bool TValueList::SetBoolean(const LString& key, bool value, bool category) {
    return SetString(key, LStr255(value ? kYes : kNo), category);
}

bool TValueList::SetBoolean(int16_t listID, int16_t index, bool value, bool category) {
    return SetBoolean(LStr255(listID, index), value, category);
}

// ---- Colours -------------------------------------------------------------------------------

bool TValueList::GetRGBColor(const LString& key, TRGBColor& value) const {
    LStr255 text;
    if (!GetString(key, text)) return false;
    int32_t position = 1;
    // The channels are written straight into the caller's colour, one by one. For "100, 200" red
    // and green are replaced, blue keeps its old value and the result is false.
    uint16_t* channels = value.GetChannelsMutable();
    for (int i = 0; i < 3; ++i) {
        LStr255 field;
        if (!NextColourField(text, position, field)) return false;   // earlier channels stay stored
        // Only the low 16 bits are kept, so 65536 becomes 0 and -1 becomes 65535.
        channels[i] = uint16_t(field.ToLong());
    }
    return true;
}

bool TValueList::GetRGBColor(int16_t listID, int16_t index, TRGBColor& value) const {
    return GetRGBColor(LStr255(listID, index), value);
}

bool TValueList::SetRGBColor(const LString& key, const TRGBColor& value, bool category) {
    // Channels are written as plain decimals in the order GetRGBColor reads them; full red gives
    // "65535, 0, 0".
    LStr255 text(int32_t(value.Red()));
    text.Append(", ", 2).AppendLong(value.Green()).Append(", ", 2).AppendLong(value.Blue());
    return SetString(key, text, category);
}

bool TValueList::SetRGBColor(int16_t listID, int16_t index, const TRGBColor& value, bool category) {
    return SetRGBColor(LStr255(listID, index), value, category);
}

// ---- Reals ---------------------------------------------------------------------------------

bool TValueList::GetDouble(const LString& key, double& value) const {
    LStr255 text;
    if (!GetString(key, text)) return false;
    const double parsed = text.ToDouble();
    if (std::isnan(parsed)) NoteRefusedValue(key, text);
    value = std::isnan(parsed) ? 0.0 : parsed;
    return true;
}

bool TValueList::GetDouble(int16_t listID, int16_t index, double& value) const {
    return GetDouble(LStr255(listID, index), value);
}

bool TValueList::SetDouble(const LString& key, double value, int8_t style, int16_t precision, bool category) {
    // The value passes through text, so a later GetDouble gets back only the digits that style and
    // precision let through.
    return SetString(key, LStr255(value, char(style), precision), category);
}

bool TValueList::SetDouble(int16_t listID, int16_t index, double value, int8_t style, int16_t precision,
                           bool category) {
    return SetDouble(LStr255(listID, index), value, style, precision, category);
}

// ---- File specifications ------------------------------------------------------------------

bool TValueList::GetFileSpec(const LString& key, FSSpec& value) const {
    LStr255 text;
    if (!GetString(key, text)) return false;
    LStr255 volume, directory, name;
    int32_t position = 1;
    // The order matters, since each call moves position on for the next. The last test refuses a
    // text that ends after the directory, which would leave no name. Up to here value has not been
    // touched, so a short text leaves it whole, unlike a short colour.
    if (!NextColourField(text, position, volume) || !NextColourField(text, position, directory) ||
        position > text.Length())
        return false;
    // The name is the rest of the text: a path may hold commas of its own.
    name.AssignSubstring(text, uint8_t(position), uint8_t(text.Length() - position + 1));
    // SetFileSpec puts a blank after each comma, and that blank must not become part of the name.
    // "-1, 2, a, b" gives volume -1, directory 2 and name "a, b".
    TrimLeadingBlanks(name);
    TrimTrailingBlanks(name);
    MakeFileSpec(int16_t(volume.ToLong()), directory.ToLong(), name.PStringPtr(), value);
    return true;
}

bool TValueList::SetFileSpec(const LString& key, const FSSpec& value, bool category) {
    LStr255 text(int32_t(value.vRefNum));
    // The name comes last because it may hold commas, which GetFileSpec can only accept in the
    // final field. Its first byte is its length, so the characters start at name + 1.
    text.Append(", ", 2).AppendLong(value.parID).Append(", ", 2).Append(value.name + 1, value.name[0]);
    return SetString(key, text, category);
}
