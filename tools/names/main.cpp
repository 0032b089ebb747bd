// caelix_names_builder --stars <starnames.json> --deep-sky <dsonames.json> --resources <Win32Data.qtr>
//                      --output <index file>
// Builds the common-name index at build time: proper names of stars with their Hipparcos
// numbers and names of deep-sky objects with their designations, sorted by name. The
// Hipparcos prefix and the delimiter come from the compiled resource file. Names the
// single-byte set cannot hold are left out and counted. On failure the status is 1.
#include <cstdio>
#include <fstream>
#include <map>
#include <string>

#include "foundation/core/lstring.h"
#include "foundation/os/program_folder.h"
#include "panels/find/common_names.h"
#include "scene/scene_string_lists.h"
#include "toolbox/file_spec.h"
#include "toolbox/resource_files.h"
#include "tools/common/resource_tool_support.h"
#include "tools/common/tool_support.h"
#include "tools/names/name_index_sources.h"

namespace {

constexpr int16_t kStarWordsListID = 10065;
constexpr int16_t kHipparcosItem = 3;

int Usage() {
    std::fprintf(stderr, "usage: caelix_names_builder --stars <file> --deep-sky <file> --resources <file> --output <file>\n");
    return 2;
}


}  // namespace

int main(int argc, char** argv) {
    std::map<std::string, std::string> options;
    if (!tool_support::ReadNamedArguments(argc, argv, {"--stars", "--deep-sky", "--resources", "--output"}, options))
        return Usage();
    const ResFileRefNum refNum = tool_support::OpenProgramResources(options["--resources"]);
    if (refNum < 0) return 1;
    const std::string prefix = ToStdString(LStr255(kStarWordsListID, kHipparcosItem));
    const std::string delimiter = ToStdString(LStr255(kCommonNamesListID, kCommonNamesDelimiterItem));
    CloseResourceFile(refNum);
    if (delimiter.empty()) {
        std::fprintf(stderr, "the resource file names no delimiter\n");
        return 1;
    }

    std::string stars, deepSky;
    if (!tool_support::ReadInputFiles<std::string>({{options["--stars"], &stars}, {options["--deep-sky"], &deepSky}}))
        return 1;
    try {
        names::Collected collected = names::CollectNames(stars, deepSky, prefix);
        const std::vector<std::string> lines = names::IndexLines(collected, delimiter[0]);
        const std::string& output = options["--output"];
        const std::string unsorted = output + ".unsorted";
        {
            std::ofstream out(unsorted, std::ios::binary | std::ios::trunc);
            for (const std::string& line : lines) out << line << "\r\n";
            if (!out) {
                std::fprintf(stderr, "%s: cannot write\n", unsorted.c_str());
                return 1;
            }
        }
        if (!SortNameFile(unsorted, uint8_t(delimiter[0])) || std::rename(unsorted.c_str(), output.c_str()) != 0) {
            std::fprintf(stderr, "%s: cannot sort or put in place\n", output.c_str());
            return 1;
        }
        std::printf("caelix_names_builder: %zu names, %d left out\n", lines.size(), collected.leftOut);
    } catch (const names::SourceError& e) {
        std::fprintf(stderr, "caelix_names_builder: %s\n", e.what());
        return 1;
    }
    return 0;
}
