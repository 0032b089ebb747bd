#pragma once
// The application's settings that framework windows read and write; the program's
// application object fills them from its preferences and saves them back.
#include <cstdint>

struct WindowSettings {
    bool snapping = false;       // snap dragged windows to edges
    int16_t snapDistance = 0;    // pixels; snapping only above 0
    uint8_t toolbarShown = 0;    // the toolbar's visibility, as command 6995 last left it
};
WindowSettings& ApplicationWindowSettings();
