// Time steps: the multiplier ladder, seconds steps, comparison, and the value-list form with
// its refusal of unusable numbers from documents.
#include "foundation/foundation_string_lists.h"
#include "foundation/io/memory_streams.h"
#include "foundation/time/time_step.h"
#include "foundation/values/translator.h"
#include "foundation/values/value_list.h"
#include "foundation/values/value_list_text.h"
#include "foundation/io/find_data_file.h"
#include "tests/support/test_environment.h"
#include "tests/foundation/core/lstring_test_support.h"
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace {

using caelix_test::Bytes;

std::string Item(int16_t list, int16_t index) { return Bytes(LStr255(list, index)); }

TTimeStep StepOf(double multiplier) {
    TTimeStep step;
    EXPECT_TRUE(step.SetMultiplier(multiplier));
    return step;
}

// A new step has a unit length of 0, a value SetCheckedUnitLength would refuse, so the unit must
// be set before the step covers any time.
TEST(TimeStep, StartsAsOneTimesAnEmptyUnit) {
    TTimeStep step;
    EXPECT_EQ(step.GetUnitLength(), 0.0);
    EXPECT_EQ(step.GetName().Length(), 0);
    EXPECT_EQ(step.GetMultiplier(), 1.0);
    EXPECT_FALSE(step.IsSecondsStep());
}

// Going up adds 1 below 20, 10 below 200 and 100 from there on, held at 999. Going down takes 1
// below 30, 10 below 300 and 100 from there on, held at 1. The shifted limits make the paths
// mirror each other: 19, 20, 30 upwards and 30, 20, 19 downwards. Values between rungs keep their
// offset, as 29 goes to 39.
TEST(TimeStep, LadderReadsTheSameBothWays) {
    struct Case {
        double from, up, down;
    };
    const Case cases[] = {
        {1, 2, 1},       {1.5, 2.5, 1},   {2, 3, 1},         {19, 20, 18},      {20, 30, 19},
        {29, 39, 28},    {30, 40, 20},    {190, 200, 180},   {200, 300, 190},   {299, 399, 289},
        {300, 400, 200}, {900, 999, 800}, {950, 999, 850},   {999, 999, 899},   {0.5, 1.5, 1},
    };
    for (const Case& c : cases) {
        TTimeStep up = StepOf(c.from);
        up.Increase();
        EXPECT_EQ(up.GetMultiplier(), c.up) << "up from " << c.from;
        TTimeStep down = StepOf(c.from);
        down.Decrease();
        EXPECT_EQ(down.GetMultiplier(), c.down) << "down from " << c.from;
    }
    // Up from 1 to the top and down again from 900: the same rungs both ways.
    TTimeStep step;
    std::vector<double> rungs = {1};
    while (rungs.back() < 999) {
        step.Increase();
        rungs.push_back(step.GetMultiplier());
    }
    ASSERT_EQ(rungs.size(), 20u + 18u + 7u + 1u);   // 1..20, 30..200, 300..900, 999
    // 999 is reached by the cap and not by a full step. Going down from it gives 899, which is off
    // the rungs, so the way down starts at 900.
    rungs.pop_back();
    step.SetMultiplier(rungs.back());
    for (size_t i = rungs.size() - 1; i > 0; --i) {
        step.Decrease();
        EXPECT_EQ(step.GetMultiplier(), rungs[i - 1]) << "down from " << rungs[i];
    }
}

// Below 1000 the count is the seconds themselves on the 1-second unit, fractions and negative
// values included. From 1000 on, the 1000-second unit is used with the whole number of thousands:
// 2500 / 1000 = 2.5 becomes 2. The row with 1e300 requires this rounding to be done in floating
// point, since no integer type could hold 1e297.
TEST(TimeStep, SecondsStepsUseTheOneOrTheThousandSecondUnit) {
    struct Case {
        double seconds, multiplier, unitLength;
        int16_t nameItem;
    };
    const Case cases[] = {
        {0.5, 0.5, 1.1574074074074073e-05, 44},
        {1, 1, 1.1574074074074073e-05, 44},
        {999.9, 999.9, 1.1574074074074073e-05, 44},
        {1000, 1, 0.011574074074074073, 45},
        {2500, 2, 0.011574074074074073, 45},   // the 500 s are dropped
        {-5, -5, 1.1574074074074073e-05, 44},
        {1e300, 1e297, 0.011574074074074073, 45},
    };
    for (const Case& c : cases) {
        TTimeStep step;
        step.SetSeconds(c.seconds);
        EXPECT_TRUE(step.IsSecondsStep());
        EXPECT_EQ(step.GetMultiplier(), c.multiplier) << c.seconds;
        EXPECT_EQ(step.GetUnitLength(), c.unitLength) << c.seconds;
        EXPECT_EQ(Bytes(step.GetName()), Item(10021, c.nameItem)) << c.seconds;
    }
}

// The unit length is checked along with the multiplier, because a refused value must not leave a
// step that is half changed.
TEST(TimeStep, NonFiniteSecondsLeaveTheStep) {
    for (double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                       -std::numeric_limits<double>::infinity()}) {
        TTimeStep step;
        step.SetSeconds(30);
        step.SetSeconds(bad);
        EXPECT_EQ(step.GetMultiplier(), 30.0);
        EXPECT_EQ(step.GetUnitLength(), 1.0 / 86400.0);
    }
}

