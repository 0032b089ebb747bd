/*
 * Copies, names and saves the common part of sky objects, and makes objects again from their class
 * id. Saving writes the class id first, then the base's fields, then calls the derived class's
 * WriteData or WriteValues. For loading, the class id picks a creator from a registry that must be
 * filled beforehand, and the base constructors here take back the base's fields. In a value list
 * the number n ties one object's keys together, so reading needs the n used in writing.
 */
#include "scene/selection/selection.h"

#include <cstring>
#include <map>
#include <string>

#include "ephemeris/ephemeris_string_lists.h"
#include "foundation/io/stream.h"
#include "foundation/time/clock_owner.h"
#include "foundation/values/value_list.h"
#include "scene/selection/selection_list.h"

namespace {

struct Creators {
    TSelectionStreamCreator fromStream;
    TSelectionValueCreator fromValues;
};

// The map is built on the first call, so classes can register during static initialisation,
// whatever the order.
std::map<uint32_t, Creators>& Registry() {
    static std::map<uint32_t, Creators> registry;
    return registry;
}

std::unique_ptr<LStr255> CopyOf(const LStr255* text) {
    return text != nullptr ? std::make_unique<LStr255>(*text) : nullptr;
}

// A missing key gives null rather than an empty text, so mName stays unset and GetName falls back
// to the display name.
std::unique_ptr<LStr255> ReadText(const TValueList& list, int16_t field, int32_t n) {
    LStr255 key;
    MakeSelectionValueKey(kBodySwitchKeysListID, field, key, n);
    auto text = std::make_unique<LStr255>();
    if (!list.GetString(key, *text)) return nullptr;
    return text;
}

}  // namespace

// ---- construction ----

TSelection::TSelection(const TSelection& other)
    : LBroadcaster(),
      mValid(other.mValid),
      mKind(other.mKind),
      mPickDistance(other.mPickDistance),
      mPickMark(other.mPickMark),
      mLabelOrder(other.mLabelOrder),
      mLayerKind(other.mLayerKind),
      mName(CopyOf(other.mName.get())),
      mStoredListName(CopyOf(other.mStoredListName.get())) {}

TSelection::TSelection(LStream& stream) {
    // Older documents kept one or two 16-bit values before the layer kind.
    const int32_t version = GetDocumentFileVersion();
    // Version 5 skips both values, version 20 only this one, version 21 none; WriteToStream must
    // keep the same limits.
    if (version < 21) (void)stream.ReadShort();
    if (version < 6) (void)stream.ReadShort();
    mLayerKind = stream.ReadLong();
}

TSelection::TSelection(const TValueList& list, int32_t n) {
    mName = ReadText(list, kSelectionKeyName, n);
    mStoredListName = ReadText(list, kSelectionKeyListName, n);
    LStr255 key;
    MakeSelectionValueKey(kBodySwitchKeysListID, kSelectionKeyLayerKind, key, n);
    list.GetLong(key, mLayerKind);
}

// The derived part is already gone here: listeners can still read the base's fields, but virtual
// calls no longer reach the derived class.
TSelection::~TSelection() {
    TSelectionMessage message(msg_SelectionDying, this, nullptr);
    SendToListeners(&message);
}

void TSelection::SetName(const LString& name) {
    mName = std::make_unique<LStr255>();
    mName->Assign(name);
}

// The cached code-page text is dropped because it belongs to the old description; even an empty
// new text counts as tried.
void TSelection::SetDescription(std::u16string text) {
    mDescription = std::move(text);
    mDescription8.clear();
    mDescriptionTried = true;
}

void TSelection::GetName(LString& out, TSituation* situation) const {
    if (mName) out.Assign(*mName);
    else GetDisplayName(out, situation, false);
}

// The designation is asked for with no situation, so overrides of GetDesignation must accept null.
// Results are added to the list, which is not cleared.
void TSelection::GetCatalogueDesignations(std::vector<LStr255>& out) const {
    LStr255 designation;
    GetDesignation(designation, nullptr);
    if (designation.Length() > 0) out.push_back(designation);
}

