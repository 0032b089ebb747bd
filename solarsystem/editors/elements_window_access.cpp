#include "solarsystem/editors/elements_window_access.h"
#include "toolbox/hook_list.h"

namespace {
TElementsWindowAccess gAccess;
const THookName kElementsWindowHook("solarsystem: elements windows", [] { return gAccess.show != nullptr; });
}  // namespace

TElementsWindowAccess SetElementsWindowAccess(const TElementsWindowAccess& access) {
    const TElementsWindowAccess previous = gAccess;
    gAccess = access;
    return previous;
}

bool ElementsWindowAvailable() { return gAccess.show != nullptr && gAccess.add != nullptr; }

bool IsElementsWindowSituation(const TSituation* situation) {
    return gAccess.isPreview != nullptr && gAccess.isPreview(situation);
}

bool ShowElementsWindowFor(int32_t bodyCode) { return gAccess.show != nullptr && gAccess.show(bodyCode); }

void AddObjectFromElementsWindow(int32_t parentCode, int32_t bodyType, const LString& name) {
    if (gAccess.add != nullptr) gAccess.add(parentCode, bodyType, name);
}
