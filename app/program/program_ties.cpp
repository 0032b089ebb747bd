/*
 * Installs the options panel's row makers, the scene media classes and the image editor.
 */
#include "app/program/program_ties.h"

#include "app/media/win32/image_editor.h"
#include "app/media/win32/scene_media.h"
#include "app/program/panel_ties.h"

void RegisterProgramTies() {
    InstallPanelTies();
    RegisterSceneMediaClasses();
    InstallImageEditor();
}
