/*
 * Keeps a star as its packed catalogue record and works out direction, magnitude, names and
 * information rows from those bytes when asked. Records hold their numbers most significant byte
 * first, with a fixed-point direction in the first 12 bytes. A selection is filled from a record,
 * a stream or a value list, and the stream and list constructors must agree in keys, order and
 * sizes with WriteData and WriteValues. Labels and rows of the SAO star also draw on a name text
 * that is split into fields. Row ids that a class does not handle itself pass on to
 * TStarSelection.
 */
#include "stars/selections/sao_selection.h"

#include <cctype>
#include <cstring>

#include "foundation/core/exceptions.h"
#include "foundation/foundation_string_lists.h"
#include "foundation/io/byte_order.h"
#include "foundation/io/stream.h"
#include "foundation/text/number_text.h"
#include "foundation/time/clock_owner.h"
#include "foundation/values/info_atoms.h"
#include "foundation/values/value_list.h"
#include "scene/scene_string_lists.h"
#include "scene/selection/selection_atoms.h"
#include "scene/selection/selection_geometry.h"
#include "scene/situation/apparent_direction.h"
#include "stars/catalogues/ht_star_names.h"
#include "stars/catalogues/packed_star_record.h"
#include "stars/layer/star_layer.h"
#include "stars/selections/ht_selection.h"
#include "stars/star_string_lists.h"

namespace {

constexpr int16_t kSpectralTextsID = 10043;
constexpr int16_t kSelectionListNames = 10056;
constexpr int16_t kNotAvailableItem = 29;   // of list 10007

// ---- value-list fields: bytes read least-significant first, so that they come back as stored ----

int32_t LittleEndianValue(const unsigned char* p, int size) {
    // Nothing is sign-extended below four bytes: FF FF with size 2 comes back as 65535, so a
    // caller that wants a signed field must narrow the result itself.
    uint32_t v = 0;
    for (int i = size - 1; i >= 0; --i) v = (v << 8) | p[i];
    return int32_t(v);
}

// Keeps the low size bytes and drops the rest. In two bytes -1 and 65535 both store FF FF, so a
// list value restores the same record bytes whether it was written signed or unsigned.
void StoreLittleEndian(int32_t value, unsigned char* p, int size) {
    for (int i = 0; i < size; ++i) p[i] = uint8_t(uint32_t(value) >> (8 * i));
}

// Ties an item of the key list to the record bytes it carries. Bytes 15, 18 and 19 of the SAO
// record have no entry in the table below, so they are zero in a star that comes from a value
// list.
struct TField {
    int16_t item;
    int offset, size;
};

// The flag must be the same here and in ReadDirection. It decides whether the list gets the true
// coordinates (guide star) or the same bytes taken in reverse order (SAO star): stored bytes 00 00
// 01 00 go out as 256 in the first case and as 65536 in the second.
void WriteDirection(TValueList& list, int32_t n, const unsigned char* r, bool littleEndian) {
    LStr255 key;
    MakeSelectionValueKey(kBodySwitchKeysListID, 4, key, n);
    TFixedCartesian d;
    if (littleEndian) d = {LittleEndianValue(r, 4), LittleEndianValue(r + 4, 4), LittleEndianValue(r + 8, 4)};
    else StarRecordFixedDirection(r, d.x, d.y, d.z);
    TCartesian::WriteFixedToValueList(list, key, d);
}

// Fills bytes 0 to 11 of the record, four each for x, y and z; the caller restores what follows
// them.
void ReadDirection(const TValueList& list, int32_t n, unsigned char* r, bool littleEndian) {
    LStr255 key;
    MakeSelectionValueKey(kBodySwitchKeysListID, 4, key, n);
    TFixedCartesian d;
    TCartesian::ReadFixedFromValueList(list, key, d);
    const int32_t words[3] = {d.x, d.y, d.z};
    for (int i = 0; i < 3; ++i) {
        if (littleEndian) StoreLittleEndian(words[i], r + 4 * i, 4);
        else StoreBigEndian32(uint32_t(words[i]), r + 4 * i);
    }
}

// A name kept as hexadecimal digits; digits that are not whole pairs of hexadecimal digits
// give no name rather than a read past their end.
void NameFromHex(const LString& hex, LString& out) {
    // Emptied before the checks, so that each early return below leaves no name.
    out.AssignRaw("", 0);
    if (hex.Length() % 2 != 0) return;
    // A 255-character string holds at most 127 whole pairs, so the decoded bytes fit the buffer
    // below.
    LStr255 lower;
    lower.Assign(hex);
    for (int i = 1; i <= lower.Length(); ++i) {
        const unsigned char c = uint8_t(std::tolower(lower[i]));
        if (!std::isxdigit(c)) return;
        lower[i] = c;
    }
    unsigned char bytes[255];
    // Goes in as the room in the buffer and is used afterwards as the number of bytes decoded.
    int32_t count = sizeof bytes;
    HexToBytes(lower, bytes, count);
    out.AssignRaw(bytes, size_t(count));
}

// Each byte takes two digits, so 127 bytes give 254 digits, the most whole pairs that fit a
// 255-character string. A longer name loses its tail in the value list.
void NameToHex(const LString& name, LString& hex) {
    BytesToHex(name.TextPtr(), std::min<int32_t>(name.Length(), 127), hex);
}

void TitleOf(int16_t list, int16_t item, LString& out) { out.AssignStringListItem(list, item); }

// Puts the number in place of the first asterisk of the template text; a template without one is
// left as it is.
void FillTemplate(double value, LString& out) {
    out.AssignStringListItem(kStarRowTextsListID, 14);
    LStr255 number;
    number.AssignDouble(value, 1, 4);
    if (const uint8_t star = out.FindBytes("*", 1, 1)) out.ReplaceRange(star, 1, number.TextPtr(), number.Length());
}

// The cast makes the field signed, so FF FF reads as -1; magnitudes below zero depend on this.
int16_t Short(const unsigned char* p) { return int16_t(LoadBigEndian16(p)); }

}  // namespace

