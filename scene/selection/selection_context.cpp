// What every selection offers the menus, shared by both builds.
#include "scene/layers/layer.h"
#include "scene/options/options.h"
#include "scene/selection/selection.h"
#include "scene/situation/situation.h"

namespace {
bool gOwnPanToObjects = false;
bool* gPanToObjects = &gOwnPanToObjects;
}

void SetPanToObjects(bool on) { *gPanToObjects = on; }
bool GetPanToObjects() { return *gPanToObjects; }
void KeepPanToObjectsIn(bool* field) { gPanToObjects = field != nullptr ? field : &gOwnPanToObjects; }

void TSelection::SetLayerShown(TSituation* situation, bool shown) const {
    if (situation == nullptr) return;
    TLayer* layer = situation->FindLayer(mLayerKind);
    if (layer == nullptr || layer->GetOptions() == nullptr) return;
    layer->GetOptions()->SetEnabled(shown);
}
