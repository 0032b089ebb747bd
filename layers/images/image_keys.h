#pragma once
// One number for one image of one list, as labels, plug-ins and selections compare them.
#include <cstdint>

using ImageObjectKey = uint32_t;

// The kind of the list new images of sky objects go to; 0 until such a list starts, set
// once.
int32_t GetMainImageListKind();
void SetMainImageListKind(int32_t kind);   // only the first non-zero call counts
void ResetMainImageListKindForTesting(int32_t kind);

ImageObjectKey MakeImageObjectKey(int32_t kind, int32_t number);
