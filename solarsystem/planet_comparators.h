#pragma once
// The two orders of arrays of static bodies: bodies like planets by orbit size before the
// small bodies by name, and bodies by their distance from the Sun along the chain of
// primaries. Items are pointers to TStaticPlanet.
#include "foundation/containers/comparator.h"

class TStaticPlanet;

class TPlanetComparator : public LLongComparator {
public:
    // Negative, 0 or positive as a orders before, with or after b.
    static int32_t Compare(const TStaticPlanet* a, const TStaticPlanet* b);
    // a and b point to the array items.
    int32_t Order(const void* a, const void* b, uint32_t sizeA, uint32_t sizeB) const override;
    static TPlanetComparator& Get();
};

class TPlanetSemiMajorComparator : public LLongComparator {
public:
    static int32_t Compare(const TStaticPlanet* a, const TStaticPlanet* b);
    int32_t Order(const void* a, const void* b, uint32_t sizeA, uint32_t sizeB) const override;
    static TPlanetSemiMajorComparator& Get();
    // The semi-major axes of the body and of its primaries up to the Sun (the Sun: 0). A
    // body without an element set adds nothing of its own.
    static double ChainDistance(const TStaticPlanet& body);
};

// Ordering adapters for the standard algorithms.
struct TPlanetOrder {
    bool operator()(const TStaticPlanet* a, const TStaticPlanet* b) const { return TPlanetComparator::Compare(a, b) < 0; }
};
struct TPlanetSemiMajorOrder {
    bool operator()(const TStaticPlanet* a, const TStaticPlanet* b) const {
        return TPlanetSemiMajorComparator::Compare(a, b) < 0;
    }
};
