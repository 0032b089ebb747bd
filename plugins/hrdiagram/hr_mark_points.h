#pragma once
// The diagram's fixed mark points. Where a selected object lies on it the plug-ins' services
// tell.

// The Sun's point, for the absolute diagram only.
inline constexpr double kSunColourIndex = 0.62;
inline constexpr double kSunAbsoluteMagnitude = 4.83;
