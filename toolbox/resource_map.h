#pragma once
// The in-memory form of a Mac-style resource file: every resource's type, id,
// attributes, optional name and bytes, read from or written to the classic
// big-endian resource-fork layout. No file access here: the resource-file chain
// reads and writes the bytes; the fuzzer drives Parse directly.
#include "toolbox/result_codes.h"
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

struct ResourceEntry {
    ResType type = 0;
    int16_t id = 0;
    uint8_t attributes = 0;
    std::optional<std::string> name;   // bytes of the Pascal name (up to 255)
    std::vector<uint8_t> data;
};

class ResourceMap {
public:
    // Reads a whole file image. Every offset, count and length is checked against the
    // image before use; anything out of range, overlapping or duplicated gives
    // mapReadErr and leaves out untouched.
    static OSErr Parse(std::span<const uint8_t> image, ResourceMap& out);
    // The file image: types ordered by code, ids ascending; same map, same bytes.
    std::vector<uint8_t> Serialize() const;

    const ResourceEntry* Find(ResType type, int16_t id) const;
    // addResFailed when the type and id exist already, or when the map would no
    // longer fit the format's 16-bit map offsets and 24-bit data offsets.
    OSErr Add(ResourceEntry entry);
    OSErr Remove(ResType type, int16_t id);   // resNotFound when missing
    int16_t Count(ResType type) const;
    const std::vector<ResourceEntry>& Entries() const { return entries_; }

    uint16_t attributes = 0;   // map attributes word, kept as read

private:
    bool FitsFormat() const;
    std::vector<ResourceEntry> entries_;   // sorted by (type, id)
};

// Item index (from 1) of the bytes of a 'STR#' resource (16-bit count, then Pascal
// strings) as a length-prefixed text in out; an empty text when the item is missing
// or the list is damaged. Returns whether the item was found.
bool ExtractStringListItem(std::span<const uint8_t> list, int index, unsigned char (&out)[256]);
