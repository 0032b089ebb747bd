// What every selection offers the menus, shared by both builds.
#include "foundation/values/product_identity.h"
#include "toolbox/hook_list.h"
#include "scene/layers/layer.h"
#include "scene/options/options.h"
#include "scene/selection/selection.h"
#include "scene/selection/selection_windows.h"
#include "scene/situation/situation.h"

namespace {
bool gOwnPanToObjects = false;
bool* gPanToObjects = &gOwnPanToObjects;
const THookName kPanToObjectsHook("scene: pan to objects preference",
                                   [] { return gPanToObjects != &gOwnPanToObjects; });
TImageWindowHooks gImageWindow;
const THookName kImageWindowHook("scene: image window of the object menu",
                                 [] { return gImageWindow.open != nullptr; });
AddIndicatorOpener gAddIndicator = nullptr;
const THookName kAddIndicatorHook("scene: finder indicator of the object menu",
                                  [] { return gAddIndicator != nullptr; });
}

void SetImageWindowHooks(const TImageWindowHooks& hooks) { gImageWindow = hooks; }
const TImageWindowHooks& GetImageWindowHooks() { return gImageWindow; }

AddIndicatorOpener SetAddIndicatorOpener(AddIndicatorOpener opener) {
    const AddIndicatorOpener previous = gAddIndicator;
    gAddIndicator = opener;
    return previous;
}
AddIndicatorOpener GetAddIndicatorOpener() { return gAddIndicator; }

void SetPanToObjects(bool on) { *gPanToObjects = on; }
bool GetPanToObjects() { return *gPanToObjects; }
void KeepPanToObjectsIn(bool* field) { gPanToObjects = field != nullptr ? field : &gOwnPanToObjects; }

void TSelection::SetLayerShown(TSituation* situation, bool shown) const {
    if (situation == nullptr) return;
    TLayer* layer = situation->FindLayer(mLayerKind);
    if (layer == nullptr || layer->GetOptions() == nullptr) return;
    layer->GetOptions()->SetEnabled(shown);
}

// Whether this object has a picture is the image list's question, asked when the window opens.
bool TSelection::HasImage(TSituation*) const {
    const TProductIdentity* edition = GetProductIdentity(false);
    return edition != nullptr && edition->HasProfessionalFeatures() && gImageWindow.hasImageList != nullptr &&
           gImageWindow.hasImageList() && IsValid();
}

void TSelection::OpenImageWindow(TScene* scene) {
    if (gImageWindow.open != nullptr) gImageWindow.open(scene, *this);
}