// ---- spectral codes ----

void DecodeSpectralCode(uint8_t s, char type[3], int16_t& descriptionItem) {
    // Indexed by the tens of a code below 100, with the units as the subclass: 45 gives letter 4
    // and digit 5, "F5", with description item 5. Codes 0 to 9 give "WR" instead, so the leading W
    // is not reached by index.
    static const char kLetters[] = "WOBAFGKMSC";
    // Stays 0 for codes from 100 on, which have a type text but no description.
    descriptionItem = 0;
    const char digit = char('0' + s % 10);
    type[2] = 0;
    if (s < 100) {
        descriptionItem = int16_t(s / 10 + 1);
        if (s < 10) type[0] = 'W', type[1] = 'R';
        else type[0] = kLetters[s / 10], type[1] = digit;
        return;
    }
    static const char* const kNamed[] = {"Ma", "Mb", "Mc", "Md"};
    static const char* const kLate[] = {"Na", "Nb", "Np", "Oa", "Ob", "Oc", "Oe", "Bp", "Be", "GK", "FG", "MD"};
    // The two blanks remain for codes from 180 on, and GetTypeName tests for them to recognise a
    // star without a type.
    const char* text = "  ";
    // Holds the texts put together from a letter and the units digit: 125 picks letter (125 - 110)
    // / 10 = 1 and digit 5, "N5", while 145 gives "M5". The tests run in ascending order, so 160
    // and 173 to 179 fall through to the question mark.
    char made[3] = {0, 0, 0};
    if (s == 100) text = "WN";
    else if (s <= 109) text = "WC";
    else if (s <= 139) made[0] = "PNR"[(s - 110) / 10], made[1] = digit, text = made;
    else if (s <= 143) text = kNamed[s - 140];
    else if (s <= 149) made[0] = 'M', made[1] = digit, text = made;
    else if (s <= 159) text = "Pe";
    else if (s >= 161 && s <= 172) text = kLate[s - 161];
    else if (s < 180) made[0] = '?', made[1] = digit, text = made;   // codes that name no letter
    type[0] = text[0];
    type[1] = text[1];
}

// ---- the guide star ----

THubbleSelection::THubbleSelection(const unsigned char* record) { std::memcpy(mRecord.data(), record, 16); }

THubbleSelection::THubbleSelection(const THubbleSelection& other) : TStarSelection(other), mRecord(other.mRecord) {}

THubbleSelection::THubbleSelection(LStream& stream) : TStarSelection(stream) { stream.ReadOrThrow(mRecord.data(), 16); }

