#pragma once
// What the scene draws over its layers on every frame for the observer's location (the
// indicator of a place in space). Installed from above the scene; none by default.
class TScene;
using TSceneLocationOverlay = void (*)(TScene& scene);
// The scene services' overlay, if any.
void DrawSceneLocationOverlay(TScene& scene);
