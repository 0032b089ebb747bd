/*
 * Splits a file name into order number, title and bracketed suffix, and compares entries by that
 * number. The parser gives unnumbered names INT32_MAX, which the comparator then places last.
 */
#include <climits>

#include "scene/menus/go_menu.h"

namespace {

// The position (from 1) of the first c in text, 0 when none.
int32_t FirstPosition(const LString& text, unsigned char c) {
    for (int i = 1; i <= text.Length(); ++i)
        if (text[i] == c) return i;
    return 0;
}

}  // namespace

void ParseGoMenuItemName(LString& name, LString& suffix, int32_t& order) {
    order = INT32_MAX;
    const int32_t underscore = FirstPosition(name, '_');
    if (underscore > 0) {
        LStr255 prefix;
        prefix.AssignRaw(name.TextPtr(), uint8_t(underscore - 1));
        order = prefix.ToLong();
        LStr255 rest;
        // For "2_Orion" the underscore is at 2, so the prefix is "2" and the rest is 7 - 2 = 5
        // characters. A separate string is used because the source is name's own buffer.
        rest.AssignRaw(name.TextPtr() + underscore, uint8_t(name.Length() - underscore));
        name.Assign(rest);
    }
    suffix.AssignRaw(nullptr, 0);
    const int32_t bracket = FirstPosition(name, '(');
    if (bracket > 0) {
        suffix.AssignRaw(name.TextPtr() + bracket, uint8_t(name.Length() - bracket));
        LStr255 before;
        before.AssignRaw(name.TextPtr(), uint8_t(bracket - 1));
        name.Assign(before);
    }
}

int32_t TGoComparator::Order(const void* a, const void* b, uint32_t, uint32_t) const {
    const int32_t x = (*static_cast<const TGoMenuOrderingItem* const*>(a))->order;
    const int32_t y = (*static_cast<const TGoMenuOrderingItem* const*>(b))->order;
    // Compared rather than subtracted, as INT32_MAX minus a negative order would overflow.
    return x < y ? -1 : (x > y ? 1 : 0);
}

TGoComparator& TGoComparator::Get() {
    static TGoComparator comparator;
    return comparator;
}

