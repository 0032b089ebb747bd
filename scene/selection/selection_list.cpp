/*
 * Owns the selected objects and tells listeners after each insertion or removal. Changes funnel
 * through Insert and Take, which alter the array first and notify second, so a listener sees the
 * new count.
 */
#include "scene/selection/selection_list.h"

#include <algorithm>
#include <cstring>

// Drops the items without sending removal notices, unlike DeleteAll.
TSelectionList::~TSelectionList() { mItems.clear(); }

std::unique_ptr<TSelectionList> TSelectionList::Clone() const {
    auto copy = std::make_unique<TSelectionList>();
    // Copies each object, so the two lists share none; the copy starts without listeners from this
    // list.
    for (const auto& item : mItems) copy->mItems.push_back(item->Clone());
    return copy;
}

void TSelectionList::DeleteAll() {
    while (!mItems.empty()) Remove(GetCount() - 1);
}

void TSelectionList::Insert(int32_t index, std::unique_ptr<TSelection> item) {
    // An index of -3 inserts at the front, and 9 in a list of four appends.
    index = std::clamp(index, 0, GetCount());
    mItems.insert(mItems.begin() + index, std::move(item));
    Notify(msg_SelectionInserted);
}

void TSelectionList::Remove(int32_t index) { Take(index).reset(); }

std::unique_ptr<TSelection> TSelectionList::Take(int32_t index) {
    if (index < 0 || index >= GetCount()) return nullptr;
    auto item = std::move(mItems[size_t(index)]);
    mItems.erase(mItems.begin() + index);
    // The item is still alive during the notice, and Remove deletes it only afterwards.
    Notify(msg_SelectionRemoved);
    return item;
}

void TSelectionList::Notify(int32_t number) {
    TMessage message(number);
    SendToListeners(&message);
}

int32_t TSelectionListComparator::Compare(const TSelection& a, const TSelection& b) const {
    LStr255 first;
    LStr255 second;
    a.GetDisplayName(first, situation, true);
    b.GetDisplayName(second, situation, true);
    return CompareByteRuns(first.TextPtr(), second.TextPtr(), first.Length(), second.Length());
}

TSelectionListComparator& GetSelectionListComparator() {
    static TSelectionListComparator comparator;
    return comparator;
}
