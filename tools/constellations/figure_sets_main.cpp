// caelix_figure_sets --records <hipparcos-records.bin> --sources <constellation-sources> --out <folder>
// Writes the four figure-set files of the program's figure-set folder: the stick figures, the
// zodiac, the alternate figures and the asterisms. On any failure it says why and exits with 1;
// files are written whole.
#include <cstdio>
#include <map>
#include <string>

#include "tools/common/tool_support.h"
#include "tools/constellations/figure_sets.h"

int main(int argc, char** argv) {
    std::map<std::string, std::string> options;
    if (!tool_support::ReadNamedArguments(argc, argv, {"--records", "--sources", "--out"}, options)) {
        std::fprintf(stderr, "usage: caelix_figure_sets --records <file> --sources <folder> --out <folder>\n");
        return 2;
    }
    const std::string sources = options["--sources"] + "/";
    std::string records, names, western, rey, asterisms, asterismNames;
    if (!tool_support::ReadInputFiles<std::string>({{options["--records"], &records},
                                                    {sources + "constellations.json", &names},
                                                    {sources + "western/constellationship.fab", &western},
                                                    {sources + "western_rey/constellationship.fab", &rey},
                                                    {sources + "western/asterism_lines.fab", &asterisms},
                                                    {sources + "western/asterism_names.eng.fab", &asterismNames}}))
        return 1;
    using namespace figuresets;
    std::map<std::string, std::string> files;
    try {
        const Records stars = ReadRecords(records);
        const auto entries = constellations::ReadEntries(names);
        const auto figures = ConstellationFigures(ReadFabFigures(western, false), entries, stars);
        // The set names are the program's role names of its figure sets.
        files["Stick Figures.txt"] = FigureSetText("Stick Figures", figures, stars);
        files["Zodiac.txt"] = FigureSetText("Zodiac", ZodiacFigures(figures, entries), stars);
        files["Rey Figures.txt"] =
            FigureSetText("Rey Figures", ConstellationFigures(ReadFabFigures(rey, false), entries, stars), stars);
        files["Asterisms.txt"] = FigureSetText(
            "Asterisms", AsterismFigures(ReadFabFigures(asterisms, true), ReadAsterismNames(asterismNames)), stars);
    } catch (const constellations::SourceError& e) {
        std::fprintf(stderr, "caelix_figure_sets: %s\n", e.what());
        return 1;
    }
    for (const auto& [name, text] : files) {
        const std::string path = options["--out"] + "/" + name;
        if (!tool_support::WriteWholeFile(path, text)) {
            std::fprintf(stderr, "%s: cannot write\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
