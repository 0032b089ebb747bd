#include "toolbox/hook_list.h"

namespace {

// Built on first use: hooks name themselves during the static start of every library.
std::vector<THookEntry>& Entries() {
    static std::vector<THookEntry> entries;
    return entries;
}

}  // namespace

void ListHook(std::string name, std::function<bool()> isSet) {
    Entries().push_back(THookEntry{std::move(name), std::move(isSet)});
}

THookName::THookName(const char* name, bool (*isSet)()) { ListHook(name, isSet); }

const std::vector<THookEntry>& ListedHooks() { return Entries(); }

std::vector<std::string> UnsetHooks() {
    std::vector<std::string> names;
    for (const THookEntry& entry : Entries())
        if (!entry.isSet()) names.push_back(entry.name);
    return names;
}
