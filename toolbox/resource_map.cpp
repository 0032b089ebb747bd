/*
 * Reads, edits and writes the bytes of a resource file: a header, a data area of length-prefixed
 * blocks, and a map made of a type list, reference lists and names. Parse checks positions and
 * lengths against the image and then copies the contents out, so the result does not depend on the
 * image. Entries are kept sorted by type and id, on which lookup, the counting of types and the
 * grouping in Serialize rest. Parse and Add both apply FitsFormat, so that Serialize can narrow
 * its offsets without checks of its own.
 */
#include "toolbox/resource_map.h"
#include <algorithm>
#include <cstring>
#include <tuple>

namespace {

constexpr uint32_t kDataStart = 256;          // header plus the reserved area of the classic layout
constexpr uint32_t kMapHeaderSize = 28;       // header copy, next map, file ref, attributes, two offsets
constexpr uint32_t kTypeEntrySize = 8;
constexpr uint32_t kRefEntrySize = 12;
// Marks a reference without a name, so the offset of a real name has to stay below it.
constexpr uint16_t kNoName = 0xFFFF;

// These readers do not check the position; callers must know that the bytes are there.
uint32_t Get16(std::span<const uint8_t> b, uint64_t at) { return (uint32_t(b[at]) << 8) | b[at + 1]; }
uint32_t Get24(std::span<const uint8_t> b, uint64_t at) { return (uint32_t(b[at]) << 16) | Get16(b, at + 1); }
uint32_t Get32(std::span<const uint8_t> b, uint64_t at) { return (uint32_t(b[at]) << 24) | Get24(b, at + 1); }

void Put16(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    b[at] = uint8_t(v >> 8);
    b[at + 1] = uint8_t(v);
}
void Put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    Put16(b, at, v >> 16);
    Put16(b, at + 2, v);
}

// Compares nothing but type and id, so a key with just those two set can be searched for.
bool EntryLess(const ResourceEntry& a, const ResourceEntry& b) {
    return std::tie(a.type, a.id) < std::tie(b.type, b.id);
}

struct Range {
    uint64_t begin, end;
};

// Ranges are disjoint when, sorted by start, none begins before the previous ends.
bool Disjoint(std::vector<Range> ranges) {
    std::sort(ranges.begin(), ranges.end(), [](const Range& a, const Range& b) { return a.begin < b.begin; });
    for (size_t i = 1; i < ranges.size(); ++i)
        if (ranges[i].begin < ranges[i - 1].end) return false;
    return true;
}

// The parts of an image that Parse has checked against its length.
struct Layout {
    // A view, so the image must outlive the Layout.
    std::span<const uint8_t> image;
    uint64_t data = 0, dataLength = 0, map = 0, mapLength = 0;
    uint64_t typeList = 0, nameList = 0;   // absolute positions
    uint32_t typeCount = 0;
};

bool ReadLayout(std::span<const uint8_t> image, Layout& l) {
    if (image.size() < 16) return false;
    l.image = image;
    l.data = Get32(image, 0);
    l.map = Get32(image, 4);
    l.dataLength = Get32(image, 8);
    l.mapLength = Get32(image, 12);
    // The fields are 64-bit, so the sum of two 32-bit values from the header cannot wrap and slip
    // under the size.
    if (l.data + l.dataLength > image.size() || l.map + l.mapLength > image.size()) return false;
    if (l.mapLength < kMapHeaderSize + 2) return false;
    // The data area and the map must not overlap; an empty data area may start anywhere.
    if (l.dataLength > 0 && l.data < l.map + l.mapLength && l.map < l.data + l.dataLength) return false;
    uint64_t typeListOffset = Get16(image, l.map + 24);
    uint64_t nameListOffset = Get16(image, l.map + 26);
    if (typeListOffset + 2 > l.mapLength || nameListOffset > l.mapLength) return false;
    l.typeList = l.map + typeListOffset;
    l.nameList = l.map + nameListOffset;
    // A stored 0xFFFF wraps round to 0, which is how a map without types looks.
    l.typeCount = (Get16(image, l.typeList) + 1) & 0xFFFF;   // stored as count - 1
    return l.typeList + 2 + uint64_t(l.typeCount) * kTypeEntrySize <= l.map + l.mapLength;
}

