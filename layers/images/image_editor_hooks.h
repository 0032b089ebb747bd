#pragma once
// How the image list's commands reach the image editor, which lives with the windows:
// the program installs the openers; without them the commands do nothing.
#include <cstdint>

class TImageLH;
class TScene;
class TSelection;
class TSituation;

struct TImageEditorOpeners {
    void (*editImage)(TScene* scene, TImageLH& handler, int32_t number) = nullptr;
    void (*newImage)(TScene* scene, const TSelection& selection) = nullptr;
    bool (*isOpen)() = nullptr;
    // The sky view that shows a situation (the windows know them).
    TScene* (*sceneOf)(TSituation* situation) = nullptr;
};
void SetImageEditorOpeners(const TImageEditorOpeners& openers);
const TImageEditorOpeners& GetImageEditorOpeners();
