/*
 * Peels the verb text off the front and the end text off the back, then checks what is left as a
 * path. Each refusal returns the untouched none, so a partly filled command never gets out.
 */
#include "framework/app/dde_command.h"

#include <algorithm>

#include "framework/app/command_line.h"

DdeCommand ParseDdeCommand(std::span<const uint8_t> data, const DdeTexts& texts) {
    DdeCommand none;
    const auto nul = std::find(data.begin(), data.end(), uint8_t(0));
    if (nul == data.end()) return none;   // not ended inside the data
    const std::string text(data.begin(), nul);
    DdeCommand command;
    std::string rest;
    if (text.starts_with(texts.openVerb)) {
        command.verb = DdeVerb::open;
        rest = text.substr(texts.openVerb.size());
    } else if (text.starts_with(texts.printVerb)) {
        command.verb = DdeVerb::print;
        rest = text.substr(texts.printVerb.size());
    } else {
        return none;
    }
    if (!rest.ends_with(texts.end)) return none;
    // With the default texts, Open("C:\a.txt") has left C:\a.txt") in rest, and dropping the two
    // end characters gives C:\a.txt.
    command.path = rest.substr(0, rest.size() - texts.end.size());
    // One path: no quote inside it, no control characters, and a full path.
    for (char c : command.path)
        if (c == '"' || static_cast<unsigned char>(c) < 0x20) return none;
    if (!IsAbsoluteWindowsPath(command.path)) return none;
    return command;
}
