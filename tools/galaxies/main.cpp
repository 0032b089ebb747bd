// caelix_galaxies_builder --catalogue <catalogue stream> --names <names list> --resources <Win32Data.qtr>
//                         --output <folder>
// Builds the three-dimensional galaxy catalogue at build time: Galaxies_3D.txt (one fixed-column
// row per galaxy with a distance or a redshift and a magnitude, after a header row) and
// Galaxies_3D_Names.txt (their common names as a value list, whose text words come from the
// resource file). On failure the status is 1.
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "foundation/io/memory_streams.h"
#include "foundation/values/value_list.h"
#include "foundation/values/value_list_text.h"
#include "toolbox/memory_handles.h"
#include "tools/common/resource_tool_support.h"
#include "tools/common/tool_support.h"
#include "tools/galaxies/galaxy_sources.h"

namespace {

// Status 2 marks wrong arguments, apart from the 1 that main returns for failed work.
int Usage() {
    std::fprintf(stderr, "usage: caelix_galaxies_builder --catalogue <file> --names <file> --resources <file> --output <folder>\n");
    return 2;
}

// The row starts as 141 blanks and each title overwrites as many characters as it has, so the
// length never changes.
std::string HeaderRow() {
    std::string row(141, ' ');
    // Columns are counted from 1 and string positions from 0: "Name" at column 129 fills positions
    // 128 to 131.
    auto put = [&row](size_t column, const char* text) { row.replace(column - 1, std::strlen(text), text); };
    put(1, "PGC");
    put(45, "SGL");
    put(54, "SGB");
    put(62, "M_B");
    put(69, "Diam");
    put(76, "b/a");
    put(81, "PA");
    put(86, "T");
    put(90, "Dist");
    put(97, "V");
    put(112, "SGX");
    put(129, "Name");
    return row;
}

// Pairs go in by key, then the whole list is written as value-list text. The string is built from
// the handle's bytes and the stream's size before the stream is destroyed.
std::string NamesFile(const std::vector<std::pair<std::string, std::string>>& names) {
    TValueList list(nullptr);
    for (const auto& [key, value] : names) list.SetCStringPair(key.c_str(), value.c_str());
    LHandleStream stream;
    TValueListText::WriteText(list, stream, 32767, 0);
    const Handle h = stream.GetHandle();
    return std::string(*h, size_t(stream.Size()));
}

}  // namespace

int main(int argc, char** argv) {
    std::map<std::string, std::string> options;
    if (!tool_support::ReadNamedArguments(argc, argv, {"--catalogue", "--names", "--resources", "--output"}, options))
        return Usage();
    std::string catalogue, namesText;
    // Inputs are read before the resource file is opened, so this return has nothing to close.
    if (!tool_support::ReadInputFiles<std::string>({{options["--catalogue"], &catalogue}, {options["--names"], &namesText}}))
        return 1;
    // From here on each way out handled below closes the resource file. It has to stay open until
    // NamesFile has run, because the value list's text words come from it.
    const ResFileRefNum refNum = tool_support::OpenProgramResources(options["--resources"]);
    if (refNum < 0) return 1;
    try {
        int namesLeftOut = 0;
        // The names are needed first, since the conversion looks up each galaxy's common name in
        // them.
        const auto names = galaxies::ReadNames(namesText, namesLeftOut);
        const galaxies::Converted converted = galaxies::ConvertGalaxies(galaxies::ReadCatalogue(catalogue), names);
        // The header and every row end in CR LF; the rows themselves arrive without line ends.
        std::string rows = HeaderRow() + "\r\n";
        for (const std::string& row : converted.rows) rows += row + "\r\n";
        const std::string folder = options["--output"];
        // The names file is built and written only after the catalogue file has been written; if
        // either write fails the status is 1.
        if (!tool_support::WriteWholeFile(folder + "/Galaxies_3D.txt", rows) ||
            !tool_support::WriteWholeFile(folder + "/Galaxies_3D_Names.txt", NamesFile(converted.names))) {
            std::fprintf(stderr, "%s: cannot write\n", folder.c_str());
            CloseResourceFile(refNum);
            return 1;
        }
        std::printf("caelix_galaxies_builder: %zu galaxies, %zu common names, %d without a PGC number, %d names out of "
                    "the character set\n",
                    converted.rows.size(), converted.names.size(), converted.leftOut, namesLeftOut);
    } catch (const galaxies::SourceError& e) {
        // A stream that is cut short or of another version ends up here, before either output file
        // has been written.
        std::fprintf(stderr, "caelix_galaxies_builder: %s\n", e.what());
        CloseResourceFile(refNum);
        return 1;
    }
    CloseResourceFile(refNum);
    return 0;
}
