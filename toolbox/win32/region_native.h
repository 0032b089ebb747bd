#pragma once
// The Win32 region object behind a toolbox region (win build only).
#include "toolbox/win32/regions.h"
#include <windows.h>

inline HRGN NativeRegion(RgnHandle region) { return reinterpret_cast<HRGN>(region); }
inline RgnHandle ToolboxRegion(HRGN region) { return reinterpret_cast<RgnHandle>(region); }
