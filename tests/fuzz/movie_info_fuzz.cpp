// Damaged movie files: the INFO reader must stay inside the bytes and keep its texts short.
#include "toolbox/movie_info.h"
#include <algorithm>
#include <cstdlib>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // An exact-size copy, so that any read past the end trips AddressSanitizer.
    std::unique_ptr<uint8_t[]> exact(new uint8_t[size]);
    std::copy(data, data + size, exact.get());
    TMovieInfoTexts texts;
    if (!ReadMovieInfoTexts({exact.get(), size}, texts)) return 0;
    if (texts.title.size() > 255 || texts.comment.size() > 255 || texts.requirement.size() > 255) std::abort();
    return 0;
}
