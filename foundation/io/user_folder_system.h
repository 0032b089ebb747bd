#pragma once
#include <string>

namespace caelix_folders {
// The system's side of SystemUserDataFolder.
bool SystemAppDataFolder(std::string& folder);
}
