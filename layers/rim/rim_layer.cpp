#include "layers/rim/rim_layer.h"

namespace {

constexpr int16_t kLayerNamesList = 10010;
constexpr int16_t kNameItem = 13;

}  // namespace

TNoPersonsLandLayer::TNoPersonsLandLayer(TSituation* situation, TLayerHandler* handler) : TLayer(situation, handler) {}

TNoPersonsLandLH::TNoPersonsLandLH() : TLayerHandler(kNoPersonsLandLayerKind, kNoPersonsLandLayerKind) {
    LStr255 name;
    name.AssignStringListItem(kLayerNamesList, kNameItem);
    SetName(name);
}

std::unique_ptr<TLayer> TNoPersonsLandLH::CreateLayer(TSituation* situation) {
    return std::make_unique<TNoPersonsLandLayer>(situation, this);
}
