/*
 * Keeps one stored record of callbacks and pointers for the panels. InstallPanelsServices
 * overwrites that record and PanelsServices gives read-only access to the same storage, so a
 * caller sees whatever was installed last. A table built at static initialisation lists the
 * record's fields by name.
 */
#include "panels/panels_services.h"

#include "toolbox/hook_list.h"

namespace {

using TPanels = TPanelsServices;
// The names are string literals, so renaming a member of TPanelsServices leaves its text here to
// be changed by hand. The table is handed the accessor function, not a record, and so can be built
// before anything is installed.
const THookRecord<TPanels> kPanelsFields("panels", PanelsServices,
                                         HookField("constellationAt", &TPanels::constellationAt),
                                         HookField("addPluginMenuItems", &TPanels::addPluginMenuItems),
                                         HookField("offerPluginMenuChoice", &TPanels::offerPluginMenuChoice),
                                         HookField("contextDisplay", &TPanels::contextDisplay),
                                         HookField("telescopeLoaded", &TPanels::telescopeLoaded),
                                         HookField("hasJulianDateDialog", &TPanels::hasJulianDateDialog),
                                         HookField("hasSharedClock", &TPanels::hasSharedClock),
                                         HookField("makePlanetSelection", &TPanels::makePlanetSelection),
                                         HookField("planetOf", &TPanels::planetOf),
                                         HookField("gotoLastTab", &TPanels::gotoLastTab),
                                         HookField("gotoPlacement", &TPanels::gotoPlacement),
                                         HookField("widestField", &TPanels::widestField),
                                         HookField("fieldPreferences", &TPanels::fieldPreferences),
                                         HookField("fieldIndicators", &TPanels::fieldIndicators),
                                         HookField("groupGo", &TPanels::groupGo),
                                         HookField("zoomToFoundObjects", &TPanels::zoomToFoundObjects),
                                         HookField("playSceneMedia", &TPanels::playSceneMedia),
                                         HookField("zoomGraph", &TPanels::zoomGraph));

}  // namespace

// Assigns the whole record: a field left empty in the argument also clears what an earlier call
// stored there.
void InstallPanelsServices(const TPanelsServices& services) { StoredServices<TPanelsServices>() = services; }
// Returns a reference, not a copy, so a later install also changes what a kept reference shows.
const TPanelsServices& PanelsServices() { return StoredServices<TPanelsServices>(); }
