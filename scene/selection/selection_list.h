#pragma once
// The owned list of selected objects, its notices ('SeIn', 'SeRe'), the record of
// selection messages and the comparator that orders selections by name.
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/messaging/broadcaster.h"
#include "scene/scene_messages.h"
#include "scene/selection/selection.h"

class TSituation;

class TSelectionMessage : public TMessage {
public:
    TSelectionMessage(int32_t number, TSelection* selection, TSituation* situation)
        : TMessage(number), mSelection(selection), mSituation(situation) {}
    TSelection* GetSelection() const { return mSelection; }
    TSituation* GetSituation() const { return mSituation; }

private:
    TSelection* mSelection;
    TSituation* mSituation;
};

class TSelectionList : public LBroadcaster {
public:
    TSelectionList() = default;
    ~TSelectionList() override;

    std::unique_ptr<TSelectionList> Clone() const;
    // Removes and deletes the last item until none is left.
    void DeleteAll();

    int32_t GetCount() const { return int32_t(mItems.size()); }
    TSelection* GetItem(int32_t index) const { return mItems[size_t(index)].get(); }   // from 0
    void Insert(int32_t index, std::unique_ptr<TSelection> item);
    void Append(std::unique_ptr<TSelection> item) { Insert(GetCount(), std::move(item)); }
    void Remove(int32_t index);   // deletes the item
    // Removes the item and hands it to the caller (null for an index out of range).
    std::unique_ptr<TSelection> Take(int32_t index);

private:
    void Notify(int32_t number);

    std::vector<std::unique_ptr<TSelection>> mItems;
};

// Orders selections by display name: bytes over the shorter length, an equal shorter name
// first. The situation whose names are asked is set around a sort.
class TSelectionListComparator {
public:
    int32_t Compare(const TSelection& a, const TSelection& b) const;
    TSituation* situation = nullptr;
};
TSelectionListComparator& GetSelectionListComparator();
