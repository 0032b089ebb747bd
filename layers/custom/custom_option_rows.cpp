/*
 * Builds the options browser rows of one custom catalogue and carries their switches back into its
 * option set. The rows hold no switch state of their own: they read and write the TCustomOptions
 * they were made with. AddCustomOptionItems works in two steps for a catalogue with named types: a
 * call for the set's own group stores a new browser group id in the set, and a later call with
 * that id yields the child rows. Type switches go through an undo snapshot, while the markers
 * switch relies on a message sent by the set.
 */
#include "layers/custom/custom_option_rows.h"

#include "layers/custom/custom_di.h"
#include "layers/custom/custom_handler.h"
#include "layers/custom/custom_options.h"
#include "layers/layer_string_lists.h"
#include "scene/options/options_action.h"
#include "scene/situation/situation.h"

namespace {

constexpr int16_t kMarkersItem = 10;
constexpr int16_t kTypeUndoItem = 62;
// Shared by all custom sets and only ever counted up here, so two sets opened one after the other
// get different ids, such as 19000 and 19001.
int32_t gNextRowsGroup = kFirstCustomRowsGroup;

}  // namespace

TCustomGroup::TCustomGroup(int32_t groupId, TSituation* situation, TCustomOptions* options)
    : TOptionObjectItem(groupId, kCustomRowsOrder, situation, options) {}

void TCustomGroup::GetName(LString& out) const { GetOptions()->GetHandlerName(out); }

bool TCustomGroup::AreLabelsShown() const { return static_cast<TCustomOptions*>(GetOptions())->AreLabelsShown(); }

void TCustomGroup::SetLabelsShown(bool shown) { static_cast<TCustomOptions*>(GetOptions())->SetLabelsShown(shown); }

TCustomSubItem::TCustomSubItem(TSituation* situation, TCustomOptions* options, int16_t type, const LString& name)
    : TOptionObjectItem(kCustomSubRowId, kCustomRowsOrder, situation, options), mName(name), mType(type) {}

// The cast holds because the constructor takes nothing but a TCustomOptions.
TCustomOptions& TCustomSubItem::Options() const { return *static_cast<TCustomOptions*>(GetOptions()); }

bool TCustomSubItem::IsShown() const { return Options().IsTypeShown(mType); }

bool TCustomSubItem::IsEnabled() const { return Options().IsEnabled(); }

void TCustomSubItem::SetShown(bool shown) {
    TSituation* situation = GetSituation();
    // Without a situation there is nothing to hold an undo step or to refresh, so the switch is
    // simply set.
    if (situation == nullptr) {
        Options().SetTypeShown(mType, shown);
        return;
    }
    // The snapshot must be taken before the switch changes; taken afterwards, undoing would bring
    // back the new state.
    std::unique_ptr<TFastHandleStream> before = SnapshotOptionSets(*situation);
    Options().SetTypeShown(mType, shown);
    situation->SubmitUndoableAction(new TOptionsAction(std::move(before), situation, kTypeUndoItem));
    situation->SetModified(true);
    situation->BroadcastRefresh(false);
}

TCustomMarkersItem::TCustomMarkersItem(TSituation* situation, TCustomOptions* options)
    : TOptionObjectItem(kCustomSubRowId, 1, situation, options) {
    mName.AssignStringListItem(kUniverseObjectWordsListID, kMarkersItem);
}

TCustomOptions& TCustomMarkersItem::Options() const { return *static_cast<TCustomOptions*>(GetOptions()); }

bool TCustomMarkersItem::IsShown() const { return Options().AreMarkersShown(); }

bool TCustomMarkersItem::IsEnabled() const { return Options().IsEnabled(); }

// No redraw is asked for here: SetMarkersShown sends the message that ReceiveMessage answers, so a
// change made by the menu command redraws the row too.
void TCustomMarkersItem::SetShown(bool shown) { Options().SetMarkersShown(shown); }

void TCustomMarkersItem::ReceiveMessage(TMessage* message) {
    if (GetOptions() != nullptr && message->GetNumber() == msg_CustomMarkersChanged) {
        Invalidate();
        return;
    }
    TOptionObjectItem::ReceiveMessage(message);
}

namespace {

// The named types in order: a type whose name is just its number is not named.
std::vector<int16_t> NamedTypes(const TCustomOptions& options) {
    std::vector<int16_t> types;
    const TCustomLH* handler = options.FindHandler();
    if (handler == nullptr) return types;
    for (int16_t type = 0; type < kCustomGroups; ++type) {
        LStr255 number;
        number.AssignLong(type);
        const LStr255& name = handler->GetDataInterface()->GetTypeName(type);
        // Type 3 named "3" is skipped, while type 3 with any other name is kept.
        if (CompareTextProc(name.TextPtr(), number.TextPtr(), name.Length(), number.Length()) != 0) types.push_back(type);
    }
    return types;
}

}  // namespace

void AddCustomOptionItems(TCustomOptions& options, TSituation* situation, int32_t group,
                          std::vector<std::unique_ptr<TOptionItem>>& out) {
    if (!options.HasNamedTypes()) {
        if (group != options.GetGroup()) return;
        LStr255 name;
        options.GetHandlerName(name);
        out.push_back(std::make_unique<TCustomNameItem>(options.GetGroup(), kCustomRowsOrder, situation, &options, name));
        return;
    }
    if (group == options.GetGroup()) {
        // Each request for the set's own group replaces the stored id, so children are then found
        // only under the newest one.
        options.SetRowsGroup(gNextRowsGroup++);
        out.push_back(std::make_unique<TCustomGroup>(options.GetRowsGroup(), situation, &options));
        return;
    }
    // Group 0 is refused even if the set's stored rows group is 0 as well.
    if (group != options.GetRowsGroup() || group == 0) return;
    if (options.HasImageFolder()) out.push_back(std::make_unique<TCustomMarkersItem>(situation, &options));
    const TCustomLH* handler = options.FindHandler();
    // The handler needs no null test: without one NamedTypes is empty and the body never runs.
    for (int16_t type : NamedTypes(options))
        out.push_back(std::make_unique<TCustomSubItem>(situation, &options, type,
                                                       handler->GetDataInterface()->GetTypeName(type)));
}

TCustomTypeBoxes PlanCustomTypeBoxes(const TCustomOptions& options) {
    TCustomTypeBoxes plan;
    plan.types = NamedTypes(options);
    if (plan.types.size() > size_t(kMostTypeBoxes)) plan.types.resize(size_t(kMostTypeBoxes));
    const int32_t n = int32_t(plan.types.size());
    // Three named types leave 5 boxes to remove and eight or more leave 0; a single one gives -1,
    // in line with HasNamedTypes, which asks for at least two.
    plan.shrinkBoxes = n <= 1 ? -1 : kMostTypeBoxes - n;
    return plan;
}
