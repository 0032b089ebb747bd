/*
 * Keeps one shared TPlannerLists object, made on the first GetPlannerLists call and dropped by
 * ReleasePlannerLists, and tells by name whether an object is already in its planner list.
 */
#include "planner/planner/planner_lists.h"

#include <cstring>

#include "foundation/core/lstring.h"
#include "scene/selection/selection.h"

namespace {

std::unique_ptr<TPlannerLists>& Lists() {
    static std::unique_ptr<TPlannerLists> lists;
    return lists;
}

void UpperName(const TSelection& selection, TSituation* situation, LStr255& name) {
    selection.GetName(name, situation);
    for (int i = 1; i <= name.Length(); ++i)
        if (name[i] >= 'a' && name[i] <= 'z') name[i] = uint8_t(name[i] - 'a' + 'A');
}

}  // namespace

// A reference taken here dangles after ReleasePlannerLists; the next call builds a new, empty
// object.
TPlannerLists& GetPlannerLists() {
    if (!Lists()) Lists() = std::make_unique<TPlannerLists>();
    return *Lists();
}

void ReleasePlannerLists() { Lists().reset(); }

bool IsInPlannerList(const TSelection& selection, TSituation* situation) {
    // Reads the holder directly, so that a mere question never creates the lists.
    if (!Lists() || Lists()->planner.empty()) return false;
    LStr255 name, other;
    UpperName(selection, situation, name);
    for (const std::shared_ptr<TSelection>& entry : Lists()->planner) {
        UpperName(*entry, situation, other);
        if (other.Length() == name.Length() && std::memcmp(other.TextPtr(), name.TextPtr(), name.Length()) == 0)
            return true;
    }
    return false;
}
