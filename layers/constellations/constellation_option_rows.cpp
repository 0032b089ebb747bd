/*
 * Ties five check boxes of the options browser to the constellation option set. A row remembers
 * which part it stands for and keeps no shown state of its own: reading asks the set through
 * IsPartShown, and switching goes through SetPartUndoably with the row's situation. The labels box
 * on the figures row takes a separate path that marks and refreshes the situation itself.
 */
#include "layers/constellations/constellation_option_rows.h"

#include "panels/panel_string_lists.h"
#include "scene/situation/situation.h"

namespace {

constexpr int16_t kLabelsRowName = 16;

// The labels row takes its name from the column titles list, the other four from the option row
// names; a value outside the enumeration gives an empty name.
LStr255 NameOf(TConstellationPart part) {
    switch (part) {
        case TConstellationPart::kLabels: return LStr255(kColumnTitlesListID, kLabelsRowName);
        case TConstellationPart::kBoundaries: return LStr255(kOptionRowNamesListID, 7);
        case TConstellationPart::kIllustrations: return LStr255(kOptionRowNamesListID, 8);
        case TConstellationPart::kFigures: return LStr255(kOptionRowNamesListID, 9);
        case TConstellationPart::kAutoIdentify: return LStr255(kOptionRowNamesListID, 10);
    }
    return LStr255();
}

}  // namespace

TConstellationPartItem::TConstellationPartItem(TSituation* situation, TConstellationOptions* options,
                                               TConstellationPart part, bool hasDialog)
    : TOptionObjectItem(TConstellationOptions::kOptionsGroup, kConstellationRowsOrder, situation, options),
      mPart(part),
      mHasDialog(hasDialog) {}

void TConstellationPartItem::GetName(LString& out) const { out.Assign(NameOf(mPart)); }

// Goes through the virtual GetName; the figures row overrides this title.
void TConstellationPartItem::GetTitle(LString& out) const { GetName(out); }

// The null test must come first, since Options() dereferences the pointer unchecked.
bool TConstellationPartItem::IsShown() const { return GetOptions() != nullptr && Options().IsPartShown(mPart); }

void TConstellationPartItem::SetShown(bool shown) {
    if (GetOptions() != nullptr) Options().SetPartUndoably(GetSituation(), mPart, shown);
}

// Both conditions count: a row built without a dialog has no entry, whatever its index.
bool TConstellationPartItem::HasGoEntry() const { return mHasDialog && GetGoIndex() != kNoOptionsDialog; }

TConstellationLabelsItem::TConstellationLabelsItem(TSituation* situation, TConstellationOptions* options)
    : TConstellationPartItem(situation, options, TConstellationPart::kLabels, true) {}

TBoundariestItem::TBoundariestItem(TSituation* situation, TConstellationOptions* options)
    : TConstellationPartItem(situation, options, TConstellationPart::kBoundaries, true) {}

TIllustrationsItem::TIllustrationsItem(TSituation* situation, TConstellationOptions* options)
    : TConstellationPartItem(situation, options, TConstellationPart::kIllustrations, false) {}

TStickFiguresItem::TStickFiguresItem(TSituation* situation, TConstellationOptions* options)
    : TConstellationPartItem(situation, options, TConstellationPart::kFigures, true) {}

bool TStickFiguresItem::AreLabelsShown() const { return GetOptions() != nullptr && Options().AreLabelsShown(); }

// The labels change before the refresh goes out. Without a situation the set still changes, but
// nothing is marked or redrawn.
void TStickFiguresItem::SetLabelsShown(bool shown) {
    if (GetOptions() == nullptr) return;
    Options().SetLabelsShown(shown);
    if (TSituation* situation = GetSituation()) {
        situation->SetModified(true);
        situation->BroadcastRefresh(false);
    }
}

TAutoIdentifyItem::TAutoIdentifyItem(TSituation* situation, TConstellationOptions* options)
    : TConstellationPartItem(situation, options, TConstellationPart::kAutoIdentify, true) {}

// Appends to out without clearing it. The rows are handed the set's address, not a copy.
void AddConstellationOptionItems(TConstellationOptions& options, TSituation* situation, int32_t group,
                                 std::vector<std::unique_ptr<TOptionItem>>& out) {
    if (group != TConstellationOptions::kOptionsGroup) return;
    out.push_back(std::make_unique<TConstellationLabelsItem>(situation, &options));
    out.push_back(std::make_unique<TBoundariestItem>(situation, &options));
    out.push_back(std::make_unique<TIllustrationsItem>(situation, &options));
    out.push_back(std::make_unique<TStickFiguresItem>(situation, &options));
    out.push_back(std::make_unique<TAutoIdentifyItem>(situation, &options));
}
