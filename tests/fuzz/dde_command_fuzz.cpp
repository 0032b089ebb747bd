// DDE execute data from arbitrary bytes: a command read names an absolute path with no quote
// and no control character, and the execute text written again for its verb and path reads
// back as the same command; data without its ending NUL is never a command.
#include <cstdlib>
#include <string>
#include <vector>

#include "framework/app/command_line.h"
#include "framework/app/dde_command.h"

namespace {

void Expect(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 65536) return 0;
    const DdeTexts texts;
    const std::span<const uint8_t> bytes(data, size);
    const DdeCommand command = ParseDdeCommand(bytes, texts);
    bool ended = false;
    for (size_t i = 0; i < size; ++i) ended = ended || data[i] == 0;
    if (!ended) Expect(command.verb == DdeVerb::none);
    if (command.verb == DdeVerb::none) return 0;
    Expect(IsAbsoluteWindowsPath(command.path));
    for (char c : command.path) Expect(c != '"' && static_cast<unsigned char>(c) >= 0x20);
    const std::string again = (command.verb == DdeVerb::open ? texts.openVerb : texts.printVerb) + command.path + texts.end;
    std::vector<uint8_t> written(again.begin(), again.end());
    written.push_back(0);
    const DdeCommand reread = ParseDdeCommand(written, texts);
    Expect(reread.verb == command.verb && reread.path == command.path);
    return 0;
}