bool ReadName(const Layout& l, uint32_t offset, std::optional<std::string>& name) {
    if (offset == kNoName) return true;
    uint64_t at = l.nameList + offset;
    uint64_t mapEnd = l.map + l.mapLength;
    // The first test makes sure the length byte can be read, the second that the text it announces
    // ends within the map.
    if (at >= mapEnd || at + 1 + l.image[at] > mapEnd) return false;
    name.emplace(reinterpret_cast<const char*>(&l.image[at + 1]), l.image[at]);
    return true;
}

// A resource's bytes: a 32-bit length, then the bytes, inside the data area.
bool DataRange(const Layout& l, uint32_t offset, Range& r) {
    if (uint64_t(offset) + 4 > l.dataLength) return false;
    // The range covers the bytes alone; a length that reaches beyond the data area is refused by
    // the next line.
    r = {l.data + offset + 4, l.data + offset + 4 + Get32(l.image, l.data + offset)};
    return r.end <= l.data + l.dataLength;
}

// The caller must have checked that count references lie inside the map. Both vectors grow
// together, so index i means the same resource in each.
bool ReadRefList(const Layout& l, ResType type, uint64_t at, uint32_t count, std::vector<ResourceEntry>& out,
                 std::vector<Range>& data) {
    for (uint32_t i = 0; i < count; ++i, at += kRefEntrySize) {
        ResourceEntry e;
        e.type = type;
        // A reference holds the id at 0, the name offset at 2, the attributes at 4 and a 24-bit
        // data offset at 5; its last four bytes are passed over.
        e.id = int16_t(Get16(l.image, at));
        e.attributes = l.image[at + 4];
        Range r;
        if (!ReadName(l, Get16(l.image, at + 2), e.name) || !DataRange(l, Get24(l.image, at + 5), r)) return false;
        // The four length bytes are put back in, so that the overlap test covers them too.
        data.push_back({r.begin - 4, r.end});
        out.push_back(std::move(e));
    }
    return true;
}

}  // namespace

OSErr ResourceMap::Parse(std::span<const uint8_t> image, ResourceMap& out) {
    // The result is built aside, and out changes only once every check has passed.
    Layout l;
    if (!ReadLayout(image, l)) return mapReadErr;
    // Ref lists must stay inside the map and clear of the type list and of each other;
    // that also bounds the total number of entries by the map's length.
    std::vector<Range> ranges{{l.typeList, l.typeList + 2 + uint64_t(l.typeCount) * kTypeEntrySize}};
    for (uint32_t t = 0; t < l.typeCount; ++t) {
        uint64_t at = l.typeList + 2 + uint64_t(t) * kTypeEntrySize;
        uint64_t refs = l.typeList + Get16(image, at + 6);
        // The count is stored less one: a stored 2 means three references, which take 36 bytes.
        uint64_t refsEnd = refs + (Get16(image, at + 4) + uint64_t(1)) * kRefEntrySize;
        if (refsEnd > l.map + l.mapLength) return mapReadErr;
        ranges.push_back({refs, refsEnd});
    }
    if (!Disjoint(std::move(ranges))) return mapReadErr;
    std::vector<ResType> types;
    for (uint32_t t = 0; t < l.typeCount; ++t) types.push_back(Get32(image, l.typeList + 2 + uint64_t(t) * kTypeEntrySize));
    // A type may be listed only once; sorting brings equal ones side by side.
    std::sort(types.begin(), types.end());
    if (std::adjacent_find(types.begin(), types.end()) != types.end()) return mapReadErr;
    // Data blocks may not overlap either, so the bytes copied never exceed the image.
    std::vector<ResourceEntry> entries;
    std::vector<Range> data;
    for (uint32_t t = 0; t < l.typeCount; ++t) {
        uint64_t at = l.typeList + 2 + uint64_t(t) * kTypeEntrySize;
        uint32_t count = Get16(image, at + 4) + 1;   // stored as count - 1
        if (!ReadRefList(l, Get32(image, at), l.typeList + Get16(image, at + 6), count, entries, data))
            return mapReadErr;
    }
    // Passed as a copy, because sorting data itself would break its pairing with entries, which
    // the next loop needs.
    if (!Disjoint(data)) return mapReadErr;
    for (size_t i = 0; i < entries.size(); ++i)
        entries[i].data.assign(image.begin() + std::ptrdiff_t(data[i].begin + 4), image.begin() + std::ptrdiff_t(data[i].end));
    // The sort has to wait until the bytes are in, as data is still in file order. It must come
    // before the duplicate check and FitsFormat, which both compare neighbours.
    std::sort(entries.begin(), entries.end(), EntryLess);
    auto same = [](const ResourceEntry& a, const ResourceEntry& b) { return a.type == b.type && a.id == b.id; };
    if (std::adjacent_find(entries.begin(), entries.end(), same) != entries.end()) return mapReadErr;
    // Shared names could make a map that no longer fits once each name is written once.
    ResourceMap read;
    read.entries_ = std::move(entries);
    if (!read.FitsFormat()) return mapReadErr;
    out.entries_ = std::move(read.entries_);
    out.attributes = uint16_t(Get16(image, l.map + 22));
    return noErr;
}

