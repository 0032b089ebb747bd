// The layout classes of the body editors, and the entry points the planet layer and the
// planet selection reach them through.
#include "framework/layout/class_registry.h"
#include "solarsystem/editors/elements_window_access.h"
#include "solarsystem/editors/win32/add_planet_dialog.h"
#include "solarsystem/editors/win32/element_editor_forms.h"
#include "solarsystem/editors/win32/oe_window.h"

namespace {

template <class T>
std::unique_ptr<LayoutObject> Make(LStream& stream) {
    return std::make_unique<T>(&stream);
}

}  // namespace

void RegisterBodyEditorClasses() {
    RegisterLayoutClass(kOEWindowClassID, Make<TOEWindow>);
    RegisterLayoutClass(kCometEditorClassID, Make<TCometEditor>);
    RegisterLayoutClass(kAsteroidEditorClassID, Make<TAsteroidEditor>);
    RegisterLayoutClass(kAMSATEditorClassID, Make<TAMSATEditor>);
    RegisterLayoutClass(kTwoLineEditorClassID, Make<TNASA2LineEditor>);
    RegisterLayoutClass(kAddPlanetDialogClassID, Make<TAddPlanetDialog>);
    SetElementsWindowAccess({OpenElementsWindowFor, AddBodyInElementsWindow, IsElementsWindowPreview});
}
