#pragma once
// The planet layer's handler: the trail capacity of new trails, and the solar-system data
// files it gathers at start-up. The layer itself is drawn elsewhere.
#include <cstdint>
#include <memory>

#include "ephemeris/dynamic/planet_layer_links.h"
#include "layers/planets/planet_data_streams.h"
#include "scene/layers/layer.h"

constexpr int32_t kPlanetKindId = 10000;

// The process-wide handler of the planet layer.
class TPlanetLH : public TLayerHandler, public TPlanetTrailSettings {
public:
    TPlanetLH() : TLayerHandler(kPlanetKindId, kPlanetKindId) {}
    // The planet layer is not drawn yet: situations get no layer of this kind.
    std::unique_ptr<TLayer> CreateLayer(TSituation*) override { return nullptr; }

    int32_t GetTrailCapacity() const override { return mTrailCapacity; }
    void SetTrailCapacity(int32_t capacity) { mTrailCapacity = capacity > 0 ? capacity : 1; }

    TPlanetDataStreams& GetPlanetData() { return mPlanetData; }

private:
    int32_t mTrailCapacity = 500;
    TPlanetDataStreams mPlanetData;
};

class TLHList;
class LStream;
// The data-file kind 2 loader: the planet handler (found or made) takes the stream.
void LoadSolarSystemDataFile(TLHList& list, std::unique_ptr<LStream>& stream);
