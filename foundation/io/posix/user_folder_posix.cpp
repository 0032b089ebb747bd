#include "foundation/io/user_folder_system.h"
#include <cstdlib>

namespace caelix_folders {

// Native tools keep their data where the desktop's conventions put it.
bool SystemAppDataFolder(std::string& folder) {
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config != nullptr && *config != '\0') {
        folder = config;
    } else if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        folder = std::string(home) + "/.config";
    } else {
        return false;
    }
    if (folder.back() != '/') folder.push_back('/');
    return true;
}

}  // namespace caelix_folders
