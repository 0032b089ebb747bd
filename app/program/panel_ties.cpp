/*
 * Adapts the row builders of seven kinds of option set to one maker signature and hands them to
 * the options panel. A maker casts the set it is given to its own class and answers false when the
 * cast fails, adding no rows, so a set of another class is left to the other makers. Planet
 * options have a separate maker because their row builder also needs the handler of their layer.
 */
#include "app/program/panel_ties.h"

#include "app/documents/go_menu_document.h"
#include "app/preferences/preferences.h"
#include "layers/background/background_option_rows.h"
#include "layers/background/background_options.h"
#include "layers/constellations/constellation_option_rows.h"
#include "layers/constellations/constellation_options.h"
#include "layers/custom/custom_option_rows.h"
#include "layers/custom/custom_options.h"
#include "layers/guides/guide_option_rows.h"
#include "layers/guides/guide_options.h"
#include "layers/info/info_option_rows.h"
#include "layers/info/info_options.h"
#include "scene/layers/layer.h"
#include "scene/menus/go_menu.h"
#include "scene/situation/situation.h"
#include "solarsystem/options/planet_option_rows.h"
#include "solarsystem/options/planet_options.h"
#include "stars/options/star_option_rows.h"
#include "stars/options/star_options.h"

namespace {

using RowList = std::vector<std::unique_ptr<TOptionItem>>;

// A maker for the sets of one class: it hands them to the layer's own row maker.
template <class Options, void (*Add)(Options&, TSituation*, int32_t, RowList&)>
bool MakerOf(TOptions& options, TSituation* situation, int32_t group, RowList& out) {
    // The cast also accepts classes derived from Options, so a base such as TGuideOptionsBase
    // covers the sets built on it.
    auto* own = dynamic_cast<Options*>(&options);
    if (own == nullptr) return false;
    Add(*own, situation, group, out);
    return true;
}

bool PlanetRows(TOptions& options, TSituation* situation, int32_t group, RowList& out) {
    auto* planets = dynamic_cast<TPlanetOptions*>(&options);
    if (planets == nullptr) return false;
    // The layer is found by the set's kind id. Without a situation, or when it has no such layer,
    // the rows are still added, with a null handler.
    const TLayer* layer = situation != nullptr ? situation->FindLayer(options.GetKindId()) : nullptr;
    AddPlanetOptionItems(*planets, situation, layer != nullptr ? layer->GetHandler() : nullptr, group, out);
    return true;
}

}  // namespace

void InstallPanelTies() {
    AddOptionRowsMaker(MakerOf<TGuideOptionsBase, AddGuideOptionItems>);
    AddOptionRowsMaker(MakerOf<TStarOptions, AddStarOptionItems>);
    AddOptionRowsMaker(MakerOf<TCustomOptions, AddCustomOptionItems>);
    AddOptionRowsMaker(MakerOf<TConstellationOptions, AddConstellationOptionItems>);
    AddOptionRowsMaker(MakerOf<TInfoOptions, AddInfoOptionItems>);
    AddOptionRowsMaker(MakerOf<TBackgroundOptions, AddBackgroundOptionItems>);
    AddOptionRowsMaker(PlanetRows);
}
