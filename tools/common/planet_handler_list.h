#pragma once
// The program's planet handler over a "Planets" file's bytes, behind a star handler whose
// layer draws nothing: the handler list of the tools and benchmarks that run a whole situation.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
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

// Fills the list from the file's bytes, which must outlive it; false without bytes. The
// quiet star handler goes first unless the caller brings stars of its own.
inline bool FillPlanetHandlers(TLHList& list, std::vector<unsigned char>& bytes, bool quietStars = true) {
    if (bytes.empty()) return false;
    if (quietStars) list.AddHandler(std::make_unique<QuietStarsLH>(), false);
    auto made = std::make_unique<TPlanetLH>();
    TPlanetLH* handler = made.get();
    list.AddHandler(std::move(made), false);
    list.SetPlanetData(&handler->GetPlanetData());
    std::unique_ptr<LStream> stream = std::make_unique<LDataStream>(bytes.data(), int32_t(bytes.size()));
    handler->GetPlanetData().AddDataStream(stream);
    handler->GetPlanetData().LoadBodies();
    return true;
}

// Reads the file into bytes (which must outlive the list) and fills the list; says so on
// the console and answers false when the file is missing or empty.
inline bool FillPlanetHandlersFromFile(TLHList& list, std::vector<unsigned char>& bytes, const std::string& path,
                                       bool quietStars = true) {
    std::ifstream in(path, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
    if (FillPlanetHandlers(list, bytes, quietStars)) return true;
    std::printf("no Planets file at %s\n", path.c_str());
    return false;
}

}  // namespace planet_handler_list
