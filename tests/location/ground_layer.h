#pragma once
// Stand-ins for the solar-system layer as a situation sees it, for the tests of where the
// ground hides what lies below the horizon.
#include <memory>

#include "ephemeris/dynamic/planet_layer_links.h"
#include "scene/layers/layer.h"
#include "scene/options/options.h"

namespace location_test {

// A handler that makes no layer of its own.
class NoLayersHandler : public TLayerHandler {
public:
    NoLayersHandler() : TLayerHandler(9300, 9300) {}
    std::unique_ptr<TLayer> CreateLayer(TSituation*) override { return nullptr; }
};

// The solar-system layer: its own set and its horizon set.
class GroundLayer : public TLayer, public TPlanetLayerLinks {
public:
    GroundLayer(TSituation* situation, TLayerHandler* handler) : TLayer(situation, handler) {
        SetOptions(std::make_unique<TLabelOptions>());
        SetHorizonOptionSet(&horizon);
    }
    void Draw(TScene*, intptr_t, bool) override {}
    TLabelOptions horizon;
};

}  // namespace location_test
