#pragma once
// The message numbers of the application, each named once. A message two floors exchange is named
// on the lower one.
#include <cstdint>
#include "toolbox/result_codes.h"

// Preference panes.
inline constexpr int32_t msg_NextPanel = int32_t(FourCC("Next"));
inline constexpr int32_t msg_PreviousPanel = int32_t(FourCC("Prev"));
inline constexpr int32_t msg_FactoryDefaults = int32_t(FourCC("FaDF"));
