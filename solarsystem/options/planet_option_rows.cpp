/*
 * Builds the planet set's rows for the options browser and applies their switches to the option
 * set. AddPlanetOptionItems answers one group at a time: the top level gets the group row, the
 * group's own number gets the two children. A child row reads and writes a field of the
 * TPlanetOptions it was given, then calls Changed so that the situation follows.
 */
#include "solarsystem/options/planet_option_rows.h"

#include "foundation/values/product_identity.h"
#include "panels/panel_string_lists.h"
#include "scene/layers/layer.h"
#include "scene/situation/situation.h"
#include "solarsystem/options/planet_options.h"

namespace {

constexpr int16_t kTargetsName = 38;
constexpr int16_t kDarkSidesName = 39;
constexpr int32_t kChildOrder = 99000;

}  // namespace

TPlanetGroup::TPlanetGroup(TSituation* situation, TPlanetOptions* options, const TLayerHandler* handler)
    : TOptionObjectItem(kPlanetRowsGroup, kPlanetRowsGroup, situation, options), mHandler(handler) {}

void TPlanetGroup::GetName(LString& out) const {
    if (mHandler != nullptr)
        mHandler->GetName(out);
    else
        out.AssignRaw("", 0);
}

// Without a product identity the row is a plain one, as it is when the identity has no extended
// data.
bool TPlanetGroup::IsContainer() const {
    const TProductIdentity* edition = GetProductIdentity(false);
    return edition != nullptr && edition->HasExtendedData();
}

TPlanetSwitchItem::TPlanetSwitchItem(TSituation* situation, TPlanetOptions* options, int16_t nameItem)
    : TCustomNameItem(kPlanetRowsGroup, kChildOrder, situation, options, LStr255(kOptionRowNamesListID, nameItem)) {}

TPlanetOptions& TPlanetSwitchItem::Planets() const { return *static_cast<TPlanetOptions*>(GetOptions()); }

// With no situation the setting has still been changed by the caller; there is just nothing to
// mark or redraw.
void TPlanetSwitchItem::Changed() const {
    if (TSituation* situation = GetSituation()) {
        situation->SetModified(true);
        situation->BroadcastRefresh(false);
    }
}

TTargetsItem::TTargetsItem(TSituation* situation, TPlanetOptions* options)
    : TPlanetSwitchItem(situation, options, kTargetsName) {}

bool TTargetsItem::IsShown() const { return Planets().showTargets; }

void TTargetsItem::SetShown(bool shown) {
    Planets().showTargets = shown;
    Changed();
}

TDarksideItem::TDarksideItem(TSituation* situation, TPlanetOptions* options)
    : TPlanetSwitchItem(situation, options, kDarkSidesName) {}

// The field says hidden while the row says shown, so both directions negate it.
bool TDarksideItem::IsShown() const { return !Planets().hideDarkSide; }

void TDarksideItem::SetShown(bool shown) {
    Planets().hideDarkSide = !shown;
    Changed();
}

// Rows are appended and what the list already holds stays; a group other than these two adds
// nothing.
void AddPlanetOptionItems(TPlanetOptions& options, TSituation* situation, const TLayerHandler* handler, int32_t group,
                          std::vector<std::unique_ptr<TOptionItem>>& out) {
    if (group == kTopLevelRowsGroup) {
        out.push_back(std::make_unique<TPlanetGroup>(situation, &options, handler));
    } else if (group == kPlanetRowsGroup) {
        out.push_back(std::make_unique<TTargetsItem>(situation, &options));
        out.push_back(std::make_unique<TDarksideItem>(situation, &options));
    }
}