// The two setters differ in what they refuse. A multiplier just has to be finite, so 0 and
// negative values pass. A unit length must also be greater than 0, which excludes -0.0 as well,
// while 5e-324, the smallest positive double, is accepted.
TEST(TimeStep, CheckedSettersRefuseUnusableNumbers) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    TTimeStep step;
    EXPECT_TRUE(step.SetCheckedUnitLength(1.0 / 24.0));
    for (double bad : {nan, inf, -inf}) {
        EXPECT_FALSE(step.SetMultiplier(bad));
        EXPECT_EQ(step.GetMultiplier(), 1.0);
    }
    for (double bad : {nan, inf, -inf, 0.0, -0.0, -1.0}) {
        EXPECT_FALSE(step.SetCheckedUnitLength(bad)) << bad;
        EXPECT_EQ(step.GetUnitLength(), 1.0 / 24.0);
    }
    EXPECT_TRUE(step.SetMultiplier(0.0));   // finite: a clock that does not move, not a fault
    EXPECT_TRUE(step.SetMultiplier(-3.0));
    EXPECT_TRUE(step.SetCheckedUnitLength(5e-324));
}

// Name, unit length and multiplier must all match. Each later block restores the copy and changes
// one of them, so a comparison that skipped a field would fail there.
TEST(TimeStep, EqualityIgnoresTheSecondsFlag) {
    TTimeStep seconds;
    seconds.SetSeconds(10);
    TTimeStep plain;
    plain.SetUnitLength(seconds.GetUnitLength());
    plain.SetName(seconds.GetName());
    plain.SetMultiplier(10);
    EXPECT_TRUE(seconds.IsEqual(plain));
    EXPECT_TRUE(plain.IsEqual(seconds));

    TTimeStep other = plain;
    other.SetName(LStr255("seconds"));
    EXPECT_FALSE(other.IsEqual(plain));
    other = plain;
    // GetName returns a reference into the step, so this alters the name of the copy itself.
    // Comparing just the characters of the shorter name would miss the difference.
    other.GetName().AppendChar(' ');   // same start, different length
    EXPECT_FALSE(other.IsEqual(plain));
    other = plain;
    other.SetMultiplier(11);
    EXPECT_FALSE(other.IsEqual(plain));
    other = plain;
    other.SetUnitLength(plain.GetUnitLength() * 2);
    EXPECT_FALSE(other.IsEqual(plain));
}

// ---- Value lists ------------------------------------------------------------------------------

bool Value(const TValueList& list, const std::string& key, std::string& value) {
    LStr255 out;
    if (!list.GetString(LStr255(key.c_str()), out)) return false;
    value = Bytes(out);
    return true;
}

// The usual starting step, 3 times 1/24 day. Tests that expect a refusal look for these values to
// remain.
TTimeStep ThreeHours() {
    TTimeStep step;
    step.SetUnitLength(1.0 / 24.0);
    step.SetName(LStr255("hours"));
    step.SetMultiplier(3);
    return step;
}

