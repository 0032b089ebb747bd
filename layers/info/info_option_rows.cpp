/*
 * Puts the compass switch into the options browser as a row without a state of its own:
 * AddInfoOptionItems makes the row, and its reads and writes go straight to the kShowCompass flag
 * of the set it was given.
 */
#include "layers/info/info_option_rows.h"

#include "layers/info/info_options.h"
#include "panels/panel_string_lists.h"
#include "scene/situation/situation.h"

namespace {

constexpr int16_t kCompassName = 34;

// The cast is unchecked: a row passed here must have been built on a TInfoOptions, as
// TCompassItem's constructor ensures.
TInfoOptions& Info(const TOptionObjectItem& row) { return *static_cast<TInfoOptions*>(row.GetOptions()); }

}  // namespace

TCompassItem::TCompassItem(TSituation* situation, TInfoOptions* options)
    : TOptionObjectItem(options->GetGroup(), kInfoRowsOrder, situation, options) {}

void TCompassItem::GetName(LString& out) const { out.AssignStringListItem(kOptionRowNamesListID, kCompassName); }

bool TCompassItem::IsShown() const { return Info(*this).Get(TInfoOptions::kShowCompass); }

void TCompassItem::SetShown(bool shown) {
    Info(*this).Set(TInfoOptions::kShowCompass, shown);
    if (TSituation* situation = GetSituation()) situation->SetModified(true);
}

void AddInfoOptionItems(TInfoOptions& options, TSituation* situation, int32_t group,
                        std::vector<std::unique_ptr<TOptionItem>>& out) {
    if (group != options.GetGroup()) return;
    out.push_back(std::make_unique<TCompassItem>(situation, &options));
}
