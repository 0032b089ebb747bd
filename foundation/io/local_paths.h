#pragma once
// Paths that outside input (a document, a command) names for the program to read or write:
// only files on this machine, never another host's share, a device or a stream.
#include <cstddef>
#include <string_view>

// The longest path the system opens (MAX_PATH without its terminator).
constexpr size_t kLongestLocalPath = 259;

// No other host's share ("\\host\..."), no device namespace, no colon but a drive's, no
// device name as a component, within the longest path, and not a folder's name.
bool IsLocalFilePath(std::string_view path);
