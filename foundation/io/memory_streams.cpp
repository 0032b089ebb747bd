/*
 * Moves bytes between callers and memory blocks at the marker, which the base stream keeps
 * together with the logical length. The raw calls lower count to what was really moved and return
 * a code, while SetSize in the handle streams throws; their WriteRaw turns that exception back
 * into a code. Calls qualified with LStream:: change only the length or marker and leave the block
 * alone, so each method has to keep the length within the block itself.
 */
#include "foundation/io/memory_streams.h"
#include "foundation/core/exceptions.h"
#include <algorithm>
#include <cstring>
#include <limits>

namespace {

// Reading is the same in every memory stream: cut at the end with -19.
int32_t ReadFromBlock(LStream& stream, const unsigned char* data, void* buffer, int32_t& count) {
    int32_t marker = stream.Tell();
    int32_t available = stream.Size() - marker;
    int32_t code = noErr;
    if (count < 0) count = 0;
    // With size 10, marker 8 and count 5, available is 2: two bytes are copied, the marker moves
    // to 10 and readErr is returned.
    if (count > available) {
        count = std::max(available, 0);
        code = readErr;
    }
    // The test also keeps memcpy away from the null block of a stream without a handle, whose
    // length is 0.
    if (count > 0) std::memcpy(buffer, data + marker, std::size_t(count));
    stream.LStream::Seek(count, kStreamFromMarker);
    return code;
}

// marker + count without overflow: past 2^31 - 1 is as unreachable as a full memory.
int64_t EndOf(int32_t marker, int32_t count) { return int64_t(marker) + std::max(count, 0); }

// Fetched anew for each transfer, because resizing a handle may move its block.
unsigned char* BlockOf(Handle h) { return h ? reinterpret_cast<unsigned char*>(*h) : nullptr; }

}  // namespace

OwnedHandle NewEmptyHandleOrThrow() {
    OwnedHandle h(NewMemoryHandle(0));
    if (!h) ThrowMemoryError();
    return h;
}

// ---- LHandleStream --------------------------------------------------------------------

LHandleStream::LHandleStream() : mHandle(NewEmptyHandleOrThrow()) {}

LHandleStream::LHandleStream(Handle h) : mHandle(h) { LStream::SetSize(GetMemoryHandleSize(h)); }

LHandleStream::~LHandleStream() = default;

// Throws nilHandleErr once SetHandle(nullptr) has left the stream without a handle.
void LHandleStream::SetSize(int32_t length) {
    length = std::max(length, 0);
    if (!mHandle) ThrowLException(nilHandleErr);
    if (OSErr err = ResizeMemoryHandle(mHandle.get(), length)) ThrowLException(err);
    // Reached only after the resize succeeded, so a failure leaves the old length, which still
    // matches the block.
    LStream::SetSize(length);
}

int32_t LHandleStream::WriteRaw(const void* buffer, int32_t& count) {
    int32_t code = noErr;
    int32_t marker = Tell();
    if (count < 0) count = 0;
    // Computed in 64 bits so that a marker near 2^31 - 1 cannot wrap to a negative end and pass
    // for a write that fits.
    int64_t end = EndOf(marker, count);
    if (end > Size()) {
        try {
            if (end > std::numeric_limits<int32_t>::max()) ThrowLException(memFullErr);
            SetSize(int32_t(end));
        } catch (const LException& e) {
            // The length is still the old one here, so only the part over existing bytes is
            // written. With size 10, marker 8 and count 5, a failed growth writes 2 bytes and
            // returns the error.
            count = Size() - marker;
            code = e.GetErrorCode();
        }
    }
    if (count > 0) {
        std::memcpy(BlockOf(mHandle.get()) + marker, buffer, std::size_t(count));
        LStream::Seek(count, kStreamFromMarker);
    }
    return code;
}

int32_t LHandleStream::ReadRaw(void* buffer, int32_t& count) {
    return ReadFromBlock(*this, BlockOf(mHandle.get()), buffer, count);
}

void LHandleStream::SetHandle(Handle h) {
    if (h == mHandle.get()) {
        // Releasing the current handle and then owning it would leave a dangling one.
        mHandle.reset();
        h = nullptr;
    }
    mHandle.reset(h);
    // The base call is used because the handle already has this size, and this class's SetSize
    // would throw for a null one.
    LStream::SetSize(h ? GetMemoryHandleSize(h) : 0);
    LStream::Seek(0, kStreamFromStart);
}

Handle LHandleStream::TakeHandle() {
    // The replacement is allocated first: if that throws, the stream still holds its handle and
    // content.
    OwnedHandle fresh = NewEmptyHandleOrThrow();
    Handle taken = mHandle.release();
    mHandle = std::move(fresh);
    LStream::Seek(0, kStreamFromStart);
    LStream::SetSize(0);
    return taken;
}

