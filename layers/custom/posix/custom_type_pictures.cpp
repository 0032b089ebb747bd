// The native build draws no pictures: no type has one.
#include "layers/custom/custom_handler.h"

void TTypePictureDeleter::operator()(TTexture*) const {}
TTexture* TCustomLH::GetTypePicture(int32_t) { return nullptr; }
