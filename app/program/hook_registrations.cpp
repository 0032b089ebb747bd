#include "app/program/hook_registrations.h"

#include "app/program/library_services.h"
#include "app/program/program_ties.h"

// The rest lives as long as what it points into:
//   app     TXApplication::InstallApplicationHooks(), once the preferences are read, for the
//           application's life: the tools, the windows' placements and the preference
//           values the dialogs keep (with the fields of library_services.h that point into
//           the application);
//   app     TProgramGraphics: the OpenGL services, the star-at drawer and the tuning window's
//           redraw (the render record's), the frame statistics and the galaxies' star painter
//           (the layers' record) for the life of the graphics;
//   app     the application's handler list and Go menu (the scene record's), for its life;
//   plugins the plug-in host (UPlugins, made in TXApplication::StartUp) installs the scenes'
//           plug-in hooks, the bridge's telescope link and the plug-ins' failure listener
//           for its life, and the heads-up display its settings and the hover box's look;
//   layers  the finder indicators' handler installs the finder shapes when the first is made;
//   app     the first document installs the scenes' document link.
void RegisterProgramHooks() {
    RegisterProgramTies();          // app
    InstallLibraryServices();       // every library's record
}
