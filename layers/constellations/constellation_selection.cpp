/*
 * Keeps a constellation or free asterism as an index plus two names, and turns the names into a
 * figure pointer through the data interface. The constructors that build from arguments, a stream
 * or a value list end in InitCommon, which does that look-up; data without both names goes through
 * NamesFromIndex first. The names are what is stored, while the pointer is only a cache that is
 * found anew after loading. Name queries fall back in steps: the selection's own name, the
 * figure's, then the constellation's by index. Index 100 marks an asterism, which has no
 * constellation entry to fall back on.
 */
#include "layers/constellations/constellation_selection.h"

#include <algorithm>

#include "ephemeris/ephemeris_string_lists.h"
#include "foundation/io/stream.h"
#include "foundation/time/clock_owner.h"
#include "foundation/values/info_atoms.h"
#include "foundation/values/value_list.h"
#include "layers/asterisms/asterism.h"
#include "layers/constellations/constellation_di.h"
#include "layers/constellations/constellation_options.h"
#include "layers/layer_string_lists.h"
#include "scene/layers/handler_list.h"
#include "scene/scene_string_lists.h"
#include "scene/situation/apparent_direction.h"
#include "scene/situation/situation.h"

namespace {

constexpr int32_t kLowestPriority = 9500;
constexpr int16_t kIndexKey = 3;
constexpr int16_t kSetNameKey = 32;
constexpr int16_t kFigureNameKey = 33;
constexpr int16_t kGenitivesListID = 10056;
constexpr int16_t kAlternateNameRow = 125;
constexpr int16_t kGenitiveRow = 130;
constexpr int32_t kFirstNamesFileVersion = 27;
// Lies outside the entry range 0 to 88, so it cannot collide with a constellation.
// GetCategoryIndex in the header compares with a literal 100, so the two must change together.
constexpr uint8_t kNone = 100;

// A stored index outside the entries is no entry, never another one by its low byte.
uint8_t IndexFrom(int32_t value) { return value >= 0 && value <= 88 ? uint8_t(value) : kNone; }

// Takes the larger of the handler's order and 9500, so a missing handler list or handler still
// gives 9500. A handler order of 9600 would be used as it is.
int32_t HandlerOrder() {
    TLHList* list = GetHandlerList();
    TLayerHandler* handler = list != nullptr ? list->FindHandler(kConstellationLayerKind) : nullptr;
    return std::max(handler != nullptr ? handler->GetOrder() : 0, kLowestPriority);
}

// The first byte read is the length, at most 255, so the 256-byte buffer holds the longest name.
// The text proper starts one byte later.
LStr255 ReadName(LStream& stream) {
    unsigned char text[256] = {0};
    stream.ReadPascalString(text);
    LStr255 name;
    name.AssignRaw(text + 1, text[0]);
    return name;
}

}  // namespace

TConstellationSelection::TConstellationSelection(uint8_t index, const LString& setName, const LString& figureName)
    : TSelection(kKind, kConstellationLayerKind, kConstellationLayerKind), mIndex(index), mSetName(setName),
      mFigureName(figureName) {
    InitCommon();
}

// Takes over the figure pointer instead of looking it up again, which holds because both names are
// copied with it. The selection does not own the figure.
TConstellationSelection::TConstellationSelection(const TConstellationSelection& other)
    : TSelection(other), mIndex(other.mIndex), mSetName(other.mSetName), mFigureName(other.mFigureName),
      mDI(other.mDI), mFigure(other.mFigure) {}

TConstellationSelection::TConstellationSelection(LStream& stream) : TSelection(stream) {
    // The index comes first in both layouts; the names follow only from file version 27 on.
    // Reading names from an older document would consume bytes that belong to whatever comes next.
    mIndex = IndexFrom(stream.ReadUByte());
    if (GetDocumentFileVersion() >= kFirstNamesFileVersion) {
        mSetName = ReadName(stream);
        mFigureName = ReadName(stream);
        InitCommon();
    } else {
        // Has to run before NamesFromIndex, which returns at once while mDI is still null.
        InitCommon();
        NamesFromIndex();
    }
}

