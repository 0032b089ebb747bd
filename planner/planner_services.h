#pragma once
// What the planner and the interesting events ask of the program, in one record that the
// program's start fills.
#include <cstdint>
#include <functional>
#include <memory>

class LString;
class TSelection;

struct TPlannerServices {
    // The selection of a solar-system body by its code (null without such a body).
    std::function<std::unique_ptr<TSelection>(int32_t bodyCode)> makeBody;
    // A solar-system body's code by its name (letter case ignored); 0 when none has it.
    std::function<int32_t(const LString& name)> findBodyCode;
};

void InstallPlannerServices(const TPlannerServices& services);
const TPlannerServices& PlannerServices();
