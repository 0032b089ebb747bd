#include "foundation/values/info_atoms.h"

namespace {

const TInfoAtom* AtomAt(const void* element) { return *static_cast<const TInfoAtom* const*>(element); }

}  // namespace

int32_t TInfoAtomComparator::CompareElements(const TInfoAtom* a, const TInfoAtom* b) {
    return (a->GetId() > b->GetId()) - (a->GetId() < b->GetId());
}

int32_t TInfoAtomComparator::Order(const void* a, const void* b, uint32_t, uint32_t) const {
    return CompareElements(AtomAt(a), AtomAt(b));
}

std::unique_ptr<LComparator> TInfoAtomComparator::Duplicate() const { return std::make_unique<TInfoAtomComparator>(); }

TInfoAtomComparator& TInfoAtomComparator::Get() {
    static TInfoAtomComparator comparator;
    return comparator;
}

int32_t TInfoAtomTitleComparator::CompareElements(const TInfoAtom* a, const TInfoAtom* b) {
    LStr255 first;
    LStr255 second;
    a->GetTitle(first);
    b->GetTitle(second);
    first.ToUpperCLocale();
    second.ToUpperCLocale();
    const int16_t order = CompareByteRuns(first.TextPtr(), second.TextPtr(), first.Length(), second.Length());
    return (order > 0) - (order < 0);
}

int32_t TInfoAtomTitleComparator::Order(const void* a, const void* b, uint32_t, uint32_t) const {
    return CompareElements(AtomAt(a), AtomAt(b));
}

std::unique_ptr<LComparator> TInfoAtomTitleComparator::Duplicate() const {
    return std::make_unique<TInfoAtomTitleComparator>();
}

TInfoAtomTitleComparator& TInfoAtomTitleComparator::Get() {
    static TInfoAtomTitleComparator comparator;
    return comparator;
}
