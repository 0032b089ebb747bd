#pragma once
// The message numbers of the locations, each named once. A message two floors exchange is named on
// the lower one.
#include <cstdint>

// Location.
inline constexpr int32_t msg_SituationLocationReplaced = 9501;
inline constexpr int32_t msg_LocationPlaceChanged = 9601;
inline constexpr int32_t msg_LocationRangeChanged = 9602;
inline constexpr int32_t msg_LocationBodyChanged = 9603;
inline constexpr int32_t msg_LocationOrientationSet = 9604;
inline constexpr int32_t msg_LocationTimeZoneSet = 9710;
inline constexpr int32_t msg_LocationDying = 9720;

// Planet location.
inline constexpr int32_t msg_SmallBodyTimeChanged = 10021;
inline constexpr int32_t msg_DaylightSavingChanged = 10114;
