#include "foundation/io/strict_read_stream.h"

#include "foundation/core/exceptions.h"

void LStrictReadStream::Seek(int32_t offset, uint8_t origin) {
    int64_t target = offset;
    if (origin == kStreamFromMarker) target += mSource.Tell();
    else if (origin == kStreamFromEnd) target = int64_t(mSource.Size()) - offset;
    if (target > mSource.Size()) ThrowLException(eofErr);
    mSource.Seek(offset, origin);
}

int32_t LStrictReadStream::ReadRaw(void* buffer, int32_t& count) {
    const int32_t asked = count;
    const int32_t code = mSource.ReadRaw(buffer, count);
    if (count < asked) ThrowLException(code != 0 ? code : eofErr);
    return code;
}
