#pragma once
// Factors between the units the program computes in (radians, astronomical units, days) and
// those it shows (degrees, metres, light years, seconds), defined once for every part.

inline constexpr double kDegreesPerRadian = 57.29577951308232;
inline constexpr double kRadiansPerDegree = 0.017453292519943295;
inline constexpr double kMetresPerAU = 149597870660.0;
inline constexpr double kKilometresPerAU = 149597870.66;
inline constexpr double kAUPerMetre = 6.684587124055793e-12;
inline constexpr double kLightYearsPerAU = 1.581284301127236e-05;
inline constexpr double kSecondsPerDay = 86400.0;
