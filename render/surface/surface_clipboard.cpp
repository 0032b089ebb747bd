// The surface's picture: as a toolbox picture and onto the clipboard.
#include "render/pictures/picture_utilities.h"
#include "render/surface/screen_environment.h"

// The copy comes first: if it cannot be made the clipboard keeps what it holds.
bool TScreenEnvironment::CopyToClipboard() const { return PutDIBOnClipboard(MakePackedDIB()); }

Handle TScreenEnvironment::MakePicture() {
    if (mState != kAllocated) return nullptr;
    GdiFlush();
    PictPixels image;
    image.width = mBlock.width;
    image.height = mBlock.height;
    image.pixels.reserve(size_t(image.width) * size_t(image.height));
    for (int32_t v = 0; v < image.height; ++v)
        for (int32_t h = 0; h < image.width; ++h) {
            TRGBColor colour;
            mBlock.GetColorAt(mBlock.originH + h, mBlock.originV + v, colour);
            image.pixels.push_back((uint32_t(colour.Red() >> 8) << 16) | (uint32_t(colour.Green() >> 8) << 8) |
                                   uint32_t(colour.Blue() >> 8));
        }
    return PictureFromPixels(image);
}
