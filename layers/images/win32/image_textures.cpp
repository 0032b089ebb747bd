// An image's two textures, made on the first draw that needs them.
#include "layers/images/image_object.h"
#include "render/opengl/texture.h"

void TImageTextureDeleter::operator()(TTexture* texture) const { delete texture; }

TTexture* TImageObject::GetLargeTexture() {
    if (!mLarge) mLarge.reset(new TTexture);
    return mLarge.get();
}

TTexture* TImageObject::GetSmallTexture() {
    if (!mSmall) mSmall.reset(new TTexture);
    return mSmall.get();
}

void TImageObject::PurgeTextures() {
    if (mLarge) mLarge->ReleaseImage();
    if (mSmall) mSmall->ReleaseImage();
}
