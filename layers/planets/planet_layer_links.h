#pragma once
// The least of the planet layer that a dynamic body links to and that the start needs: the
// layer's handler (whose trail capacity sizes new trails, and which gathers the solar-system
// data files) and its planet option set. The layer itself is drawn elsewhere.
#include <cstdint>
#include <memory>

#include "layers/planets/planet_data_streams.h"
#include "scene/layers/layer.h"

class TPlanetOptions;

constexpr int32_t kPlanetKindId = 10000;

// The process-wide handler of the planet layer.
class TPlanetLH : public TLayerHandler {
public:
    TPlanetLH() : TLayerHandler(kPlanetKindId, kPlanetKindId) {}
    // The planet layer is not drawn yet: situations get no layer of this kind.
    std::unique_ptr<TLayer> CreateLayer(TSituation*) override { return nullptr; }

    // Points a new trail holds before it overwrites its oldest.
    int32_t GetTrailCapacity() const { return mTrailCapacity; }
    void SetTrailCapacity(int32_t capacity) { mTrailCapacity = capacity > 0 ? capacity : 1; }

    TPlanetDataStreams& GetPlanetData() { return mPlanetData; }

private:
    int32_t mTrailCapacity = 500;
    TPlanetDataStreams mPlanetData;
};

class TPlanetLayer {
public:
    virtual ~TPlanetLayer() = default;
    // The layer's handler, which for this layer is a TPlanetLH (null when none is set).
    virtual TPlanetLH* GetHandler() const { return mHandler; }
    TPlanetOptions* GetPlanetOptions() const { return mPlanetOptions; }
    void SetHandler(TPlanetLH* handler) { mHandler = handler; }
    void SetPlanetOptions(TPlanetOptions* options) { mPlanetOptions = options; }

private:
    TPlanetLH* mHandler = nullptr;             // not owned
    TPlanetOptions* mPlanetOptions = nullptr;  // not owned
};

class TLHList;
class LStream;
// The data-file kind 2 loader: the planet handler (found or made) takes the stream.
void LoadSolarSystemDataFile(TLHList& list, std::unique_ptr<LStream>& stream);
