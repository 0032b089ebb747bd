#pragma once
// What the OpenGL benchmarks give the drawer: a generated star sprite (a white disc fading
// to black at its rim, written to the temporary folder) and the fast-star preference.
#include <windows.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "render/opengl/gl_services.h"
#include "render/pictures/image_codecs.h"

namespace bench_gl {

inline std::string WriteStarSprite() {
    char folder[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, folder);
    const std::string path = std::string(folder) + "caelix_bench_star.png";
    PictPixels image;
    image.width = image.height = 64;
    image.pixels.resize(64 * 64);
    for (int v = 0; v < 64; ++v)
        for (int h = 0; h < 64; ++h) {
            const double d = std::hypot(h - 31.5, v - 31.5) / 32.0;
            const uint32_t level = d >= 1.0 ? 0 : uint32_t(255 * (1.0 - d * d));
            image.pixels[size_t(v) * 64 + h] = level << 16 | level << 8 | level;
        }
    std::vector<uint8_t> bytes;
    EncodeImageBytes(image, kImagePNG, 0, bytes);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return path;
}

class BenchServices : public TOpenGLServices {
public:
    BenchServices() : sprite(WriteStarSprite()) {}
    bool FindDataFile(const char* name, FSSpec& spec) override {
        return std::string(name) == "StarImageFULL.pct" && MakeFileSpecFromPath(sprite.c_str(), &spec) == noErr;
    }
    bool FastStarsPreference() const override { return fast; }
    std::string sprite;
    bool fast = true;
};

}  // namespace bench_gl
