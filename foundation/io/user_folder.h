#pragma once
// The folder under the user's profile where the system keeps programs' own data (the
// roaming application-data folder on Windows), ending with a separator.
#include <string>

bool SystemUserDataFolder(std::string& folder);
// Test seam: the folder SystemUserDataFolder answers (empty text: none; null: the system's).
void SetUserDataFolderForTesting(const std::string* folder);
