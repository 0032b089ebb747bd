/*
 * Builds the list of heads-up rows from a fixed table and carries the user's choices to and from
 * the preferences. BuildChooserList turns each table row into a shared atom with its default
 * choice, after which ReadChooserFlags may replace that choice with a stored one. The row id ties
 * the parts together, as it gives both the usual order and the preference key. Drawing code gets
 * plain pointers to the chosen atoms, in whatever order the list has at that moment.
 */
#include "plugins/hud/chooser_list.h"

#include <algorithm>

#include "foundation/values/value_list.h"
#include "plugins/hud/hud_settings.h"

namespace {

// The last two values are settled only in BuildChooserList, from the edition's switch and letter.
enum class TDefault : uint8_t { kOff, kOn, kProfessional, kFerrowOnly };

struct TChooserRow {
    int16_t id;
    int16_t group;
    int16_t listID;
    int16_t item;
    TDefault chosen;
};

constexpr TDefault Off = TDefault::kOff, On = TDefault::kOn, Pro = TDefault::kProfessional;

// Columns are id, group, string list, item and default. An id is also part of the stored
// preference key, so renumbering a row detaches it from the choice a user has saved.
constexpr TChooserRow kRows[] = {
    {100, 0, 10084, 24, On},    {105, 0, 10007, 32, Pro},   {110, 0, 10013, 24, On},    {115, 0, 10013, 7, Off},
    {120, 0, 10013, 8, Off},    {125, 0, 10007, 83, Off},   {130, 0, 10007, 84, Off},   {135, 0, 10084, 12, Off},
    {140, 0, 10084, 13, On},    {145, 0, 10007, 55, Off},   {150, 0, 10152, 2, Off},    {155, 0, 10152, 3, Off},
    {160, 0, 10152, 1, Off},    {165, 0, 10152, 5, Off},    {170, 0, 10007, 67, Off},   {175, 0, 10153, 30, Pro},
    {200, 0, 10007, 6, Pro},    {205, 0, 10007, 7, Pro},    {210, 0, 10007, 8, Pro},    {400, 3, 10007, 3, Off},
    {510, 3, 10007, 10, Pro},   {511, 3, 10007, 9, Pro},    {620, 3, 10007, 76, On},    {621, 3, 10007, 77, On},
    {630, 3, 10007, 78, Off},   {631, 3, 10007, 79, Off},   {740, 3, 10084, 4, Off},    {741, 3, 10084, 3, Off},
    {850, 3, 10084, 6, Off},    {851, 3, 10084, 5, Off},    {1300, 4, 10007, 70, On},   {1301, 4, 10007, 69, Off},
    {1305, 4, 10153, 26, Off},  {1310, 4, 10153, 27, Off},  {1315, 4, 10153, 28, Off},  {1320, 4, 10152, 7, Off},
    {1325, 4, 10152, 8, Off},   {2500, 0, 10152, 6, On},    {2505, 0, 10007, 64, On},   {2510, 0, 10152, 13, On},
    {2600, 6, 10153, 23, On},   {2605, 6, 10153, 22, On},   {2610, 6, 10153, 21, On},   {2615, 6, 10153, 20, On},
    {2620, 6, 10153, 17, On},   {2625, 6, 10153, 18, On},   {2700, 0, 10007, 68, Off},  {2705, 6, 10007, 12, Pro},
    {2710, 6, 10152, 17, Off},  {2720, 6, 10007, 56, On},   {2730, 6, 10152, 15, Off},  {2740, 6, 10152, 4, Off},
    {2750, 6, 10152, 16, Off},  {2760, 6, 10007, 25, Off},  {2900, 6, 10007, 60, Off},  {2910, 6, 10007, 59, Off},
    {2911, 6, 10007, 85, Off},  {2920, 6, 10007, 61, Off},  {2930, 6, 10007, 62, Off},  {2940, 6, 10007, 63, Off},
    {2960, 6, 10007, 65, Off},  {2970, 6, 10007, 66, Off},  {2980, 6, 10084, 29, Off},  {3005, 6, 10065, 28, On},
    {3010, 6, 10065, 29, On},   {3020, 6, 10065, 30, On},   {3030, 6, 10065, 31, On},   {3040, 6, 10065, 32, On},
    {3050, 6, 10065, 33, On},   {3060, 6, 10007, 72, Off},  {3070, 6, 10007, 74, Off},  {3080, 6, 10007, 73, Off},
    {3090, 6, 10007, 86, Off},  {5020, 1, 10007, 80, TDefault::kFerrowOnly},
};

// The key is the common prefix string with the id appended, so the row with id 2605 has the same
// key wherever it stands in the list.
LStr255 RowKey(int32_t id) {
    LStr255 key(kHUDKeysID, kHUDRowKeyPrefix);
    key.AppendLong(id);
    return key;
}

}  // namespace

TChooserList BuildChooserList(bool professional, char editionLetter) {
    TChooserList list;
    list.reserve(std::size(kRows));
    for (const TChooserRow& row : kRows) {
        bool chosen = row.chosen == TDefault::kOn;
        // Row 105, for example, starts chosen in a professional edition and unchosen in others,
        // while row 110 starts chosen in both.
        if (row.chosen == TDefault::kProfessional) chosen = professional;
        // The comparison is exact: a capital Y leaves row 5020 off.
        if (row.chosen == TDefault::kFerrowOnly) chosen = editionLetter == 'y';
        list.push_back(std::make_shared<TChooserAtom>(row.id, row.group, LStr255(row.listID, row.item), chosen, true,
                                                      int16_t(0), nullptr));
    }
    SortChooserListById(list);
    return list;
}

void SortChooserListById(TChooserList& list) {
    // Only a negative result counts as before, which std::stable_sort needs for a strict ordering;
    // atoms that compare equal keep their order.
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        return TInfoAtomComparator::CompareElements(a.get(), b.get()) < 0;
    });
}

void SortChooserListByTitle(TChooserList& list) {
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        return TInfoAtomTitleComparator::CompareElements(a.get(), b.get()) < 0;
    });
}

// The pointers own nothing, so the atoms must be kept alive by the list or another holder for as
// long as the result is used.
std::vector<TChooserAtom*> ChosenAtoms(const TChooserList& list) {
    std::vector<TChooserAtom*> chosen;
    for (const auto& atom : list)
        if (atom->IsChosen()) chosen.push_back(atom.get());
    return chosen;
}

void ReadChooserFlags(const TValueList& prefs, TChooserList& list) {
    for (const auto& atom : list) {
        bool chosen = atom->IsChosen();
        // The lookup starts from the present choice and is applied only when the key is found, so
        // a row without a stored value keeps its default. The atoms are shared, so other holders
        // see the change too.
        if (prefs.GetBoolean(RowKey(atom->GetId()), chosen)) atom->SetChosen(chosen);
    }
}

void WriteChooserFlags(TValueList& prefs, const TChooserList& list) {
    for (const auto& atom : list) prefs.SetBoolean(RowKey(atom->GetId()), atom->IsChosen(), false);
}
