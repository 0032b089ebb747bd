// Image lists from arbitrary value-list text: every image taken has a finite centre and
// finite corners, and the entry written for it reads back as the same image (corners,
// type, magnitude, transparency and names; an image with no name and no type writes no
// name field and so reads back with the default name).
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "foundation/core/exceptions.h"
#include "foundation/io/memory_streams.h"
#include "foundation/values/value_list.h"
#include "foundation/values/value_list_text.h"
#include "layers/images/image_object.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

void Expect(bool condition) {
    if (!condition) std::abort();
}

bool Finite(const TCartesian& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

bool SameText(const LString& a, const LString& b) {
    return a.Length() == b.Length() && std::equal(a.TextPtr(), a.TextPtr() + a.Length(), b.TextPtr());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::StartProgram();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 20)) return 0;
    const std::unique_ptr<TValueList> list = fuzz_support::ReadValueListText(data, size);
    if (list == nullptr) return 0;
    for (int32_t n = 1; n <= 8; ++n) {
        TImageObject image;
        if (!image.ReadFromValueList(*list, n, n, LStr255("1"))) continue;
        Expect(Finite(image.Centre()));
        for (int i = 1; i <= 4; ++i) Expect(Finite(image.Corner(i)));
        TValueList written(nullptr);
        image.WriteToValueList(written, false);
        TImageObject back;
        Expect(back.ReadFromValueList(written, n, n, LStr255("1")));
        for (int i = 1; i <= 4; ++i) {
            TCartesian d;
            TCartesian::Subtract(d, back.Corner(i), image.Corner(i));
            Expect(d.Length() < 1e-9);
        }
        Expect(back.type == image.type && back.magnitude == image.magnitude && back.transparency == image.transparency);
        const bool unnamed = image.name.Length() == 0 && image.type == kImageTypeNone;
        Expect(SameText(back.name, unnamed ? LStr255("1") : image.name));
    }
    return 0;
}
