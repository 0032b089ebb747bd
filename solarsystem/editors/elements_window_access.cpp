/*
 * Passes window requests on to functions held in the solar system's services. Each pointer is
 * tested before its call, so an unfilled one answers false or does nothing.
 */
#include "solarsystem/editors/elements_window_access.h"
#include "solarsystem/solarsystem_services.h"

bool ElementsWindowAvailable() {
    const TSolarSystemServices& services = SolarSystemServices();
    return services.showElementsWindow != nullptr && services.addInElementsWindow != nullptr;
}

bool IsElementsWindowSituation(const TSituation* situation) {
    // With no preview function, no situation counts as a preview.
    const auto isPreview = SolarSystemServices().isElementsPreview;
    return isPreview != nullptr && isPreview(situation);
}

bool ShowElementsWindowFor(int32_t bodyCode) {
    const auto show = SolarSystemServices().showElementsWindow;
    return show != nullptr && show(bodyCode);
}

void AddObjectFromElementsWindow(int32_t parentCode, int32_t bodyType, const LString& name) {
    if (const auto add = SolarSystemServices().addInElementsWindow) add(parentCode, bodyType, name);
}
