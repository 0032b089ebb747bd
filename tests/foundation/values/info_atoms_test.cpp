/*
 * Checks the order given by the two atom comparators and the values the atom kinds hand out. A
 * vector of unique pointers owns the atoms, and the sort works on a second list of raw pointers,
 * so the owners stay in insertion order and a test can still index them after sorting. Results are
 * compared as lists of ids.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "foundation/values/info_atoms.h"

namespace {

LStr255 Str(const char* text) {
    LStr255 s;
    // The length is narrowed to one byte, so the text must not exceed 255 characters; 300 would
    // wrap to 44.
    s.AssignRaw(text, uint8_t(std::strlen(text)));
    return s;
}

template <class Comparator>
std::vector<int32_t> SortedIds(std::vector<std::unique_ptr<TInfoAtom>>& atoms) {
    std::vector<TInfoAtom*> list;
    for (auto& atom : atoms) list.push_back(atom.get());
    std::stable_sort(list.begin(), list.end(), [](TInfoAtom* a, TInfoAtom* b) {
        // Order takes the addresses of the elements, and the elements are themselves pointers,
        // hence &a and the size of a pointer.
        return Comparator::Get().Order(&a, &b, sizeof(a), sizeof(b)) < 0;
    });
    std::vector<int32_t> ids;
    for (TInfoAtom* atom : list) ids.push_back(atom->GetId());
    return ids;
}

TEST(InfoAtoms, SortedByIdEvenFarApart) {
    std::vector<std::unique_ptr<TInfoAtom>> atoms;
    for (int32_t id : {305, INT_MIN, 199, INT_MAX, 200, -5})
        atoms.push_back(std::make_unique<TStaticAtom>(id, 0, Str("t"), Str("v")));
    // a.id - b.id would overflow for INT_MIN against INT_MAX and put them the wrong way round.
    EXPECT_EQ(SortedIds<TInfoAtomComparator>(atoms), (std::vector<int32_t>{INT_MIN, -5, 199, 200, 305, INT_MAX}));
    // Index 1 is INT_MIN and index 3 is INT_MAX.
    EXPECT_LT(TInfoAtomComparator::CompareElements(atoms[1].get(), atoms[3].get()), 0);
    EXPECT_GT(TInfoAtomComparator::CompareElements(atoms[3].get(), atoms[1].get()), 0);
}

TEST(InfoAtoms, SortedByTitleWithoutCase) {
    std::vector<std::unique_ptr<TInfoAtom>> atoms;
    const char* titles[] = {"Magnitude", "distance", "Dist", "DISTANCE", "altitude"};
    // Each id is the title's index, so the expected 4, 2, 1, 3, 0 reads altitude, Dist, distance,
    // DISTANCE, Magnitude.
    for (int32_t i = 0; i < 5; ++i) atoms.push_back(std::make_unique<TInfoAtom>(i, 0, Str(titles[i])));
    // Equal titles keep their order; a prefix comes first.
    EXPECT_EQ(SortedIds<TInfoAtomTitleComparator>(atoms), (std::vector<int32_t>{4, 2, 1, 3, 0}));
    EXPECT_EQ(TInfoAtomTitleComparator::CompareElements(atoms[1].get(), atoms[3].get()), 0);
    EXPECT_EQ(TInfoAtomTitleComparator::CompareElements(atoms[2].get(), atoms[1].get()), -1);
}

TEST(InfoAtoms, ValuesOfTheKinds) {
    LStr255 text = Str("unchanged");
    TInfoAtom plain(1, 2, Str("Title"));
    plain.GetValueText(text, nullptr);
    // 9 is the length of "unchanged": a plain atom leaves the caller's text alone, while a static
    // atom with an empty value overwrites it.
    EXPECT_EQ(text.Length(), 9);
    EXPECT_FALSE(plain.IsDynamic());
    TStaticAtom empty(1, 2, Str("Title"), Str(""));
    empty.GetValueText(text, nullptr);
    EXPECT_EQ(text.Length(), 0);
    const TRGBColor red(0xFFFF, 0, 0);
    TChooserAtom chooser(3, 4, Str("Choice"), true, false, 7, &red);
    EXPECT_TRUE(chooser.IsChosen());
    chooser.SetChosen(false);
    EXPECT_FALSE(chooser.IsChosen());
    EXPECT_EQ(chooser.GetNumber(), 7);
    EXPECT_EQ(chooser.GetColour().Red(), 0xFFFF);
}

}  // namespace
