#pragma once
// The two execute commands of the program's DDE service, read strictly from their data:
//     Open("<full path>")   Print("<full path>")
// the verb, one quoted absolute path, nothing before or after, the text ended by a NUL
// inside the data.
#include <cstdint>
#include <span>
#include <string>

enum class DdeVerb : uint8_t { none, open, print };

struct DdeCommand {
    DdeVerb verb = DdeVerb::none;
    std::string path;
};

// The texts of the service from the program file's string table (ids 9 to 13).
struct DdeTexts {
    std::string service = "Caelix";
    std::string topic = "System";
    std::string openVerb = "Open(\"";
    std::string printVerb = "Print(\"";
    std::string end = "\")";
};
// The command in the execute data, or verb none when the data is not exactly one command
// with an absolute path (the file's existence is not checked here).
DdeCommand ParseDdeCommand(std::span<const uint8_t> data, const DdeTexts& texts);
