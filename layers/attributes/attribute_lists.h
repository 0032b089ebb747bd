#pragma once
// The five lists of shared attribute values of the three-dimensional catalogue, their two
// comparators and the morphological types. The lists live for the whole run and are filled
// by the catalogue load; the attributes they hold are never deleted before the end.
#include "foundation/containers/comparator.h"
#include "foundation/containers/tarray.h"
#include "layers/attributes/nembra_attribute.h"
#include <cstdint>

// Items are TNembraAttribute pointers ordered by name; a key is a length-prefixed text.
class TNembraAttributeComparator : public LComparator {
public:
    int32_t Order(const void* a, const void* b, uint32_t sizeA, uint32_t sizeB) const override;
    bool Matches(const void* a, const void* b, uint32_t sizeA, uint32_t sizeB) const override;
    int32_t OrderAgainstKey(const void* item, uint32_t size, const void* key) const override;
    bool MatchesKey(const void* item, uint32_t size, const void* key) const override;
    std::unique_ptr<LComparator> Duplicate() const override;
};

// As above by second name; a missing second name orders before any other.
class TNembraAttributeComparatorByName : public TNembraAttributeComparator {
public:
    int32_t Order(const void* a, const void* b, uint32_t sizeA, uint32_t sizeB) const override;
    int32_t OrderAgainstKey(const void* item, uint32_t size, const void* key) const override;
    std::unique_ptr<LComparator> Duplicate() const override;
};

using TAttributeList = TArray<TNembraAttribute*>;

extern TNembraAttributeComparator gAttributeComparator;
extern TNembraAttributeComparatorByName gAttributeComparatorByName;
extern TAttributeList gFamilyList;
extern TAttributeList gFilamentList;
extern TAttributeList gNamedFilamentList;
extern TAttributeList gGroupList;
extern TAttributeList gTypeList;

// The id an object holds when it has no filament or group.
constexpr uint16_t kNoAttributeId = 65535;

// Running ids of filaments, groups and families: each grows by one per attribute made.
struct TAttributeCounters {
    uint16_t filaments = 0;
    uint16_t groups = 0;
    int32_t families = 0;
    bool filamentsSpent = false;   // told once that the ids ran out
    bool groupsSpent = false;
};
TAttributeCounters& AttributeCounters();

// Sorting by name for the filament, group and type lists, by second name for the named
// filaments; the family list keeps its order.
void PrepareAttributeLists();
// Deletes every attribute of the lists and empties them; the counters start again.
void ClearAttributeLists();

// The first attribute of the list with that id, or null.
TNembraAttribute* FindAttributeById(int32_t id, TAttributeList& list);
// The attribute of that name (byte for byte), or null.
TNembraAttribute* FindAttributeByName(const LString& name, TAttributeList& list);

// Ratio of minor to major axis of a galaxy of that type seen edge-on; 0.2 for codes
// outside the table.
double TypeFlattening(int8_t typeCode);
void AddMorphologicalType(int8_t typeCode, int16_t item);
// The 19 types with their names from string list 10139.
void MakeMorphologicalTypes();

constexpr int16_t kTypeNamesList = 10139;
