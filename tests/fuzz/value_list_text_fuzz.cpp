// The value-list text reader over arbitrary bytes: it must never read outside the text,
// and what it read must survive being written and read again unchanged.
#include "app/product/product.h"
#include "foundation/foundation_services.h"
#include "foundation/core/exceptions.h"
#include "foundation/foundation_string_lists.h"
#include "foundation/io/memory_streams.h"
#include "foundation/values/value_list_text.h"
#include "tests/fuzz/fuzz_string_lists.h"
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// The words of the text form, as the program's resource file holds them.
void InstallWords() {
    const char* items[] = {"entry", "<!-- Caelix value list -->", "<values>", "</values>", "key=", "value=",
                           "<!-- Written by Caelix -->", "", "", "", "", "", "Caelix_Program",
                           "Caelix_ProductCode", "Caelix_CharacterSet", "Windows", "Macintosh", "Languages"};
    FuzzStringItems list;
    for (const char* item : items) list.emplace_back(int(list.size()) + 1, item);
    InstallFuzzStringLists("vltext-fuzz", {{kValueListWordsListID, list}});
}

using Pairs = std::vector<std::pair<std::string, std::string>>;

Pairs StoredPairs(const TValueList& list) {
    const LStr255 program(kValueListWordsListID, 13), code(kValueListWordsListID, 14);
    Pairs pairs;
    for (ArrayIndexT i = 1; i <= list.CountPairs(); ++i) {
        LStr255 key, value;
        list.Pairs().ItemAt(i)->GetKey(key);
        list.Pairs().ItemAt(i)->GetValue(value);
        std::string k(reinterpret_cast<const char*>(key.TextPtr()), key.Length());
        if (k == "Caelix_Program" || k == "Caelix_ProductCode") continue;
        pairs.emplace_back(std::move(k), std::string(reinterpret_cast<const char*>(value.TextPtr()), value.Length()));
    }
    return pairs;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    gQuickTimeRunning = true;
    InstallWords();
    InstallFoundationServices(TFoundationServices{nullptr, FindProductIdentity});
    TProduct::Get();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 20)) return 0;
    // An exact-size copy, so that a read past the end trips AddressSanitizer.
    std::unique_ptr<unsigned char[]> bytes(new unsigned char[size ? size : 1]);
    std::copy(data, data + size, bytes.get());
    LDataStream stream(bytes.get(), int32_t(size));

    (void)TValueListText::IsValueListText(&stream);
    auto list = TValueListText::NewFromStream(&stream, true, nullptr, false);

    TFastHandleStream out(4096);
    const uint32_t dropped = TValueListText::WriteText(*list, out, kValueListWordsListID, 7);
    out.Seek(0, kStreamFromStart);
    auto again = TValueListText::NewFromStream(&out, true, nullptr, false);
    if (dropped == 0 && StoredPairs(*again) != StoredPairs(*list)) std::abort();
    return 0;
}