// The base key goes in front of the unit's length and name alone; count and seconds flag are
// stored under their own name plus the suffix. Two steps in one list therefore need different
// suffixes, since a different base key would not keep their counts apart.
TEST(TimeStepValueList, KeysOfTheUnitTakeTheBaseKeyAndTheOthersDoNot) {
    TValueList list(nullptr);
    TTimeStep step = ThreeHours();
    step.SetSecondsStep(true);
    EXPECT_TRUE(step.WriteToValueList(list, LStr255("TimeSteps_"), LStr255("7")));
    std::string v;
    ASSERT_TRUE(Value(list, "TimeSteps_" + Item(10090, 4) + "7", v));
    EXPECT_EQ(v, "0.041666666666666664");
    ASSERT_TRUE(Value(list, "TimeSteps_" + Item(10090, 5) + "7", v));
    EXPECT_EQ(v, "hours");
    ASSERT_TRUE(Value(list, Item(10090, 3) + "7", v));
    EXPECT_EQ(v, "3.000000000000000000");
    bool flag = false;
    EXPECT_TRUE(list.GetBoolean(LStr255((Item(10090, 16) + "7").c_str()), flag));
    EXPECT_TRUE(flag);
    EXPECT_EQ(list.CountPairs(), 4u);
}

// Both steps share one list and are kept apart by the suffixes, empty and "1". IsEqual compares
// the lengths exactly, so the text must bring 1/24 back to the same double.
TEST(TimeStepValueList, RoundTripThroughTheTextForm) {
    TValueList list(nullptr);
    const LStr255 base(kTimeKeysListID, 7);
    TTimeStep written = ThreeHours();
    written.SetMultiplier(2.25);   // fractions stay
    written.WriteToValueList(list, base, LStr255(""));
    TTimeStep seconds;
    seconds.SetSeconds(2500);
    seconds.WriteToValueList(list, LStr255("TimeSteps_"), LStr255("1"));

    LHandleStream stream;
    TValueListText::WriteText(list, stream, 32767, 0);
    stream.Seek(0, kStreamFromStart);
    auto back = TValueListText::NewFromStream(&stream, false, nullptr, true);
    ASSERT_NE(back, nullptr);

    TTimeStep read;
    EXPECT_TRUE(read.ReadFromValueList(*back, base, LStr255("")));
    EXPECT_TRUE(read.IsEqual(written));
    EXPECT_FALSE(read.IsSecondsStep());
    TTimeStep readSeconds;
    readSeconds.ReadFromValueList(*back, LStr255("TimeSteps_"), LStr255("1"));
    EXPECT_TRUE(readSeconds.IsSecondsStep());
    EXPECT_EQ(readSeconds.GetMultiplier(), 2.0);
    EXPECT_EQ(Bytes(readSeconds.GetName()), Item(10021, 45));
    // Eighteen decimals keep the 1000-second unit to 16 significant digits.
    EXPECT_NEAR(readSeconds.GetUnitLength(), 1000.0 / 86400.0, 1e-18);
}

TEST(TimeStepValueList, AbsentKeysLeaveTheFields) {
    TValueList list(nullptr);
    TTimeStep unitOnly = ThreeHours();
    // The qualified call runs the base class version, so the list gets length and name but neither
    // count nor flag. The reader must then leave these two at their defaults.
    unitOnly.TUnit::WriteToValueList(list, LStr255("B_"), LStr255(""));   // the unit's entries only
    TTimeStep fresh;
    fresh.ReadFromValueList(list, LStr255("B_"), LStr255(""));
    EXPECT_EQ(fresh.GetMultiplier(), 1.0);
    EXPECT_FALSE(fresh.IsSecondsStep());
    EXPECT_EQ(fresh.GetUnitLength(), 1.0 / 24.0);
    EXPECT_EQ(Bytes(fresh.GetName()), "hours");

    TTimeStep kept;
    kept.SetSeconds(45);
    TValueList empty(nullptr);
    kept.ReadFromValueList(empty, LStr255("B_"), LStr255(""));
    EXPECT_EQ(kept.GetMultiplier(), 45.0);
    EXPECT_TRUE(kept.IsSecondsStep());
    EXPECT_EQ(Bytes(kept.GetName()), Item(10021, 44));
}

