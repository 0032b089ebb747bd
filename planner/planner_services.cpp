/*
 * Keeps the planner's service functions in one stored record; an install replaces the whole
 * record, so a function left empty in the new one is empty afterwards.
 */
#include "planner/planner_services.h"

#include "toolbox/hook_list.h"

namespace {

using TPlanner = TPlannerServices;
const THookRecord<TPlanner> kPlannerFields("planner", PlannerServices, HookField("makeBody", &TPlanner::makeBody),
                                           HookField("findBodyCode", &TPlanner::findBodyCode));

}  // namespace

void InstallPlannerServices(const TPlannerServices& services) { StoredServices<TPlannerServices>() = services; }
const TPlannerServices& PlannerServices() { return StoredServices<TPlannerServices>(); }
