#pragma once
// The eyepiece field calculator's sums: of magnification, telescope focal length and
// eyepiece focal length the one whose field is switched off is worked out from the other
// two, and the true field is the eyepiece's apparent field over the magnification.
#include <cstdint>

#include "foundation/core/lstring.h"

// Which of the three is worked out (the first whose field is off, in this order).
enum class TCalculatorUnknown : uint8_t { kMagnification, kTelescope, kEyepiece, kNone };

struct TCalculatorState {
    double magnification = 40.0;
    double telescope = 1000.0;    // focal lengths in the same unit
    double eyepiece = 25.0;
    double apparentField = 0.0;   // radians
};

struct TCalculatorResult {
    bool valid = false;           // false: the inputs allow no answer; the state is unchanged
    double trueField = 0.0;       // radians
};

// Works the unknown out and the true field; a divisor that is not positive or an apparent
// field text that does not parse keeps every value as it was.
TCalculatorResult CalculateField(TCalculatorState& state, TCalculatorUnknown unknown, const LString& apparentText);

// The answer text: the template's first '*' replaced by the field (appended when it has none).
void FormatCalculatorAnswer(const LString& answerTemplate, double trueField, LString& out);
