/*
 * Keeps a selected star as a copy of its packed big-endian catalogue record and its name entry,
 * and works out names, class, identity and position from those bytes when asked. Both come from a
 * search, a stream or a value list. WriteData and WriteValues mirror the stream and list
 * constructors, so a change to the order, keys or widths on one side must be made on the other.
 * Names pass through FormatName, which follows the star layer's label style, while the direction
 * depends on where the observer is and on the time.
 */
#include "stars/selections/ht_selection.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "foundation/io/byte_order.h"
#include "foundation/io/stream.h"
#include "foundation/text/number_text.h"
#include "foundation/time/flowing_time.h"
#include "foundation/time/localizer.h"
#include "foundation/values/value_list.h"
#include "location/location.h"
#include "scene/situation/apparent_direction.h"
#include "scene/situation/situation.h"
#include "stars/catalogues/ht_lookup_tables.h"
#include "stars/catalogues/ht_star_names.h"
#include "stars/layer/star_layer.h"
#include "stars/star_string_lists.h"

namespace {

constexpr int16_t kSelectionListNames = 10056;
// Keys of list 10107: the direction, the info word, then bytes 16-17, 18-19, 20-21, 22-23,
// 24-27 and the name entry.
constexpr int16_t kKeyDirection = 4;
constexpr int16_t kKeyInfoWord = 25;
constexpr int16_t kKeyParallaxWord = 24;
constexpr int16_t kKeyColourIndex = 18;
constexpr int16_t kKeyMotionDec = 23;
constexpr int16_t kKeyMotionRA = 22;
constexpr int16_t kKeyNumber = 5;
constexpr int16_t kKeyNameText = 16;

int32_t ReadKey(const TValueList& list, int16_t item, int32_t n) {
    LStr255 key;
    MakeSelectionValueKey(kBodySwitchKeysListID, item, key, n);
    // Starts at 0 so that the result is defined even if the list has no such key.
    int32_t value = 0;
    list.GetLong(key, value);
    return value;
}

void WriteKey(TValueList& list, int16_t item, int32_t n, int32_t value) {
    LStr255 key;
    MakeSelectionValueKey(kBodySwitchKeysListID, item, key, n);
    list.SetLong(key, value, false);
}

}  // namespace

THTSelection::THTSelection(const HTStarRecord& record, const LString& nameText) : mRecord(record), mNameText(nameText) {}

THTSelection::THTSelection(const THTSelection& other)
    : TStarSelection(other), mRecord(other.mRecord), mNameText(other.mNameText) {}

// Reads in the order in which the data was written: the base class's part, the record, then the
// name entry.
THTSelection::THTSelection(LStream& stream) : TStarSelection(stream) {
    stream.ReadOrThrow(mRecord.bytes.data(), kHTStarRecordSize);
    // Room for the length byte and the 255 characters a Pascal string can hold.
    unsigned char text[256] = {0};
    stream.ReadPascalString(text);
    mNameText.Assign(text);
}

// Puts the packed record together again field by field: the direction in bytes 0 to 11, the info
// word at 12, four 16-bit words from 16 and the number at 24.
THTSelection::THTSelection(const TValueList& list, int32_t n) : TStarSelection(list, n) {
    unsigned char* r = mRecord.bytes.data();
    LStr255 key;
    MakeSelectionValueKey(kBodySwitchKeysListID, kKeyDirection, key, n);
    TFixedCartesian direction;
    TCartesian::ReadFixedFromValueList(list, key, direction);
    StoreBigEndian32(uint32_t(direction.x), r);
    StoreBigEndian32(uint32_t(direction.y), r + 4);
    StoreBigEndian32(uint32_t(direction.z), r + 8);
    StoreBigEndian32(uint32_t(ReadKey(list, kKeyInfoWord, n)), r + 12);
    // Narrowing keeps the low 16 bits, so a motion written as -5 goes back into the record as
    // FFFB.
    StoreBigEndian16(uint16_t(ReadKey(list, kKeyParallaxWord, n)), r + 16);
    StoreBigEndian16(uint16_t(ReadKey(list, kKeyColourIndex, n)), r + 18);
    StoreBigEndian16(uint16_t(ReadKey(list, kKeyMotionDec, n)), r + 20);
    StoreBigEndian16(uint16_t(ReadKey(list, kKeyMotionRA, n)), r + 22);
    StoreBigEndian32(uint32_t(ReadKey(list, kKeyNumber, n)), r + 24);
    MakeSelectionValueKey(kBodySwitchKeysListID, kKeyNameText, key, n);
    LStr255 hex;
    // Without this key the name entry stays empty and the star is named from its record alone.
    if (list.GetString(key, hex)) {
        unsigned char bytes[255];
        // Goes in as the room available; afterwards it is used as the number of bytes decoded.
        int32_t count = sizeof bytes;
        HexToBytes(hex, bytes, count);
        mNameText.AssignRaw(bytes, size_t(count));
    }
}

