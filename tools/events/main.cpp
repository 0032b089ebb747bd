// caelix_events_builder --planets <Planets> --output <folder>
// Writes the interesting-event files of 1900 to 2100 into the folder, found with the
// program's own ephemerides from its solar-system data file. Equal inputs give equal files.
// On any failure the status is 1 and the files that were already there stay.
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/io/memory_streams.h"
#include "foundation/time/calendar.h"
#include "planner/events/event_search.h"
#include "scene/layers/handler_list.h"
#include "scene/situation/situation.h"
#include "solarsystem/planet_handler.h"
#include "tools/common/tool_support.h"

namespace {

// The star kind every situation needs; the events need nothing of it.
class QuietLayer : public TLayer {
public:
    using TLayer::TLayer;
    void Draw(TScene*, intptr_t, bool) override {}
};

class QuietStarsLH : public TLayerHandler {
public:
    QuietStarsLH() : TLayerHandler(kStarKindId, kStarKindId) {}
    std::unique_ptr<TLayer> CreateLayer(TSituation* situation) override {
        return std::make_unique<QuietLayer>(situation, this);
    }
};

int Usage() {
    std::fprintf(stderr, "usage: caelix_events_builder --planets <file> --output <folder>\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::map<std::string, std::string> options;
    if (!tool_support::ReadNamedArguments(argc, argv, {"--planets", "--output"}, options)) return Usage();
    std::vector<unsigned char> planets;
    if (!tool_support::ReadInputFiles<std::vector<unsigned char>>({{options["--planets"], &planets}})) return 1;
    try {
        TLHList handlers;
        handlers.AddHandler(std::make_unique<QuietStarsLH>(), false);
        auto made = std::make_unique<TPlanetLH>();
        TPlanetLH* handler = made.get();
        handlers.AddHandler(std::move(made), false);
        handlers.SetPlanetData(&handler->GetPlanetData());
        std::unique_ptr<LStream> stream = std::make_unique<LDataStream>(planets.data(), int32_t(planets.size()));
        handler->GetPlanetData().AddDataStream(stream);
        handler->GetPlanetData().LoadBodies();
        SetHandlerList(&handlers);
        auto situation = std::make_unique<TSituation>();
        SetHandlerList(nullptr);
        TEventSearch search(*situation);
        const double from = CalendarToJulianDay(1900, 1, 1, 0, 0, 0), to = CalendarToJulianDay(2101, 1, 1, 0, 0, 0);
        std::error_code error;
        std::filesystem::create_directories(options["--output"], error);
        for (const auto& [name, text] : MakeEventFiles(search, from, to)) {
            if (!tool_support::WriteWholeFile(options["--output"] + "/" + name, text)) {
                std::fprintf(stderr, "%s/%s: cannot write\n", options["--output"].c_str(), name.c_str());
                return 1;
            }
        }
        situation.reset();
    } catch (...) {
        std::fprintf(stderr, "%s: cannot compute the events\n", options["--planets"].c_str());
        return 1;
    }
    return 0;
}
