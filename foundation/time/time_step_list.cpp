#include "foundation/time/time_step_list.h"

#include "foundation/foundation_string_lists.h"
#include "foundation/values/value_list.h"
#include <algorithm>
#include <cmath>

namespace {

enum : int16_t { kCountKeyItem = 6, kListPrefixItem = 8 };   // list 10090

struct BuiltInUnit {
    double days;
    int16_t nameItem;   // list 10021
    bool extended;
};

constexpr BuiltInUnit kBuiltInUnits[] = {
    {1.0 / 86400.0, 6, false},         {1.0 / 1440.0, 7, false},  {1.0 / 24.0, 8, false},
    {1.0, 10, false},                  {0.9972695601851852, 9, false},
    {27.3216605324, 12, true},         {29.530588853, 11, false}, {365.0, 13, false},
};

bool IsKeptEntry(const TTimeStep& step) {
    return TTimeStep::IsValidUnitLength(step.GetUnitLength()) && step.GetMultiplier() >= 1.0 &&
           step.GetMultiplier() <= 999.0;
}

LStr255 NumberText(int32_t n) {
    LStr255 text;
    text.AssignLong(n);
    return text;
}

}  // namespace

TimeStepList& GetTimeStepList() {
    static TimeStepList steps;
    return steps;
}

void AddBuiltInTimeSteps(TimeStepList& steps, bool extendedUnits) {
    for (const BuiltInUnit& unit : kBuiltInUnits) {
        if (unit.extended && !extendedUnits) continue;
        auto step = std::make_unique<TTimeStep>();
        step->SetUnitLength(unit.days);
        step->GetName().AssignResource(kDateTimeWordsListID, unit.nameItem);
        steps.push_back(std::move(step));
    }
}

void SortTimeSteps(TimeStepList& steps) {
    std::stable_sort(steps.begin(), steps.end(), [](const auto& a, const auto& b) {
        return TUnitComparator::Compare(*a, *b) < 0;
    });
}

void LoadTimeSteps(TValueList& list, bool extendedUnits, TimeStepList& steps) {
    int32_t count = 0;
    if (list.GetLong(kTimeKeysListID, kCountKeyItem, count) && count > 0) {
        const LStr255 prefix(kTimeKeysListID, kListPrefixItem);
        // A damaged count must not make the start walk billions of absent keys.
        for (int32_t n = std::min(count, kMaxTimeSteps); n >= 1; --n) {
            auto step = std::make_unique<TTimeStep>();
            if (step->ReadFromValueList(list, prefix, NumberText(n)) && IsKeptEntry(*step))
                steps.push_back(std::move(step));
        }
    }
    if (steps.empty()) AddBuiltInTimeSteps(steps, extendedUnits);
    SortTimeSteps(steps);
}

void SaveTimeSteps(TValueList& list, const TimeStepList& steps) {
    const auto count = int32_t(steps.size());
    list.SetLong(kTimeKeysListID, kCountKeyItem, count, false);
    const LStr255 prefix(kTimeKeysListID, kListPrefixItem);
    int32_t n = count;
    for (const auto& step : steps) step->WriteToValueList(list, prefix, NumberText(n--));
}