// An empty map makes 286 bytes: 256 before the map, its 28-byte header and the 2-byte type count.
// One unnamed resource of 5 bytes takes 9 in the data area, so the map starts at 265; with one
// type entry and one reference it is 50 long, 315 in all.
std::vector<uint8_t> ResourceMap::Serialize() const {
    std::vector<uint8_t> data;
    std::vector<uint8_t> names;
    std::vector<uint32_t> dataOffsets, nameOffsets;
    std::vector<size_t> typeStarts;   // index of the first entry of each type
    for (size_t i = 0; i < entries_.size(); ++i) {
        const ResourceEntry& e = entries_[i];
        if (i == 0 || e.type != entries_[i - 1].type) typeStarts.push_back(i);
        dataOffsets.push_back(uint32_t(data.size()));
        size_t at = data.size();
        data.resize(at + 4 + e.data.size());
        Put32(data, at, uint32_t(e.data.size()));
        std::copy(e.data.begin(), e.data.end(), data.begin() + std::ptrdiff_t(at + 4));
        // Taken before the name is appended, so it points at the length byte. An empty name is
        // still written, as a single 0, and thus stays distinct from no name.
        nameOffsets.push_back(e.name ? uint32_t(names.size()) : kNoName);
        if (e.name) {
            names.push_back(uint8_t(e.name->size()));
            names.insert(names.end(), e.name->begin(), e.name->end());
        }
    }
    const uint32_t typeListSize = 2 + uint32_t(typeStarts.size()) * kTypeEntrySize;
    const uint32_t nameListOffset = kMapHeaderSize + typeListSize + uint32_t(entries_.size()) * kRefEntrySize;
    const uint32_t mapLength = nameListOffset + uint32_t(names.size());
    const uint32_t mapStart = kDataStart + uint32_t(data.size());

    std::vector<uint8_t> image(size_t(mapStart) + mapLength, 0);
    Put32(image, 0, kDataStart);
    Put32(image, 4, mapStart);
    Put32(image, 8, uint32_t(data.size()));
    Put32(image, 12, mapLength);
    std::copy(data.begin(), data.end(), image.begin() + kDataStart);
    // Has to follow the four writes above, as it repeats the finished header.
    std::copy(image.begin(), image.begin() + 16, image.begin() + mapStart);   // header copy
    Put16(image, mapStart + 22, attributes);
    Put16(image, mapStart + 24, kMapHeaderSize);
    Put16(image, mapStart + 26, nameListOffset);
    const size_t typeList = mapStart + kMapHeaderSize;
    Put16(image, typeList, uint32_t(typeStarts.size()) - 1);   // 0xFFFF for no types
    // Reference lists are located from the start of the type list, not of the map. With one type
    // the first list begins at 10, after the count and one 8-byte entry.
    uint32_t refOffset = typeListSize;
    for (size_t t = 0; t < typeStarts.size(); ++t) {
        size_t first = typeStarts[t];
        size_t last = t + 1 < typeStarts.size() ? typeStarts[t + 1] : entries_.size();
        size_t at = typeList + 2 + t * kTypeEntrySize;
        Put32(image, at, entries_[first].type);
        Put16(image, at + 4, uint32_t(last - first - 1));
        Put16(image, at + 6, refOffset);
        for (size_t i = first; i < last; ++i, refOffset += kRefEntrySize) {
            size_t ref = typeList + refOffset;
            Put16(image, ref, uint16_t(entries_[i].id));
            Put16(image, ref + 2, nameOffsets[i]);
            // FitsFormat keeps the offset within 24 bits, which leaves the top byte to the
            // attributes: 0x20 and offset 0x104 give 0x20000104.
            Put32(image, ref + 4, (uint32_t(entries_[i].attributes) << 24) | dataOffsets[i]);
        }
    }
    std::copy(names.begin(), names.end(), image.begin() + mapStart + nameListOffset);
    return image;
}