// Registers both ways of making this selection again, from a stream and from a value list, under
// its class id.
void THTSelection::Register() {
    RegisterSelectionClass(
        kHTSelectionClassId,
        [](LStream& stream) -> std::unique_ptr<TSelection> { return std::make_unique<THTSelection>(stream); },
        [](const TValueList& list, int32_t n) -> std::unique_ptr<TSelection> {
            return std::make_unique<THTSelection>(list, n);
        });
}

std::unique_ptr<TSelection> THTSelection::Clone() const { return std::make_unique<THTSelection>(*this); }

void THTSelection::WriteData(LStream& stream) const {
    stream.WriteOrThrow(mRecord.bytes.data(), kHTStarRecordSize);
    stream.WritePascalString(mNameText.PStringPtr());
}

void THTSelection::WriteValues(TValueList& list, int32_t n) const {
    const unsigned char* r = mRecord.data();
    LStr255 key;
    MakeSelectionValueKey(kBodySwitchKeysListID, kKeyDirection, key, n);
    TFixedCartesian direction;
    StarRecordFixedDirection(r, direction.x, direction.y, direction.z);
    TCartesian::WriteFixedToValueList(list, key, direction);
    WriteKey(list, kKeyInfoWord, n, int32_t(LoadBigEndian32(r + 12)));
    // Written unsigned, unlike the three words after it, which are cast to signed: FFFB would be
    // 65531 here and -5 there.
    WriteKey(list, kKeyParallaxWord, n, LoadBigEndian16(r + 16));
    WriteKey(list, kKeyColourIndex, n, int16_t(LoadBigEndian16(r + 18)));
    WriteKey(list, kKeyMotionDec, n, int16_t(LoadBigEndian16(r + 20)));
    WriteKey(list, kKeyMotionRA, n, int16_t(LoadBigEndian16(r + 22)));
    WriteKey(list, kKeyNumber, n, int32_t(LoadBigEndian32(r + 24)));
    // The entry holds tabs and a binary tail, so it is kept as hexadecimal digits. A value
    // holds 127 bytes of them: a longer entry loses the end of its text, never its tail.
    unsigned char bytes[127];
    // An entry of 200 bytes keeps its first 119 and its last 8, together 127. As two digits each
    // they make 254 characters, which still fit a string of 255.
    const int32_t length = mNameText.Length();
    const int32_t head = length <= 127 ? length : 127 - 8;
    std::memcpy(bytes, mNameText.TextPtr(), size_t(head));
    if (length > 127) std::memcpy(bytes + head, mNameText.TextPtr() + length - 8, 8);
    LStr255 hex;
    BytesToHex(bytes, length <= 127 ? length : 127, hex);
    MakeSelectionValueKey(kBodySwitchKeysListID, kKeyNameText, key, n);
    list.SetString(key, hex, false);
}

// ---- names ----

bool THTSelection::FormatName(LString& out, TSituation* situation, bool spellGreek) const {
    // Without a star layer, label style 1 is used.
    const TStarLayer* layer = StarLayerOf(situation);
    const int16_t style = layer != nullptr ? layer->Options().labelStyle : 1;
    bool bayer = HTStarFormatLabel(mRecord.data(), out, style, mNameText, true);
    // A star may have no name in the chosen style; style 1 is then tried so that the label is not
    // left empty.
    if (out.Length() == 0) bayer = HTStarFormatLabel(mRecord.data(), out, 1, mNameText, true);
    // True tells the caller that the first character is a Greek letter still in the symbol font.
    // Once the letter has been spelled out below, the answer is false.
    if (!bayer || !spellGreek) return bayer;
    LStr255 spelled;
    SpellGreekLetter(out[1], spelled);
    LStr255 rest;
    // Everything after the first character, which the spelled letter replaces.
    rest.AssignSubstring(out, 2, uint8_t(out.Length() - 1));
    out.Assign(spelled);
    out.Append(rest);
    return false;
}

void THTSelection::GetDisplayName(LString& name, TSituation* situation, bool) const {
    // A name given to the selection, such as the one a search sets, goes before anything worked
    // out from the record.
    if (const LStr255* own = GetOwnName()) {
        name.Assign(*own);
        return;
    }
    // Menus and panels cannot show the symbol font: the letter is always spelled.
    FormatName(name, situation, true);
}

