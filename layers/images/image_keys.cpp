/*
 * Packs a list kind and an image number into one 32-bit key; the main list's kind, held in a
 * file-wide global, selects its own form.
 */
#include "layers/images/image_keys.h"

#include "layers/images/image_object.h"

namespace {
int32_t gMainImageListKind = 0;
}

int32_t GetMainImageListKind() { return gMainImageListKind; }

void SetMainImageListKind(int32_t kind) {
    if (gMainImageListKind == 0) gMainImageListKind = kind;
}

void ResetMainImageListKindForTesting(int32_t kind) { gMainImageListKind = kind; }

ImageObjectKey MakeImageObjectKey(int32_t kind, int32_t number) {
    const uint32_t n = uint32_t(number);
    if (kind == kMessierImageKind) return 0x4D4C0000u + (n << 16);
    if (kind == gMainImageListKind) return 0x43490000u + n;
    // Image 2 of an ordinary kind 5 gives 0x20005.
    return (n << 16) + uint32_t(kind);
}