// Text that is no number, "nan" included, is read as 0 before the setters see it. As a length, 0
// is refused and the hour remains; as a multiplier, 0 is finite and is taken over. Infinite
// values, also from an overflow such as "1e999", are refused in both places. A refusal in one
// field does not keep the other from being read.
TEST(TimeStepValueList, UnusableNumbersFromADocumentAreRefused) {
    struct Case {
        const char* length;
        const char* multiplier;
        double expectedLength, expectedMultiplier;
    };
    const double hour = 1.0 / 24.0;
    const Case cases[] = {
        {"0.5", "4", 0.5, 4},
        {"0", "4", hour, 4},
        {"-1", "4", hour, 4},
        {"inf", "4", hour, 4},
        {"-inf", "4", hour, 4},
        {"nan", "4", hour, 4},           // a NaN text reads as 0
        {"1e999", "4", hour, 4},
        {"abc", "4", hour, 4},           // not a number: 0
        {"0.5", "inf", 0.5, 3},
        {"0.5", "-inf", 0.5, 3},
        {"0.5", "1e999", 0.5, 3},
        {"0.5", "nan", 0.5, 0},          // reads as 0, which is finite
        {"0.5", "1.75", 0.5, 1.75},
    };
    for (const Case& c : cases) {
        TValueList list(nullptr);
        list.SetString(LStr255(("S_" + Item(10090, 4)).c_str()), LStr255(c.length), false);
        list.SetString(LStr255(("S_" + Item(10090, 5)).c_str()), LStr255("days"), false);
        list.SetString(LStr255(Item(10090, 3).c_str()), LStr255(c.multiplier), false);
        TTimeStep step = ThreeHours();
        // True means that the length and name keys were found, even when the length itself was
        // refused; the new name is taken over in that case too.
        EXPECT_TRUE(step.ReadFromValueList(list, LStr255("S_"), LStr255("")));
        EXPECT_EQ(step.GetUnitLength(), c.expectedLength) << c.length << " " << c.multiplier;
        EXPECT_EQ(step.GetMultiplier(), c.expectedMultiplier) << c.length << " " << c.multiplier;
        EXPECT_EQ(Bytes(step.GetName()), "days");
    }
}

// Makes a scratch folder the program's data folder and creates the language folder inside it, so
// the translator finds the file written by the test and no other.
class TimeStepTranslationTest : public testing::Test {
protected:
    void SetUp() override {
        mData = caelix_test::MakeScratchFolder("time_step_language");
        SetFolderKindLocation(kDataFolderKind, mData);
        std::filesystem::create_directory(mData + Item(10093, 18));
    }
    void TearDown() override {
        // The translator is a local of the test body and is gone by now, so the global pointer to
        // it has to be cleared before another test reads a unit name.
        SetGeneralTranslator(nullptr);
        SetFolderKindLocation(kDataFolderKind, std::string());
    }
    std::string mData;
};

TEST_F(TimeStepTranslationTest, UnitNamesPassThroughTheGeneralTranslator) {
    {
        // The enclosing block closes the stream, which flushes the entry to disk before the
        // translator's constructor looks for files matching Steps_*.txt.
        std::ofstream file(mData + Item(10093, 18) + "/Steps_EN.txt", std::ios::binary);
        file << "<entry key=\"" << Item(10090, 13) << "_hours\" value=\"Stunden\">\r\n";
    }
    TLanguageTranslator translator(LStr255("Steps_*.txt"));
    ASSERT_TRUE(translator.IsLoaded());

    TValueList list(nullptr);
    // The list holds the plain name "hours", and translation happens while reading. The same list
    // therefore gives "hours" without a translator and "Stunden" once one is set.
    ThreeHours().WriteToValueList(list, LStr255("T_"), LStr255(""));
    TTimeStep untranslated;
    untranslated.ReadFromValueList(list, LStr255("T_"), LStr255(""));
    EXPECT_EQ(Bytes(untranslated.GetName()), "hours");

    SetGeneralTranslator(&translator);
    TTimeStep translated;
    translated.ReadFromValueList(list, LStr255("T_"), LStr255(""));
    EXPECT_EQ(Bytes(translated.GetName()), "Stunden");
    // A name the file lacks stays as read.
    list.SetString(LStr255(("T_" + Item(10090, 5)).c_str()), LStr255("days"), false);
    translated.ReadFromValueList(list, LStr255("T_"), LStr255(""));
    EXPECT_EQ(Bytes(translated.GetName()), "days");
}

}  // namespace
