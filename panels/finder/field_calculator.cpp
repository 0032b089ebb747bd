/*
 * Works out a valid answer in full before any of it reaches the caller: CalculateField computes on
 * a copy of the state, tests its values for being finite and positive, and only then stores it.
 * FormatCalculatorAnswer turns the radians into the text shown.
 */
#include "panels/finder/field_calculator.h"

#include <cmath>

#include "foundation/text/angle_text.h"

namespace {

// isfinite also turns down the NAN that a refused division below leaves.
bool Usable(double x) { return std::isfinite(x) && x > 0.0; }

}  // namespace

TCalculatorResult CalculateField(TCalculatorState& state, TCalculatorUnknown unknown, const LString& apparentText) {
    TCalculatorResult result;
    bool parsed = false;
    const double apparent = ParseAngleText(apparentText, parsed);
    if (!parsed || !Usable(apparent)) return result;
    TCalculatorState next = state;
    next.apparentField = apparent;
    switch (unknown) {
    case TCalculatorUnknown::kMagnification:
        next.magnification = next.eyepiece > 0.0 ? next.telescope / next.eyepiece : NAN;
        break;
    case TCalculatorUnknown::kTelescope:
        // With magnification 40 and eyepiece 25 the telescope becomes 1000.
        next.telescope = next.magnification * next.eyepiece;
        break;
    case TCalculatorUnknown::kEyepiece:
        next.eyepiece = next.magnification > 0.0 ? next.telescope / next.magnification : NAN;
        break;
    case TCalculatorUnknown::kNone:
        break;
    }
    if (!Usable(next.magnification) || !Usable(next.telescope) || !Usable(next.eyepiece)) return result;
    const double field = next.apparentField / next.magnification;
    if (!Usable(field)) return result;
    state = next;
    result.valid = true;
    result.trueField = field;
    return result;
}

void FormatCalculatorAnswer(const LString& answerTemplate, double trueField, LString& out) {
    LStr255 value;
    FormatDegrees(trueField, value, 3, true);
    out.Assign(answerTemplate);
    // Positions count from 1, so 0 means no '*' was found.
    const uint8_t star = out.FindBytes("*", 1, 1);
    if (star == 0)
        out.Append(value);
    else
        out.ReplaceRange(star, 1, value.TextPtr(), value.Length());
}
