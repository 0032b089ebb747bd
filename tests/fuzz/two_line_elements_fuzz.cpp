// The two-line reader over arbitrary pairs of lines: a pair it takes leaves an element set
// with no NaN in it, and composing that set gives two lines of 69 characters whose
// checksums hold (or a refusal for an open orbit).
#include "ephemeris/elements/simple_single_stage_elements.h"
#include "ephemeris/elements/two_line_elements.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The bytes make two lines; pairs of the right shape are the interesting ones, so the
    // input fills the two lines' columns after their line numbers.
    std::string one = "1" + std::string(68, ' '), two = "2" + std::string(68, ' ');
    for (size_t k = 0; k < size && k < 136; ++k) (k < 68 ? one[k + 1] : two[k - 67]) = char(data[k]);
    if (size > 136 && data[136] == 0) one.pop_back();   // a wrong length now and then
    TSimpleSingleStageElements set;
    if (!set.SetFromTwoLines(one, two, 4.26e-5, 1.0, 3.0e-6)) return 0;
    for (double v : {set.a, set.e, set.L0, set.n, set.nRate, set.i, set.node, set.perihelionLongitude, set.GetEpoch()})
        if (std::isnan(v)) std::abort();
    std::string l1, l2;
    if (!ComposeTwoLines(set, l1, l2, nullptr)) return 0;
    if (l1.size() != 69 || l2.size() != 69 || !TwoLineChecksumHolds(l1) || !TwoLineChecksumHolds(l2)) std::abort();
    return 0;
}
