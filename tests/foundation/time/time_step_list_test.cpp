// The program's time-step list: built-in units, the stored form, damaged preferences, and
// the typed step count.
#include "foundation/time/time_step_list.h"
#include "foundation/values/value_list.h"
#include "tests/foundation/core/lstring_test_support.h"
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace {

using caelix_test::Bytes;

std::string Item(int16_t list, int16_t index) { return Bytes(LStr255(list, index)); }
LStr255 Key(const std::string& text) { return LStr255(text.c_str()); }

// A null argument leaves its key out, which is how incomplete entries are made. Length and name
// keys have the prefix of item 8 before the field name and number; the count key has the field
// name and number alone.
void PutEntry(TValueList& list, int n, const char* length, const char* name, const char* count = nullptr) {
    const std::string suffix = std::to_string(n);
    if (length != nullptr) list.SetString(Key(Item(10090, 8) + Item(10090, 4) + suffix), LStr255(length), false);
    if (name != nullptr) list.SetString(Key(Item(10090, 8) + Item(10090, 5) + suffix), LStr255(name), false);
    if (count != nullptr) list.SetString(Key(Item(10090, 3) + suffix), LStr255(count), false);
}

void PutCount(TValueList& list, const char* count) { list.SetString(Key(Item(10090, 6)), LStr255(count), false); }

std::vector<double> Lengths(const TimeStepList& steps) {
    std::vector<double> out;
    for (const auto& step : steps) out.push_back(step->GetUnitLength());
    return out;
}

TEST(TimeStepList, WithoutStoredUnitsTheBuiltInOnesAreSortedBySize) {
    for (bool extended : {false, true}) {
        TValueList list(nullptr);
        TimeStepList steps;
        LoadTimeSteps(list, extended, steps);
        std::vector<double> expected = {1.0 / 86400.0, 1.0 / 1440.0, 1.0 / 24.0, 0.9972695601851852, 1.0};
        std::vector<int16_t> names = {6, 7, 8, 9, 10};
        if (extended) {
            expected.push_back(27.3216605324);
            names.push_back(12);
        }
        expected.insert(expected.end(), {29.530588853, 365.0});
        names.insert(names.end(), {11, 13});
        ASSERT_EQ(Lengths(steps), expected) << extended;
        for (size_t i = 0; i < steps.size(); ++i) {
            EXPECT_EQ(Bytes(steps[i]->GetName()), Item(10021, names[i]));
            EXPECT_EQ(steps[i]->GetMultiplier(), 1.0);
            EXPECT_FALSE(steps[i]->IsSecondsStep());
        }
    }
}

// After sorting, the list is 0.5, 1.0, 365.0. Numbering runs down from the count, so 0.5 is saved
// under 3, 1.0 under 2 and 365.0 under 1. Loading has to give the ascending order again, whatever
// the stored numbers.
TEST(TimeStepList, SavedNumbersRunDownFromTheCountAndReadBackSorted) {
    TimeStepList steps;
    for (double days : {365.0, 0.5, 1.0}) {
        auto step = std::make_unique<TTimeStep>();
        step->SetUnitLength(days);
        step->SetName(LStr255(std::to_string(days).c_str()));
        steps.push_back(std::move(step));
    }
    SortTimeSteps(steps);
    TValueList list(nullptr);
    SaveTimeSteps(list, steps);
    double value = 0;
    ASSERT_TRUE(list.GetDouble(Key(Item(10090, 8) + Item(10090, 4) + "3"), value));
    EXPECT_EQ(value, 0.5);   // the smallest unit carries the highest number
    ASSERT_TRUE(list.GetDouble(Key(Item(10090, 8) + Item(10090, 4) + "1"), value));
    EXPECT_EQ(value, 365.0);

    TimeStepList back;
    LoadTimeSteps(list, false, back);
    EXPECT_EQ(Lengths(back), (std::vector<double>{0.5, 1.0, 365.0}));
}

// Size orders the units but does not identify them, so a container keyed by length would lose one
// of these entries.
TEST(TimeStepList, EqualSizesBothStay) {
    TValueList list(nullptr);
    PutCount(list, "2");
    PutEntry(list, 1, "1.0", "day");
    PutEntry(list, 2, "1.0", "other day");
    TimeStepList steps;
    LoadTimeSteps(list, false, steps);
    EXPECT_EQ(steps.size(), 2u);
}

// Entries 1, 10 and 11 survive. A count of 0 is finite, so SetMultiplier accepts it, but the
// loader then drops the entry, as it does for 1000. An infinite count is refused by the setter,
// which leaves the multiplier at its default of 1, and the entry stays. Gaps in the numbering are
// skipped without ending the load.
TEST(TimeStepList, DamagedPreferencesLoadBounded) {
    // A huge stored count reads at most the cap; unusable entries are dropped.
    TValueList list(nullptr);
    PutCount(list, "2147483647");
    PutEntry(list, 1, "2.0", "good");
    PutEntry(list, 2, "nan", "not a number");
    PutEntry(list, 3, "0", "zero");
    PutEntry(list, 4, "-1", "negative");
    PutEntry(list, 5, "1e999", "infinite");
    PutEntry(list, 6, "3.0", nullptr);   // no name
    PutEntry(list, 7, nullptr, "no size");
    PutEntry(list, 8, "4.0", "count zero", "0");
    PutEntry(list, 9, "5.0", "count too big", "1000");
    PutEntry(list, 10, "6.0", "count nan", "inf");
    PutEntry(list, 11, "7.0", "count 999", "999");
    PutEntry(list, kMaxTimeSteps + 1, "8.0", "beyond the cap");
    TimeStepList steps;
    LoadTimeSteps(list, false, steps);
    ASSERT_EQ(Lengths(steps), (std::vector<double>{2.0, 6.0, 7.0}));
    EXPECT_EQ(Bytes(steps[0]->GetName()), "good");
    EXPECT_EQ(steps[1]->GetMultiplier(), 1.0);   // an infinite count is refused, the entry kept at 1
    EXPECT_EQ(steps[2]->GetMultiplier(), 999.0);
}

// A count below 1 or one that is no number means there is no stored list, so the usable entry 1 is
// ignored and the built-in units are loaded.
TEST(TimeStepList, CountsThatAreNoListGiveTheBuiltIns) {
    for (const char* count : {"0", "-1", "-2147483648", "abc"}) {
        TValueList list(nullptr);
        PutCount(list, count);
        PutEntry(list, 1, "2.0", "stored");
        TimeStepList steps;
        LoadTimeSteps(list, false, steps);
        EXPECT_EQ(steps.size(), 7u) << count;
    }
    // Entries that are all unusable leave the built-ins too.
    TValueList list(nullptr);
    PutCount(list, "1");
    PutEntry(list, 1, "-3", "bad");
    TimeStepList steps;
    LoadTimeSteps(list, true, steps);
    EXPECT_EQ(steps.size(), 8u);
}

// A digit that is not fresh gives count * 10 + digit, cut to the last three digits, and a result
// of 0 becomes 1. Typing 7, 3, 5, 2 runs through 7, 73, 735 and 7352, which is cut to 352. A
// fraction is dropped before joining: 2.5 and the digit 1 give 2 * 10 + 1 = 21.
TEST(TimeStepCount, TypedDigitsJoinWithinOneEntry) {
    struct Case {
        std::vector<std::pair<int, bool>> keys;
        double expected;
        bool asTyped;   // every digit gave the count as it was typed
    };
    const Case cases[] = {
        {{{7, true}, {3, false}, {5, false}, {2, false}}, 352, false},
        {{{7, true}, {3, false}, {5, false}}, 735, true},
        {{{0, true}}, 1, false},
        {{{4, true}, {0, false}}, 40, true},
        {{{1, true}, {0, false}, {0, false}, {0, false}}, 1, false},   // 1000 keeps 000: 0 becomes 1
        {{{9, true}, {9, true}}, 9, true},                               // a pause starts again
    };
    for (const Case& c : cases) {
        TTimeStep step;
        bool asTyped = true;
        // The call stands to the left of && so that each digit is typed even after an earlier one
        // has returned false.
        for (auto [digit, fresh] : c.keys) asTyped = step.TypeCountDigit(digit, fresh) && asTyped;
        EXPECT_EQ(step.GetMultiplier(), c.expected);
        EXPECT_EQ(asTyped, c.asTyped) << c.expected;
    }
    TTimeStep fractional;
    fractional.SetMultiplier(2.5);
    fractional.TypeCountDigit(1, false);
    EXPECT_EQ(fractional.GetMultiplier(), 21.0);
}

// The size of a move depends on its direction: 20 goes up by 10 to 30 but down by 1 to 19. At the
// ends, 999 and 1, the count stays put.
TEST(TimeStepCount, StepsRunAlongTheLadder) {
    struct Case {
        double from;
        bool up;
        double expected;
    };
    for (const Case& c : {Case{19, true, 20}, Case{20, true, 30}, Case{30, false, 20}, Case{20, false, 19},
                          Case{999, true, 999}, Case{1, false, 1}}) {
        TTimeStep step;
        step.SetMultiplier(c.from);
        c.up ? step.Increase() : step.Decrease();
        EXPECT_EQ(step.GetMultiplier(), c.expected) << c.from;
    }
}

TEST(UnitComparator, OrdersBySizeAndTreatsNaNAsEqual) {
    TUnit small, large, nan;
    small.SetUnitLength(0.5);
    large.SetUnitLength(365.0);
    nan.SetUnitLength(std::numeric_limits<double>::quiet_NaN());
    EXPECT_LT(TUnitComparator::Compare(small, large), 0);
    EXPECT_GT(TUnitComparator::Compare(large, small), 0);
    EXPECT_EQ(TUnitComparator::Compare(nan, small), 0);
    const TUnit* a = &small;
    const TUnit* b = &large;
    // Order works on array elements that are themselves pointers, as qsort would pass them, so it
    // receives the addresses of a and b and the size of a pointer.
    EXPECT_LT(TUnitComparator::GetDefault()->Order(&a, &b, sizeof a, sizeof b), 0);
}

// The result tells whether both keys were present; it does not undo a partial read. The length is
// taken over at once, while the name stays "kept" until its key exists.
TEST(UnitValueList, ReadIsCompleteOnlyWithBothKeys) {
    TValueList list(nullptr);
    list.SetString(Key("P_" + Item(10090, 4) + "1"), LStr255("2.5"), false);
    TUnit unit;
    unit.SetName(LStr255("kept"));
    EXPECT_FALSE(unit.ReadFromValueList(list, LStr255("P_"), LStr255("1")));
    EXPECT_EQ(unit.GetUnitLength(), 2.5);   // the value is read all the same
    EXPECT_EQ(Bytes(unit.GetName()), "kept");
    list.SetString(Key("P_" + Item(10090, 5) + "1"), LStr255("weeks"), false);
    EXPECT_TRUE(unit.ReadFromValueList(list, LStr255("P_"), LStr255("1")));
    EXPECT_EQ(Bytes(unit.GetName()), "weeks");
}

}  // namespace