// Bytes 12 to 15 travel as one number under item 25 and are stored most significant byte first,
// the way WriteValues loads them.
THubbleSelection::THubbleSelection(const TValueList& list, int32_t n) : TStarSelection(list, n) {
    ReadDirection(list, n, mRecord.data(), false);
    LStr255 key;
    MakeSelectionValueKey(kBodySwitchKeysListID, 25, key, n);
    int32_t info = 0;
    list.GetLong(key, info);
    StoreBigEndian32(uint32_t(info), mRecord.data() + 12);
}

void THubbleSelection::WriteData(LStream& stream) const { stream.WriteOrThrow(mRecord.data(), 16); }

void THubbleSelection::WriteValues(TValueList& list, int32_t n) const {
    WriteDirection(list, n, mRecord.data(), false);
    LStr255 key;
    MakeSelectionValueKey(kBodySwitchKeysListID, 25, key, n);
    list.SetLong(key, int32_t(LoadBigEndian32(mRecord.data() + 12)), false);
}

// Starts from the catalogue direction in the record and then adjusts it in place for the
// situation. The record itself never changes.
void THubbleSelection::GetDirection(TSituation* situation, TCartesian& out, double) const {
    StarRecordDirection(mRecord.data(), out);
    ApparentStarDirection(situation, out);
}

// The record counts in hundredths of a magnitude, so 1234 means 12.34.
double THubbleSelection::GetVisualMagnitude(TSituation*) const { return StarRecordMagnitude(mRecord.data()) * 0.01; }

// Joins word 1, the region number, word 2 and the star number; any separators have to come from
// the words themselves.
void THubbleSelection::GetDesignation(LString& out, TSituation*) const {
    out.AssignStringListItem(kTychoDesignationWordsListID, 1);
    out.AppendLong(StarRecordRegion(mRecord.data()));
    out.Append(LStr255(kTychoDesignationWordsListID, 2));
    out.AppendLong(StarRecordStarNumber(mRecord.data()));
}

void THubbleSelection::GetDisplayName(LString& name, TSituation* situation, bool) const {
    if (const LStr255* own = GetOwnName()) name.Assign(*own);
    else GetDesignation(name, situation);
}

// Codes 0 to 5 take items 1 to 6. A code outside that range is named like code 0, although
// GetCategoryIndex gives it 0 and not the category of code 0.
void THubbleSelection::GetTypeName(LString& out) const {
    const int32_t code = StarRecordClassCode(mRecord.data());
    out.AssignStringListItem(kGuideStarClassesListID, int16_t(code >= 0 && code <= 5 ? code + 1 : 1));
}

int32_t THubbleSelection::GetCategoryIndex() const {
    static constexpr int32_t kCategories[6] = {1, 14, 15, 14, 15, 16};
    const int32_t code = StarRecordClassCode(mRecord.data());
    return code >= 0 && code <= 5 ? kCategories[code] : 0;
}

// Built from x and y alone, so two stars that differ only in z share a key; IsSameObject is the
// test that tells them apart.
uint32_t THubbleSelection::GetLookupKey(TSituation*) const {
    int32_t x, y, z;
    StarRecordFixedDirection(mRecord.data(), x, y, z);
    return PointKey(FixedPairToPoint(x, y));
}

// The cast rejects selections of other classes, and all 16 bytes must then agree.
bool THubbleSelection::IsSameObject(const TSelection& other) const {
    const auto* star = dynamic_cast<const THubbleSelection*>(&other);
    return star != nullptr && star->mRecord == mRecord;
}

void THubbleSelection::BuildInfoAtoms(TSituation* situation, std::vector<std::unique_ptr<TInfoAtom>>& rows) {
    TStarSelection::BuildInfoAtoms(situation, rows);
    AddInfoAtom(170, situation, rows);
    AddInfoAtom(2700, situation, rows);
}

// Both rows get their finished text here; other ids must reach the base, which adds the rows
// common to all stars.
void THubbleSelection::AddInfoAtom(int16_t id, TSituation* situation, std::vector<std::unique_ptr<TInfoAtom>>& rows) {
    if (id != 170 && id != 2700) {
        TStarSelection::AddInfoAtom(id, situation, rows);
        return;
    }
    LStr255 title, value;
    TitleOf(kInformationTextsListID, id == 170 ? 67 : 68, title);
    if (id == 170) value.AssignLong(StarRecordStarNumber(mRecord.data()));
    else GetTypeName(value);
    rows.push_back(std::make_unique<TStaticAtom>(id, 0, title, value));
}

// ---- the SAO star ----

