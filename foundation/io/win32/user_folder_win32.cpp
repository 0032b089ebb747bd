/*
 * Asks the shell for the current user's application-data folder and adds a closing backslash if
 * needed; failure leaves folder unchanged.
 */
#include "foundation/io/user_folder_system.h"
#include <windows.h>
#include <shlobj.h>

namespace caelix_folders {

bool SystemAppDataFolder(std::string& folder) {
    char path[MAX_PATH] = {0};
    if (FAILED(SHGetFolderPathA(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, path)) || path[0] == '\0')
        return false;
    folder = path;
    if (folder.back() != '\\') folder.push_back('\\');
    return true;
}

}  // namespace caelix_folders
