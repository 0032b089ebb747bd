#pragma once
// The constellations' answer to the scene's constellation-at-a-direction question: the name
// of the constellation holding the J2000 direction; false (name empty) when none.
class LString;
class TCartesian;
bool NameConstellationFromBoundaries(const TCartesian& direction, LString& name);
