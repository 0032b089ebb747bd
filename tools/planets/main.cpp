// caelix_planets_builder --index <series index> --terms <series terms> --resources <Win32Data.qtr>
//                        --output <Planets>
// Builds the built-in solar-system data file at build time. The body names come from the
// compiled resource file. On any failure the output stays as it was and the status is 1.
#include "ephemeris/builder/solar_system_builder.h"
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

bool ReadWhole(const std::string& path, std::vector<unsigned char>& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), {});
    return !in.bad();
}

int Usage() {
    std::fprintf(stderr, "usage: caelix_planets_builder --index <file> --terms <file> --resources <file> "
                         "--output <file>\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::map<std::string, std::string> options;
    for (int k = 1; k + 1 < argc; k += 2) options[argv[k]] = argv[k + 1];
    for (const char* name : {"--index", "--terms", "--resources", "--output"})
        if (options.count(name) == 0) return Usage();
    if (argc != 9) return Usage();

    gQuickTimeRunning = true;
    FSSpec resources;
    if (MakeFileSpecFromPath(options["--resources"].c_str(), &resources) != noErr) {
        std::fprintf(stderr, "%s: not a usable path\n", options["--resources"].c_str());
        return 1;
    }
    const ResFileRefNum refNum = OpenResourceFile(resources, kReadPermission);
    if (refNum < 0) {
        std::fprintf(stderr, "%s: cannot open (%d)\n", options["--resources"].c_str(), int(LastResourceError()));
        return 1;
    }
    SetProgramResourceFile(refNum);

    std::vector<unsigned char> index, terms;
    for (auto [path, bytes] : {std::pair{options["--index"], &index}, std::pair{options["--terms"], &terms}}) {
        if (!ReadWhole(path, *bytes) || bytes->empty()) {
            std::fprintf(stderr, "%s: missing, empty or unreadable\n", path.c_str());
            return 1;
        }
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
