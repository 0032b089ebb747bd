// caelix_events_builder --planets <Planets> --output <folder>
// Writes the interesting-event files of 1900 to 2100 into the folder, found with the
// program's own ephemerides from its solar-system data file. Equal inputs give equal files.
// On any failure the status is 1 and the files that were already there stay.
//
// The two centuries are searched in fixed spans, several at once in child processes (one per
// processor this process may run on): the search keeps state in its situation, so processes
// rather than threads, and the spans do not depend on how many there are, so neither do the
// files.
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/io/memory_streams.h"
#include "foundation/time/calendar.h"
#include "planner/events/event_search.h"
#include "scene/layers/handler_list.h"
#include "scene/scene_services.h"
#include "scene/situation/situation.h"
#include "solarsystem/planet_handler.h"
#include "tools/common/planet_handler_list.h"
#include "tools/common/tool_support.h"
#include "toolbox/hook_list.h"

namespace {

using EventFiles = std::vector<std::pair<std::string, std::string>>;

constexpr int kSpanYears[] = {1900, 1926, 1951, 1976, 2001, 2026, 2051, 2076, 2101};
constexpr int kSpans = int(std::size(kSpanYears)) - 1;

int Usage() {
    std::fprintf(stderr, "usage: caelix_events_builder --planets <file> --output <folder>\n");
    return 2;
}

double YearStart(int year) { return CalendarToJulianDay(year, 1, 1, 0, 0, 0); }

std::string SpanPath(const std::string& folder, int span) {
    return folder + "/.span-" + std::to_string(span);
}

// A span's files as one blob: each name and text ended by a NUL.
std::string Pack(const EventFiles& files) {
    std::string blob;
    for (const auto& [name, text] : files) blob += name + '\0' + text + '\0';
    return blob;
}

bool Unpack(const std::string& blob, EventFiles& files) {
    files.clear();
    for (size_t at = 0; at < blob.size();) {
        const size_t nameEnd = blob.find('\0', at);
        const size_t textEnd = nameEnd == std::string::npos ? nameEnd : blob.find('\0', nameEnd + 1);
        if (textEnd == std::string::npos) return false;
        files.emplace_back(blob.substr(at, nameEnd - at), blob.substr(nameEnd + 1, textEnd - nameEnd - 1));
        at = textEnd + 1;
    }
    return !files.empty();
}

int Workers() {
    cpu_set_t cpus;
    const int count = sched_getaffinity(0, sizeof cpus, &cpus) == 0 ? CPU_COUNT(&cpus) : 1;
    return std::clamp(count, 1, kSpans);
}

// Worker `first` searches the spans first, first + step, ... and leaves each beside the output.
bool SearchSpans(TEventSearch& search, const std::string& folder, int first, int step) {
    for (int span = first; span < kSpans; span += step) {
        const EventFiles files = MakeEventFiles(search, YearStart(kSpanYears[span]), YearStart(kSpanYears[span + 1]));
        if (!tool_support::WriteWholeFile(SpanPath(folder, span), Pack(files))) return false;
    }
    return true;
}

bool SearchAllSpans(TEventSearch& search, const std::string& folder) {
    const int workers = Workers();
    std::vector<pid_t> children;
    for (int w = 1; w < workers; ++w) {
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == 0) {
            bool searched = false;
            try {
                searched = SearchSpans(search, folder, w, workers);
            } catch (...) {
            }
            _exit(searched ? 0 : 1);
        }
        if (child < 0) return false;
        children.push_back(child);
    }
    bool whole = SearchSpans(search, folder, 0, workers);
    for (const pid_t child : children) {
        int status = 0;
        whole = waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0 && whole;
    }
    return whole;
}

bool ReadSpans(const std::string& folder, EventFiles& joined) {
    std::vector<EventFiles> spans(kSpans);
    for (int span = 0; span < kSpans; ++span) {
        std::string blob;
        if (!tool_support::ReadWholeFile(SpanPath(folder, span), blob) || !Unpack(blob, spans[span])) return false;
    }
    return JoinEventFiles(spans, joined);
}

void RemoveSpans(const std::string& folder) {
    std::error_code error;
    for (int span = 0; span < kSpans; ++span) std::filesystem::remove(SpanPath(folder, span), error);
}

}  // namespace

int main(int argc, char** argv) {
    std::map<std::string, std::string> options;
    if (!tool_support::ReadNamedArguments(argc, argv, {"--planets", "--output"}, options)) return Usage();
    std::vector<unsigned char> planets;
    if (!tool_support::ReadInputFiles<std::vector<unsigned char>>({{options["--planets"], &planets}})) return 1;
    const std::string folder = options["--output"];
    EventFiles files;
    try {
        TLHList handlers;
        planet_handler_list::FillPlanetHandlers(handlers, planets);
        InstallServicesField(SceneServices, InstallSceneServices, &TSceneServices::handlerList, &handlers);
        auto situation = std::make_unique<TSituation>();
        InstallServicesField(SceneServices, InstallSceneServices, &TSceneServices::handlerList, nullptr);
        TEventSearch search(*situation);
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        const bool found = SearchAllSpans(search, folder) && ReadSpans(folder, files);
        RemoveSpans(folder);
        situation.reset();
        if (!found) {
            std::fprintf(stderr, "%s: cannot compute the events\n", options["--planets"].c_str());
            return 1;
        }
    } catch (...) {
        std::fprintf(stderr, "%s: cannot compute the events\n", options["--planets"].c_str());
        return 1;
    }
    for (const auto& [name, text] : files) {
        if (!tool_support::WriteWholeFile(folder + "/" + name, text)) {
            std::fprintf(stderr, "%s/%s: cannot write\n", folder.c_str(), name.c_str());
            return 1;
        }
    }
    return 0;
}
