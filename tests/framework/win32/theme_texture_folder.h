#pragma once
// A textures folder of generated pictures, found through test services, for the shapes the
// theme and the dividers cut from texture pictures. The shared textures forget their
// pictures on both ends, so no test sees another's.
#include "../../render/win32/opengl_fixture.h"
#include "framework/controls/theme_textures.h"
#include "support/test_environment.h"
#include "toolbox/pict_record.h"
#include <windows.h>
#include <functional>
#include <optional>
#include <string>

namespace theme_test {

// Strip cell colours: the group in red, the place within the group in green, never black.
inline uint32_t CellColour(int cell) { return uint32_t(0x20 + 0x20 * (cell / 5)) << 16 | uint32_t(0x30 + 0x30 * (cell % 5)) << 8 | 0xA0; }

inline PictPixels Picture(int width, int height, const std::function<uint32_t(int h, int v)>& colour) {
    PictPixels image;
    image.width = width;
    image.height = height;
    image.pixels.resize(size_t(width) * size_t(height));
    for (int v = 0; v < height; ++v)
        for (int h = 0; h < width; ++h) image.pixels[size_t(v) * size_t(width) + size_t(h)] = colour(h, v);
    return image;
}

// A strip of `cells` cells `unit` pixels wide, each of its own CellColour.
inline PictPixels Strip(int cells, int unit, int height) {
    return Picture(cells * unit, height, [unit](int h, int) { return CellColour(h / unit); });
}

inline PictPixels Solid(int width, int height, uint32_t rgb) {
    return Picture(width, height, [rgb](int, int) { return rgb; });
}

// 0x00RRGGBB as GetPixel answers it.
inline COLORREF AsColorRef(uint32_t rgb) { return RGB(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF); }

class TextureFolder {
public:
    // Into the given services (the OpenGL fixture's own), or into services of its own.
    explicit TextureFolder(gl_test::TestGLServices* services = nullptr) : mServices(services ? services : &mOwn) {
        mServices->dataFolder = caelix_test::MakeScratchFolder("theme");
        CreateDirectoryA((mServices->dataFolder + "Textures").c_str(), nullptr);
        if (services == nullptr) mOwnInstalled.emplace(&mOwn);
        ReleaseThemeTextures();
    }
    ~TextureFolder() {
        ReleaseThemeTextures();
        mOwnInstalled.reset();
    }
    TextureFolder(const TextureFolder&) = delete;
    TextureFolder& operator=(const TextureFolder&) = delete;

    void Write(int16_t item, const PictPixels& image) const { WriteNamed(TextureNameOf(item), image); }
    void WriteNamed(const std::string& name, const PictPixels& image) const {
        gl_test::WriteImage(mServices->dataFolder + "Textures\\" + name, image);
    }

private:
    gl_test::TestGLServices mOwn;
    gl_test::TestGLServices* mServices;
    std::optional<gl_test::ScopedOpenGLServices> mOwnInstalled;
};

}  // namespace theme_test
