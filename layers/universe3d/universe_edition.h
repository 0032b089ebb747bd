#pragma once
// What the edition decides for the three-dimensional universe; the program sets it at
// start from its edition object (the layers cannot reach it).
struct T3dEditionRules {
    // The layer shows nothing to an observer nearer the Sun (light years).
    double minimumDistance = 200.0;
    // The contextual menu offers travel to a galaxy.
    bool travelOffered = true;
    // Handed to the scene with an object it is to go to.
    bool passFlag = false;
};

const T3dEditionRules& Get3dEditionRules();
void Set3dEditionRules(const T3dEditionRules& rules);
