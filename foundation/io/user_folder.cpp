/*
 * Answers the user's data folder from a process-wide override when one is set, and from the system
 * otherwise.
 */
#include "foundation/io/user_folder.h"
#include "foundation/io/user_folder_system.h"
#include <optional>

namespace {
// Built on first use, so it is ready even for calls made during static initialisation.
std::optional<std::string>& Override() {
    static std::optional<std::string> folder;
    return folder;
}
}  // namespace

bool SystemUserDataFolder(std::string& folder) {
    if (Override()) {
        folder = *Override();
        return !folder.empty();
    }
    return caelix_folders::SystemAppDataFolder(folder);
}

void SetUserDataFolderForTesting(const std::string* folder) {
    if (folder != nullptr) {
        Override() = *folder;
    } else {
        Override().reset();
    }
}
