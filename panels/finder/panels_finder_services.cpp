/*
 * Keeps one services record for the whole program; installing replaces it whole, and readers get a
 * reference to the stored copy.
 */
#include "panels/finder/panels_finder_services.h"

#include "toolbox/hook_list.h"

namespace {

using TFinder = TPanelsFinderServices;
const THookRecord<TFinder> kPanelsFinderFields("panels/finder", PanelsFinderServices,
                                               HookField("calculatorValues", &TFinder::calculatorValues),
                                               HookField("calculatorPlacement", &TFinder::calculatorPlacement));

}  // namespace

// Only the pointers are copied, so what they point to must outlive their use.
void InstallPanelsFinderServices(const TPanelsFinderServices& services) {
    StoredServices<TPanelsFinderServices>() = services;
}
const TPanelsFinderServices& PanelsFinderServices() { return StoredServices<TPanelsFinderServices>(); }
