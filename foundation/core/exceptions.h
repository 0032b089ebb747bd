#pragma once
// The program's one exception type and the helpers that turn platform results into it.
#include "toolbox/result_codes.h"
#include <cstdint>
#include <exception>

class LException : public std::exception {
public:
    // message: a length-prefixed text, or null for none.
    explicit LException(int32_t code, const unsigned char* message = nullptr);
    LException(const LException& other);
    LException& operator=(const LException& other);
    ~LException() override;

    // The message as zero-terminated text. The terminator goes in place right after the
    // last character; a full 255-character message loses its last character to it.
    const char* what() const noexcept override;

    int32_t GetErrorCode() const { return mCode; }

private:
    int32_t mCode;
    mutable unsigned char mMessage[256];   // length byte, then up to 255 characters
};

// Every failure of the program goes out through here.
[[noreturn]] void ThrowLException(int32_t code);

// A platform call's 16-bit result: anything but noErr is thrown, sign-extended.
inline void ThrowIfOSErr(OSErr err) {
    if (err != noErr) ThrowLException(int32_t(err));
}

// Something that must exist is missing: 'nilP'.
constexpr int32_t kNilPointerCode = int32_t(0x6E696C50);
// An internal condition failed: 'asrt'.
constexpr int32_t kAssertCode = int32_t(0x61737274);

inline void ThrowIfNil(const void* p) {
    if (p == nullptr) ThrowLException(kNilPointerCode);
}

// An allocation from the memory layer gave nothing: the layer's last error, else memFullErr.
[[noreturn]] void ThrowMemoryError();
