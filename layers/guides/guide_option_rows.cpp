/*
 * Builds the option rows of a guide family and binds them to the switches of its option set.
 * AddGuideOptionItems is asked once per group and chooses between element rows, a container row
 * and loose rows; PlaceOf supplies the ids and orders. A flag row holds just a toggle index: it
 * reads the switch through GetToggle and writes it through the option set, which does the undo
 * work.
 */
#include "layers/guides/guide_option_rows.h"

#include "foundation/values/product_identity.h"
#include "layers/guides/guide_options.h"
#include "panels/panel_string_lists.h"
#include "scene/situation/situation.h"

namespace {

constexpr int32_t kElementOrder = 8000;
constexpr int32_t kPointRowsOrder = 14150;

// These are the indices that GetToggle and SetToggle of the option sets switch on, so both sides
// have to change together. Only the ecliptic's set knows 5 and 6.
enum Toggle : int32_t { kEquator = 0, kMeridian = 1, kGrid = 2, kPoles = 3, kGuides3d = 4, kEquinoxes = 5, kSolstices = 6 };

// Where a family's rows stand: its guide group and the order of its container row.
struct TRowPlace {
    int32_t guideGroup;
    int32_t groupOrder;
};

// Families are recognised by address, not by content: a copy of a family constant would fall
// through to the last place, which is the supergalactic one.
TRowPlace PlaceOf(const TGuideFamily& family) {
    if (&family == &kHorizonGuides) return {6400, 14000};
    if (&family == &kEquatorialGuides) return {6100, 14100};
    if (&family == &kEclipticGuides) return {6000, 14200};
    if (&family == &kGalacticGuides) return {6200, 14300};
    return {6300, 14400};
}

LStr255 RowName(int16_t item) { return LStr255(kOptionRowNamesListID, item); }

// Holds a reference to the caller's list, so it must not outlive the call that made it.
struct TRowMaker {
    TSituation* situation;
    TGuideOptionsBase* options;
    std::vector<std::unique_ptr<TOptionItem>>& out;
    template <class Row>
    void Add(int32_t id, int32_t order, int16_t nameItem) {
        out.push_back(std::make_unique<Row>(id, order, situation, options, RowName(nameItem)));
    }
};

// No product identity counts as an edition that does not group its rows.
bool GroupsRows() {
    const TProductIdentity* edition = GetProductIdentity(false);
    return edition != nullptr && edition->HasAdvancedFeatures();
}

}  // namespace

TGuideGroupItem::TGuideGroupItem(int32_t guideGroup, int32_t order, TSituation* situation,
                                 TGuideOptionsBase* options, const LString& name)
    : TCustomNameItem(guideGroup, order, situation, options, name) {}

bool TGuideGroupItem::HasGoEntry() const { return GetOptions()->GetDialogId() != kNoOptionsDialog; }

TGuideFlagItem::TGuideFlagItem(int32_t id, int32_t order, TSituation* situation, TGuideOptionsBase* options,
                               const LString& name, int32_t toggle)
    : TCustomNameItem(id, order, situation, options, name), mToggle(toggle) {}

// The cast holds because the constructor accepts nothing but a TGuideOptionsBase.
bool TGuideFlagItem::IsShown() const { return static_cast<const TGuideOptionsBase*>(GetOptions())->GetToggle(mToggle); }

void TGuideFlagItem::SetShown(bool shown) {
    auto* options = static_cast<TGuideOptionsBase*>(GetOptions());
    if (TSituation* situation = GetSituation())
        options->SetToggleUndoably(*situation, mToggle, shown);
    else
        options->SetToggle(mToggle, shown);
}

// Each row class differs from its base in nothing but the toggle index fixed here.
#define CAELIX_GUIDE_FLAG_ROW(Name, toggle)                                                                         \
    Name::Name(int32_t id, int32_t order, TSituation* situation, TGuideOptionsBase* options, const LString& name) \
        : TGuideFlagItem(id, order, situation, options, name, toggle) {}
CAELIX_GUIDE_FLAG_ROW(TEquatorItem, kEquator)
CAELIX_GUIDE_FLAG_ROW(TMeridianItem, kMeridian)
CAELIX_GUIDE_FLAG_ROW(TGuidesGridItem, kGrid)
CAELIX_GUIDE_FLAG_ROW(TPolesItem, kPoles)
CAELIX_GUIDE_FLAG_ROW(TGuides3dItem, kGuides3d)
CAELIX_GUIDE_FLAG_ROW(TEquinoxItem, kEquinoxes)
CAELIX_GUIDE_FLAG_ROW(TSolsticeItem, kSolstices)
#undef CAELIX_GUIDE_FLAG_ROW

int32_t GuideGroupOf(const TGuideOptionsBase& options) { return PlaceOf(options.GetFamily()).guideGroup; }

void AddGuideOptionItems(TGuideOptionsBase& options, TSituation* situation, int32_t group,
                         std::vector<std::unique_ptr<TOptionItem>>& out) {
    const TGuideFamily& family = options.GetFamily();
    const TRowPlace place = PlaceOf(family);
    TRowMaker rows{situation, &options, out};
    // A family answers two groups. The equatorial set gives its five element rows for 6100; for
    // its own options group it gives either the container row with id 6100 at order 14100 or two
    // loose rows, and for any other group it adds nothing.
    if (group == place.guideGroup) {
        // All element rows share one id and one order, so neither tells them apart; the toggle
        // index does.
        rows.Add<TEquatorItem>(place.guideGroup, kElementOrder, 18);
        rows.Add<TMeridianItem>(place.guideGroup, kElementOrder, 17);
        rows.Add<TPolesItem>(place.guideGroup, kElementOrder, 16);
        rows.Add<TGuidesGridItem>(place.guideGroup, kElementOrder, 19);
        // The horizon guides have no three-dimensional row.
        if (&family != &kHorizonGuides) rows.Add<TGuides3dItem>(place.guideGroup, kElementOrder, 20);
        return;
    }
    if (group != options.GetGroup()) return;
    // Added before the grouping test, whose early return would otherwise leave them out in
    // editions that group.
    if (&family == &kEclipticGuides) {
        rows.Add<TEquinoxItem>(kGuideOptionsGroup, kPointRowsOrder, 36);
        rows.Add<TSolsticeItem>(kGuideOptionsGroup, kPointRowsOrder, 37);
    }
    if (GroupsRows()) {
        out.push_back(std::make_unique<TGuideGroupItem>(place.guideGroup, place.groupOrder, situation, &options,
                                                        RowName(int16_t(family.handlerNameItem))));
        return;
    }
    // The loose rows keep the guide group as their id but take other name items than inside the
    // container. Galactic and supergalactic guides match no branch and add no row here.
    if (&family == &kHorizonGuides) {
        rows.Add<TMeridianItem>(place.guideGroup, kElementOrder, 46);
        rows.Add<TPolesItem>(place.guideGroup, kElementOrder, 45);
    } else if (&family == &kEquatorialGuides) {
        rows.Add<TPolesItem>(place.guideGroup, kElementOrder, 43);
        rows.Add<TGuidesGridItem>(place.guideGroup, kElementOrder, 44);
    } else if (&family == &kEclipticGuides) {
        rows.Add<TEquatorItem>(place.guideGroup, kElementOrder, 42);
    }
}
