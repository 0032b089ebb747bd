/*
 * Models a time step as a unit length in days times a multiplier. Numbers read from a value list
 * pass the validity checks, and a refused one leaves its field as it was; SetSeconds, Increase,
 * Decrease and TypeCountDigit set the multiplier directly under their own limits.
 */
#include "foundation/time/time_step.h"

#include "foundation/foundation_string_lists.h"
#include "foundation/geometry/unit_factors.h"
#include "foundation/values/translator.h"
#include "foundation/values/value_list.h"
#include <cmath>

namespace {

enum : int16_t {
    kMultiplierKeyItem = 3,      // list 10090
    kUnitContextItem = 13,       // list 10090: translator context of unit names
    kSecondsFlagKeyItem = 16,    // list 10090
    kOneSecondNameItem = 44,     // list 10021
    kThousandSecondsNameItem = 45,
};

constexpr double kLargestMultiplier = 999.0;

const TLanguageTranslator* gGeneralTranslator = nullptr;

}  // namespace

void SetGeneralTranslator(const TLanguageTranslator* translator) { gGeneralTranslator = translator; }
const TLanguageTranslator* GetGeneralTranslator() { return gGeneralTranslator; }

bool TTimeStep::IsValidMultiplier(double multiplier) { return std::isfinite(multiplier); }
bool TTimeStep::IsValidUnitLength(double length) { return std::isfinite(length) && length > 0.0; }

bool TTimeStep::SetMultiplier(double multiplier) {
    if (!IsValidMultiplier(multiplier)) return false;
    mMultiplier = multiplier;
    return true;
}

bool TTimeStep::SetCheckedUnitLength(double length) {
    if (!IsValidUnitLength(length)) return false;
    mUnitLength = length;
    return true;
}

bool TTimeStep::IsEqual(const TTimeStep& other) const {
    // The parts are compared exactly, not the duration: 60 times one second differs from 1 times
    // one minute.
    return mUnitLength == other.mUnitLength && mMultiplier == other.mMultiplier &&
           mName.GetCompareProc()(mName.TextPtr(), other.mName.TextPtr(), mName.Length(),
                                  other.mName.Length()) == 0;
}

bool TTimeStep::ReadFromValueList(TValueList& list, const LString& baseKey, const LString& suffix) {
    // TUnit's reader changes mUnitLength itself, so the old length is kept to undo a bad one.
    const double keptLength = mUnitLength;
    const bool complete = TUnit::ReadFromValueList(list, baseKey, suffix);
    if (!IsValidUnitLength(mUnitLength)) mUnitLength = keptLength;

    if (gGeneralTranslator != nullptr) {
        // The copy keeps the source text apart from mName, into which Translate writes its result.
        const LStr255 untranslated(mName);
        gGeneralTranslator->Translate(LStr255(kTimeKeysListID, kUnitContextItem), untranslated, mName);
    }

    double multiplier = mMultiplier;
    if (list.GetDouble(LStr255(kTimeKeysListID, kMultiplierKeyItem) + suffix, multiplier))
        SetMultiplier(multiplier);
    list.GetBoolean(LStr255(kTimeKeysListID, kSecondsFlagKeyItem) + suffix, mSecondsStep);
    return complete;
}

bool TTimeStep::WriteToValueList(TValueList& list, const LString& baseKey, const LString& suffix) const {
    TUnit::WriteToValueList(list, baseKey, suffix);
    // These keys carry only the suffix, so two steps in one list need different suffixes even when
    // their base keys differ.
    list.SetDouble(LStr255(kTimeKeysListID, kMultiplierKeyItem) + suffix, mMultiplier, 1, 18, false);
    list.SetBoolean(LStr255(kTimeKeysListID, kSecondsFlagKeyItem) + suffix, mSecondsStep, false);
    return true;
}

void TTimeStep::SetSeconds(double seconds) {
    if (!std::isfinite(seconds)) return;
    mSecondsStep = true;
    if (seconds >= 1000.0) {
        // 2500 s becomes 2 times 1000 s, while 999.5 s stays 999.5 times 1 s.
        mMultiplier = std::trunc(seconds / 1000.0);
        mUnitLength = 1000.0 / kSecondsPerDay;
        mName.AssignResource(kDateTimeWordsListID, kThousandSecondsNameItem);
    } else {
        mMultiplier = seconds;
        mUnitLength = 1.0 / kSecondsPerDay;
        mName.AssignResource(kDateTimeWordsListID, kOneSecondNameItem);
    }
}

void TTimeStep::Increase() {
    // The increment depends on the count before it: 19 goes to 20, 20 to 30, 200 to 300, and 900
    // would reach 1000 but stops at 999.
    double next = mMultiplier + (mMultiplier < 20.0 ? 1.0 : mMultiplier < 200.0 ? 10.0 : 100.0);
    mMultiplier = next > kLargestMultiplier ? kLargestMultiplier : next;
}

void TTimeStep::Decrease() {
    // The thresholds are 30 and 300, not the 20 and 200 of Increase, so that 30 goes back to 20
    // and 20 to 19, 300 to 200 and 200 to 190.
    double next = mMultiplier - (mMultiplier < 30.0 ? 1.0 : mMultiplier < 300.0 ? 10.0 : 100.0);
    mMultiplier = next < 1.0 ? 1.0 : next;
}

bool TTimeStep::TypeCountDigit(int digit, bool fresh) {
    // A count of 12 and the digit 5 give 125 and true; a further 7 makes 1257, keeps 257 and gives
    // false. A fresh 0 becomes 1, also false.
    const double whole = std::fmod(std::trunc(mMultiplier), 1000.0);
    const double typed = fresh ? double(digit) : whole * 10.0 + double(digit);
    const double next = std::fmod(typed, 1000.0);
    mMultiplier = next < 1.0 ? 1.0 : next;
    return mMultiplier == typed;
}
