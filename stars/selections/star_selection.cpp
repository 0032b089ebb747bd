/*
 * Gives catalogue stars their common place in the star layer, their constellation row and the
 * distance at which their labels start. Constructors fix the kind, label order and layer, while
 * direction and magnitude come from virtual methods that derived stars supply. The constellation
 * row is made first and gets its text later through FormatInfoField.
 */
#include "stars/selections/star_selection.h"

#include <cmath>

#include "scene/scene_string_lists.h"
#include "scene/selection/constellation_namer.h"
#include "scene/selection/selection_atoms.h"
#include "scene/situation/situation.h"
#include "stars/layer/star_layer.h"
#include "stars/options/star_options.h"

namespace {
constexpr int16_t kConstellationTitleItem = 3;
}

TStarSelection::TStarSelection() : TSelection(kStarSelectionKind, kStarLayerKind, kStarSelectionLabelOrder) {}

// Sets just the layer again; kind and label order are left to the base's copying.
TStarSelection::TStarSelection(const TStarSelection& other) : TSelection(other) { SetLayerKind(kStarLayerKind); }

// A star read back always belongs to the star layer, whatever the document held.
TStarSelection::TStarSelection(LStream& stream) : TSelection(stream) {
    SetKind(kStarSelectionKind);
    SetLabelOrder(kStarSelectionLabelOrder);
    SetLayerKind(kStarLayerKind);
}

TStarSelection::TStarSelection(const TValueList& list, int32_t n) : TSelection(list, n) {
    SetKind(kStarSelectionKind);
    SetLabelOrder(kStarSelectionLabelOrder);
    SetLayerKind(kStarLayerKind);
}

// Gives null for a null situation too, so callers need a single test.
TStarLayer* TStarSelection::StarLayerOf(TSituation* situation) {
    return situation != nullptr ? dynamic_cast<TStarLayer*>(situation->FindLayer(kStarLayerKind)) : nullptr;
}

const TStarOptions* TStarSelection::StarOptionsOf(TSituation* situation) {
    const TStarLayer* layer = StarLayerOf(situation);
    return layer != nullptr ? &layer->Options() : nullptr;
}

void TStarSelection::BuildInfoAtoms(TSituation* situation, std::vector<std::unique_ptr<TInfoAtom>>& rows) {
    TSelection::BuildInfoAtoms(situation, rows);
    AddInfoAtom(kInfoConstellation, situation, rows);
}

void TStarSelection::AddInfoAtom(int16_t id, TSituation* situation, std::vector<std::unique_ptr<TInfoAtom>>& rows) {
    if (id != kInfoConstellation) {
        TSelection::AddInfoAtom(id, situation, rows);
        return;
    }
    LStr255 title;
    title.AssignStringListItem(kInformationTextsListID, kConstellationTitleItem);
    // The row is given the selection, not a text, so the name can be worked out for the scene that
    // asks.
    rows.push_back(std::make_unique<TSelectionAtom>(id, 3, title, this));
}

// The situation may be null: FormatInfoField passes null when there is no scene or its clock owner
// is not a TSituation.
void TStarSelection::GetConstellationName(TSituation* situation, LString& out) const {
    TCartesian direction;
    GetDirection(situation, direction, 0.0);
    NameConstellationAt(direction, out);
}

void TStarSelection::FormatInfoField(int32_t id, TClockScene* scene, LString& text) const {
    if (id != kInfoConstellation) {
        TSelection::FormatInfoField(id, scene, text);
        return;
    }
    auto* situation = scene != nullptr ? dynamic_cast<TSituation*>(scene->GetClockOwner()) : nullptr;
    GetConstellationName(situation, text);
}

bool StarLevelOfMagnitude(double magnitude, int16_t& level) {
    // Tested first, because a value that is not a number would pass both range comparisons and
    // reach the cast.
    if (std::isnan(magnitude)) return false;
    const double hundredths = std::trunc(magnitude * 100.0);
    // Limited before the cast, whose result is undefined outside 16 bits: 400.0 becomes 40000 and
    // is held at 32767, while 1.239 simply gives 123.
    level = int16_t(hundredths < -32768.0 ? -32768.0 : hundredths > 32767.0 ? 32767.0 : hundredths);
    return true;
}

float TStarSelection::GetLabelOffset(TSituation* situation) const {
    const TStarLayer* layer = StarLayerOf(situation);
    int16_t level = 0;
    // The layer is tested first, so no magnitude is worked out without one.
    if (layer == nullptr || !StarLevelOfMagnitude(GetVisualMagnitude(situation), level)) return 0.0f;
    return layer->GetStarSize(level);
}
