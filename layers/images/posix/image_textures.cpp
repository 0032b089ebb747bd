// The native build draws no pictures: images have no textures.
#include "layers/images/image_object.h"

void TImageTextureDeleter::operator()(TTexture*) const {}
TTexture* TImageObject::GetLargeTexture() { return nullptr; }
TTexture* TImageObject::GetSmallTexture() { return nullptr; }
void TImageObject::PurgeTextures() {}
