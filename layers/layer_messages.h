#pragma once
// The message numbers of the layers, each named once. A message two floors exchange is named on
// the lower one.
#include <cstdint>

// Background options.
inline constexpr int32_t msg_DaylightControl = 20200;
inline constexpr int32_t msg_LightPollutionControl = 20201;

// Telrad handler.
// Sent by the handler when an indicator joins the list (the indicator as first value).
inline constexpr int32_t msg_IndicatorListed = 59001;
// Sent when a listed indicator was changed in place (the indicator as first value).
inline constexpr int32_t msg_IndicatorChanged = 59002;
