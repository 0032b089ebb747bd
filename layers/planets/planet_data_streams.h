#pragma once
// The solar-system data files gathered at the start: each stream stays open while the
// static bodies live, since term blocks load from it later.
#include <memory>
#include <vector>

#include "ephemeris/bodies/static_planet.h"
#include "foundation/io/stream.h"
#include "scene/layers/handler_list.h"

class LStream;

class TPlanetDataStreams : public TBodyDataSource {
public:
    // Takes the stream when its header reads; a damaged header is thrown (-39) and the
    // stream stays with the caller.
    void AddDataStream(std::unique_ptr<LStream>& stream);
    bool HasPlanetData() const override { return !mStreams.empty(); }
    void BuildStaticBodies() override;
    TStaticPlanet* GetStaticRoot() const { return mRoot.get(); }

private:
    std::vector<std::unique_ptr<LStream>> mStreams;
    std::unique_ptr<TStaticPlanet> mRoot;
};