TSAOSelection::TSAOSelection(const unsigned char* record, const LString& name) : mName(name) {
    // The caller must supply at least 36 bytes; they are copied, so its buffer need not outlive
    // the call.
    std::memcpy(mRecord.data(), record, kSAORecordSize);
}

TSAOSelection::TSAOSelection(const TSAOSelection& other)
    : TStarSelection(other), mRecord(other.mRecord), mName(other.mName) {}

TSAOSelection::TSAOSelection(LStream& stream) : TStarSelection(stream) {
    // Checked before the record is read, because WriteData puts 65 zero bytes, not a Pascal
    // string, after the record for these versions.
    if (GetDocumentFileVersion() < 6) throw LException('asrt');
    stream.ReadOrThrow(mRecord.data(), kSAORecordSize);
    // Room for the length byte and the 255 characters that a Pascal string can hold.
    unsigned char text[256] = {0};
    stream.ReadPascalString(text);
    mName.Assign(text);
}

namespace {
// Items of list 10107 and the bytes they hold, after the direction.
constexpr TField kSAOFields[] = {{12, 12, 2}, {17, 14, 1}, {18, 16, 2}, {5, 20, 4}, {19, 24, 4},
                                 {20, 28, 2}, {21, 30, 2}, {22, 32, 2}, {23, 34, 2}};
}  // namespace

// The direction and fields use the reversed byte order that WriteValues uses; mixing the two
// orders would scramble the star.
TSAOSelection::TSAOSelection(const TValueList& list, int32_t n) : TStarSelection(list, n) {
    ReadDirection(list, n, mRecord.data(), true);
    LStr255 key;
    for (const TField& f : kSAOFields) {
        MakeSelectionValueKey(kBodySwitchKeysListID, f.item, key, n);
        int32_t value = 0;
        list.GetLong(key, value);
        StoreLittleEndian(value, mRecord.data() + f.offset, f.size);
    }
    MakeSelectionValueKey(kBodySwitchKeysListID, 16, key, n);
    LStr255 hex;
    if (list.GetString(key, hex)) NameFromHex(hex, mName);
}

// The version being written decides the form of the name: for versions below 6 zeros fill its
// place and the name is not kept.
void TSAOSelection::WriteData(LStream& stream) const {
    stream.WriteOrThrow(mRecord.data(), kSAORecordSize);
    if (GetDocumentFileVersion() >= 6) {
        stream.WritePascalString(mName.PStringPtr());
    } else {
        const unsigned char empty[65] = {0};
        stream.WriteOrThrow(empty, sizeof empty);
    }
}

void TSAOSelection::WriteValues(TValueList& list, int32_t n) const {
    WriteDirection(list, n, mRecord.data(), true);
    LStr255 key;
    for (const TField& f : kSAOFields) {
        MakeSelectionValueKey(kBodySwitchKeysListID, f.item, key, n);
        int32_t value = LittleEndianValue(mRecord.data() + f.offset, f.size);
        // Two-byte fields go out signed, apart from item 20. Magnitude 2.50 is 250, bytes 00 FA,
        // which read in reverse give 64000 and are written as -1536; storing the low two bytes of
        // that restores 00 FA.
        if (f.size == 2 && f.item != 20) value = int16_t(value);
        list.SetLong(key, value, false);
    }
    LStr255 hex;
    NameToHex(mName, hex);
    MakeSelectionValueKey(kBodySwitchKeysListID, 16, key, n);
    list.SetString(key, hex, false);
}

void TSAOSelection::GetDirection(TSituation* situation, TCartesian& out, double) const {
    StarRecordDirection(mRecord.data(), out);
    ApparentStarDirection(situation, out);
}

// Signed hundredths: bytes FF 6E are -146, magnitude -1.46.
double TSAOSelection::GetVisualMagnitude(TSituation*) const { return Short(mRecord.data() + 12) * 0.01; }

uint32_t TSAOSelection::GetLookupKey(TSituation*) const {
    int32_t x, y, z;
    StarRecordFixedDirection(mRecord.data(), x, y, z);
    return PointKey(FixedPairToPoint(x, y));
}

// Compares the magnitude and the number at byte 24. Direction, name and the remaining bytes do not
// count, so a star whose name was cut or dropped on saving still matches.
bool TSAOSelection::IsSameObject(const TSelection& other) const {
    const auto* star = dynamic_cast<const TSAOSelection*>(&other);
    return star != nullptr && Short(star->mRecord.data() + 12) == Short(mRecord.data() + 12) &&
           LoadBigEndian32(star->mRecord.data() + 24) == LoadBigEndian32(mRecord.data() + 24);
}

