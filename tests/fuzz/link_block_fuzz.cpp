// Stored link blocks from arbitrary bytes: a link is made or not, never read past the block,
// and a link that flattens reads back with the same fields.
#include "foundation/core/exceptions.h"
#include "foundation/os/program_folder.h"
#include "plugins/links/enclosures.h"
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {
bool Same(const LString& a, const LString& b) {
    return CompareByteRuns(a.TextPtr(), b.TextPtr(), a.Length(), b.Length()) == 0;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    gQuickTimeRunning = true;
    if (size > (1u << 20)) return 0;
    std::unique_ptr<uint8_t[]> bytes(new uint8_t[size ? size : 1]);
    std::copy(data, data + size, bytes.get());
    std::unique_ptr<TEnclosure> link = MakeEnclosureFromFlat(bytes.get(), int32_t(size), 7, true);
    if (!link) return 0;
    LStr255 text;
    link->GetText(text);
    link->Matches(LStr255("a"));
    int32_t flatSize = 0;
    std::unique_ptr<uint8_t[]> flat = link->Flatten(flatSize);
    if (!flat) return 0;
    std::unique_ptr<TEnclosure> again = MakeEnclosureFromFlat(flat.get(), flatSize, 7, true);
    if (!again) std::abort();
    LStr255 a, b;
    link->GetTitle(a);
    again->GetTitle(b);
    if (!Same(a, b)) std::abort();
    LStr255 textAgain;
    again->GetText(textAgain);
    if (!Same(text, textAgain) || again->GetLayerKind() != link->GetLayerKind()) std::abort();
    return 0;
}
