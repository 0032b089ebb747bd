/*
 * Orders, fills, searches and empties the program-wide lists of shared attributes.
 * PrepareAttributeLists gives each list its comparator and sorting flag, so it belongs before the
 * lists are filled. Both comparators end in CompareTexts, which works on length-prefixed texts and
 * accepts missing ones. The finders walk a list from index 1 and don't rely on its order.
 * ClearAttributeLists deletes the attributes, and since the lists share pointers, the order in
 * which it empties them matters.
 */
#include "layers/attributes/attribute_lists.h"

TNembraAttributeComparator gAttributeComparator;
TNembraAttributeComparatorByName gAttributeComparatorByName;
TAttributeList gFamilyList;
TAttributeList gFilamentList;
TAttributeList gNamedFilamentList;
TAttributeList gGroupList;
TAttributeList gTypeList;

namespace {

// The array hands a comparator the address of its element, and the element is itself a pointer,
// hence the extra dereference.
const TNembraAttribute* Item(const void* item) { return *static_cast<TNembraAttribute* const*>(item); }

int32_t Sign(int16_t order) { return order < 0 ? -1 : (order > 0 ? 1 : 0); }

// Byte-wise, a shorter text with an equal beginning first; a missing text before any.
int32_t CompareTexts(const LString* a, const unsigned char* b) {
    // Two missing texts are equal, which gives a sort a consistent order for attributes without a
    // name.
    if (a == nullptr) return b == nullptr ? 0 : -1;
    if (b == nullptr) return 1;
    // The first byte of b is its length, so its characters start at b + 1.
    return Sign(CompareByteRuns(a->TextPtr(), b + 1, a->Length(), b[0]));
}

const unsigned char* Text(const LString* s) { return s != nullptr ? s->PStringPtr() : nullptr; }

struct TypeRow {
    int8_t code;
    double flattening;
};
constexpr TypeRow kTypes[] = {{-6, 0.75}, {-5, 0.65}, {-4, 0.55}, {-3, 0.45}, {-2, 0.35}, {-1, 0.3}, {0, 0.25},
                              {1, 0.22},  {2, 0.19},  {3, 0.12},  {4, 0.11},  {5, 0.1},   {6, 0.075}, {7, 0.07},
                              {8, 0.07},  {9, 0.07},  {10, 0.06}, {11, 0.06}, {99, 0.2}};

}  // namespace

int32_t TNembraAttributeComparator::Order(const void* a, const void* b, uint32_t, uint32_t) const {
    return CompareTexts(Item(a)->GetName(), Text(Item(b)->GetName()));
}

bool TNembraAttributeComparator::Matches(const void* a, const void* b, uint32_t sizeA, uint32_t sizeB) const {
    // Order is virtual, so the by-name subclass inherits this test and still compares second
    // names. MatchesKey relies on OrderAgainstKey in the same way.
    return Order(a, b, sizeA, sizeB) == 0;
}

int32_t TNembraAttributeComparator::OrderAgainstKey(const void* item, uint32_t, const void* key) const {
    return CompareTexts(Item(item)->GetName(), static_cast<const unsigned char*>(key));
}

bool TNembraAttributeComparator::MatchesKey(const void* item, uint32_t size, const void* key) const {
    return OrderAgainstKey(item, size, key) == 0;
}

std::unique_ptr<LComparator> TNembraAttributeComparator::Duplicate() const {
    return std::make_unique<TNembraAttributeComparator>();
}

int32_t TNembraAttributeComparatorByName::Order(const void* a, const void* b, uint32_t, uint32_t) const {
    return CompareTexts(Item(a)->GetSecondName(), Text(Item(b)->GetSecondName()));
}

int32_t TNembraAttributeComparatorByName::OrderAgainstKey(const void* item, uint32_t, const void* key) const {
    const LString* name = Item(item)->GetSecondName();
    // A missing second name comes before any key, even a null one, for which CompareTexts would
    // answer 0.
    if (name == nullptr) return -1;
    return CompareTexts(name, static_cast<const unsigned char*>(key));
}

