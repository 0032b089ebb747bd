// Galaxy parameter files from arbitrary value-list text: every type's set holds finite
// triples, a bulge and a disc of some size, a star field of 10 to 3000 stars and a bare
// image name; it writes to a list that reads back as the same set, and its size classes
// and texture levels stay in their ranges.
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "foundation/core/exceptions.h"
#include "foundation/io/memory_streams.h"
#include "foundation/values/value_list.h"
#include "foundation/values/value_list_text.h"
#include "layers/galaxies/galactic_parameters.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

void Expect(bool condition) {
    if (!condition) std::abort();
}

struct Triples {
    double shape[3], image[3], limits[3], stars[3];
};

Triples Of(const TGalacticParameterSet& set) {
    Triples t{};
    set.GetShapeTriple(t.shape);
    set.GetImageTriple(t.image);
    set.GetSizeLimits(t.limits);
    set.GetStarFieldTriple(t.stars);
    return t;
}

bool Near(double a, double b) { return std::fabs(a - b) <= 1e-14 * std::max(1.0, std::fabs(a)); }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::StartProgram();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 20)) return 0;
    const std::unique_ptr<TValueList> file = fuzz_support::ReadValueListText(data, size);
    if (file == nullptr) return 0;
    const LStr255 folder("Galaxies_3D");
    for (int32_t type = -10; type <= 29; ++type) {
        TGalacticParameterSet set(file.get(), type, folder);
        const Triples t = Of(set);
        for (const double* triple : {t.shape, t.image, t.limits, t.stars})
            for (int i = 0; i < 3; ++i) Expect(std::isfinite(triple[i]));
        Expect(t.shape[0] > 0.0 && t.shape[1] > 0.0);
        Expect(t.stars[0] >= 10.0 && t.stars[0] <= 3000.0);
        const LString& name = set.GetCurrentImageName();
        for (uint8_t i = 0; i < name.Length(); ++i) {
            const char c = char(name.TextPtr()[i]);
            Expect(c != '/' && c != '\\' && c != ':');
        }
        for (double diameter : {-1.0, 0.0, t.limits[0], t.limits[1], 1e300}) {
            const int32_t sizeClass = set.SizeClass(diameter);
            Expect(sizeClass >= 0 && sizeClass <= 2);
        }
        TValueList written(nullptr);
        set.WriteToValueList(written);
        TGalacticParameterSet again(&written, type, folder);
        const Triples u = Of(again);
        for (int i = 0; i < 3; ++i)
            Expect(Near(t.shape[i], u.shape[i]) && Near(t.image[i], u.image[i]) && Near(t.limits[i], u.limits[i]) &&
                   Near(t.stars[i], u.stars[i]));
    }
    for (double apparent : {-5.0, 0.0, 24.0, 1e9, std::nan("")}) {
        const int32_t level = TGalacticParameterSet::TextureLevel(apparent);
        Expect(level >= 0 && level < TGalacticParameterSet::kLevels);
    }
    return 0;
}
