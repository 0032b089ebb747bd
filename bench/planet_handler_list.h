#pragma once
// The program's planet handler over a "Planets" file's bytes, behind a star handler whose
// layer draws nothing: the handler list of the benchmarks that run a whole situation.
#include <memory>
#include <vector>

#include "foundation/io/memory_streams.h"
#include "scene/layers/handler_list.h"
#include "scene/situation/situation.h"
#include "solarsystem/planet_handler.h"

namespace planet_handler_list {

class QuietLayer : public TLayer {
public:
    using TLayer::TLayer;
    void Draw(TScene*, intptr_t, bool) override {}
};

class QuietStarsLH : public TLayerHandler {
public:
    QuietStarsLH() : TLayerHandler(kStarKindId, kStarKindId) {}
    std::unique_ptr<TLayer> CreateLayer(TSituation* s) override { return std::make_unique<QuietLayer>(s, this); }
};

// Fills the list from the file's bytes, which must outlive it; false without bytes.
inline bool FillPlanetHandlers(TLHList& list, std::vector<unsigned char>& bytes) {
    if (bytes.empty()) return false;
    list.AddHandler(std::make_unique<QuietStarsLH>(), false);
    auto made = std::make_unique<TPlanetLH>();
    TPlanetLH* handler = made.get();
    list.AddHandler(std::move(made), false);
    list.SetPlanetData(&handler->GetPlanetData());
    std::unique_ptr<LStream> stream = std::make_unique<LDataStream>(bytes.data(), int32_t(bytes.size()));
    handler->GetPlanetData().AddDataStream(stream);
    handler->GetPlanetData().LoadBodies();
    return true;
}

}  // namespace planet_handler_list
