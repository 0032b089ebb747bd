// caelix_messier_builder --photographs <textures.json> --pictures <folder> --catalogue <rows>
//                        --deep-sky <catalogue stream> --resources <Win32Data.qtr> --output <folder>
// Builds the Messier picture list at build time: Messier.dat (an image data file of kind 7500, the
// 110 objects in Messier order, numbered by Messier number) and, in the list's picture folder,
// M<n>.jpg for each object with a photograph (its sky black, its edges faded), which hangs by
// the photograph's corners; the others take their place and size from the catalogue. On failure the status is 1.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "layers/images/image_handler.h"
#include "tools/common/resource_tool_support.h"
#include "tools/common/tool_support.h"
#include "tools/galaxies/galaxy_sources.h"
#include "tools/messier/messier_sources.h"
#include "tools/messier/messier_list.h"
#include "tools/surfaces/picture_files.h"

namespace {

int Usage() {
    std::fprintf(stderr, "usage: caelix_messier_builder --photographs <file> --pictures <folder> --catalogue <file> "
                         "--deep-sky <file> --resources <file> --output <folder>\n");
    return 2;
}

// The picture without its transparency, over a black sky.
Image OverBlack(const ImageRGBA& rgba) {
    Image image;
    image.width = rgba.width;
    image.height = rgba.height;
    image.rgb.resize(size_t(rgba.width) * size_t(rgba.height) * 3);
    for (size_t i = 0, n = size_t(rgba.width) * size_t(rgba.height); i < n; ++i)
        for (int c = 0; c < 3; ++c) image.rgb[i * 3 + c] = uint8_t(rgba.rgba[i * 4 + c] * rgba.rgba[i * 4 + 3] / 255);
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    std::map<std::string, std::string> options;
    if (!tool_support::ReadNamedArguments(
            argc, argv, {"--photographs", "--pictures", "--catalogue", "--deep-sky", "--resources", "--output"}, options))
        return Usage();
    std::string json, rowsText, deepSky;
    if (!tool_support::ReadInputFiles<std::string>(
            {{options["--photographs"], &json}, {options["--catalogue"], &rowsText}, {options["--deep-sky"], &deepSky}}))
        return 1;
    const ResFileRefNum refNum = tool_support::OpenProgramResources(options["--resources"]);
    if (refNum < 0) return 1;
    namespace fs = std::filesystem;
    try {
        const auto photographs = messier::ReadPhotographs(json);
        const auto rows = messier::ReadCatalogueRows(rowsText);
        const auto distances = messier::DistancesByNumber(galaxies::ReadCatalogue(deepSky));
        const fs::path output(options["--output"]);
        const fs::path pictures = output / messier::PictureFolderName();
        fs::create_directories(pictures);
        const auto images = messier::MakeMessierImages(rows, photographs, distances);
        int written = 0;
        for (const auto& [number, photograph] : photographs) {
            ImageRGBA rgba;
            if (!ReadPng((fs::path(options["--pictures"]) / photograph.file).string(), rgba))
                throw messier::SourceError(photograph.file + ": not a readable picture");
            // The photograph's sky goes black and its edges fade, or its frame shows as a box
            // round the object.
            Image picture = OverBlack(rgba);
            SubtractBorderLevel(picture);
            FadeEdgesToBlack(picture, 0.15);
            if (!WriteJpeg((pictures / ("M" + std::to_string(number) + ".jpg")).string(), picture))
                throw messier::SourceError("cannot write the picture of M" + std::to_string(number));
            ++written;
        }
        // The binary list keeps the photographs' corners as they are; a list text would
        // square them into rectangles.
        std::vector<const TImageObject*> list;
        for (const auto& image : images) list.push_back(image.get());
        const std::string listPath = (output / "Messier.dat").string();
        if (SaveImageDataFile(listPath, LStr255("Messier"), kMessierImageKind, list) != noErr)
            throw messier::SourceError(listPath + ": cannot write");
        std::printf("caelix_messier_builder: %zu objects, %d pictures\n", images.size(), written);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "caelix_messier_builder: %s\n", e.what());
        CloseResourceFile(refNum);
        return 1;
    }
    CloseResourceFile(refNum);
    return 0;
}
