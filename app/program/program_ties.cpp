#include "app/program/program_ties.h"

#include "app/documents/caelix_doc.h"
#include "app/media/win32/image_editor.h"
#include "app/media/win32/scene_media.h"
#include "app/preferences/preferences.h"
#include "app/program/panel_ties.h"
#include "stars/options/star_options.h"

void RegisterProgramTies() {
    InstallPanelTies();
    TCaelixDoc::InstallWhiteSkyHooks();
    TStarOptions::SetStartTabQuery([] { return ApplicationPreferences().mStSlSetting; });
    RegisterSceneMediaClasses();
    InstallImageEditor();
}
