/*
 * Orders bodies for sorted lists in two ways. TPlanetComparator puts planet-like types before
 * small bodies, sorting the former by semi-major axis and the latter by name, while
 * TPlanetSemiMajorComparator goes by the axes summed up the chain of parents. Both fall back on
 * the bodies' addresses, so 0 for two valid pointers means the same body. The Order methods unwrap
 * list items and pass them to Compare.
 */
#include "solarsystem/planet_comparators.h"

#include <algorithm>
#include <cstring>
#include <functional>

#include "ephemeris/bodies/static_planet.h"

namespace {

bool IsPlanetLike(int32_t type) { return type == 1 || type == 3 || type == 6 || type == 7; }
bool IsSmallBody(int32_t type) { return type == 2 || type == 4 || type == 5; }

// Identity keeps equal bodies in a fixed order within one run.
int32_t TieBreak(const TStaticPlanet* a, const TStaticPlanet* b) {
    if (a == b) return 0;
    // std::less orders unrelated pointers consistently, which a plain < does not promise.
    return std::less<const TStaticPlanet*>()(a, b) ? -1 : 1;
}

// Compares bytes, so case counts and "Z" comes before "a"; when one name begins the other, the
// shorter goes first.
int32_t CompareNames(const TStaticPlanet& a, const TStaticPlanet& b) {
    LStr255 first, second;
    a.GetDisplayName(first);
    b.GetDisplayName(second);
    const size_t common = std::min<size_t>(first.Length(), second.Length());
    const int order = std::memcmp(first.TextPtr(), second.TextPtr(), common);
    if (order != 0) return order < 0 ? -1 : 1;
    if (first.Length() != second.Length()) return first.Length() < second.Length() ? -1 : 1;
    return 0;
}

// An item is the address of a slot that holds the body pointer, hence the double indirection.
const TStaticPlanet* Item(const void* item) { return *static_cast<const TStaticPlanet* const*>(item); }

}  // namespace

// Both pointers are read at once, so neither may be null.
int32_t TPlanetComparator::Compare(const TStaticPlanet* a, const TStaticPlanet* b) {
    const int32_t typeA = a->mBodyType;
    const int32_t typeB = b->mBodyType;
    if (IsPlanetLike(typeA) && IsPlanetLike(typeB)) {
        if (a->GetElements() != nullptr && b->GetElements() != nullptr) {
            const double axisA = a->GetElements()->GetSemiMajorAxis();
            const double axisB = b->GetElements()->GetSemiMajorAxis();
            if (axisA < axisB) return -1;
            if (axisA > axisB) return 1;
        }
        return TieBreak(a, b);
    }
    if (IsPlanetLike(typeA) && IsSmallBody(typeB)) return -1;
    if (IsSmallBody(typeA) && IsPlanetLike(typeB)) return 1;
    if (IsSmallBody(typeA) && IsSmallBody(typeB)) {
        if (const int32_t order = CompareNames(*a, *b)) return order;
    }
    // Reached by small bodies of equal name and by pairs with a type in neither group.
    return TieBreak(a, b);
}

int32_t TPlanetComparator::Order(const void* a, const void* b, uint32_t, uint32_t) const {
    return Compare(Item(a), Item(b));
}

TPlanetComparator& TPlanetComparator::Get() {
    static TPlanetComparator comparator;
    return comparator;
}

// A body with axis 0.003 whose parent has 1.0 gives 1.003, so it sorts just after its parent. The
// Sun ends the walk and adds nothing, nor does a body without elements.
double TPlanetSemiMajorComparator::ChainDistance(const TStaticPlanet& body) {
    double sum = 0.0;
    // Linking never closes a loop of parents, so the walk ends.
    for (const TStaticPlanet* node = &body; node != nullptr && node->GetOwnCode() != kSunCode;
         node = node->GetParentPlanet()) {
        if (const TKeplerianElements* set = node->GetElements()) sum += set->GetSemiMajorAxis();
    }
    return sum;
}

int32_t TPlanetSemiMajorComparator::Compare(const TStaticPlanet* a, const TStaticPlanet* b) {
    if (a == nullptr || b == nullptr) return 0;
    const double distanceA = ChainDistance(*a);
    const double distanceB = ChainDistance(*b);
    if (distanceA < distanceB) return -1;
    if (distanceA > distanceB) return 1;
    return TieBreak(a, b);
}

int32_t TPlanetSemiMajorComparator::Order(const void* a, const void* b, uint32_t, uint32_t) const {
    return Compare(Item(a), Item(b));
}

TPlanetSemiMajorComparator& TPlanetSemiMajorComparator::Get() {
    static TPlanetSemiMajorComparator comparator;
    return comparator;
}
