#pragma once
// The DDE service through which the shell and other programs ask the running program to
// open or print a document: service "Caelix", topic "System", and two execute commands,
//     Open("<full path>")   Print("<full path>")
// read strictly: the verb, one quoted absolute path of an existing file, nothing before or
// after, the text ended by a NUL inside the data. Nothing else is done for a peer: no
// option files, no sound sets, no reverting of a modified document.
#include <cstdint>
#include <span>
#include <string>

class TXApplication;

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
DdeTexts LoadDdeTexts();

// The command in the execute data, or verb none when the data is not exactly one command
// with an absolute path (the file's existence is not checked here).
DdeCommand ParseDdeCommand(std::span<const uint8_t> data, const DdeTexts& texts);

// Registers the service for the application (the first one constructed owns it); the
// program runs without one when the system refuses.
void RegisterDdeService(TXApplication* application);
void RemoveDdeService();
bool IsDdeServiceRegistered();
