#pragma once
// Helpers of the stream and file tests.
#include "foundation/core/exceptions.h"
#include "foundation/io/memory_streams.h"
#include "toolbox/file_spec.h"
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace io_test {

using Bytes = std::vector<unsigned char>;

// The whole content of a memory stream.
inline Bytes Content(const TFastHandleStream& s) {
    Handle h = s.GetHandle();
    const auto* data = reinterpret_cast<const unsigned char*>(*h);
    return Bytes(data, data + s.Size());
}

// A memory stream holding the given bytes, marker at 0.
class BytesStream : public TFastHandleStream {
public:
    explicit BytesStream(const Bytes& bytes) : TFastHandleStream(1000) {
        int32_t count = int32_t(bytes.size());
        WriteRaw(bytes.data(), count);
        Seek(0, kStreamFromStart);
    }
};

// A memory stream whose writes fail from the nth on (with code, nothing moved), or are
// cut to half without a code when code is 0.
class FailingStream : public TFastHandleStream {
public:
    FailingStream(int failFrom, int32_t code) : TFastHandleStream(100), mFailFrom(failFrom), mCode(code) {}
    int32_t WriteRaw(const void* buffer, int32_t& count) override {
        if (++mWrites < mFailFrom) return TFastHandleStream::WriteRaw(buffer, count);
        if (mCode != 0) {
            count = 0;
            return mCode;
        }
        count /= 2;
        return TFastHandleStream::WriteRaw(buffer, count);
    }
    int Writes() const { return mWrites; }

private:
    int mFailFrom;
    int32_t mCode;
    int mWrites = 0;
};

// The code of the LException that f throws; 0 when it throws none.
inline int32_t ThrownCode(const std::function<void()>& f) {
    try {
        f();
    } catch (const LException& e) {
        return e.GetErrorCode();
    }
    return 0;
}

inline std::set<std::string> FolderNames(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

inline Bytes ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteFileBytes(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

inline FSSpec SpecOf(const std::string& path) {
    FSSpec spec;
    MakeFileSpecFromPath(path.c_str(), &spec);
    return spec;
}

}  // namespace io_test
