#pragma once
// What the sky layers ask of the program, in one record that the program's start fills. An
// empty field leaves out what it serves.
#include <cstdint>

class TCartesian;
class TImageLH;
class TScene;
class TSelection;
class TSituation;
struct TGalaxyStarPainter;

struct TLayersServices {
    // The image list's commands reach the image editor, which lives with the windows: edit an
    // image, make one for a selection, whether an editor is open, and the sky view that shows
    // a situation.
    void (*editImage)(TScene* scene, TImageLH& handler, int32_t number) = nullptr;
    void (*newImage)(TScene* scene, const TSelection& selection) = nullptr;
    bool (*isImageEditorOpen)() = nullptr;
    TScene* (*sceneOf)(TSituation* situation) = nullptr;
    // Redraws the views of an image after an undo or redo of its editing keys.
    void (*refreshImageViews)() = nullptr;
    // The constellation (0 to 88) of an image read from a list.
    uint8_t (*imageConstellationAt)(const TCartesian& direction) = nullptr;
    // The Sun's lens flare, drawn after the pending sky and before the rim.
    void (*drawSunFlare)(TScene& scene) = nullptr;
    // How a galaxy's star discs are drawn, while the program's graphics last.
    const TGalaxyStarPainter* galaxyStars = nullptr;
};

void InstallLayersServices(const TLayersServices& services);
const TLayersServices& LayersServices();
