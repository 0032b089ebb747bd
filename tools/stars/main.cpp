// caelix_stars_builder --sources <folder> --catalogue <Stars.dat> --regions <file> --index <file>
//                      --records <file>
// Builds the star catalogue, the region table, the Hipparcos number index and the records of
// the Hipparcos stars (for the figure-set builder) at build time from the fetched sources. Each output is written whole or left as it was; the status is 1 on failure.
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
    if (!tool_support::ReadNamedArguments(argc, argv, {"--sources", "--catalogue", "--regions", "--index", "--records"}, options)) {
        std::fprintf(stderr, "usage: caelix_stars_builder --sources <folder> --catalogue <file> --regions <file> "
                             "--index <file> --records <file>\n");
        return 2;
    }
    try {
        const std::vector<starsource::SourceStar> stars = starsource::ReadStarSources(options["--sources"]);
        starsource::HipparcosRecords records;
        const std::vector<unsigned char> catalogue = starsource::BuildCatalogueFile(stars, {}, &records);
        if (!tool_support::WriteWholeFile(options["--catalogue"], catalogue) ||
            !tool_support::WriteWholeFile(options["--regions"], starsource::BuildRegionTable()) ||
            !tool_support::WriteWholeFile(options["--index"], starsource::BuildHipparcosIndex(stars)) ||
            !tool_support::WriteWholeFile(options["--records"], starsource::HipparcosRecordsFile(records))) {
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
