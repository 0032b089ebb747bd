/*
 * Identifies a selected body by its code and looks the body up again when something about it is
 * asked. With a situation, the lookup goes through that situation's family and is cached; without
 * one, it goes to the handler's static tree. Names, class items, categories and sounds are then
 * read from the static record found, with a neutral answer when there is none.
 */
#include "solarsystem/selection/planet_selection.h"

#include <cmath>

#include "ephemeris/bodies/static_planet.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "foundation/core/exceptions.h"
#include "scene/situation/situation.h"
#include "solarsystem/planet_handler.h"
#include "solarsystem/solar_system_string_lists.h"

namespace {

// A circular orbit of one sidereal day, and how far from it a geostationary one may be.
constexpr double kGeostationaryAxis = 0.0002818489314986883;   // AU
// Also in AU: about 10 km either side of an axis of about 42,164 km.
constexpr double kGeostationaryTolerance = 6.68458712405579e-08;
constexpr int32_t kJupiterCode = 9, kSaturnCode = 17, kUranusCode = 28, kNeptuneCode = 34;
// Items for the moons of Saturn, Uranus and Neptune are counted on from this one as 21, 22 and 23,
// so the four list entries must stay adjacent and in that order.
constexpr int32_t kMoonsOfJupiterItem = 20;

// Zero covers both a null body and a body without a static record, which lets the constructor
// below accept either.
int16_t KindOf(const TDynamicPlanet* body) {
    return body != nullptr && body->GetStaticBody() != nullptr ? body->GetStaticBody()->mKindNumber : 0;
}

}  // namespace

// ---- construction ----

TPlanetSelection::TPlanetSelection(TDynamicPlanet* body)
    : TSelection(KindOf(body), kPlanetKindId, kPlanetKindId), mBodyCode(body != nullptr ? body->GetOwnCode() : 0) {}

// With only a code at hand, the kind starts at 0 and is then taken from the static tree. The
// handler must therefore exist and know the code, or construction throws.
TPlanetSelection::TPlanetSelection(int32_t bodyCode) : TSelection(0, kPlanetKindId, kPlanetKindId), mBodyCode(bodyCode) {
    TakeKindOfBody();
}

// The lookup cache is left out of the copy; the code is enough to find the body again.
TPlanetSelection::TPlanetSelection(const TPlanetSelection& other) : TSelection(other), mBodyCode(other.mBodyCode) {}

void TPlanetSelection::TakeKindOfBody() {
    TStaticPlanet* body = GetObjectSlot(nullptr);
    ThrowIfNil(body);
    SetKind(body->mKindNumber);
}

// Ties the class id to two makers, one reading a selection from a stream and one from entry n of a
// value list.
void TPlanetSelection::Register() {
    RegisterSelectionClass(
        kPlanetSelectionClassId,
        [](LStream& stream) -> std::unique_ptr<TSelection> { return std::make_unique<TPlanetSelection>(stream); },
        [](const TValueList& list, int32_t n) -> std::unique_ptr<TSelection> {
            return std::make_unique<TPlanetSelection>(list, n);
        });
}

// ---- lookups ----

TStaticPlanet* TPlanetSelection::StaticRoot() {
    // Before the handler exists this gives null, which GetObjectSlot passes on as "no body".
    return gPlanetHandler != nullptr ? gPlanetHandler->GetPlanetData().GetStaticRoot() : nullptr;
}

// A given situation answers alone: a code missing from its family yields null even if the static
// tree has it. StaticBody is the lookup that adds the fallback.
TStaticPlanet* TPlanetSelection::GetObjectSlot(TSituation* situation) const {
    if (situation != nullptr) {
        TDynamicPlanet* body = GetCachedObject(situation);
        return body != nullptr ? body->GetStaticBody() : nullptr;
    }
    // The cast turns a child of another class into null.
    TStaticPlanet* root = StaticRoot();
    return root != nullptr ? dynamic_cast<TStaticPlanet*>(root->GetChild(mBodyCode)) : nullptr;
}

TDynamicPlanet* TPlanetSelection::GetCachedObject(TSituation* situation) const {
    if (situation == nullptr) return nullptr;
    // The family serial tells a situation born at a dead one's address, or a family that
    // lost bodies, from the one the cache was filled with.
    if (situation == mCachedSituation && situation->GetFamilySerial() == mCachedFamily) return mCachedBody;
    // A failed lookup is cached as well, so a null body stays the answer until the situation or
    // its family serial changes.
    mCachedSituation = situation;
    mCachedFamily = situation->GetFamilySerial();
    mCachedBody = situation->GetFamilyChild(mBodyCode);
    return mCachedBody;
}

