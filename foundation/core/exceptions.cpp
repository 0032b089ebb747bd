/*
 * Carries an error code and an optional length-prefixed message through C++ exceptions, and
 * funnels failures into one throw.
 */
#include "foundation/core/exceptions.h"
#include "foundation/core/text_fields.h"
#include "toolbox/memory_handles.h"

LException::LException(int32_t code, const unsigned char* message) : mCode(code), mMessage{0} {
    if (message != nullptr) BlockCopy(message, mMessage, size_t(message[0]) + 1);
}

LException::LException(const LException& other) : std::exception(other), mCode(other.mCode), mMessage{0} {
    // Copies just the length byte and the characters; what() writes the terminator anew on each
    // call.
    BlockCopy(other.mMessage, mMessage, size_t(other.mMessage[0]) + 1);
}

LException& LException::operator=(const LException& other) {
    if (this != &other) {
        std::exception::operator=(other);
        mCode = other.mCode;
        BlockCopy(other.mMessage, mMessage, size_t(other.mMessage[0]) + 1);
    }
    return *this;
}

LException::~LException() = default;

const char* LException::what() const noexcept {
    // For a three-character message the characters fill indices 1 to 3 and the zero goes to index
    // 4.
    size_t end = size_t(mMessage[0]) + 1;
    if (end >= sizeof(mMessage)) end = sizeof(mMessage) - 1;
    mMessage[end] = 0;
    return reinterpret_cast<const char*>(mMessage + 1);
}

void ThrowLException(int32_t code) {
    throw LException(code);
}

void ThrowMemoryError() {
    OSErr err = LastMemoryError();
    ThrowLException(err != noErr ? int32_t(err) : int32_t(memFullErr));
}
