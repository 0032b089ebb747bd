// Without a desktop the view-option files have no dialogs, no submenu and no alerts.
#include "scene/options/option_file_menus.h"
#include "scene/options/options_manager.h"

void ReportOptionFileFailure(int32_t) {}
void UOptions::SaveFileAs() {}
bool UOptions::ChooseAndApplyFile() { return false; }
void UOptions::RebuildOptionFilesMenu() {}
bool ConfirmSaveDefaultOptions() { return false; }
int16_t SavedOptionsMenuItemCount() { return 0; }
