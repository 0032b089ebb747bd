#pragma once
// The string lists of the image layer: keys, names and messages.
#include <cstdint>

class TCartesian;

constexpr int16_t kImagePlaceholderItem = 1;
constexpr int16_t kImagePictureSuffixItem = 2;
constexpr int16_t kImageMenuTitleItem = 4;
constexpr int16_t kImageDeleteOutsideItem = 16;
constexpr int16_t kImageKeyTemplateItem = 17;
constexpr int16_t kImageValueKeysListID = 10125;

