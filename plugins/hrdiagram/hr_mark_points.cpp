/*
 * Keeps one replaceable finder function, null until it is set, and lets a named hook report
 * whether it is present.
 */
#include "plugins/hrdiagram/hr_mark_points.h"
#include "toolbox/hook_list.h"

namespace {
HRMarkPointFinder gFinder = nullptr;
const THookName kHRMarkPointHook("plugins: diagram mark points", [] { return gFinder != nullptr; });
}  // namespace

void SetHRMarkPointFinder(HRMarkPointFinder finder) { gFinder = finder; }

HRMarkPointFinder GetHRMarkPointFinder() { return gFinder; }
