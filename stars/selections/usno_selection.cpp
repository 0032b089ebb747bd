/*
 * Saves and restores a USNO star in two forms, a 16-byte binary record and keyed entries in a
 * value list, and supplies its names, its identity test and its information rows. Each writer
 * mirrors one of the reading constructors, so field order, widths and key numbers must change on
 * both sides together. Register hands both constructors to the selection registry under one class
 * id, which is how a saved star comes back as this type.
 */
#include "stars/selections/usno_selection.h"

#include <bit>

#include "foundation/io/stream.h"
#include "foundation/values/info_atoms.h"
#include "foundation/values/value_list.h"
#include "scene/scene_string_lists.h"
#include "stars/star_string_lists.h"

namespace {

// Item numbers in kBodySwitchKeysListID from which the value-list keys are made. Reader and writer
// share them, so a changed number leaves values saved under the old key unread.
constexpr int16_t kKeyDirection = 4;
constexpr int16_t kKeyMagnitudeWord = 25;
constexpr int16_t kCatalogueNamesListID = 10178;
constexpr int16_t kInfoCatalogueClass = 2700;

// The record's bytes, each word least-significant byte first, whatever the host.
void StoreLittleEndian32(uint32_t value, unsigned char* out) {
    // 0x01020304 is stored as 04 03 02 01.
    for (int i = 0; i < 4; ++i) out[i] = uint8_t(value >> (8 * i));
}
uint32_t LoadLittleEndian32(const unsigned char* in) {
    // Each byte is widened before its shift: left as a promoted signed int, a top byte of 0x80 or
    // more would run into the sign bit.
    return uint32_t(in[0]) | uint32_t(in[1]) << 8 | uint32_t(in[2]) << 16 | uint32_t(in[3]) << 24;
}

void AssignText(LString& out, const std::string& text) { out.AssignRaw(text.data(), std::min<size_t>(text.size(), 255)); }

}  // namespace

TUSNOSelection::TUSNOSelection(const USNOStarRecord& record) : mRecord(record) {}

TUSNOSelection::TUSNOSelection(const TUSNOSelection& other) : TStarSelection(other), mRecord(other.mRecord) {}

TUSNOSelection::TUSNOSelection(LStream& stream) : TStarSelection(stream) {
    // Three floats and the magnitude word, at offsets 0, 4, 8 and 12. A short read throws out of
    // the constructor, so no selection is left with a half-filled record.
    unsigned char bytes[16];
    stream.ReadOrThrow(bytes, sizeof bytes);
    mRecord.x = std::bit_cast<float>(LoadLittleEndian32(bytes));
    mRecord.y = std::bit_cast<float>(LoadLittleEndian32(bytes + 4));
    mRecord.z = std::bit_cast<float>(LoadLittleEndian32(bytes + 8));
    mRecord.magnitudeWord = LoadLittleEndian32(bytes + 12);
}

TUSNOSelection::TUSNOSelection(const TValueList& list, int32_t n) : TStarSelection(list, n) {
    LStr255 key;
    MakeSelectionValueKey(kBodySwitchKeysListID, kKeyDirection, key, n);
    TCartesian direction(0.0, 0.0, 1.0);
    direction.ReadFromValueList(list, key);
    mRecord.x = float(direction.x);
    mRecord.y = float(direction.y);
    mRecord.z = float(direction.z);
    MakeSelectionValueKey(kBodySwitchKeysListID, kKeyMagnitudeWord, key, n);
    // The result of GetLong is not looked at, so the word starts from a defined value.
    uint32_t word = 0;
    list.GetLong(key, word);
    mRecord.magnitudeWord = word;
}

void TUSNOSelection::Register() {
    RegisterSelectionClass(
        kUSNOSelectionClassId,
        [](LStream& stream) -> std::unique_ptr<TSelection> { return std::make_unique<TUSNOSelection>(stream); },
        [](const TValueList& list, int32_t n) -> std::unique_ptr<TSelection> {
            return std::make_unique<TUSNOSelection>(list, n);
        });
}

void TUSNOSelection::WriteData(LStream& stream) const {
    unsigned char bytes[16];
    // The bit pattern is saved, not a rounded number, so coordinates return exactly and the
    // equality test in IsSameObject still holds after a binary round trip.
    StoreLittleEndian32(std::bit_cast<uint32_t>(mRecord.x), bytes);
    StoreLittleEndian32(std::bit_cast<uint32_t>(mRecord.y), bytes + 4);
    StoreLittleEndian32(std::bit_cast<uint32_t>(mRecord.z), bytes + 8);
    StoreLittleEndian32(mRecord.magnitudeWord, bytes + 12);
    stream.WriteOrThrow(bytes, sizeof bytes);
}

void TUSNOSelection::WriteValues(TValueList& list, int32_t n) const {
    LStr255 key;
    MakeSelectionValueKey(kBodySwitchKeysListID, kKeyDirection, key, n);
    USNODirection(mRecord).WriteToValueList(list, key);
    MakeSelectionValueKey(kBodySwitchKeysListID, kKeyMagnitudeWord, key, n);
    // A word with its top bit set is listed as a negative number with the same 32 bits: 0xFFFFFFFF
    // becomes -1.
    list.SetLong(key, int32_t(mRecord.magnitudeWord), false);
}

void TUSNOSelection::GetDesignation(LString& out, TSituation*) const { AssignText(out, USNODesignation(mRecord)); }

void TUSNOSelection::GetName(LString& out, TSituation* situation) const {
    // An own name that is present but empty counts as none, and the designation is used.
    if (const LStr255* own = GetOwnName(); own != nullptr && own->Length() > 0) out.Assign(*own);
    else GetDesignation(out, situation);
}

void TUSNOSelection::GetTypeName(LString& out) const { out.AssignStringListItem(kGuideStarClassesListID, 1); }

void TUSNOSelection::GetCatalogueName(LString& out) const { out.AssignStringListItem(kCatalogueNamesListID, 3); }

// A selection of another type fails the cast and is never the same. The fields are compared
// exactly, with no tolerance, and an own name plays no part.
bool TUSNOSelection::IsSameObject(const TSelection& other) const {
    const auto* star = dynamic_cast<const TUSNOSelection*>(&other);
    return star != nullptr && star->mRecord.x == mRecord.x && star->mRecord.y == mRecord.y &&
           star->mRecord.z == mRecord.z && star->mRecord.magnitudeWord == mRecord.magnitudeWord;
}

void TUSNOSelection::BuildInfoAtoms(TSituation* situation, std::vector<std::unique_ptr<TInfoAtom>>& rows) {
    TStarSelection::BuildInfoAtoms(situation, rows);
    AddInfoAtom(kInfoCatalogueClass, situation, rows);
}

// Builds only the catalogue class row here, with the text GetTypeName gives as its value; other
// ids go to the base class.
void TUSNOSelection::AddInfoAtom(int16_t id, TSituation* situation, std::vector<std::unique_ptr<TInfoAtom>>& rows) {
    if (id != kInfoCatalogueClass) {
        TStarSelection::AddInfoAtom(id, situation, rows);
        return;
    }
    LStr255 title, value;
    title.AssignStringListItem(kInformationTextsListID, 68);
    value.AssignStringListItem(kGuideStarClassesListID, 1);
    rows.push_back(std::make_unique<TStaticAtom>(id, 0, title, value));
}