// Needs the entries sorted, since a type is counted where it differs from its neighbour. With a
// single type 5458 resources fit: 38 + 5458 * 12 is 65534, and one more passes 65535. Keeping the
// names below kNoName in total means that no name's offset can equal that mark.
bool ResourceMap::FitsFormat() const {
    uint64_t data = 0, names = 0, types = 0;
    for (size_t i = 0; i < entries_.size(); ++i) {
        data += 4 + entries_[i].data.size();
        if (entries_[i].name) names += 1 + entries_[i].name->size();
        if (i == 0 || entries_[i].type != entries_[i - 1].type) ++types;
    }
    uint64_t nameListOffset = kMapHeaderSize + 2 + types * kTypeEntrySize + entries_.size() * kRefEntrySize;
    // Data offsets are 24-bit; the name list offset, the ref-list offsets and the name
    // offsets are 16-bit.
    return data <= 0xFFFFFF && nameListOffset <= 0xFFFF && names < kNoName;
}

// The pointer leads into the entries and is good only until the next Add or Remove.
const ResourceEntry* ResourceMap::Find(ResType type, int16_t id) const {
    ResourceEntry key;
    key.type = type;
    key.id = id;
    auto it = std::lower_bound(entries_.begin(), entries_.end(), key, EntryLess);
    return it != entries_.end() && it->type == type && it->id == id ? &*it : nullptr;
}

OSErr ResourceMap::Add(ResourceEntry entry) {
    if (Find(entry.type, entry.id)) return addResFailed;
    if (entry.name && entry.name->size() > 255) return addResFailed;
    auto it = std::upper_bound(entries_.begin(), entries_.end(), entry, EntryLess);
    // Inserted first because FitsFormat measures the entries as they stand; if the limits are
    // passed, the entry is taken out again and the map is as before.
    it = entries_.insert(it, std::move(entry));
    if (FitsFormat()) return noErr;
    entries_.erase(it);
    return addResFailed;
}

OSErr ResourceMap::Remove(ResType type, int16_t id) {
    const ResourceEntry* e = Find(type, id);
    if (!e) return resNotFound;
    // Find points into the vector's own storage, so the difference is the entry's index.
    entries_.erase(entries_.begin() + (e - entries_.data()));
    return noErr;
}

int16_t ResourceMap::Count(ResType type) const {
    auto n = std::count_if(entries_.begin(), entries_.end(), [type](const ResourceEntry& e) { return e.type == type; });
    return int16_t(std::min<std::ptrdiff_t>(n, INT16_MAX));
}

// Items have no index, so those before the wanted one are stepped over by their length bytes. In
// 00 02 03 'a' 'b' 'c' 01 'x', item 2 is found by going from 2 to 6, where two bytes are copied.
// On failure out holds an empty text; 256 bytes suffice for the longest item, a length byte and
// 255 more.
bool ExtractStringListItem(std::span<const uint8_t> list, int index, unsigned char (&out)[256]) {
    out[0] = 0;
    if (list.size() < 2 || index < 1 || uint32_t(index) > Get16(list, 0)) return false;
    size_t at = 2;
    for (int i = 1; i < index; ++i) {
        if (at >= list.size()) return false;
        at += 1 + size_t(list[at]);
    }
    if (at >= list.size() || at + 1 + list[at] > list.size()) return false;
    std::memcpy(out, &list[at], size_t(list[at]) + 1);
    return true;
}
