#include "app/program/hook_registrations.h"

#include "app/program/library_services.h"
#include "app/program/program_ties.h"
#include "horizon/ground_view.h"
#include "layers/constellations/constellation_namer.h"
#include "panels/finder/finder_panel_classes.h"
#include "planner/planner/planner_registrations.h"
#include "plugins/views/hr_diagram_options.h"
#include "scene/pane/win32/space_indicator_drawing.h"
#include "solarsystem/editors/win32/oe_window.h"

// The rest lives as long as what it points into:
//   app     TXApplication::InstallApplicationHooks(), once the preferences are read, for the
//           application's life: the tools, the windows' placements and the preference
//           values the dialogs keep (with the fields of library_services.h that point into
//           the application);
//   app     TProgramGraphics: the OpenGL services, the star-at drawer and the tuning window's
//           redraw (the render record's), the frame statistics and the galaxies' star painter
//           (the layers' record) for the life of the graphics;
//   plugins the plug-in host (UPlugins, made in TXApplication::StartUp) installs the scenes'
//           plug-in hooks for its life;
//   layers  the finder indicators' handler installs the finder shapes when the first is made.
void RegisterProgramHooks() {
    InstallSpaceIndicator();        // scene
    RegisterHorizonHooks();         // horizon
    InstallConstellationNamer();    // layers
    RegisterHRDiagramHooks();       // plugins
    RegisterPlannerHooks();         // planner
    RegisterFinderPanelHooks();     // panels/finder
    RegisterProgramTies();          // app
    InstallLibraryServices();       // every library's record
}
