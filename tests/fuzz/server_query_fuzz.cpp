// The image server's query reader over arbitrary bytes from a gateway: it must never read
// or write outside the text, and what it keeps stays within the lengths of a value list.
#include "foundation/os/program_folder.h"
#include "foundation/values/value_list.h"
#include <cstdlib>
#include <cstring>
#include <memory>

// With the media layer marked as running, containers release their storage when they go.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    gQuickTimeRunning = true;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 17)) return 0;
    // An exact-size copy with its NUL, so that a read past the end trips AddressSanitizer.
    std::unique_ptr<char[]> text(new char[size + 1]);
    std::memcpy(text.get(), data, size);
    text[size] = 0;
    TValueList list(nullptr);
    list.SetFromQuery(text.get());
    for (ArrayIndexT i = 1; i <= list.CountPairs(); ++i) {
        LStr255 key, value;
        list.Pairs().ItemAt(i)->GetKey(key);
        list.Pairs().ItemAt(i)->GetValue(value);
        if (key.Length() > 127) std::abort();
    }
    if (std::strchr(text.get(), '+') != nullptr) std::abort();
    return 0;
}
