#pragma once
// The file name a body's picture is kept under in the picture folders, made from the
// body's name, which the user types or an element file gives ("C/2023 A3"): a plain name
// inside the folder, never a path out of it. The picture cache finds pictures by it too.
#include <string>
#include <string_view>

constexpr size_t kLongestImageFileName = 64;

// Separators, drive colons, wildcard and control characters and every dot of a ".." run
// become '_'; leading and trailing blanks and dots go; the name is cut to 64 bytes; a
// device name of the system gets a leading '_'; nothing left gives "_".
std::string SafeImageFileName(std::string_view name);
