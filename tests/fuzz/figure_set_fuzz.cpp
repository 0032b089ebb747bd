// Figure sets (asterism files) from arbitrary value-list text: every figure kept has lines
// whose stars carry records, and a set the writer takes reads back as the same figures with
// the same stars, a pair too long for a line included.
#include <cstdlib>
#include <memory>
#include <string>

#include "foundation/core/exceptions.h"
#include "foundation/io/memory_streams.h"
#include "foundation/values/value_list.h"
#include "foundation/values/value_list_text.h"
#include "layers/asterisms/asterism.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

void Expect(bool condition) {
    if (!condition) std::abort();
}

// Only the record form names a star: no name is found.
bool FindNoStar(const LString&, TStarRecord&) { return false; }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::StartProgram();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 20)) return 0;
    const std::unique_ptr<TValueList> list = fuzz_support::ReadValueListText(data, size);
    if (list == nullptr) return 0;
    TAsterismGroup group;
    group.ReadFromValueList(list.get(), FindNoStar);
    for (const auto& figure : group.GetAsterisms()) {
        Expect(!figure->GetLines().empty());
        for (const auto& line : figure->GetLines()) Expect(line->from.HasRecord() && line->to.HasRecord());
    }
    TValueList written(nullptr);
    if (!group.WriteToValueList(&written)) return 0;   // a set that would not read back is not written
    TAsterismGroup again;
    again.ReadFromValueList(&written, FindNoStar);
    Expect(again.GetAsterisms().size() == group.GetAsterisms().size());
    for (size_t i = 0; i < group.GetAsterisms().size(); ++i) {
        const auto& a = group.GetAsterisms()[i]->GetLines();
        const auto& b = again.GetAsterisms()[i]->GetLines();
        Expect(a.size() == b.size());
        for (size_t m = 0; m < a.size(); ++m)
            Expect(a[m]->from.GetRecord() == b[m]->from.GetRecord() && a[m]->to.GetRecord() == b[m]->to.GetRecord());
    }
    return 0;
}
