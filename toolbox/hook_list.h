#pragma once
// The hooks a floor offers to the floors above it, by name, in one process-wide list: a
// test runs the program's registrations and asks which of them is still unset. A hook
// names itself beside its own pointer, so the list costs its callers nothing.
#include <string>
#include <vector>

struct THookEntry {
    const char* name;
    bool (*isSet)();
};

// A file-scope object of this class lists one hook for the life of the process.
class THookName {
public:
    THookName(const char* name, bool (*isSet)());
};

const std::vector<THookEntry>& ListedHooks();
// The names of the listed hooks that are not set now.
std::vector<std::string> UnsetHooks();
