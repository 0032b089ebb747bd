// The native build draws no pictures: no type has one.
#include "layers/custom/custom_handler.h"

void TTypePictureDeleter::operator()(TTexture*) const {}
TCustomLH::TypePicture TCustomLH::LoadTypePicture(int32_t) const { return nullptr; }
