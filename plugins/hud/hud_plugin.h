#pragma once
// The built-in heads-up display: its settings for the box that describes the object under
// the mouse. While it lives, the objects draw their boxes with its settings.
#include "scene/selection/hover_box_style.h"

class THUDPlugin {
public:
    THUDPlugin();
    ~THUDPlugin();
    THUDPlugin(const THUDPlugin&) = delete;
    THUDPlugin& operator=(const THUDPlugin&) = delete;

    // The font, the corner switch and the colours back to their defaults.
    void RestoreDefaults();
    THoverBoxStyle& GetStyle() { return mStyle; }

private:
    THoverBoxStyle mStyle;
};
