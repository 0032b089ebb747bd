// What every selection offers the menus, shared by both builds.
#include "foundation/values/product_identity.h"
#include "scene/layers/layer.h"
#include "scene/options/options.h"
#include "scene/scene_services.h"
#include "scene/selection/selection.h"
#include "scene/selection/selection_windows.h"
#include "scene/situation/situation.h"


const TImageWindowHooks& GetImageWindowHooks() { return SceneServices().imageWindow; }
AddIndicatorOpener GetAddIndicatorOpener() { return SceneServices().addIndicator; }

bool GetPanToObjects() {
    const bool* kept = SceneServices().panToObjects;
    return kept != nullptr && *kept;
}

void TSelection::SetLayerShown(TSituation* situation, bool shown) const {
    if (situation == nullptr) return;
    TLayer* layer = situation->FindLayer(mLayerKind);
    if (layer == nullptr || layer->GetOptions() == nullptr) return;
    layer->GetOptions()->SetEnabled(shown);
}

// Whether this object has a picture is the image list's question, asked when the window opens.
bool TSelection::HasImage(TSituation*) const {
    const TProductIdentity* edition = GetProductIdentity(false);
    const TImageWindowHooks& window = SceneServices().imageWindow;
    return edition != nullptr && edition->HasProfessionalFeatures() && window.hasImageList != nullptr &&
           window.hasImageList() && IsValid();
}

void TSelection::OpenImageWindow(TScene* scene) {
    if (const auto open = SceneServices().imageWindow.open) open(scene, *this);
}
