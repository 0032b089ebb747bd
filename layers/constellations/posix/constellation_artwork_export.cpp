// Without file dialogs or textures: nothing to ask and nothing to delete.
#include "layers/constellations/constellation_di.h"
#include "layers/constellations/sky_illustration.h"

void TIllustrationTextureDeleter::operator()(TTexture*) const {}

void TConstellationDI::ExportArtworkFile() const {}

void TConstellationDI::AddFigureSetMenuItems() const {}
