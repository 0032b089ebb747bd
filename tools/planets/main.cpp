// caelix_planets_builder --index <series index> --terms <series terms> --resources <Win32Data.qtr>
//                        --output <Planets>
// Builds the built-in solar-system data file at build time. The body names come from the
// compiled resource file. On any failure the output stays as it was and the status is 1.
#include "ephemeris/builder/solar_system_builder.h"
#include "tools/common/resource_tool_support.h"
#include "tools/common/tool_support.h"
#include "foundation/os/program_folder.h"
#include "toolbox/file_spec.h"
#include "toolbox/resource_files.h"
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

int Usage() {
    std::fprintf(stderr, "usage: caelix_planets_builder --index <file> --terms <file> --resources <file> "
                         "--output <file>\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::map<std::string, std::string> options;
    if (!tool_support::ReadNamedArguments(argc, argv, {"--index", "--terms", "--resources", "--output"}, options))
        return Usage();

    const ResFileRefNum refNum = tool_support::OpenProgramResources(options["--resources"]);
    if (refNum < 0) return 1;

    std::vector<unsigned char> index, terms;
    if (!tool_support::ReadInputFiles<std::vector<unsigned char>>({{options["--index"], &index},
                                                                   {options["--terms"], &terms}})) {
        CloseResourceFile(refNum);
        return 1;
    }
    FSSpec output;
    OSErr err = MakeFileSpecFromPath(options["--output"].c_str(), &output);
    if (err == fnfErr) err = noErr;   // a first build: the file is made
    if (err == noErr) err = WriteSolarSystemDataFile(output, TBuilderInputs{index, terms});
    CloseResourceFile(refNum);
    if (err != noErr) {
        std::fprintf(stderr, "%s: cannot build the solar-system data file (%d)\n", options["--output"].c_str(),
                     int(err));
        return 1;
    }
    return 0;
}
