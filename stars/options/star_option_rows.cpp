/*
 * Builds the star rows of the options browser and ties each to the option set behind it.
 * AddStarOptionItems decides which rows a group gets; a row then holds no state of its own beyond
 * which switch it stands for, and reads the set afresh at each call. Reading goes through Field,
 * and a change goes through the same Field into TStarOptions::ChangeSwitch.
 */
#include "stars/options/star_option_rows.h"

#include "foundation/values/product_identity.h"
#include "panels/panel_string_lists.h"
#include "stars/options/star_options.h"

namespace {

constexpr int16_t kDistanceLayout = 1109;
constexpr int16_t kVectorsLayout = 1110;

// One entry per switch, found by the enum's value, so the table must keep the order of
// EStarSwitch: kVectors is 3, and entry 3 holds title 23 and the vectors layout.
struct TSwitchRow {
    int16_t nameItem;
    int16_t goLayout;
};
// By EStarSwitch.
constexpr TSwitchRow kSwitchRows[] = {{41, kNoGoLayout},   {21, kNoGoLayout},    {22, kNoGoLayout},
                                      {23, kVectorsLayout}, {29, kDistanceLayout}, {30, kDistanceLayout}};

}  // namespace

TStarGroup::TStarGroup(TSituation* situation, TStarOptions* options)
    : TOptionObjectItem(kStarRowsGroup, kStarRowsOrder, situation, options) {}

void TStarGroup::GetName(LString& out) const { out.Assign(GetOptions()->GetName()); }

int16_t TStarGroup::GetGoLayout() const { return GetOptions()->GetDialogId(); }

// The cast holds because the constructor takes a TStarOptions and nothing else.
bool TStarGroup::AreLabelsShown() const { return static_cast<TStarOptions*>(GetOptions())->AreLabelsShown(); }

void TStarGroup::SetLabelsShown(bool shown) { static_cast<TStarOptions*>(GetOptions())->SetLabelsShown(shown); }

TStarSwitchItem::TStarSwitchItem(TSituation* situation, TStarOptions* options, EStarSwitch which)
    : TOptionObjectItem(kStarRowsGroup, kStarRowsOrder, situation, options), mWhich(which) {}

TStarOptions& TStarSwitchItem::Stars() const { return *static_cast<TStarOptions*>(GetOptions()); }

// Returns a reference so that one lookup serves both reading and changing. A new switch needs a
// case here, or it would act on the magnitude cut.
bool& TStarSwitchItem::Field() const {
    TStarOptions& stars = Stars();
    switch (mWhich) {
        case EStarSwitch::kExtrasolar: return stars.markExtrasolar;
        case EStarSwitch::kVariables: return stars.markVariables;
        case EStarSwitch::kBinaries: return stars.markBinaries;
        case EStarSwitch::kVectors: return stars.properMotionVectorsOn;
        case EStarSwitch::kDistanceCut: return stars.distanceCutOn;
        case EStarSwitch::kMagnitudeCut: break;
    }
    return stars.limitsOn;   // the magnitude options' cut switch
}

void TStarSwitchItem::GetName(LString& out) const {
    out.AssignStringListItem(kOptionRowNamesListID, kSwitchRows[size_t(mWhich)].nameItem);
}

bool TStarSwitchItem::IsShown() const { return Field(); }

void TStarSwitchItem::SetShown(bool shown) { Stars().ChangeSwitch(GetSituation(), Field(), shown); }

bool TStarSwitchItem::IsEnabled() const { return Stars().IsEnabled(); }

int16_t TStarSwitchItem::GetGoLayout() const { return kSwitchRows[size_t(mWhich)].goLayout; }

void AddStarOptionItems(TStarOptions& options, TSituation* situation, int32_t group,
                        std::vector<std::unique_ptr<TOptionItem>>& out) {
    // Tested before kStarRowsGroup, so opening the panel group yields the single row from which
    // the switches are reached.
    if (group == options.GetGroup()) {
        out.push_back(std::make_unique<TStarGroup>(situation, &options));
        return;
    }
    if (group != kStarRowsGroup) return;
    out.push_back(std::make_unique<TStarSwitchItem>(situation, &options, EStarSwitch::kExtrasolar));
    const TProductIdentity* edition = GetProductIdentity(false);
    // An unknown edition is treated like one without the advanced features and keeps the single
    // row added above.
    if (edition == nullptr || !edition->HasAdvancedFeatures()) return;
    for (EStarSwitch which : {EStarSwitch::kVariables, EStarSwitch::kBinaries, EStarSwitch::kVectors,
                              EStarSwitch::kDistanceCut, EStarSwitch::kMagnitudeCut})
        out.push_back(std::make_unique<TStarSwitchItem>(situation, &options, which));
}
