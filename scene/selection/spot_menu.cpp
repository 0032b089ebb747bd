// The contextual menu of a bare spot of sky: the go-to entry, then the situation's own view
// switches, each showing its state as the situation reports it.
#include "foundation/values/product_identity.h"
#include "scene/scene_string_lists.h"
#include "scene/selection/spot_selection.h"
#include "scene/situation/situation.h"

namespace {

constexpr int32_t kBackgroundLayerKind = 1000;

struct TCommandState {
    bool checked = false;
    LStr255 text;
};

TCommandState StatusOf(TSituation* situation, int32_t command) {
    TCommandState state;
    if (situation == nullptr) return state;
    bool enabled = false, usesMark = false;
    uint16_t mark = 0;
    unsigned char text[256] = {0};
    situation->QueryCommandStatus(command, enabled, usesMark, mark, text);
    state.checked = mark == uint16_t(kContextCheckMark);
    state.text.Assign(text);
    return state;
}

TContextualMenuItem Item(const LString& text, int32_t command, int32_t order, int16_t mark = 0) {
    TContextualMenuItem item;
    item.text.Assign(text);
    item.command = command;
    item.order = order;
    item.mark = mark;
    return item;
}

LStr255 ListText(int16_t item) {
    LStr255 text;
    text.AssignStringListItem(kContextMenuListID, item);
    return text;
}

}  // namespace

void TSpotSelection::AddContextMenuItems(TScene*, TSituation* situation, QDPoint,
                                         std::vector<TContextualMenuItem>& items, bool) const {
    LStr255 entry = ListText(2), name;
    GetDisplayName(name, situation, true);
    const uint8_t star = entry.FindBytes("*", 1, 1);
    if (star != 0) entry.ReplaceRange(star, 1, name.TextPtr(), name.Length());
    items.push_back(Item(entry, kContextObjectEntry, 3000));
    const TProductIdentity* edition = GetProductIdentity(false);
    if (edition != nullptr && edition->OffersHideHorizonChoice())
        items.push_back(Item(StatusOf(situation, 5001).text, 5001, 5000));
    if (situation != nullptr && situation->FindLayer(kBackgroundLayerKind) != nullptr)
        items.push_back(Item(StatusOf(situation, 5002).text, 5002, 5100));
    // On and off texts of the switches.
    const struct { int32_t command; int16_t off, on; int32_t order; } switches[] = {
        {5040, 21, 22, 6000}, {5204, 16, 17, 6100}, {5201, 23, 24, 6200}};
    for (const auto& s : switches)
        items.push_back(Item(ListText(StatusOf(situation, s.command).checked ? s.on : s.off), s.command, s.order));
    const struct { int32_t command; int16_t text; int32_t order; } modes[] = {
        {5015, 25, 7000}, {5016, 26, 7100}, {5017, 27, 7200}};
    for (const auto& m : modes)
        items.push_back(Item(ListText(m.text), m.command, m.order,
                             StatusOf(situation, m.command).checked ? kContextCheckMark : 0));
}
