// The contextual menu of a bare spot of sky: the go-to entry, the situation's own view
// switches, each showing its state as the situation reports it, and a finder indicator there.
#include "foundation/values/product_identity.h"
#include "scene/scene_commands.h"
#include "scene/scene_string_lists.h"
#include "scene/selection/spot_selection.h"
#include "scene/situation/situation.h"

namespace {

constexpr int32_t kBackgroundLayerKind = 1000;
constexpr int16_t kFinderIndicatorText = 56;

struct TCommandState {
    uint16_t mark = 0;
    LStr255 text;
    bool Checked() const { return mark == uint16_t(kContextCheckMark); }
};

TCommandState StatusOf(TSituation* situation, int32_t command) {
    TCommandState state;
    if (situation == nullptr) return state;
    bool enabled = false, usesMark = false;
    unsigned char text[256] = {0};
    situation->QueryCommandStatus(command, enabled, usesMark, state.mark, text);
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
        items.push_back(Item(StatusOf(situation, cmd_ToggleHorizon).text, cmd_ToggleHorizon, 5000));
    if (situation != nullptr && situation->FindLayer(kBackgroundLayerKind) != nullptr)
        items.push_back(Item(StatusOf(situation, cmd_Daylight).text, cmd_Daylight, 5100));
    // Off and on texts of the switches: the ecliptic circle, the planets, the stars.
    const struct { int32_t command; int16_t off, on; int32_t order; } switches[] = {
        {cmd_Ecliptic, 21, 22, 6000}, {cmd_TogglePlanets, 16, 17, 6100}, {cmd_ToggleStars, 23, 24, 6200}};
    for (const auto& s : switches)
        items.push_back(Item(ListText(StatusOf(situation, s.command).Checked() ? s.on : s.off), s.command, s.order));
    // The light-pollution choices carry the bullet of the one in force.
    const struct { int32_t command; int16_t text; int32_t order; } modes[] = {
        {cmd_NoLightPollution, 25, 7000}, {cmd_MildLightPollution, 26, 7100}, {cmd_StrongLightPollution, 27, 7200}};
    for (const auto& m : modes)
        items.push_back(Item(ListText(m.text), m.command, m.order, int16_t(StatusOf(situation, m.command).mark)));
    items.push_back(Item(ListText(kFinderIndicatorText), kContextFinderIndicator, 11200));
}
