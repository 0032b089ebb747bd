#pragma once
// The message numbers of the location dialog, each named once. A message two floors exchange is
// named on the lower one.
#include <cstdint>

// Location dialog.
inline constexpr int32_t msg_PlaceChosen = 20550;
// The Home button: the shown place becomes the home place.
inline constexpr int32_t msg_MakeHome = 0x486F6D65;   // 'Home'
