#pragma once
// A body of the user's own, made under a body of the static tree and given its dynamic
// counterpart in every situation, so that every open view and editor shows it at once.
#include <cstdint>

class LString;
class TStaticPlanet;

// Earth satellites start this small and this much fainter than other new bodies.
constexpr double kNewSatelliteRadius = 2.005376137216737e-10;   // AU, 30 m
constexpr int16_t kNewSatelliteDimming = 400;                    // hundredths of a magnitude

// A new shown user body of the type and name under the parent, linked into the tree, made
// in every situation and announced to the parent's listeners (10313); not yet marked
// modified. Null when no body of the static tree has the parent code.
TStaticPlanet* CreateUserBody(int32_t parentCode, int32_t bodyType, const LString& name);
// The body's dynamic counterpart under its parent in every situation that lacks one.
void CreateDynamicBodies(TStaticPlanet& body);
