// The program's entry.
#include "app/preferences/preference_settings.h"
#include "app/product/edition_choice.h"
#include "app/product/product.h"
#include "app/program/run_program.h"
#include "app/program/shipped_fonts.h"
#include "framework/app/program_entry.h"
#include "plugins/exports/export_context.h"
#include "plugins/host/plugin_manager.h"
#include <string>
#include <windows.h>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int) {
    // Before the first window: its frame draws its buttons with a shipped face.
    AddShippedFonts(RunningProgramFolder());
    InstallProgramFoundations();
    InstallPluginMessageFilter();
    LinkPluginExports();
    // The edition's alerts read the program file's texts.
    gProgramInstance = instance;
    std::string line = commandLine != nullptr ? commandLine : "";
    if (!ConfigureEditionAtStart(line)) return 0;
    return StartProgram(instance, line, RunProgram);
}
