// The situation's selection: the list keeps copies, and every change is announced in a
// fixed order (leaving objects while they still exist, 10600 last, naming the situation).
#include "scene/situation/situation.h"

#include "plugins/bridge/plugin_events.h"
#include "scene/scene_services.h"

// Null empties the selection and still goes out as a change, with a null object in
// msg_SelectionChanged. An invalid object returns before anything is touched, so the old selection
// stays.
void TSituation::SetSelection(const TSelection* object) {
    if (object != nullptr && !object->IsValid()) return;
    for (int32_t i = 0; i < mSelection->GetCount(); ++i)
        SendSelectionMessage(msg_SelectionLeaving, mSelection->GetItem(i), nullptr);
    SendPlain(msg_SituationReplaced);
    mSelection->DeleteAll();
    TSelection* copy = nullptr;
    if (object != nullptr) {
        auto clone = object->Clone();
        // The append below moves the owner away, so this raw pointer is how the list's own copy,
        // not the caller's object, reaches msg_SelectionChanged.
        copy = clone.get();
        mSelection->Append(std::move(clone));
        SendPlain(msg_SelectionAdded);
    }
    ++mChangeCount;
    SendSelectionMessage(msg_SelectionChanged, copy, this);
    SendPlain(msg_AfterSelectionChange);
    SendSelectionChanged(this);
}

// An object already selected is ignored, so no duplicate enters here. quiet drops only
// msg_SelectionAdded; the other notices go out regardless.
void TSituation::AddToSelection(const TSelection* object, bool atFront, bool quiet) {
    if (object == nullptr || !object->IsValid() || IsSelected(object)) return;
    ++mChangeCount;
    auto clone = object->Clone();
    TSelection* copy = clone.get();
    // Inserting at the count appends: with three items, the index is 3, or 0 when atFront is set.
    mSelection->Insert(atFront ? 0 : mSelection->GetCount(), std::move(clone));
    if (!quiet) SendPlain(msg_SelectionAdded);
    SendSelectionMessage(msg_SelectionChanged, copy, this);
    SendPlain(msg_AfterSelectionChange);
    SendSelectionChanged(this);
}

void TSituation::Deselect(const TSelection* object, bool quiet) {
    if (object == nullptr) return;
    for (int32_t i = 0; i < mSelection->GetCount(); ++i) {
        TSelection* item = mSelection->GetItem(i);
        // Matching goes by IsSameObject, not by address, so callers may pass their own copy.
        if (!item->IsSameObject(*object)) continue;
        ++mChangeCount;
        if (!quiet) {
            SendSelectionMessage(msg_SelectionLeaving, item, nullptr);
            SendPlain(msg_SituationReplaced);
        }
        // item must not be used past this line, and the return below ends the loop before its
        // shifted indices matter.
        mSelection->Remove(i);
        SendPlain(msg_AfterSelectionChange);
        SendSelectionChanged(this);
        return;
    }
}

bool TSituation::IsSelected(const TSelection* object) const {
    TSelection* item = nullptr;
    return FindSelected(object, item);
}

bool TSituation::FindSelected(const TSelection* object, TSelection*& item) const {
    // Cleared first, so a false result leaves the caller null; on success the pointer is into the
    // list, which keeps ownership.
    item = nullptr;
    if (object == nullptr) return false;
    for (int32_t i = 0; i < mSelection->GetCount(); ++i) {
        if (mSelection->GetItem(i)->IsSameObject(*object)) {
            item = mSelection->GetItem(i);
            return true;
        }
    }
    return false;
}

TSelection* TSituation::GetSingleSelection() const {
    return mSelection->GetCount() == 1 ? mSelection->GetItem(0) : nullptr;
}

void TSituation::ReplaceSelectionList(std::unique_ptr<TSelectionList> list) {
    SendPlain(msg_SituationReplaced);
    // A null list becomes an empty one, because the other methods use mSelection without a null
    // test.
    mSelection = list ? std::move(list) : std::make_unique<TSelectionList>();
    SendPlain(msg_SituationReplaced);
    SendSelectionMessage(msg_SelectionChanged, nullptr, this);
    SendSelectionChanged(this);
}

void TSituation::ForgetObject(const TSelection* object) {
    if (object == nullptr) return;
    const std::vector<TSituation*> situations = GetSituationList();   // listeners may add or remove some
    for (TSituation* situation : situations) {
        situation->Deselect(object, false);
        // The optional service is called for each situation, whether or not the object was
        // selected there.
        if (auto forget = SceneServices().objectForgetter) forget(*situation, *object);
    }
}
