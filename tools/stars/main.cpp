// caelix_stars_builder --sources <folder> --catalogue <Stars.dat> --regions <file> --index <file>
// Builds the star catalogue, the region table and the Hipparcos number index at build time from
// the fetched sources. Each output is written whole or left as it was; the status is 1 on failure.
#include <cstdio>
#include <exception>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "tools/common/tool_support.h"
#include "tools/stars/catalogue_writer.h"
#include "tools/stars/star_sources.h"

int main(int argc, char** argv) {
    std::map<std::string, std::string> options;
    if (!tool_support::ReadNamedArguments(argc, argv, {"--sources", "--catalogue", "--regions", "--index"}, options)) {
        std::fprintf(stderr, "usage: caelix_stars_builder --sources <folder> --catalogue <file> --regions <file> "
                             "--index <file>\n");
        return 2;
    }
    try {
        const std::vector<starsource::SourceStar> stars = starsource::ReadStarSources(options["--sources"]);
        const std::vector<unsigned char> catalogue = starsource::BuildCatalogueFile(stars, {});
        if (!tool_support::WriteWholeFile(options["--catalogue"], catalogue) ||
            !tool_support::WriteWholeFile(options["--regions"], starsource::BuildRegionTable()) ||
            !tool_support::WriteWholeFile(options["--index"], starsource::BuildHipparcosIndex(stars))) {
            std::fprintf(stderr, "caelix_stars_builder: cannot write the outputs\n");
            return 1;
        }
        std::printf("caelix_stars_builder: %zu stars, %zu bytes\n", stars.size(), catalogue.size());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "caelix_stars_builder: %s\n", e.what());
        return 1;
    }
    return 0;
}
