// The planet selection in documents: the body's name in value lists, its code in streams,
// and the search by name that binds a loaded selection to a body of today's tree.
#include <cstring>

#include "ephemeris/bodies/static_planet.h"
#include "ephemeris/ephemeris_string_lists.h"
#include "foundation/core/exceptions.h"
#include "foundation/io/stream.h"
#include "foundation/time/clock_owner.h"
#include "foundation/values/value_list.h"
#include "solarsystem/planet_handler.h"
#include "solarsystem/selection/planet_selection.h"

namespace {

// Streams of version 2 and older keep the body code in one byte.
constexpr int32_t kLastOneByteCodeVersion = 2;
// Versions that may name bodies only by codes that have changed since.
constexpr int32_t kLastLegacyCodeVersion = 20;

struct TLegacyName {
    int32_t code;
    const char* name;
};
constexpr TLegacyName kLegacyNames[] = {{2333655, "Hale-Bopp"}, {2434710, "Mir"}, {2454994, "Halley"}};

// The first body, parent before children, whose name equals the name ignoring case.
TStaticPlanet* FindBodyNamed(TStaticPlanet* root, const LString& name) {
    return root != nullptr ? root->FindByName(name, true) : nullptr;
}

bool SameBytes(const LString& a, const LString& b) {
    return a.Length() == b.Length() && std::memcmp(a.TextPtr(), b.TextPtr(), a.Length()) == 0;
}

}  // namespace

TPlanetSelection::TPlanetSelection(LStream& stream) : TSelection(stream) {
    if (GetDocumentFileVersion() <= kLastOneByteCodeVersion) mBodyCode = stream.ReadByte();
    else mBodyCode = stream.ReadLong();
    LStr255 storedName;
    FinishReading(storedName);
}

TPlanetSelection::TPlanetSelection(const TValueList& list, int32_t n) : TSelection(list, n) {
    LStr255 key;
    MakeSelectionValueKey(kBodySwitchKeysListID, kPlanetSelectionKeyBody, key, n);
    LStr255 name;
    if (!list.GetString(key, name)) ThrowLException(kAssertCode);
    TStaticPlanet* body = FindBodyNamed(StaticRoot(), name);
    if (body == nullptr) ThrowLException(kAssertCode);
    mBodyCode = body->GetOwnCode();
    LStr255 storedName;
    if (const LStr255* listName = GetStoredListName()) storedName.Assign(*listName);
    FinishReading(storedName);
}

void TPlanetSelection::FinishReading(LStr255& storedName) {
    SetLayerKind(kPlanetKindId);
    SetLabelOrder(kPlanetKindId);
    if (GetDocumentFileVersion() <= kLastLegacyCodeVersion && storedName.Length() == 0) {
        for (const TLegacyName& legacy : kLegacyNames)
            if (legacy.code == mBodyCode) storedName.AssignRaw(legacy.name, std::strlen(legacy.name));
    }
    // The name the document knew wins over a code that may have moved to another body.
    if (gPlanetHandler != nullptr && storedName.Length() != 0) {
        LStr255 bound;
        GetListName(bound, nullptr);
        if (!SameBytes(bound, storedName))
            if (TStaticPlanet* body = FindBodyNamed(StaticRoot(), storedName)) mBodyCode = body->GetOwnCode();
    }
    TakeKindOfBody();
}

void TPlanetSelection::WriteData(LStream& stream) const {
    if (GetDocumentFileVersion() <= kLastOneByteCodeVersion) stream.WriteByte(int8_t(mBodyCode));
    else stream.WriteLong(mBodyCode);
}

void TPlanetSelection::WriteValues(TValueList& list, int32_t n) const {
    LStr255 key;
    MakeSelectionValueKey(kBodySwitchKeysListID, kPlanetSelectionKeyBody, key, n);
    LStr255 name;
    GetListName(name, nullptr);
    list.SetString(key, name, false);
}
