// The image layers join the program: their option and selection classes, and the reader
// of image list files in front of the layer descriptions' other reader.
#include "layers/images/image_handler.h"
#include "layers/images/image_options.h"
#include "layers/images/image_selection.h"
#include "scene/layers/handler_list.h"

namespace {

TLayerDescriptionReader gNextReader = nullptr;

std::unique_ptr<TLayerHandler> ReadDescription(const TValueList& description, const TLHList& list) {
    if (std::unique_ptr<TLayerHandler> handler = MakeImageListHandler(description, list)) return handler;
    return gNextReader != nullptr ? gNextReader(description, list) : nullptr;
}

}  // namespace

void InstallImageLayers() {
    RegisterOptionsClass(kImageOptionsClassId, [] { return std::make_unique<TImageOptions>(); });
    TImageSelection::Register();
    const TLayerDescriptionReader previous = SetLayerDescriptionReader(&ReadDescription);
    if (previous != &ReadDescription) gNextReader = previous;
}
