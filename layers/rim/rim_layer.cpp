/*
 * Makes the outside-rim layer and its handler: the handler takes its name from the layer-name
 * string list when built, and passes itself to each layer it creates.
 */
#include "layers/rim/rim_layer.h"
#include "scene/scene_string_lists.h"

namespace {

constexpr int16_t kNameItem = 13;

}  // namespace

TNoPersonsLandLayer::TNoPersonsLandLayer(TSituation* situation, TLayerHandler* handler) : TLayer(situation, handler) {}

TNoPersonsLandLH::TNoPersonsLandLH() : TLayerHandler(kNoPersonsLandLayerKind, kNoPersonsLandLayerKind) {
    LStr255 name;
    name.AssignStringListItem(kLayerNamesListID, kNameItem);
    SetName(name);
}

std::unique_ptr<TLayer> TNoPersonsLandLH::CreateLayer(TSituation* situation) {
    return std::make_unique<TNoPersonsLandLayer>(situation, this);
}
