// caelix_constellations_builder --spans <constellations_spans.dat> --names <constellations.json>
//                               --out <folder>
// Makes the constellation boundary resources and the resource source that names them with
// the constellations' name lists ("constellations.txt"), for the resource compiler. On any
// failure it says why and exits with 1; files are written whole.
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "tools/common/tool_support.h"
#include "tools/constellations/constellation_sources.h"

int main(int argc, char** argv) {
    std::map<std::string, std::string> options;
    if (!tool_support::ReadNamedArguments(argc, argv, {"--spans", "--names", "--out"}, options)) {
        std::fprintf(stderr, "usage: caelix_constellations_builder --spans <file> --names <file> --out <folder>\n");
        return 2;
    }
    std::string spans, names;
    if (!tool_support::ReadInputFiles<std::string>({{options["--spans"], &spans}, {options["--names"], &names}}))
        return 1;
    constexpr const char* kPrefix = "constellation-";
    constellations::Resources made;
    try {
        made = constellations::BuildResources(constellations::ReadSpans(spans), constellations::ReadEntries(names),
                                              kPrefix);
    } catch (const constellations::SourceError& e) {
        std::fprintf(stderr, "caelix_constellations_builder: %s\n", e.what());
        return 1;
    }
    const std::string folder = options["--out"] + "/";
    const std::vector<uint8_t> none;
    const std::pair<const char*, const std::vector<uint8_t>*> blobs[] = {
        {"outlines", &made.outlines}, {"directory", &made.directory}, {"grid", &made.grid},
        {"figures", &none}, {"default-figures", &none}};
    for (const auto& [name, bytes] : blobs) {
        const std::string path = folder + kPrefix + name + ".bin";
        if (!tool_support::WriteWholeFile(path, std::string(bytes->begin(), bytes->end()))) {
            std::fprintf(stderr, "%s: cannot write\n", path.c_str());
            return 1;
        }
    }
    if (!tool_support::WriteWholeFile(folder + "constellations.txt", made.source)) {
        std::fprintf(stderr, "%sconstellations.txt: cannot write\n", folder.c_str());
        return 1;
    }
    return 0;
}
