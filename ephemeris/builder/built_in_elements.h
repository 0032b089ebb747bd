#pragma once
// The orbital element sets of the built-in bodies as their definitions create them, before
// the angles are converted to radians (the moons of Uranus are in radians already).
#include "ephemeris/elements/keplerian_elements.h"
#include <memory>

class TMajorPlanetElements;
class TSingleStageElements;
class TGalileanElements;
class TDoubleStageElements;
class TSimpleSingleStageElements;

enum class SaturnMoon { Rhea, Titan, Hyperion, Iapetus, Phoebe };
enum class DoubleStageMoon {
    Phobos, Deimos, Mimas, Enceladus, Tethys, Dione, Miranda, Ariel, Umbriel, Titania, Oberon, Triton, Nereid
};

// Epoch J2000, frame 4, no elements.
std::unique_ptr<TKeplerianElements> MakeSunElements();
// Planets 1 (Mercury) to 8 (Neptune).
std::unique_ptr<TMajorPlanetElements> MakeMajorPlanetElements(int planet);
std::unique_ptr<TSingleStageElements> MakeMoonElements();
std::unique_ptr<TSingleStageElements> MakePlutoElements();
std::unique_ptr<TSingleStageElements> MakeSaturnMoonElements(SaturnMoon moon);
// Io 0, Europa 1, Ganymede 2, Callisto 3.
std::unique_ptr<TGalileanElements> MakeGalileanElements(int moon);
std::unique_ptr<TDoubleStageElements> MakeDoubleStageMoonElements(DoubleStageMoon moon);
std::unique_ptr<TSimpleSingleStageElements> MakeCharonElements();
