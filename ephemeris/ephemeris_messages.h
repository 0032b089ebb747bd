#pragma once
// The message numbers of the ephemerides, each named once. A message two floors exchange is named
// on the lower one.
#include <cstdint>

// Static planet.
inline constexpr int32_t msg_BodyOrbitChanged = 10303;
inline constexpr int32_t msg_BodyNameChanged = 10304;
inline constexpr int32_t msg_BodyDestroyed = 10305;
inline constexpr int32_t msg_BodyRadiusChanged = 10306;
inline constexpr int32_t msg_BodyMagnitudeChanged = 10307;
inline constexpr int32_t msg_BodyPoleChanged = 10308;
inline constexpr int32_t msg_BodyRotationRateChanged = 10309;
inline constexpr int32_t msg_BodyRotationOffsetChanged = 10310;
inline constexpr int32_t msg_BodyOrbitColourChanged = 10311;
inline constexpr int32_t msg_BodyUserChildAdded = 10313;
inline constexpr int32_t msg_BodyDeleted = 10314;

// Dynamic planet.
inline constexpr int32_t msg_BodyLabelSwitched = 10300;
inline constexpr int32_t msg_BodyPathSwitched = 10301;
inline constexpr int32_t msg_BodyLocalPathSwitched = 10302;
inline constexpr int32_t msg_StaticBodyReplaced = 10312;
inline constexpr int32_t msg_DynamicBodyDying = 9730;
