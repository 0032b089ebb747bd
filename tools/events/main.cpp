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
#include "tools/common/planet_handler_list.h"
#include "tools/common/tool_support.h"

namespace {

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
        planet_handler_list::FillPlanetHandlers(handlers, planets);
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
