// Writes the button-bar strips: caelix_button_strips <icon folder> <normal.bmp> <disabled.bmp>.
#include "tools/buttonbar/button_strips.h"
#include "tools/surfaces/picture_files.h"
#include <cstdio>
#include <fstream>

namespace {

// A failed open leaves the stream in a failed state, which the write keeps, so the one test at the
// end covers both. A file already at the path is replaced.
bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return bool(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <icon folder> <normal.bmp> <disabled.bmp>\n", argv[0]);
        return 2;
    }
    ButtonStrip strip;
    for (int image = 0; image < kButtonImageCount; ++image) {
        const std::string name = StandardIconName(image);
        if (name.empty()) {
            DrawSkyImage(strip, image);
            continue;
        }
        ImageRGBA icon;
        const std::string path = std::string(argv[1]) + "/" + name;
        // PlaceIcon takes exactly 16 x 16 pixels, so another size ends the run with 1 here, before
        // either output is touched.
        if (!ReadPng(path, icon) || icon.width != kButtonSide || icon.height != kButtonSide) {
            std::fprintf(stderr, "cannot read a 16 x 16 picture from %s\n", path.c_str());
            return 1;
        }
        PlaceIcon(strip, image, icon.rgba);
    }
    // The greyed strip is tried only once the normal one has succeeded, so a failure there leaves
    // the normal strip already written.
    if (!WriteFile(argv[2], StripBitmapFile(strip, false)) || !WriteFile(argv[3], StripBitmapFile(strip, true))) {
        std::fprintf(stderr, "cannot write the strips\n");
        return 1;
    }
    return 0;
}
