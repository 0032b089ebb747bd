#pragma once
// TTimeStep: the amount by which time flows or is stepped: a named unit with a fixed length
// in days, times a multiplier. There is no calendar arithmetic: a month or a year is the
// fixed number of days of its unit.
#include "foundation/values/unit.h"

class TLanguageTranslator;
class TValueList;

class TTimeStep : public TUnit {
public:
    TTimeStep() = default;

    // Equal unit lengths, multipliers and names (same bytes); the seconds flag is ignored.
    bool IsEqual(const TTimeStep& other) const;

    // The unit (unit length and name, the name translated by the general translator), then
    // the multiplier (key 10090/3 + suffix) and the seconds flag (key 10090/16 + suffix);
    // the last two keys do not start with the base key. Absent keys leave their fields.
    // A document is outside input: a unit length that is not finite and above 0, or a
    // multiplier that is not finite, is refused and the field keeps its value.
    // True when both unit keys (length and name) were present.
    bool ReadFromValueList(TValueList& list, const LString& baseKey, const LString& suffix) override;
    bool WriteToValueList(TValueList& list, const LString& baseKey, const LString& suffix) const override;

    // A step of s seconds (the seconds flag set): below 1000 s, s on the one-second unit;
    // else whole thousands on the 1000-second unit (the rest is dropped). A non-finite s
    // leaves the step unchanged.
    void SetSeconds(double seconds);

    // Along the ladder 1 .. 20, 30 .. 200, 300 .. 900, 999.
    void Increase();
    void Decrease();
    // A typed digit: a fresh entry starts at the digit, else it joins the count's whole
    // part (the last three digits kept); a count of 0 becomes 1. False when the count is
    // not the digits as typed (its first digits dropped, or the 0 made 1).
    bool TypeCountDigit(int digit, bool fresh);

    double GetMultiplier() const { return mMultiplier; }
    bool IsSecondsStep() const { return mSecondsStep; }
    void SetSecondsStep(bool secondsStep) { mSecondsStep = secondsStep; }
    // Step length in days: unit length x multiplier.
    double GetStepDays() const { return mUnitLength * mMultiplier; }

    // Checked setters for values from outside (documents, streams, plug-ins): false, and
    // the field unchanged, for a non-finite multiplier or a unit length that is not a
    // finite number above 0.
    bool SetMultiplier(double multiplier);
    bool SetCheckedUnitLength(double length);
    static bool IsValidMultiplier(double multiplier);
    static bool IsValidUnitLength(double length);

private:
    bool mSecondsStep = false;
    double mMultiplier = 1.0;
};

// The application's translator of general interface texts, which the names of time units
// read from value lists pass through. Not owned; null (the start) leaves names as read.
void SetGeneralTranslator(const TLanguageTranslator* translator);
const TLanguageTranslator* GetGeneralTranslator();

