/*
 * Two rows of the options browser read and change one background option set, so neither keeps a
 * value of its own. A change goes through the row's situation when it has one, which records or
 * refreshes it; without one the set is changed alone.
 */
#include "layers/background/background_option_rows.h"

#include "layers/background/background_options.h"
#include "panels/panel_string_lists.h"
#include "scene/situation/situation.h"

namespace {

constexpr int16_t kDaylightName = 40;
constexpr int16_t kPollutionName = 35;
constexpr int16_t kDaylightRowUndoItem = 56;

// The cast is unchecked and holds because both rows below accept nothing but a TBackgroundOptions
// in their constructors.
TBackgroundOptions& Sky(const TOptionObjectItem& row) { return *static_cast<TBackgroundOptions*>(row.GetOptions()); }

}  // namespace

TDaylightItem::TDaylightItem(TSituation* situation, TBackgroundOptions* options)
    : TCustomNameItem(options->GetGroup(), kBackgroundRowsOrder, situation, options,
                      LStr255(kOptionRowNamesListID, kDaylightName)) {}

bool TDaylightItem::IsShown() const { return Sky(*this).IsDaylight(); }

void TDaylightItem::SetShown(bool shown) {
    if (TSituation* situation = GetSituation())
        Sky(*this).SetDaylightUndoably(*situation, shown, kDaylightRowUndoItem);
    else
        Sky(*this).SetDaylight(shown);
}

TLightPollutionItem::TLightPollutionItem(TSituation* situation, TBackgroundOptions* options)
    : TCustomNameItem(options->GetGroup(), kBackgroundRowsOrder, situation, options,
                      LStr255(kOptionRowNamesListID, kPollutionName)) {}

// A mild preset counts as on too, so turning the row off clears it, while turning it on replaces
// it with the strong one.
bool TLightPollutionItem::IsShown() const { return Sky(*this).IsStrongPollution() || Sky(*this).IsMildPollution(); }

void TLightPollutionItem::SetShown(bool shown) {
    Sky(*this).SetPollutionCommand(shown ? cmd_StrongLightPollution : cmd_NoLightPollution);
    if (TSituation* situation = GetSituation()) {
        situation->SetModified(true);
        situation->BroadcastRefresh(false);
    }
}

void AddBackgroundOptionItems(TBackgroundOptions& options, TSituation* situation, int32_t group,
                              std::vector<std::unique_ptr<TOptionItem>>& out) {
    // A caller may ask for any group; a foreign one leaves the list as it was.
    if (group != options.GetGroup()) return;
    out.push_back(std::make_unique<TDaylightItem>(situation, &options));
    out.push_back(std::make_unique<TLightPollutionItem>(situation, &options));
}
