#pragma once
// The program's planet handler over the built-in "Planets" file, behind a star handler whose
// layer draws nothing: the handler list of the benchmarks that run a whole situation.
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "bench/built_in_sky.h"
#include "foundation/io/memory_streams.h"
#include "scene/layers/handler_list.h"
#include "solarsystem/planet_handler.h"

namespace built_in_sky {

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

// Reads the file into bytes (which must outlive the list) and fills the list; false when the
// file is not there.
inline bool LoadPlanetHandlers(TLHList& list, std::vector<unsigned char>& bytes) {
    std::ifstream in(PlanetsPath(), std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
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

}  // namespace built_in_sky