TConstellationSelection::TConstellationSelection(const TValueList& list, int32_t n) : TSelection(list, n) {
    LStr255 key;
    int32_t index = 0;
    MakeSelectionValueKey(kBodySwitchKeysListID, kIndexKey, key, n);
    if (list.GetLong(key, index)) mIndex = IndexFrom(index);
    MakeSelectionValueKey(kBodySwitchKeysListID, kSetNameKey, key, n);
    const bool hasSet = list.GetString(key, mSetName);
    MakeSelectionValueKey(kBodySwitchKeysListID, kFigureNameKey, key, n);
    const bool hasFigure = list.GetString(key, mFigureName);
    InitCommon();
    // One missing name is enough to derive both from the index, since a figure can only be found
    // by the pair. For index 100 nothing is derived and the values read stay as they are.
    if (!hasSet || !hasFigure) NamesFromIndex();
}

void TConstellationSelection::Register() {
    RegisterSelectionClass(
        kConstellationSelectionClassId,
        [](LStream& stream) -> std::unique_ptr<TSelection> { return std::make_unique<TConstellationSelection>(stream); },
        [](const TValueList& list, int32_t n) -> std::unique_ptr<TSelection> {
            return std::make_unique<TConstellationSelection>(list, n);
        });
}

// Must be called again whenever a name changes, or mFigure would still point to the earlier
// figure. An empty name or a missing data interface gives a null figure, which the other methods
// allow for.
void TConstellationSelection::InitCommon() {
    mDI = GetConstellationDI();
    SetKind(kKind);
    SetLabelOrder(HandlerOrder());
    mFigure = mDI != nullptr && mSetName.Length() > 0 && mFigureName.Length() > 0
                  ? mDI->FindFigure(mSetName, mFigureName)
                  : nullptr;
}

void TConstellationSelection::NamesFromIndex() {
    // Free asterisms share the "no entry" index, so it names no figure.
    if (mDI == nullptr || mIndex == kNone) return;
    // Both names are written only when some set has a figure for the index. The second InitCommon
    // then turns the new names into the figure pointer.
    mDI->FindFigureOfConstellation(mIndex, mSetName, mFigureName);
    InitCommon();
}

// ---- persistence ----

void TConstellationSelection::WriteData(LStream& stream) const {
    stream.WriteUByte(mIndex);
    // Uses the same version limit as the stream constructor; the two must agree or the reader
    // loses its place in the stream.
    if (GetDocumentFileVersion() < kFirstNamesFileVersion) return;
    // TextPtr points past the length byte, so stepping back one gives the Pascal string that the
    // stream expects.
    stream.WritePascalString(mSetName.TextPtr() - 1);
    stream.WritePascalString(mFigureName.TextPtr() - 1);
}

void TConstellationSelection::WriteValues(TValueList& list, int32_t n) const {
    LStr255 key;
    MakeSelectionValueKey(kBodySwitchKeysListID, kIndexKey, key, n);
    list.SetLong(key, int32_t(mIndex), false);
    MakeSelectionValueKey(kBodySwitchKeysListID, kSetNameKey, key, n);
    list.SetString(key, mSetName, false);
    MakeSelectionValueKey(kBodySwitchKeysListID, kFigureNameKey, key, n);
    list.SetString(key, mFigureName, false);
}

// ---- names ----

bool TConstellationSelection::OwnName(LString& out) const {
    // Clearing first matters to the callers: they test the length afterwards to decide on the next
    // fallback, and old text in the caller's string would stop the search.
    out.AssignRaw(nullptr, 0);
    if (const LStr255* own = GetOwnName()) out.Assign(*own);
    return out.Length() > 0;
}

void TConstellationSelection::GetName(LString& out, TSituation*) const {
    if (OwnName(out)) return;
    if (mFigure != nullptr) mFigure->GetName(out);
    if (out.Length() == 0 && mDI != nullptr) mDI->GetConstellationName(mIndex, out);
}

