#pragma once
// A whole file mapped read-only into memory, unmapped with the object.
#include <cstddef>
#include <memory>
#include <string>

class TMappedFile {
public:
    // Null when the file cannot be opened or mapped (an empty file is not mapped).
    static std::unique_ptr<TMappedFile> Map(const std::string& path);
    ~TMappedFile();
    TMappedFile(const TMappedFile&) = delete;
    TMappedFile& operator=(const TMappedFile&) = delete;

    const unsigned char* Data() const { return mData; }
    size_t Size() const { return mSize; }

private:
    TMappedFile(const unsigned char* data, size_t size) : mData(data), mSize(size) {}
    const unsigned char* mData;
    size_t mSize;
};
