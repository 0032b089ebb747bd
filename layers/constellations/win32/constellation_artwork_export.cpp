// Exporting the artwork file under a name the user chooses, and the pictures' textures.
#include "foundation/core/exceptions.h"
#include "framework/files/file_dialog.h"
#include "layers/constellations/constellation_di.h"
#include "layers/constellations/sky_illustration.h"
#include "render/opengl/texture.h"

void TIllustrationTextureDeleter::operator()(TTexture* texture) const { delete texture; }

void TConstellationDI::ExportArtworkFile() const {
    FileDialogRecord dialog;
    FSSpec spec;
    LStr255 name;
    if (!dialog.AskSave(spec, name, LStr255("Constellation Verrow"), nullptr)) return;
    if (const int16_t error = WriteArtworkFile(spec)) ThrowLException(error);
}
