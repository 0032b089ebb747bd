// caelix_artwork --records <hipparcos-records.bin> --sources <constellation-sources>
//                --out-file <artwork file> --out-pictures <folder>
// Writes the constellation artwork file and copies each picture into the folder under the
// Latin name of its entry, as the program looks it up. An abbreviation that names no entry,
// a picture that is not a PNG or a Hipparcos number the catalogue lacks fail with 1.
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "tools/common/tool_support.h"
#include "tools/constellations/artwork.h"

int main(int argc, char** argv) {
    std::map<std::string, std::string> options;
    if (!tool_support::ReadNamedArguments(argc, argv, {"--records", "--sources", "--out-file", "--out-pictures"},
                                          options)) {
        std::fprintf(stderr, "usage: caelix_artwork --records <file> --sources <folder> --out-file <file> "
                             "--out-pictures <folder>\n");
        return 2;
    }
    const std::string sources = options["--sources"] + "/";
    std::string records, names, art;
    if (!tool_support::ReadInputFiles<std::string>({{options["--records"], &records},
                                                    {sources + "constellations.json", &names},
                                                    {sources + "western/constellationsart.fab", &art}}))
        return 1;
    std::map<std::string, std::string> pictures;   // file name -> bytes
    std::vector<uint8_t> file;
    try {
        const figuresets::Records stars = figuresets::ReadRecords(records);
        const auto entries = constellations::ReadEntries(names);
        std::vector<std::unique_ptr<artwork::Placement>> placed;
        std::array<const artwork::Placement*, 89> placements{};
        for (const artwork::ArtLine& line : artwork::ReadArtLines(art)) {
            size_t e = 0;
            while (e < entries.size() && entries[e].abbreviation != line.abbreviation) ++e;
            if (e >= entries.size() || e >= placements.size())
                throw constellations::SourceError("no entry is called " + line.abbreviation);
            std::string bytes;
            if (!tool_support::ReadWholeFile(sources + "western/" + line.picture, bytes))
                throw constellations::SourceError("cannot read " + line.picture);
            const auto size = artwork::PngSize(bytes);
            placed.push_back(std::make_unique<artwork::Placement>(artwork::PlacePicture(line, size[0], size[1], stars)));
            placements[e] = placed.back().get();
            pictures[entries[e].latin + ".png"] = std::move(bytes);
        }
        file = artwork::ArtworkFile(placements);
    } catch (const constellations::SourceError& e) {
        std::fprintf(stderr, "caelix_artwork: %s\n", e.what());
        return 1;
    }
    for (const auto& [name, bytes] : pictures) {
        const std::string path = options["--out-pictures"] + "/" + name;
        if (!tool_support::WriteWholeFile(path, bytes)) {
            std::fprintf(stderr, "%s: cannot write\n", path.c_str());
            return 1;
        }
    }
    if (!tool_support::WriteWholeFile(options["--out-file"], file)) {
        std::fprintf(stderr, "%s: cannot write\n", options["--out-file"].c_str());
        return 1;
    }
    return 0;
}
