#pragma once
// Makes the dynamic body that goes with a static body's kind: the Sun, the series bodies
// (Moon, Pluto, VSOP87 planets with the Earth and Saturn), the Galilean moons, and the
// element bodies for everything else.
#include <memory>

class TDynamicPlanet;
class TBodySituation;
class TStaticPlanet;

// With the static body's own and parent codes; null for a null static body.
std::unique_ptr<TDynamicPlanet> NewDynamicBody(TStaticPlanet* staticBody, TBodySituation* situation);
