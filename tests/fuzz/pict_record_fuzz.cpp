// Damaged picture records: the reader must refuse them or give an image that writes and
// reads back unchanged.
#include "toolbox/pict_record.h"
#include <algorithm>
#include <cstdlib>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // An exact-size copy, so that any read past the end trips AddressSanitizer.
    std::unique_ptr<uint8_t[]> exact(new uint8_t[size]);
    std::copy(data, data + size, exact.get());
    PictPixels image;
    if (DecodePictRecord({exact.get(), size}, image) != 0) return 0;
    if (image.pixels.size() != size_t(image.width) * size_t(image.height)) std::abort();
    std::vector<uint8_t> record;
    if (EncodePictRecord(image, record) != 0) return 0;   // wider than a record can hold
    PictPixels again;
    if (DecodePictRecord(record, again) != 0 || again.pixels != image.pixels) std::abort();
    return 0;
}
