/*
 * Owns the name lists of a scene and takes them through a frame. A rebuild in Refresh opens
 * collecting; lists are then added, names of selected or covered objects are hidden or removed,
 * and Place lays out the rest and claims their rectangles before Reset draws. In frames without a
 * rebuild the kept lists are drawn again as they were placed.
 */
#include "scene/labels/label_sources.h"

#include <new>

#include "scene/selection/selection_list.h"

TLabelSources::TLabelSources() : mRegistry(std::make_unique<TRealEstateRegistry>()) {}

TLabelSources::~TLabelSources() { DeleteSources(); }

// From the last to the first, as they were handed over.
void TLabelSources::DeleteSources() {
    while (!mSources.empty()) mSources.pop_back();
}

bool TLabelSources::Refresh(int32_t changeCount, bool fullRedraw) {
    // mEverRefreshed forces the first rebuild even when the first change count is 0, the value
    // mChangeCount starts with.
    if (!fullRedraw && mEverRefreshed && changeCount == mChangeCount) return false;
    DeleteSources();
    mChangeCount = changeCount;
    mEverRefreshed = true;
    mCollecting = true;
    // The old claims belong to names that have just been destroyed and would block the new ones.
    mRegistry = std::make_unique<TRealEstateRegistry>();
    return true;
}

bool TLabelSources::Add(std::unique_ptr<TNameList>& source) {
    if (!source || !mCollecting) return false;
    mSources.push_back(std::move(source));
    return true;
}

void TLabelSources::Update(int32_t ownerKind, int32_t labelClass, int32_t value) {
    for (const auto& source : mSources) {
        if (source->GetOwnerKind() == ownerKind && source->GetLabelClass() == labelClass) {
            source->UpdateValue(value);
            return;
        }
    }
}

void TLabelSources::Place(TLabelView& view) {
    if (!mCollecting || mSources.empty()) return;
    size_t count = 0;
    for (const auto& source : mSources) {
        source->LayoutNames(view);
        // Counted first so that the one reserve below covers the later push_back calls, which
        // stand outside the try block.
        if (source->PlacesWithoutOverlap()) count += size_t(source->GetCount());
    }
    std::vector<TNameDrawer*> names;
    try {
        names.reserve(count);
    } catch (const std::bad_alloc&) {
        return;   // nothing placed this frame
    }
    for (const auto& source : mSources) {
        if (!source->PlacesWithoutOverlap()) continue;
        for (TNameDrawer* name = source->GetFirst(); name != nullptr; name = name->next.get()) names.push_back(name);
    }
    // Each list is in rank order by itself, but the merged sequence is not. The order decides who
    // gets the room, since an earlier name claims before a later one.
    SortNamesByRank(names);
    PlaceNames(*mRegistry, names, view.scale, view.port, &view.viewRect);
    // A source that does not place (a selected object's own name) is drawn whatever lies
    // under it; the labels claimed after this, such as trail dates, must keep off it.
    for (const auto& source : mSources) {
        if (source->PlacesWithoutOverlap()) continue;
        // A hidden name, or one without a rectangle yet, must not keep others away.
        for (TNameDrawer* name = source->GetFirst(); name != nullptr; name = name->next.get())
            if (name->visible && name->rect.top != kNameNotLaidOut) mRegistry->Reserve(name->rect);
    }
}

void TLabelSources::Reset(TLabelView& view, bool redrawnOnly) {
    // False comes first, so the lists that place are drawn over those that do not.
    for (bool placing : {false, true}) {
        for (const auto& source : mSources) {
            if (source->PlacesWithoutOverlap() != placing) continue;
            if (redrawnOnly && source->GetLabelClass() != kRedrawnLabelClass) continue;
            source->DrawAll(view, true);
        }
    }
}

void TLabelSources::ResetOf(int32_t ownerKind, TLabelView& view) {
    for (const auto& source : mSources)
        if (source->GetOwnerKind() == ownerKind) source->DrawAll(view, false);
}

void TLabelSources::HideSelected(TSituation* situation, const TSelectionList* selection, const TSelectionList* nearby,
                                 const TSelectionList* areas) {
    if (!mCollecting || mSources.empty()) return;
    std::vector<TSelection*> objects;
    for (const TSelectionList* list : {selection, nearby, areas}) {
        if (list == nullptr) continue;
        // An object found in two of the lists is simply tried twice, which leaves its name hidden
        // just the same.
        for (int32_t i = 0; i < list->GetCount(); ++i) objects.push_back(list->GetItem(i));
    }
    for (const auto& source : mSources) source->HideNamesOf(situation, objects);
}

void TLabelSources::RemoveNamesAt(const std::function<bool(FPoint)>& covered) {
    if (!mCollecting || !covered) return;
    // This gives back no rectangle already claimed, so it has to run before Place if neighbouring
    // names are to gain the room.
    for (const auto& source : mSources) source->RemoveNamesAt(covered);
}

void TLabelSources::SelectionChanged(const TSelection* selection, TSituation* situation) {
    // Not tied to collecting, as the selection can change between rebuilds. The registry is not
    // told, so a claimed rectangle stays taken until the next rebuild.
    for (const auto& source : mSources) source->RemoveNameOf(selection, situation);
}
