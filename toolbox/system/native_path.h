#pragma once
// Where a native path's file name begins. Both '\' and '/' separate folders in either
// build, so that paths built by portable code split the same way everywhere; the Win32
// side also knows drive prefixes ("C:name") and double-byte code pages, whose trail
// bytes may equal '\'.
#include <cstddef>
#include <string_view>

namespace toolbox_system {

// Index of the first byte after the last separator (0 when there is none).
std::size_t NativeNameStart(std::string_view path);

}  // namespace toolbox_system
