// A custom catalogue's type pictures, loaded on first request and kept for the run.
#include "layers/custom/custom_handler.h"
#include "render/opengl/texture.h"

void TTypePictureDeleter::operator()(TTexture* texture) const { delete texture; }

TTexture* TCustomLH::GetTypePicture(int32_t type) {
    if (type < 0 || type >= kCustomGroups) return nullptr;
    const size_t i = size_t(type);
    if (!mTypePictureLooked[i]) {
        mTypePictureLooked[i] = true;
        FSSpec spec;
        std::unique_ptr<TTexture, TTypePictureDeleter> texture(new TTexture);
        if (LocateTypePicture(type, spec) == noErr && texture->LoadImageFile(spec, TTexture::kFull, 0, false))
            mTypePictures[i] = std::move(texture);
    }
    return mTypePictures[i].get();
}
