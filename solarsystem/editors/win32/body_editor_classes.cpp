// The layout classes of the body editors, and the entry points the planet layer and the
// planet selection reach them through.
#include "framework/layout/class_registry.h"
#include "solarsystem/editors/elements_window_access.h"
#include "solarsystem/editors/win32/add_planet_dialog.h"
#include "solarsystem/editors/win32/element_editor_forms.h"
#include "solarsystem/editors/win32/oe_window.h"

namespace {

}  // namespace

void RegisterBodyEditorClasses() {
    RegisterLayoutClass(kOEWindowClassID, MakeLayoutObject<TOEWindow>);
    RegisterLayoutClass(kCometEditorClassID, MakeLayoutObject<TCometEditor>);
    RegisterLayoutClass(kAsteroidEditorClassID, MakeLayoutObject<TAsteroidEditor>);
    RegisterLayoutClass(kAMSATEditorClassID, MakeLayoutObject<TAMSATEditor>);
    RegisterLayoutClass(kTwoLineEditorClassID, MakeLayoutObject<TNASA2LineEditor>);
    RegisterLayoutClass(kAddPlanetDialogClassID, MakeLayoutObject<TAddPlanetDialog>);
}

void RegisterBodyEditorHooks() {
    SetElementsWindowAccess({OpenElementsWindowFor, AddBodyInElementsWindow, IsElementsWindowPreview});
}
