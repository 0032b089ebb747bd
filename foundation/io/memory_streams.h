#pragma once
// Streams over memory: LHandleStream grows its handle exactly to what is written,
// TFastHandleStream grows it in whole blocks (cheap runs of small writes), and
// LDataStream reads and writes a fixed buffer owned by its caller.
#include "foundation/io/stream.h"
#include "toolbox/memory_handles.h"
#include <memory>

struct MemoryHandleDisposer {
    void operator()(Handle h) const { DisposeMemoryHandle(h); }
};
using OwnedHandle = std::unique_ptr<char*, MemoryHandleDisposer>;

// An empty handle, or the memory layer's error (-108 when it has none) thrown.
OwnedHandle NewEmptyHandleOrThrow();

class LHandleStream : public LStream {
public:
    LHandleStream();
    explicit LHandleStream(Handle h);   // takes ownership; length = its size
    ~LHandleStream() override;

    void SetSize(int32_t length) override;   // exactly length bytes; failures thrown
    int32_t WriteRaw(const void* buffer, int32_t& count) override;
    int32_t ReadRaw(void* buffer, int32_t& count) override;

    // Releases the current handle (also when h is that handle: the stream then holds none)
    // and owns h (may be null); length = its size, marker 0.
    void SetHandle(Handle h);
    // The caller owns the returned handle; the stream starts again empty.
    Handle TakeHandle();
    Handle GetHandle() const { return mHandle.get(); }

private:
    OwnedHandle mHandle;
};

class TFastHandleStream : public LStream {
public:
    static constexpr int32_t kMinBlockSize = 20;
    static constexpr int32_t kMaxBlockSize = 1000000;

    explicit TFastHandleStream(int32_t blockSize);
    ~TFastHandleStream() override;

    // Grows the block to whole blocks when needed (never shrinks); failures thrown.
    void SetSize(int32_t length) override;
    int32_t WriteRaw(const void* buffer, int32_t& count) override;
    int32_t ReadRaw(void* buffer, int32_t& count) override;

    // Exactly the bytes written, owned by the caller; the stream starts again empty.
    Handle TakeDataHandle();
    Handle GetHandle() const { return mHandle.get(); }
    int32_t BlockSize() const { return mBlockSize; }
    int32_t Allocated() const { return mAllocated; }

private:
    int32_t mBlockSize;
    int32_t mAllocated = 0;
    OwnedHandle mHandle;
};

class LDataStream : public LStream {
public:
    LDataStream(void* buffer, int32_t length);
    ~LDataStream() override;

    int32_t WriteRaw(const void* buffer, int32_t& count) override;   // cut at the end: -20
    int32_t ReadRaw(void* buffer, int32_t& count) override;
    virtual void SetBuffer(void* buffer, int32_t length);
    virtual void* Buffer() const { return mBuffer; }

private:
    unsigned char* mBuffer = nullptr;
};
