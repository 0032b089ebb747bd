#pragma once
// Puts the constellations' answer behind the scene's constellation-at-a-direction question.
void InstallConstellationNamer();
