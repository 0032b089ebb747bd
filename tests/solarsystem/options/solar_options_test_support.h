#pragma once
// The stream form of an option set as bytes, for comparing two sets whole.
#include <gtest/gtest.h>

#include "foundation/io/memory_streams.h"
#include "scene/options/options.h"
#include <cstdint>
#include <vector>

namespace solar_options_test {

inline std::vector<uint8_t> StreamBytes(const TOptions& set, int32_t version = kOptionsFileVersion) {
    LHandleStream stream;
    set.WriteToStream(stream, version);
    std::vector<uint8_t> bytes(size_t(stream.Size()));
    stream.Seek(0, kStreamFromStart);
    int32_t count = int32_t(bytes.size());
    stream.ReadRaw(bytes.data(), count);
    return bytes;
}

// The set's record read back into target at that version (the class id skipped).
inline void ReadBack(const TOptions& source, TOptions& target, int32_t version = kOptionsFileVersion) {
    LHandleStream stream;
    source.WriteToStream(stream, version);
    stream.Seek(4, kStreamFromStart);
    target.ReadFromStream(stream, version);
    EXPECT_EQ(stream.Tell(), stream.Size());
}

}  // namespace solar_options_test
