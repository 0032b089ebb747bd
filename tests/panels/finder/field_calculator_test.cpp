// The eyepiece field calculator's sums, its refusals and its answer text.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "panels/finder/field_calculator.h"
#include "foundation/core/lstring_test_support.h"
#include "support/angle_units.h"

namespace {

using caelix_test::kDegree;

using caelix_test::Text;

}  // namespace

// Each case hands in three values and names the one to be worked out, and both that value and the
// true field are checked.
TEST(FieldCalculator, WorksTheUnknownOutAndTheTrueField) {
    struct Case {
        double magnification, telescope, eyepiece;
        TCalculatorUnknown unknown;
        const char* apparent;
        double wantM, wantT, wantE, wantFieldDegrees;
    };
    // 99 sits in the place of the unknown, so a calculator that left it alone would fail. In the
    // last case the three values disagree: 1000 / 10 would be 100 times, yet the 40 given stands
    // and the field is 60 / 40 = 1.5 degrees.
    const Case cases[] = {
        // 50 degrees, 1000 mm and 25 mm: 40 times and 1.25 degrees.
        {99, 1000, 25, TCalculatorUnknown::kMagnification, "50", 40, 1000, 25, 1.25},
        // 1000 mm at 50 times takes a 20 mm eyepiece.
        {50, 1000, 99, TCalculatorUnknown::kEyepiece, "50", 50, 1000, 20, 1.0},
        {40, 99, 25, TCalculatorUnknown::kTelescope, "82", 40, 1000, 25, 2.05},
        // All three given: none changes, the field follows the magnification.
        {40, 1000, 10, TCalculatorUnknown::kNone, "60", 40, 1000, 10, 1.5},
    };
    for (const Case& c : cases) {
        // CalculateField writes the unknown back into the state. The apparent field starts at 0
        // and must come out as the angle read from the text.
        TCalculatorState state{c.magnification, c.telescope, c.eyepiece, 0.0};
        const TCalculatorResult r = CalculateField(state, c.unknown, LStr255(c.apparent));
        ASSERT_TRUE(r.valid) << c.apparent;
        EXPECT_NEAR(state.magnification, c.wantM, 1e-12);
        EXPECT_NEAR(state.telescope, c.wantT, 1e-12);
        EXPECT_NEAR(state.eyepiece, c.wantE, 1e-12);
        EXPECT_NEAR(r.trueField, c.wantFieldDegrees * kDegree, 1e-12);
        EXPECT_NEAR(state.apparentField, std::atof(c.apparent) * kDegree, 1e-12);
    }
}

// A refusal must be complete: the result is not valid and no value in the state has changed, even
// where only one input is bad.
TEST(FieldCalculator, ZeroOrUnreadableInputsLeaveEveryValue) {
    struct Case {
        double magnification, telescope, eyepiece;
        TCalculatorUnknown unknown;
        const char* apparent;
    };
    const Case cases[] = {
        {40, 1000, 0, TCalculatorUnknown::kMagnification, "50"},   // divides by the eyepiece
        {0, 1000, 25, TCalculatorUnknown::kEyepiece, "50"},        // divides by the magnification
        {0, 1000, 25, TCalculatorUnknown::kNone, "50"},            // the field over 0 times
        {40, 1000, 25, TCalculatorUnknown::kMagnification, "wide"},
        {40, 1000, 25, TCalculatorUnknown::kMagnification, "0"},
        {40, -5, 25, TCalculatorUnknown::kMagnification, "50"},
    };
    for (const Case& c : cases) {
        // 0.7 matches none of the apparent texts, so a field written before the refusal would
        // show, also in the cases where "50" itself reads well.
        TCalculatorState state{c.magnification, c.telescope, c.eyepiece, 0.7};
        EXPECT_FALSE(CalculateField(state, c.unknown, LStr255(c.apparent)).valid) << c.apparent;
        // The comparisons are exact because a refused calculation must not write at all, not even
        // a rounded value.
        EXPECT_EQ(state.magnification, c.magnification);
        EXPECT_EQ(state.telescope, c.telescope);
        EXPECT_EQ(state.eyepiece, c.eyepiece);
        EXPECT_EQ(state.apparentField, 0.7);
    }
}

TEST(FieldCalculator, AnswerTakesTheFieldAtTheFirstStar) {
    // The text for the angle is taken from a template of a lone star, so the checks below rest on
    // where it is put and not on how the angle is formatted.
    LStr255 field;
    FormatCalculatorAnswer(LStr255("*"), 1.25 * kDegree, field);
    const std::string value = Text(field);
    EXPECT_NE(value.find("1.25"), std::string::npos) << value;
    LStr255 out;
    // Only the first star is replaced; the one in the brackets stays as it is.
    FormatCalculatorAnswer(LStr255("True field * (about *)"), 1.25 * kDegree, out);
    EXPECT_EQ(Text(out), "True field " + value + " (about *)");
    FormatCalculatorAnswer(LStr255("Field: "), 1.25 * kDegree, out);   // no star: appended
    EXPECT_EQ(Text(out), "Field: " + value);
}