// ---- TFastHandleStream ----------------------------------------------------------------

TFastHandleStream::TFastHandleStream(int32_t blockSize)
    : mBlockSize(std::clamp(blockSize, kMinBlockSize, kMaxBlockSize)), mHandle(NewEmptyHandleOrThrow()) {
    mAllocated = GetMemoryHandleSize(mHandle.get());
}

TFastHandleStream::~TFastHandleStream() = default;

void TFastHandleStream::SetSize(int32_t length) {
    length = std::max(length, 0);
    // Rounds up to whole blocks and always leaves at least one byte spare. With blocks of 20,
    // length 19 needs 20 bytes and length 20 needs 40.
    int64_t needed = (int64_t(length) / mBlockSize + 1) * mBlockSize;
    // A block that is already large enough is kept, so shortening the stream changes only its
    // length.
    if (needed > mAllocated) {
        if (needed > std::numeric_limits<int32_t>::max()) ThrowLException(memFullErr);
        if (ResizeMemoryHandle(mHandle.get(), int32_t(needed)) != noErr) ThrowMemoryError();
        mAllocated = GetMemoryHandleSize(mHandle.get());
    }
    LStream::SetSize(length);
}

int32_t TFastHandleStream::WriteRaw(const void* buffer, int32_t& count) {
    int32_t code = noErr;
    int32_t marker = Tell();
    if (count < 0) count = 0;
    int64_t end = EndOf(marker, count);
    // Compared with the allocation, not the length, so most small writes avoid a resize. With 40
    // bytes allocated and length 25, ten bytes at marker 25 end at 35 and only the length changes.
    if (end > mAllocated) {
        try {
            if (end > std::numeric_limits<int32_t>::max()) ThrowLException(memFullErr);
            SetSize(int32_t(end));
        } catch (const LException& e) {
            // What fits in the present block is written and counted as part of the stream.
            count = mAllocated - marker;
            code = e.GetErrorCode();
            // With marker 35, count 10 and 40 bytes allocated, a failed growth writes 5 bytes and
            // the length becomes 40.
            if (marker + count > Size()) LStream::SetSize(marker + count);
        }
    } else if (end > Size()) {
        LStream::SetSize(int32_t(end));
    }
    if (count > 0) {
        std::memcpy(BlockOf(mHandle.get()) + marker, buffer, std::size_t(count));
        LStream::Seek(count, kStreamFromMarker);
    }
    return code;
}

// Bounded by the length, so the spare bytes at the end of the block are never delivered.
int32_t TFastHandleStream::ReadRaw(void* buffer, int32_t& count) {
    return ReadFromBlock(*this, BlockOf(mHandle.get()), buffer, count);
}

Handle TFastHandleStream::TakeDataHandle() {
    OwnedHandle fresh = NewEmptyHandleOrThrow();
    // Cuts off the spare bytes, since the receiver can tell the content's length only from the
    // handle's size.
    ResizeMemoryHandle(mHandle.get(), Size());   // shrinking cannot fail
    Handle taken = mHandle.release();
    mHandle = std::move(fresh);
    // Must follow the exchange of handles; the old figure would let the next write run past the
    // new, empty block.
    mAllocated = GetMemoryHandleSize(mHandle.get());
    LStream::Seek(0, kStreamFromStart);
    LStream::SetSize(0);
    return taken;
}

// ---- LDataStream ----------------------------------------------------------------------

LDataStream::LDataStream(void* buffer, int32_t length) { LDataStream::SetBuffer(buffer, length); }

LDataStream::~LDataStream() = default;

void LDataStream::SetBuffer(void* buffer, int32_t length) {
    mBuffer = static_cast<unsigned char*>(buffer);
    // A null buffer gets length 0 whatever was passed, which leaves nothing available to read or
    // write.
    LStream::SetSize(buffer ? std::max(length, 0) : 0);
}

int32_t LDataStream::WriteRaw(const void* buffer, int32_t& count) {
    int32_t marker = Tell();
    int32_t available = Size() - marker;
    int32_t code = noErr;
    if (count < 0) count = 0;
    // The buffer never grows: 4 bytes at marker 6 of an 8-byte buffer become 2, with writErr.
    if (count > available) {
        count = std::max(available, 0);
        code = writErr;
    }
    if (count > 0) std::memcpy(mBuffer + marker, buffer, std::size_t(count));
    LStream::Seek(count, kStreamFromMarker);
    return code;
}

int32_t LDataStream::ReadRaw(void* buffer, int32_t& count) { return ReadFromBlock(*this, mBuffer, buffer, count); }
