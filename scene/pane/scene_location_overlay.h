#pragma once
// What the scene draws over its layers on every frame for the observer's location (the
// indicator of a place in space). Installed from above the scene; none by default.
class TScene;
using TSceneLocationOverlay = void (*)(TScene& scene);
// Answers the previous overlay.
TSceneLocationOverlay SetSceneLocationOverlay(TSceneLocationOverlay overlay);
void DrawSceneLocationOverlay(TScene& scene);
