// 'KeyL' blocks from arbitrary bytes: the reader must give an error or a list whose
// entries all lie inside the stream, which writes back to a block that reads again.
#include "foundation/containers/key_list.h"
#include "foundation/containers/tarray.h"
#include "foundation/core/exceptions.h"
#include "foundation/io/memory_streams.h"
#include "foundation/os/program_folder.h"
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

void CheckEntries(const TKeyList& list, int32_t streamSize) {
    bool found = true;
    for (int32_t g = 0; found; ++g) {
        const uint32_t key = list.GetAt(g, found);
        if (!found) break;
        const uint32_t count = list.CountEntries(key);
        for (uint32_t n = 1; n <= count && n <= 64; ++n) {
            KeyListEntry* before = nullptr;
            const KeyListEntry* entry = list.FindEntry(key, n, before);
            if (entry == nullptr || uint64_t(entry->offset) + entry->size > uint64_t(streamSize)) std::abort();
            uint32_t size = 0;
            LStream* stream = nullptr;
            std::unique_ptr<char[]> data = list.Lookup(key, n, size, stream);
            if (!data || size != entry->size) std::abort();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    gQuickTimeRunning = true;
    if (size > (1u << 24)) return 0;
    // An exact-size copy, so that a read past the end trips AddressSanitizer.
    std::unique_ptr<unsigned char[]> bytes(new unsigned char[size ? size : 1]);
    std::copy(data, data + size, bytes.get());
    LDataStream stream(bytes.get(), int32_t(size));
    TArray<LStream*> sources;
    sources.AddItem(&stream);

    std::unique_ptr<TKeyList> list;
    try {
        list = std::make_unique<TKeyList>(&sources);
    } catch (const LException&) {
        return 0;   // damaged: refused
    }
    CheckEntries(*list, int32_t(size));

    // Written out (the entries no longer come from a source), it must read back whole.
    list->RemoveSource(&stream);
    LHandleStream out;
    list->Write(out);
    if (out.WriteError() != 0) std::abort();
    out.Seek(0, kStreamFromStart);
    TArray<LStream*> again;
    again.AddItem(static_cast<LStream*>(&out));
    try {
        TKeyList reread(&again);
        bool found = true;
        for (int32_t g = 0; found; ++g) {
            const uint32_t key = list->GetAt(g, found);
            if (found && list->HasKey(key) && reread.CountEntries(key) != list->CountEntries(key)) std::abort();
        }
    } catch (const LException&) {
        std::abort();
    }
    return 0;
}
