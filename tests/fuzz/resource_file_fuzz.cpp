// Damaged resource files: the map reader must give an error code or a map that writes
// back to the same bytes, and string-list items must stay inside their resource.
#include "toolbox/resource_map.h"
#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

void CheckStringLists(const ResourceMap& map) {
    unsigned char item[256];
    for (const ResourceEntry& e : map.Entries()) {
        if (e.type != FourCC("STR#")) continue;
        // An exact-size copy, so that any read past the resource trips AddressSanitizer.
        std::unique_ptr<uint8_t[]> exact(new uint8_t[e.data.size()]);
        std::copy(e.data.begin(), e.data.end(), exact.get());
        std::span<const uint8_t> list(exact.get(), e.data.size());
        int count = list.size() >= 2 ? (list[0] << 8) | list[1] : 0;
        for (int index : {-1, 0, count, count + 1, 32767}) ExtractStringListItem(list, index, item);
        for (int index = 1; index <= std::min(count, 300); ++index) ExtractStringListItem(list, index, item);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ResourceMap map;
    if (ResourceMap::Parse({data, size}, map) != noErr) return 0;
    CheckStringLists(map);
    std::vector<uint8_t> written = map.Serialize();
    ResourceMap again;
    if (ResourceMap::Parse(written, again) != noErr) std::abort();
    if (again.Serialize() != written) std::abort();
    return 0;
}