void THTSelection::GetName(LString& out, TSituation*) const {
    if (const LStr255* own = GetOwnName()) {
        out.Assign(*own);
        return;
    }
    // Style 1 is asked for here whatever the layer's setting. Only a name that begins with a Greek
    // letter is formatted again, this time with the letter spelled.
    if (HTStarFormatLabel(mRecord.data(), out, 1, mNameText, true)) FormatName(out, nullptr, true);
}

void THTSelection::GetDesignation(LString& out, TSituation*) const { HTStarDesignation(mRecord.data(), mNameText, out); }

void THTSelection::GetTypeName(LString& out) const {
    // In the order of GetObjectClass, whose codes run from 1 to 4: a multiple star of a special
    // variability class has code 4 and so takes item 27.
    static constexpr int16_t kClassItems[4] = {6, 5, 26, 27};
    out.AssignStringListItem(kStarCatalogueWordsListID, kClassItems[GetObjectClass() - 1]);
}

int32_t THTSelection::GetObjectClass() const {
    const int32_t c = HTStarVariabilityClass(mRecord.data());
    const bool special = c == 3 || c == 4 || c == 6;
    const bool multiple = HTStarIsMultiple(mRecord.data());
    // Two yes-or-no properties in one code: 1 neither, 2 multiple, 3 special variability, 4 both.
    return multiple ? (special ? 4 : 2) : (special ? 3 : 1);
}

// Different stars may share a magnitude and (mostly 0) Tycho number: the direction and the
// Hipparcos number tell them apart.
bool THTSelection::IsSameObject(const TSelection& other) const {
    const auto* star = dynamic_cast<const THTSelection*>(&other);
    if (star == nullptr) return false;
    const unsigned char* a = mRecord.data();
    const unsigned char* b = star->mRecord.data();
    // The cheap comparisons come first; the catalogue numbers, which need the name entries, are
    // worked out only when everything else agrees.
    if (StarRecordMagnitude(a) != StarRecordMagnitude(b) || StarRecordStarNumber(a) != StarRecordStarNumber(b))
        return false;
    // The first 12 bytes are the fixed-point direction, compared exactly.
    if (std::memcmp(a, b, 12) != 0) return false;
    int32_t hipA, hipB, region, number, component;
    HTStarGetCatalogueNumber(a, mNameText, hipA, region, number, component);
    HTStarGetCatalogueNumber(b, star->mNameText, hipB, region, number, component);
    return hipA == hipB;
}

// ---- position ----

void THTSelection::GetDirection(TSituation* situation, TCartesian& out, double) const {
    const TStarLayer* layer = StarLayerOf(situation);
    TLocation* location = situation != nullptr ? situation->GetLocation() : nullptr;
    // The factor turns astronomical units into parsecs, so the limit of 0.01 parsec is about 2063
    // units. Beyond it the star's direction has to be worked out from the observer's own place in
    // space; nearer, the direction seen from the Sun is used.
    if (layer != nullptr && location != nullptr && location->GetDistance() * 4.848136811e-06 > 0.01) {
        TCartesian observer;
        location->GetPosition(kFrameJ2000, observer);
        // Brought to parsecs, the unit of the star's place in the call below.
        observer.Scale(4.848136811e-06);
        int16_t magnitude = StarRecordMagnitude(mRecord.data());
        TCartesian starPc;
        double distancePc = 0.0;
        // Set before the call, which is given the direction in the same variable.
        StarRecordDirection(mRecord.data(), out);
        HTStarGetApparentPosition(mRecord.data(), out, observer, observer.Length(), magnitude, starPc, distancePc);
        return;
    }
    // The proper motion is applied up to the situation's time, and only if the layer asks for it;
    // otherwise the direction is the one stored in the record.
    if (layer != nullptr && layer->Options().applyProperMotion && situation->GetTime() != nullptr)
        HTStarGetPosition(mRecord.data(), out, 0, situation->GetTime()->GetJulianCenturiesTT());
    else
        StarRecordDirection(mRecord.data(), out);
    // Applied only on this path; the branch for a distant observer has already returned.
    ApparentStarDirection(situation, out);
}

bool THTSelection::GetPosition(TCartesian& out, TSituation*) const { return HTStarGetSpacePosition(mRecord.data(), out); }

double THTSelection::GetDistanceFromObserver(TSituation* situation) const {
    TCartesian p;
    // A star whose place in space cannot be told has no distance either.
    if (!GetPosition(p, situation)) return kUnknownDistance;
    TLocation* location = situation != nullptr ? situation->GetLocation() : nullptr;
    if (location != nullptr) {
        TCartesian observer;
        location->GetPosition(kFrameJ2000, observer);
        // Without a location the subtraction is left out, and the length is the distance from the
        // origin of the frame.
        TCartesian::Subtract(p, p, observer);
    }
    // Positions are in astronomical units; the caller gets metres.
    return p.Length() * kMetresPerAU;
}