// Splits the name into its fields, prepares a text for each and lets the style choose. A style
// with nothing to show leaves the result empty, and GetDisplayName relies on that for its
// fallback.
bool TSAOSelection::FormatLabel(LString& out, int16_t style, bool spellGreek) const {
    LStr255 proper, bayer, flamsteed, code, constellation, sao, magnitude;
    // The SAO name has no binary tail: its four fields are the whole text.
    LStr255 text(mName);
    // HTStarNameField takes a text that ends in eight binary bytes, so zeros stand in for them
    // here; without them the end of the name itself could be taken for that tail.
    const unsigned char tail[8] = {0};
    text.Append(tail, 8);
    HTStarNameField(text, 0, proper);
    HTStarNameField(text, 1, bayer);
    HTStarNameField(text, 2, flamsteed);
    HTStarNameField(text, 3, code);
    if (code.Length() > 0) ConstellationOfCode(code[1], kSelectionListNames, constellation);
    const int32_t number = int32_t(LoadBigEndian32(mRecord.data() + 24));
    // -999 marks a star without a number and gets a fixed text instead. As that text counts as a
    // name in style 1, the magnitude is reached there only if the text is empty.
    if (number == -999) sao.AssignStringListItem(kGeneralTextsListID, 5);
    else {
        sao.AssignStringListItem(kGeneralTextsListID, 6);
        sao.AppendLong(number);
    }
    magnitude.AssignDouble(Short(mRecord.data() + 12) * 0.01, 1, 2);
    // Writes the field first, so that a Bayer letter stays at position 1, where the spelling step
    // at the end looks for it.
    auto withConstellation = [&](const LString& field) {
        out.Assign(field);
        if (constellation.Length() > 0) {
            out.AppendChar(' ');
            out.Append(constellation);
        }
    };
    bool usedBayer = false;
    // Cleared before the choice, because styles 5 and 6 and unknown styles may assign nothing.
    out.AssignRaw("", 0);
    switch (style) {
        case 1:
            if (proper.Length() > 0) out.Assign(proper);
            else if (bayer.Length() > 0) withConstellation(bayer), usedBayer = true;
            else if (flamsteed.Length() > 0) withConstellation(flamsteed);
            else if (sao.Length() > 0) out.Assign(sao);
            else out.Assign(magnitude);
            break;
        case 3: out.Assign(proper); break;
        case 4: out.Assign(sao); break;
        case 5:
            if (bayer.Length() > 0) withConstellation(bayer), usedBayer = true;
            break;
        case 6:
            if (flamsteed.Length() > 0) withConstellation(flamsteed);
            break;
        case 7: out.Assign(magnitude); break;
        default: break;
    }
    // When the letter is not to be spelled, the answer tells the caller whether it still stands at
    // the start. Once spelled out, the label is ordinary text and the answer is false.
    if (!usedBayer || !spellGreek) return usedBayer;
    LStr255 letter;
    SpellGreekLetter(out[1], letter);
    out.ReplaceRange(1, 1, letter.TextPtr(), letter.Length());
    return false;
}

// A name of the selection's own comes first, then the label style set for the star layer, or style
// 1 without a layer. If that style has nothing for this star, style 1 supplies the best name
// available.
void TSAOSelection::GetDisplayName(LString& name, TSituation* situation, bool) const {
    if (const LStr255* own = GetOwnName()) {
        name.Assign(*own);
        return;
    }
    const TStarLayer* layer = StarLayerOf(situation);
    FormatLabel(name, layer != nullptr ? layer->Options().labelStyle : 1, true);
    if (name.Length() == 0) FormatLabel(name, 1, true);
}

// Ignores the layer's label style, so the name does not change with the display settings.
void TSAOSelection::GetName(LString& out, TSituation*) const {
    if (const LStr255* own = GetOwnName()) out.Assign(*own);
    else FormatLabel(out, 1, true);
}

void TSAOSelection::GetTypeName(LString& out) const {
    char type[3];
    int16_t item = 0;
    DecodeSpectralCode(mRecord[14], type, item);
    // Two blanks mean that the code has no type; that case has a complete text of its own, while
    // the others fill the asterisk of a template.
    if (type[0] == ' ' && type[1] == ' ') {
        out.AssignStringListItem(kSpectralTextsID, 11);
        return;
    }
    out.AssignStringListItem(kSpectralTextsID, 12);
    if (const uint8_t star = out.FindBytes("*", 1, 1)) out.ReplaceRange(star, 1, type, 2);
}

