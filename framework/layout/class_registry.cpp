/*
 * Maps class ids to creators by a linear search over a vector, and keeps one registry for the
 * program that the free functions forward to.
 */
#include "framework/layout/class_registry.h"
#include <utility>

void LayoutClassRegistry::Register(uint32_t classID, LayoutCreator creator) {
    for (SClassTableEntry& e : entries_)
        if (e.classID == classID) {
            // Replacing in place keeps the entry's position and the count.
            e.creator = std::move(creator);
            return;
        }
    entries_.push_back({classID, std::move(creator)});
}

const LayoutClassRegistry::SClassTableEntry* LayoutClassRegistry::Find(uint32_t classID) const {
    for (const SClassTableEntry& e : entries_)
        if (e.classID == classID) return &e;
    return nullptr;
}

std::unique_ptr<LayoutObject> LayoutClassRegistry::Create(uint32_t classID, LStream& stream) const {
    const SClassTableEntry* entry = Find(classID);
    // An entry may hold an empty creator, and calling that would throw; it yields null here,
    // although Contains still answers true for its id.
    if (!entry || !entry->creator) return nullptr;
    return entry->creator(stream);
}

namespace {

LayoutClassRegistry& ProgramRegistry() {
    // Built on the first call, so registrations made during static initialisation find it ready.
    static LayoutClassRegistry registry;
    return registry;
}

}  // namespace

void RegisterLayoutClass(uint32_t classID, LayoutCreator creator) {
    ProgramRegistry().Register(classID, std::move(creator));
}

std::unique_ptr<LayoutObject> CreateObjectFromRegistry(uint32_t classID, LStream& stream) {
    return ProgramRegistry().Create(classID, stream);
}

const LayoutClassRegistry& ProgramLayoutRegistry() { return ProgramRegistry(); }
