// A custom catalogue's type pictures, read from their files.
#include "layers/custom/custom_handler.h"
#include "render/opengl/texture.h"

void TTypePictureDeleter::operator()(TTexture* texture) const { delete texture; }

TCustomLH::TypePicture TCustomLH::LoadTypePicture(int32_t type) const {
    FSSpec spec;
    TypePicture texture(new TTexture);
    if (LocateTypePicture(type, spec) == noErr && texture->LoadImageFile(spec, TTexture::kFull, 0, false))
        return texture;
    return nullptr;
}
