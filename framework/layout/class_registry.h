#pragma once
// The class registry of layout streams: four-character class id -> creator. One entry
// per id; registering an id again replaces its creator. Kept in registration order.
#include "framework/layout/layout_object.h"
#include "foundation/io/stream.h"
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// Makes one object from the stream, positioned at the first byte after the class id.
// May throw; null when it makes nothing.
using LayoutCreator = std::function<std::unique_ptr<LayoutObject>(LStream&)>;

class LayoutClassRegistry {
public:
    void Register(uint32_t classID, LayoutCreator creator);
    bool Contains(uint32_t classID) const { return Find(classID) != nullptr; }
    // Null when no entry has the id (the creator's exceptions pass through).
    std::unique_ptr<LayoutObject> Create(uint32_t classID, LStream& stream) const;
    size_t Count() const { return entries_.size(); }

private:
    struct SClassTableEntry {
        uint32_t classID;
        LayoutCreator creator;
    };
    const SClassTableEntry* Find(uint32_t classID) const;
    std::vector<SClassTableEntry> entries_;
};

// The creator of a class that reads itself from the stream (its constructor takes LStream*).
template <class T>
std::unique_ptr<LayoutObject> MakeLayoutObject(LStream& stream) {
    return std::make_unique<T>(&stream);
}

// The program's registry, made on the first registration.
void RegisterLayoutClass(uint32_t classID, LayoutCreator creator);
std::unique_ptr<LayoutObject> CreateObjectFromRegistry(uint32_t classID, LStream& stream);
// The program's registry; empty until something registers.
const LayoutClassRegistry& ProgramLayoutRegistry();
