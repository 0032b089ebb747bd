#pragma once
// The message numbers of the body editors, each named once. A message two floors exchange is named
// on the lower one.
#include <cstdint>
#include "toolbox/result_codes.h"

// Oe window.
inline constexpr int32_t msg_Goto = int32_t(FourCC("Goto"));
inline constexpr int32_t msg_SetN = int32_t(FourCC("SetN"));

// Satellite editor forms.
inline constexpr int32_t msg_Paste = int32_t(FourCC("Ptle"));