void TConstellationSelection::GetListName(LString& out, TSituation*) const {
    if (OwnName(out)) return;
    if (mFigure != nullptr) mFigure->GetBaseName(out);
    if (out.Length() == 0 && mDI != nullptr) mDI->GetRawConstellationName(mIndex, out);
}

void TConstellationSelection::GetAlternateName(LString& out) const {
    if (OwnName(out)) return;
    if (mFigure != nullptr) mFigure->GetAltName(out);
    if (out.Length() == 0 && mDI != nullptr) mDI->GetConstellationAltName(mIndex, out);
}

void TConstellationSelection::GetTypeName(LString& out) const {
    out.AssignStringListItem(kDataFileNamesListID, mIndex == kNone ? 10 : 1);
}

void TConstellationSelection::GetDirection(TSituation* situation, TCartesian& out, double) const {
    // Without a figure the direction is the unit vector along the z axis, so the conversion in the
    // next step never gets an unset or zero vector.
    out = mFigure != nullptr ? mFigure->GetCentre() : TCartesian(0.0, 0.0, 1.0);
    ApparentStarDirection(situation, out);
}

// For a constellation the two letters fill the top bytes: index 5 gives 0x43530005. For an
// asterism the byte at place i is shifted by i, at most 12, and summed: "AB" gives 65 * 2 + 66 * 4
// = 394. Different names can give the same sum, so the key alone does not prove identity.
uint32_t TConstellationSelection::LookupKeyOf(uint8_t index, const LString& figureName) {
    if (index != kNone) return (uint32_t('C') << 24) + (uint32_t('S') << 16) + index;
    uint32_t key = 0;
    for (int32_t i = 1; i <= figureName.Length(); ++i) key += uint32_t(figureName.TextPtr()[i - 1]) << std::min(i, 12);
    return key;
}

uint32_t TConstellationSelection::GetLookupKey(TSituation*) const { return LookupKeyOf(mIndex, mFigureName); }

bool TConstellationSelection::IsSameObject(const TSelection& other) const {
    const auto* o = dynamic_cast<const TConstellationSelection*>(&other);
    // Compares figure pointers, not names, so the same constellation taken from two figure sets
    // counts as two objects.
    return o != nullptr && o->mIndex == mIndex && o->mFigure == mFigure;
}

double TConstellationSelection::ZoomScaleFor(int32_t width, const TAsterism* figure, double currentScale) {
    if (width > 300 || figure == nullptr) return currentScale;
    // The diameter is widened by 40 percent before the clamp. A radius of 0.2 needs 0.56 radians,
    // so a view 280 pixels wide gets a scale of 500.
    const double v = std::clamp(2.0 * 1.4 * figure->GetRadius(), 0.17453292519943295, 1.7453292519943295);
    // The width over the angle the figure needs: pixels per radian.
    return double(width) / v;
}

// ---- information rows ----

void TConstellationSelection::BuildInfoAtoms(TSituation* situation, std::vector<std::unique_ptr<TInfoAtom>>& rows) {
    TSelection::BuildInfoAtoms(situation, rows);
    AddInfoAtom(kAlternateNameRow, situation, rows);
    AddInfoAtom(kGenitiveRow, situation, rows);
}

void TConstellationSelection::AddInfoAtom(int16_t id, TSituation* situation,
                                          std::vector<std::unique_ptr<TInfoAtom>>& rows) {
    LStr255 title, value;
    if (id == kAlternateNameRow) {
        title.AssignStringListItem(kInformationTextsListID, 83);
        GetAlternateName(value);
    } else if (id == kGenitiveRow) {
        title.AssignStringListItem(kInformationTextsListID, 84);
        // The list has one item fewer than there are entries: 75 and 76 both take item 76. Entry 0
        // takes item 1 and entry 88 item 88. Index 100 leaves the value empty.
        if (mIndex <= 88) value.AssignStringListItem(kGenitivesListID, int16_t(mIndex <= 75 ? mIndex + 1 : mIndex));
    } else {
        TSelection::AddInfoAtom(id, situation, rows);
        return;
    }
    rows.push_back(std::make_unique<TStaticAtom>(id, 0, title, value));
}
