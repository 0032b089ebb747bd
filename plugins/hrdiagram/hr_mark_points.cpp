#include "plugins/hrdiagram/hr_mark_points.h"

namespace {
HRMarkPointFinder gFinder = nullptr;
}  // namespace

void SetHRMarkPointFinder(HRMarkPointFinder finder) { gFinder = finder; }

HRMarkPointFinder GetHRMarkPointFinder() { return gFinder; }
