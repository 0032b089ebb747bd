#include "foundation/os/program_folder.h"
#include "toolbox/system/native_path.h"
#include <cstring>
#include <string_view>

char ApplicationFolderPath[200] = {0};
bool gQuickTimeRunning = false;

void SetApplicationFolderFromProgramPath(const char* programPath) {
    ApplicationFolderPath[0] = '\0';
    if (!programPath) return;
    std::string_view path(programPath);
    std::size_t folderLength = toolbox_system::NativeNameStart(path);
    // A cut folder would name another folder: keep nothing rather than that.
    if (folderLength >= sizeof ApplicationFolderPath) return;
    std::memcpy(ApplicationFolderPath, path.data(), folderLength);
    ApplicationFolderPath[folderLength] = '\0';
}
