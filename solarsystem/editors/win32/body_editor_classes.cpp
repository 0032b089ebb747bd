// The layout classes of the body editors.
#include "framework/layout/class_registry.h"
#include "solarsystem/editors/win32/add_planet_dialog.h"
#include "solarsystem/editors/win32/element_editor_forms.h"
#include "solarsystem/editors/win32/oe_window.h"

// Ties each class id to the function that makes its object from a layout. It has to run before a
// layout naming one of these ids is read, and a new editor class needs its own line here.
void RegisterBodyEditorClasses() {
    RegisterLayoutClass(kOEWindowClassID, MakeLayoutObject<TOEWindow>);
    RegisterLayoutClass(kCometEditorClassID, MakeLayoutObject<TCometEditor>);
    RegisterLayoutClass(kAsteroidEditorClassID, MakeLayoutObject<TAsteroidEditor>);
    RegisterLayoutClass(kAMSATEditorClassID, MakeLayoutObject<TAMSATEditor>);
    RegisterLayoutClass(kTwoLineEditorClassID, MakeLayoutObject<TNASA2LineEditor>);
    RegisterLayoutClass(kAddPlanetDialogClassID, MakeLayoutObject<TAddPlanetDialog>);
}