std::unique_ptr<LComparator> TNembraAttributeComparatorByName::Duplicate() const {
    return std::make_unique<TNembraAttributeComparatorByName>();
}

TAttributeCounters& AttributeCounters() {
    static TAttributeCounters counters;
    return counters;
}

void PrepareAttributeLists() {
    gFamilyList.ReplaceComparator(&gAttributeComparator, false);
    gFamilyList.SetSortedFlag(false);
    for (TAttributeList* list : {&gFilamentList, &gGroupList, &gTypeList}) {
        list->ReplaceComparator(&gAttributeComparator, false);
        list->SetSortedFlag(true);
    }
    gNamedFilamentList.ReplaceComparator(&gAttributeComparatorByName, false);
    gNamedFilamentList.SetSortedFlag(true);
}

void ClearAttributeLists() {
    // Filaments also sit in the family and named lists: the families go first (they alone
    // are owned there), then each list deletes what it owns.
    TNembraAttribute* attribute = nullptr;
    // IsGroup reads the attribute, so this loop has to run while the filaments in the list are
    // still alive.
    while (gFamilyList.RemoveLast(attribute))
        if (attribute->IsGroup()) delete attribute;
    // Only pointers are dropped here; deleting as well would free a filament a second time in the
    // next loop.
    while (gNamedFilamentList.RemoveLast(attribute)) {
    }
    for (TAttributeList* list : {&gFilamentList, &gGroupList, &gTypeList})
        while (list->RemoveLast(attribute)) delete attribute;
    // Fresh lists give their blocks back now: at exit a static list only forgets its block.
    for (TAttributeList* list : {&gFamilyList, &gFilamentList, &gNamedFilamentList, &gGroupList, &gTypeList})
        *list = TAttributeList();
    AttributeCounters() = TAttributeCounters{};
}

TNembraAttribute* FindAttributeById(int32_t id, TAttributeList& list) {
    list.LockStorage();
    TNembraAttribute* found = nullptr;
    // The lists are not ordered by id, so this is a linear search. It leaves through the loop
    // condition and not by a return, so that UnlockStorage is always reached.
    for (ArrayIndexT i = 1; i <= ArrayIndexT(list.GetCount()) && found == nullptr; ++i) {
        TNembraAttribute* attribute = list.ItemAt(i);
        if (attribute->GetId() == id) found = attribute;
    }
    list.UnlockStorage();
    return found;
}

TNembraAttribute* FindAttributeByName(const LString& name, TAttributeList& list) {
    for (ArrayIndexT i = 1; i <= ArrayIndexT(list.GetCount()); ++i) {
        TNembraAttribute* attribute = list.ItemAt(i);
        // An attribute without a name compares as -1 and is passed over.
        if (CompareTexts(attribute->GetName(), name.PStringPtr()) == 0) return attribute;
    }
    return nullptr;
}

double TypeFlattening(int8_t typeCode) {
    for (const TypeRow& row : kTypes)
        if (row.code == typeCode) return row.flattening;
    // Code 5 gives 0.1 from its row; code 12 has no row and ends here, with the same value as row
    // 99.
    return 0.2;
}

void AddMorphologicalType(int8_t typeCode, int16_t item) {
    // The list holds a bare pointer; ClearAttributeLists deletes it.
    gTypeList.AddItem(new TNembraAttribute(typeCode, LStr255(kTypeNamesList, item)));
}

void MakeMorphologicalTypes() {
    int16_t item = 1;
    // The string item follows the row's position and not its code: -6 takes item 1, 0 takes item 7
    // and 99 takes item 19. Moving a row therefore changes which name it gets.
    for (const TypeRow& row : kTypes) AddMorphologicalType(row.code, item++);
}
