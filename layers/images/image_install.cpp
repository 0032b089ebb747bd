// The image layers join the program: their option and selection classes. Image list files
// are read through the start-up registry's description entries.
#include "layers/images/image_handler.h"
#include "layers/images/image_options.h"
#include "layers/images/image_selection.h"

void InstallImageLayers() {
    RegisterOptionsClass(kImageOptionsClassId, [] { return std::make_unique<TImageOptions>(); });
    TImageSelection::Register();
}