TStaticPlanet* TPlanetSelection::StaticBody(TSituation* situation) const {
    if (situation != nullptr)
        if (TStaticPlanet* body = GetObjectSlot(situation)) return body;
    // Reached without a situation, or when its family lacks the body; the result can still be
    // null.
    return GetObjectSlot(nullptr);
}

bool TPlanetSelection::IsGeostationary(TSituation* situation) const {
    const TStaticPlanet* body = StaticBody(situation);
    if (body == nullptr || body->mBodyType != kBodyTypeEarthSatellite || body->GetParentCode() != kEarthCode)
        return false;
    // The semi-major axis decides: 42,170 km is 6 km off and passes, 42,180 km is 16 km off and
    // does not.
    const TKeplerianElements* elements = body->GetElements();
    return elements != nullptr &&
           std::fabs(elements->GetSemiMajorAxis() - kGeostationaryAxis) < kGeostationaryTolerance;
}

// Returns a string list item, with 0 for no description. A moon whose parent code is 17 gets 20 +
// 1 = 21, while a moon of a parent outside the four listed gets 0.
int16_t TPlanetSelection::GetClassDescriptionItem(TSituation* situation) const {
    const TStaticPlanet* body = StaticBody(situation);
    if (body == nullptr) return 0;
    switch (body->mBodyType) {
    case kBodyTypeComet:
        return 17;
    case kBodyTypeEarthSatellite:
        return IsGeostationary(situation) ? 24 : 18;
    case kBodyTypeAsteroid:
        return 19;
    case kBodyTypeMoon:
        switch (body->GetParentCode()) {
        case kJupiterCode:
            return kMoonsOfJupiterItem;
        case kSaturnCode:
            return kMoonsOfJupiterItem + 1;
        case kUranusCode:
            return kMoonsOfJupiterItem + 2;
        case kNeptuneCode:
            return kMoonsOfJupiterItem + 3;
        default:
            return 0;
        }
    default:
        return 0;
    }
}

// ---- names and kinds ----

void TPlanetSelection::GetDisplayName(LString& name, TSituation* situation, bool) const {
    // A name set on the selection itself wins, as when the layer's search finds the Moon by its
    // plain name.
    if (const LStr255* own = GetOwnName()) {
        name.Assign(*own);
        return;
    }
    if (const TStaticPlanet* body = StaticBody(situation)) body->GetDisplayName(name);
    else name.AssignRaw("", 0);
}

// Uses the record's plain name and passes over the selection's own name, so it can differ from
// GetDisplayName.
void TPlanetSelection::GetListName(LString& out, TSituation* situation) const {
    if (const TStaticPlanet* body = StaticBody(situation)) body->GetName(out);
    else out.AssignRaw("", 0);
}

// 0.0 means that there is no body or that it has no orbital elements.
double TPlanetSelection::GetOrbitSemiMajorAxis(TSituation* situation) const {
    const TStaticPlanet* body = StaticBody(situation);
    return body != nullptr && body->GetElements() != nullptr ? body->GetElements()->GetSemiMajorAxis() : 0.0;
}

// Body types are shifted by 5, so type 2 gives index 7; 0 is kept for an unknown body or a type
// out of range.
int32_t TPlanetSelection::GetCategoryIndex() const {
    const TStaticPlanet* body = GetObjectSlot(nullptr);
    if (body == nullptr || body->mBodyType < kBodyTypePlanet || body->mBodyType > kBodyTypeSun) return 0;
    return body->mBodyType + 5;
}

// The body type doubles as the item number, so the word list must follow the order of the types.
// Item 1 also serves when the body is unknown.
void TPlanetSelection::GetTypeName(LString& out) const {
    const TStaticPlanet* body = GetObjectSlot(nullptr);
    int16_t item = 1;
    if (body != nullptr && body->mBodyType >= kBodyTypePlanet && body->mBodyType <= kBodyTypeSun)
        item = IsGeostationary(nullptr) ? kGeostationaryWordItem : int16_t(body->mBodyType);
    out.AssignStringListItem(kSolarSystemWordsListID, item);
}

// Reports the stored kind plus one, so a stored 3 reads as 4, while 0 stays 0 for "no kind".
// Passing this result back to SetKind would shift it twice.
int16_t TPlanetSelection::GetKind() const {
    const int16_t kind = TSelection::GetKind();
    return kind == 0 ? 0 : int16_t(kind + 1);
}

int32_t TPlanetSelection::GetSelectSoundId() const {
    const TStaticPlanet* body = GetObjectSlot(nullptr);
    return body != nullptr ? body->mObjectNumber : -1;
}

// Only the class and the body code count; two selections with different own names still match.
bool TPlanetSelection::IsSameObject(const TSelection& other) const {
    const auto* planet = dynamic_cast<const TPlanetSelection*>(&other);
    return planet != nullptr && planet->mBodyCode == mBodyCode;
}
