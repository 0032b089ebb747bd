#pragma once
// Directions from outside the solar system as the observer sees them: tilted by its motion.
#include "foundation/geometry/vectors.h"
#include "scene/view/apparent_projection.h"

class TSituation;

// The observer's motion over the speed of light in the J2000 frame of the star catalogues;
// zero where there is no aberration to apply (no situation, an observer on no body).
TCartesian StarAberrationMotion(TSituation* situation);
// A catalogue (J2000) direction as the situation's observer sees it.
void ApparentStarDirection(TSituation* situation, TCartesian& direction);
// The projection, as the situation's observer sees catalogue directions through it.
TApparentProjection SeenProjection(TGridProjection& inner, TSituation* situation);
