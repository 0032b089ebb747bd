#pragma once
// A window of the body editors made from its layout under the application: null when the
// layout cannot be made or yields another class.
#include "framework/app/application.h"
#include "framework/windows/window.h"

template <class Window>
Window* MakeEditorWindow(int16_t layout) {
    LWindow* window = nullptr;
    try {
        window = LWindow::CreateFromLayout(layout, gApplication);
    } catch (...) {
        return nullptr;
    }
    auto* made = dynamic_cast<Window*>(window);
    if (made == nullptr) delete window;
    return made;
}
