// The exception object, the throw function and the conventions for platform results.
#include "foundation/core/exceptions.h"
#include "toolbox/memory_handles.h"
#include <gtest/gtest.h>
#include <cstring>
#include <string>

namespace {

// Builds a length-prefixed message: the length byte, then letters starting at 'b'. The length must
// be at most 255 to fit its byte.
std::string Message(size_t length) {
    std::string m(length + 1, '\0');
    m[0] = char(length);
    for (size_t i = 1; i <= length; ++i) m[i] = char('a' + i % 26);
    return m;
}

// Takes a plain function pointer, so the lambdas passed in cannot capture anything. The 0 returned
// when nothing is thrown is also a valid code, which is why a failure is recorded first.
int32_t CodeThrownBy(void (*f)()) {
    try {
        f();
    } catch (const LException& e) {
        return e.GetErrorCode();
    }
    ADD_FAILURE() << "nothing was thrown";
    return 0;
}

}  // namespace

TEST(LExceptionText, WhatGivesTheMessageAsZeroTerminatedText) {
    // The text from what() stops at 254 characters, so a full 255-byte message loses its last one
    // while shorter messages come back whole.
    struct Case {
        size_t length;
        size_t whatLength;
    } cases[] = {{0, 0}, {1, 1}, {254, 254}, {255, 254}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        std::string m = Message(c.length);
        LException e(7, reinterpret_cast<const unsigned char*>(m.data()));
        EXPECT_EQ(e.GetErrorCode(), 7);
        EXPECT_EQ(std::string(e.what()), m.substr(1, c.whatLength));
        EXPECT_EQ(std::string(e.what()), m.substr(1, c.whatLength));   // asking twice changes nothing
    }
    LException none(-43, nullptr);
    EXPECT_STREQ(none.what(), "");
}

TEST(LExceptionText, CopiesCarryCodeAndMessage) {
    std::string m = Message(20);
    LException original(-19, reinterpret_cast<const unsigned char*>(m.data()));
    LException copy(original);
    EXPECT_EQ(copy.GetErrorCode(), -19);
    EXPECT_EQ(std::string(copy.what()), m.substr(1));
    LException assigned(0);
    assigned = original;
    EXPECT_EQ(assigned.GetErrorCode(), -19);
    EXPECT_EQ(std::string(assigned.what()), m.substr(1));
}

TEST(LExceptionThrow, CaughtAsLExceptionAndAsStdException) {
    EXPECT_EQ(CodeThrownBy([] { ThrowLException(kNilPointerCode); }), 0x6E696C50);
    EXPECT_EQ(CodeThrownBy([] { ThrowLException(0); }), 0);
    try {
        ThrowLException(kNilPointerCode);
    } catch (const std::exception& e) {
        // The exception is caught through its standard base, and the cast shows that the full
        // object with its code was thrown.
        const auto* le = dynamic_cast<const LException*>(&e);
        ASSERT_NE(le, nullptr);
        EXPECT_EQ(le->GetErrorCode(), 0x6E696C50);
        EXPECT_STREQ(e.what(), "");
    }
    EXPECT_EQ(kAssertCode, 0x61737274);
}

TEST(LExceptionThrow, PlatformResultsAreSignExtended) {
    // 0xFFD5 is 65493 unsigned. Read as a signed 16-bit value it is 65493 - 65536 = -43, and
    // widening to 32 bits must keep that sign.
    EXPECT_EQ(CodeThrownBy([] { ThrowIfOSErr(OSErr(0xFFD5)); }), -43);
    EXPECT_EQ(CodeThrownBy([] { ThrowIfOSErr(OSErr(0x8000)); }), -32768);
    EXPECT_EQ(CodeThrownBy([] { ThrowIfOSErr(OSErr(5)); }), 5);
    EXPECT_NO_THROW(ThrowIfOSErr(noErr));
}

TEST(LExceptionThrow, MissingThingsThrowNilP) {
    int x = 0;
    EXPECT_NO_THROW(ThrowIfNil(&x));
    EXPECT_EQ(CodeThrownBy([] { ThrowIfNil(nullptr); }), kNilPointerCode);
}

TEST(LExceptionThrow, MemoryErrorsUseTheLayersCodeElseOutOfMemory) {
    // A size query on no handle leaves the layer's own error behind.
    EXPECT_EQ(GetMemoryHandleSize(nullptr), 0);
    // The throw below reads this leftover error, so no other memory call may come between the size
    // query and it.
    ASSERT_EQ(LastMemoryError(), nilHandleErr);
    EXPECT_EQ(CodeThrownBy([] { ThrowMemoryError(); }), nilHandleErr);

    Handle h = NewMemoryHandle(16);
    ASSERT_NE(h, nullptr);
    // The successful allocation has cleared the last error. With no code to report, the throw
    // falls back to memFullErr.
    ASSERT_EQ(LastMemoryError(), noErr);
    EXPECT_EQ(CodeThrownBy([] { ThrowMemoryError(); }), memFullErr);
    DisposeMemoryHandle(h);
}
