#include "app/windows/controller_window.h"

#include "framework/layout/class_registry.h"
#include "toolbox/result_codes.h"

// The scene association is left by the mix-in's own destructor; nothing here keeps a link
// back from the scene to this window.
TControllerWindow::~TControllerWindow() = default;

void RegisterControllerWindowClasses() {
    RegisterLayoutClass(FourCC("ConW"), MakeLayoutObject<TControllerWindow>);
    RegisterLayoutClass(FourCC("Away"), MakeLayoutObject<TDismisser>);
}
