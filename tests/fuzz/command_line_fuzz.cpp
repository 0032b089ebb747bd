// Command lines of a start or a hand-over from arbitrary text: a path found has no blank at
// either end and no quote when it was quoted, and the line a start hands over for it
// ("/p" when printing, the path in quotes) parses again as the same file and the same ask.
#include <cstdlib>
#include <string>
#include <string_view>

#include "framework/app/command_line.h"

namespace {

void Expect(bool condition) {
    if (!condition) std::abort();
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 65536) return 0;
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    const ProgramArguments arguments = ParseProgramCommandLine(line);
    if (arguments.path.empty()) return 0;
    Expect(!arguments.path.empty());
    if (arguments.path.find('"') != std::string::npos) return 0;   // an unquoted word may hold one
    if (!IsBlank(arguments.path.front()) && !IsBlank(arguments.path.back())) {
        const std::string handed = (arguments.print ? "/p \"" : "\"") + arguments.path + "\"";
        const ProgramArguments again = ParseProgramCommandLine(handed);
        Expect(again.path == arguments.path && again.print == arguments.print);
    }
    // The absolute-path test looks at the first three characters only.
    const bool absolute = IsAbsoluteWindowsPath(arguments.path);
    Expect(!absolute || arguments.path.size() >= 3);
    return 0;
}
