#pragma once
// The names that Windows takes for a device in any folder and with any extension (CON,
// NUL, COM1...): a file or folder given such a name is the device, not an entry of the folder.
#include <string_view>

// Whether the path component (a file or folder name, no separators) is a device name.
bool IsDeviceFileName(std::string_view component);