// ---- persistence ----

void TSelection::WriteToStream(LStream& stream) const {
    stream.WriteULong(GetClassId());
    // A document written in an older version keeps that version's placeholders, so that
    // its reader finds the layer kind where it looks.
    const int32_t version = GetDocumentFileVersion();
    if (version < 21) stream.WriteShort(0);
    if (version < 6) stream.WriteShort(0);
    stream.WriteLong(mLayerKind);
    WriteData(stream);
}

void TSelection::WriteToValueList(TValueList& list, int32_t n) const {
    LStr255 key;
    MakeSelectionValueKey(kBodySwitchKeysListID, kSelectionKeyClass, key, n);
    list.SetLong(key, GetClassId(), false);
    if (mName) {
        MakeSelectionValueKey(kBodySwitchKeysListID, kSelectionKeyName, key, n);
        list.SetString(key, *mName, false);
    }
    // The list name is kept from the first write, so that later writes name the object
    // as it was first saved.
    TSituation* situation = TSceneWriteScope::GetSituation();
    // SetName leaves this field alone, so renaming an object after its first write changes its
    // name key but not its list name; copies carry it along.
    if (!mStoredListName) {
        mStoredListName = std::make_unique<LStr255>();
        GetName(*mStoredListName, situation);
    }
    MakeSelectionValueKey(kBodySwitchKeysListID, kSelectionKeyListName, key, n);
    list.SetString(key, *mStoredListName, false);
    if (TSceneWriteScope::GetScene() != nullptr) WriteLinkValues(list, n, situation);
    MakeSelectionValueKey(kBodySwitchKeysListID, kSelectionKeyLayerKind, key, n);
    list.SetLong(key, mLayerKind, false);
    WriteValues(list, n);
}

namespace {

// Items 3 and 10003 both end in 3, so only the prefix text keeps their keys apart.
void AssignKeyPrefix(int16_t listID, LString& key, int32_t n) {
    if (n == 0) {
        key.AssignStringListItem(listID, kSelectionKeyCurrentPrefix);
    } else if (n < 10000) {
        key.AssignStringListItem(listID, kSelectionKeyPrefix);
        key.AppendLong(n);
    } else {
        key.AssignStringListItem(listID, kSelectionKeyGraphedPrefix);
        key.AppendLong(n - 10000);
    }
}

}  // namespace

void MakeSelectionValueKey(int16_t listID, int16_t field, LString& key, int32_t n) {
    AssignKeyPrefix(listID, key, n);
    LStr255 word;
    word.AssignStringListItem(listID, field);
    key.Append(word);
}

void MakeSelectionValueKey(int16_t listID, const char* field, LString& key, int32_t n) {
    AssignKeyPrefix(listID, key, n);
    key.Append(field, uint8_t(std::strlen(field)));
}

// Registering an id again replaces both of its creators.
void RegisterSelectionClass(uint32_t classId, TSelectionStreamCreator fromStream, TSelectionValueCreator fromValues) {
    Registry()[classId] = Creators{std::move(fromStream), std::move(fromValues)};
}

// An exception from the creator reaches the caller, unlike in the value-list form.
std::unique_ptr<TSelection> CreateSelectionFromStream(uint32_t classId, LStream& stream) {
    auto it = Registry().find(classId);
    if (it == Registry().end() || !it->second.fromStream) return nullptr;
    return it->second.fromStream(stream);
}

std::unique_ptr<TSelection> ReadRegisteredObjectFromValueList(const TValueList& list, int32_t n) {
    LStr255 key;
    MakeSelectionValueKey(kBodySwitchKeysListID, kSelectionKeyClass, key, n);
    int32_t classId = 0;
    if (!list.GetLong(key, classId)) return nullptr;
    // The id was stored as a signed long; the cast restores the unsigned value even when its top
    // bit is set.
    auto it = Registry().find(uint32_t(classId));
    if (it == Registry().end() || !it->second.fromValues) return nullptr;
    try {
        return it->second.fromValues(list, n);
    } catch (...) {
        return nullptr;   // a damaged entry is skipped
    }
}
