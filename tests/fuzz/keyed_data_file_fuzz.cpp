// The keyed data file's reader over arbitrary bytes: header, directory and every record.
#include "foundation/core/exceptions.h"
#include "foundation/io/keyed_data_file.h"
#include "foundation/io/memory_streams.h"
#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size > 0x7FFFFFFF) return 0;
    std::vector<uint8_t> bytes(data, data + size);
    LDataStream stream(bytes.data(), int32_t(bytes.size()));
    try {
        KeyedFileHeader header;
        std::vector<KeyedEntry> entries = ReadKeyedDirectory(stream, header);
        for (KeyedEntry& entry : entries) {
            int32_t offset = 0, length = 0;
            LStream* source = entry.GetInfo(offset, length);
            std::vector<uint8_t> record(static_cast<std::size_t>(length));
            source->Seek(offset, kStreamFromStart);
            source->ReadOrThrow(record.data(), length);
        }
    } catch (const LException&) {
        // Damaged input is an error, never a read past the end.
    }
    return 0;
}
