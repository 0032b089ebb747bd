// caelix_elements_builder --comets <comets.dat> --asteroids <asteroids.dat>
//                         --satellites <satellites.dat> --visual <visual.cat> --out <folder>
// Makes the element text files "Comets.txt", "Asteroids.txt" and "Satellites.txt" in the
// folder. Each is written whole through a temporary file; on any failure the status is 1.
#include <cstdio>
#include <map>
#include <string>

#include "tools/common/tool_support.h"
#include "tools/elements/element_sources.h"

int main(int argc, char** argv) {
    std::map<std::string, std::string> options;
    if (!tool_support::ReadNamedArguments(argc, argv, {"--comets", "--asteroids", "--satellites", "--visual", "--out"},
                                          options)) {
        std::fprintf(stderr, "usage: caelix_elements_builder --comets <file> --asteroids <file> --satellites <file> "
                             "--visual <file> --out <folder>\n");
        // A status of its own for wrong arguments; failures after this point give 1.
        return 2;
    }
    std::string comets, asteroids, satellites, visual;
    if (!tool_support::ReadInputFiles<std::string>({{options["--comets"], &comets},
                                                    {options["--asteroids"], &asteroids},
                                                    {options["--satellites"], &satellites},
                                                    {options["--visual"], &visual}}))
        return 1;
    // The separator is added here once, so --out may be given without a trailing slash.
    const std::string folder = options["--out"] + "/";
    try {
        // All three conversions finish before the loop writes anything. A SourceError from any of
        // them, say from the satellites, therefore leaves the files already in the folder as they
        // were.
        const std::pair<std::string, std::string> files[] = {
            {"Comets.txt", elements::ConvertComets(comets)},
            {"Asteroids.txt", elements::ConvertAsteroids(asteroids)},
            {"Satellites.txt", elements::ConvertSatellites(satellites, visual)},
        };
        for (const auto& [name, text] : files) {
            // Files are written in the order of the array, and the first failure ends the run. If
            // "Asteroids.txt" cannot be written, "Comets.txt" has already been replaced and
            // "Satellites.txt" is not attempted.
            if (!tool_support::WriteWholeFile(folder + name, text)) {
                std::fprintf(stderr, "%s%s: cannot write\n", folder.c_str(), name.c_str());
                return 1;
            }
        }
    } catch (const elements::SourceError& e) {
        // The message names the cause but not the input file, as the converters receive text and
        // know no path.
        std::fprintf(stderr, "caelix_elements_builder: %s\n", e.what());
        return 1;
    }
    return 0;
}