void TSAOSelection::BuildInfoAtoms(TSituation* situation, std::vector<std::unique_ptr<TInfoAtom>>& rows) {
    TStarSelection::BuildInfoAtoms(situation, rows);
    // The order here is the order of the rows; 150 and 155 add none when their name field is
    // empty.
    for (int16_t id : {1300, 145, 150, 155, 2720, 2730, 2740, 2760, 1320, 1325}) AddInfoAtom(id, situation, rows);
}

void TSAOSelection::AddInfoAtom(int16_t id, TSituation* situation, std::vector<std::unique_ptr<TInfoAtom>>& rows) {
    LStr255 title, value, field;
    int32_t group = 0;
    const unsigned char* r = mRecord.data();
    LStr255 text(mName);
    const unsigned char tail[8] = {0};
    text.Append(tail, 8);
    switch (id) {
        case 1300:
            TitleOf(kInformationTextsListID, 70, title);
            // Takes the selection in place of a finished text; FormatInfoField has the answer for
            // this id.
            rows.push_back(std::make_unique<TSelectionAtom>(id, 4, title, this));
            return;
        case 145:
            TitleOf(kInformationTextsListID, 55, title);
            value.AssignLong(int32_t(LoadBigEndian32(r + 24)));
            break;
        case 150:
            TitleOf(kStarRowTextsListID, 2, title);
            HTStarNameField(text, 1, field);
            if (field.Length() == 0) return;
            SpellGreekLetter(field[1], value);
            break;
        case 155:
            TitleOf(kStarRowTextsListID, 3, title);
            HTStarNameField(text, 2, value);
            if (value.Length() == 0) return;
            break;
        case 1320:
        case 1325:
            group = 4;
            TitleOf(kStarRowTextsListID, id == 1320 ? 7 : 8, title);
            // Thousandths at byte 32 or 34: a stored 1234 is shown as 1.234 within the template.
            FillTemplate(Short(r + (id == 1320 ? 32 : 34)) / 1000.0, value);
            break;
        case 2720:
        case 2730: {
            group = 6;
            TitleOf(kInformationTextsListID, id == 2720 ? 56 : 41, title);
            if (id == 2720) {
                GetTypeName(value);
            } else {
                char type[3];
                int16_t item = 0;
                DecodeSpectralCode(r[14], type, item);
                // Item 0 means no description, and the row is then added with an empty value.
                if (item != 0) value.AssignStringListItem(kSpectralTextsID, item);
            }
            break;
        }
        case 2740:
            group = 6;
            TitleOf(kStarRowTextsListID, 4, title);
            value.AssignDouble(Short(r + 16) * 0.01, 1, 2);
            break;
        case 2760:
            group = 6;
            TitleOf(kInformationTextsListID, 25, title);
            value.AssignDouble(Short(r + 30), 1, 2);
            break;
        // Returns at once, since the base has dealt with the row and the shared code below would
        // add a second one.
        default: TStarSelection::AddInfoAtom(id, situation, rows); return;
    }
    rows.push_back(std::make_unique<TStaticAtom>(id, group, title, value));
}

void TSAOSelection::FormatInfoField(int32_t id, TClockScene* scene, LString& text) const {
    if (id == 1300) text.AssignStringListItem(kInformationTextsListID, kNotAvailableItem);   // no distance known
    else TStarSelection::FormatInfoField(id, scene, text);
}

// Gives each class id two factories, one for streams and one for value lists. The ids must be
// those that GetClassId returns, or a saved star could not be matched to its class.
void RegisterGuideAndSAOSelections() {
    RegisterSelectionClass(
        kGuideStarSelectionClassId,
        [](LStream& stream) -> std::unique_ptr<TSelection> { return std::make_unique<THubbleSelection>(stream); },
        [](const TValueList& list, int32_t n) -> std::unique_ptr<TSelection> {
            return std::make_unique<THubbleSelection>(list, n);
        });
    RegisterSelectionClass(
        kSAOSelectionClassId,
        [](LStream& stream) -> std::unique_ptr<TSelection> { return std::make_unique<TSAOSelection>(stream); },
        [](const TValueList& list, int32_t n) -> std::unique_ptr<TSelection> {
            return std::make_unique<TSAOSelection>(list, n);
        });
}
