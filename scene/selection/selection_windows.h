#pragma once
// The windows an object's menu opens that live above the scene: the image window, in which
// a new picture of the object is placed in the list that takes new pictures, and the dialog
// that adds a finder indicator aimed at the object. The program installs them at start-up;
// an entry whose window is not installed is not offered.
#include <cstdint>

#include "foundation/geometry/vectors.h"

class TScene;
class TSelection;

struct TImageWindowHooks {
    // Whether the program keeps a list that takes new pictures of objects.
    bool (*hasImageList)() = nullptr;
    // Whether an image window is open: only one is at a time.
    bool (*isOpen)() = nullptr;
    // Opens the window for a new picture of the object.
    void (*open)(TScene* scene, const TSelection& object) = nullptr;

    explicit operator bool() const { return open != nullptr; }
};
// The scene services' hooks.
const TImageWindowHooks& GetImageWindowHooks();

// Opens the add-indicator dialog for an indicator fixed at the direction (J2000 equatorial
// frame); dv and dh are the object's pixel offsets from the view's centre (0 when it is not
// in view).
using AddIndicatorOpener = void (*)(TScene* scene, const TCartesian& direction, int16_t dv, int16_t dh);
// The scene services' opener, or null.
AddIndicatorOpener GetAddIndicatorOpener();
