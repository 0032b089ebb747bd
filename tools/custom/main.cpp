// caelix_custom_builder --source <text> --output <file> --resources <Win32Data.qtr> --kind <id>
// Converts a custom-catalogue source with the program's converter, then gives the catalogue a
// fixed layer kind (documents refer to it, and builds stay the same) in place of the
// converter's time stamp, and marks it available in every edition. Status 1 on failure.
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "foundation/io/byte_order.h"
#include "foundation/io/file_stream.h"
#include "stars/chunks/custom_header.h"
#include "stars/converters/custom_converter.h"
#include "tools/common/resource_tool_support.h"
#include "tools/common/tool_support.h"

namespace {

void PrintAlert(const LString& message, const LString& explanation) {
    std::fprintf(stderr, "caelix_custom_builder: %.*s %.*s\n", int(message.Length()), message.TextPtr(),
                 int(explanation.Length()), explanation.TextPtr());
}

bool Patch(const std::string& path, int32_t kind) {
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    if (!file) return false;
    unsigned char bytes[6] = {1, 0};
    StoreBigEndian32(uint32_t(kind), bytes + 2);
    file.seekp(104);   // availability, spare, layer kind
    file.write(reinterpret_cast<const char*>(bytes), sizeof bytes);
    return bool(file);
}

}  // namespace

int main(int argc, char** argv) {
    std::map<std::string, std::string> options;
    if (!tool_support::ReadNamedArguments(argc, argv, {"--source", "--output", "--resources", "--kind"}, options)) {
        std::fprintf(stderr, "usage: caelix_custom_builder --source <file> --output <file> --resources <file> "
                             "--kind <layer kind>\n");
        return 2;
    }
    const ResFileRefNum resources = tool_support::OpenProgramResources(options["--resources"]);
    if (resources < 0) return 1;
    SetConverterMessageProc(PrintAlert);
    FSSpec sourceSpec, targetSpec;
    if (PathToFileSpec(options["--source"].c_str(), sourceSpec) != noErr) return 1;
    const OSErr named = PathToFileSpec(options["--output"].c_str(), targetSpec);
    if (named != noErr && named != fnfErr) return 1;
    bool built = false;
    try {
        LFileStream source(sourceSpec);
        source.OpenData(1);
        TCustomConverter converter(source);
        built = converter.HasInput() && converter.Convert(&targetSpec);
    } catch (...) {
        built = false;
    }
    if (!built || !Patch(options["--output"], std::stoi(options["--kind"]))) {
        std::fprintf(stderr, "caelix_custom_builder: cannot build %s\n", options["--output"].c_str());
        return 1;
    }
    return 0;
}
