#pragma once
// The motion that tilts what an observer on a body sees: annual aberration.
#include "foundation/geometry/vectors.h"

class TDynamicPlanet;
class TStaticPlanet;

// The velocity, over the speed of light, of `observerBody` relative to the body that carries
// `object` (null: a star or anything else outside the solar system), in the equator of date:
// the orbital motions of the observer's body and its parents below that common body. Light
// time is reckoned from the object's place relative to the body both circle, so this is the
// whole of the aberration left to apply: nearly none for the Moon seen from the Earth, the
// Earth's orbital motion for the Sun, the planets and the stars.
TCartesian ObserverMotion(TDynamicPlanet* observerBody, const TStaticPlanet* object, double T);
