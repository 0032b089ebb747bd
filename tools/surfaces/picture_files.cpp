/*
 * Moves pictures between files and tightly packed 8-bit buffers, with libjpeg for RGB and libpng
 * for RGBA, and darkens RGB pictures in place. Both fades compute a distance from the border, turn
 * it into a weight with Feather and let Scale apply it. SubtractBorderLevel has to run before a
 * fade, since afterwards the border ring is black and its level is 0.
 */
#include "picture_files.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>
#include <png.h>

bool ReadJpeg(const std::string& path, Image& out) {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return false;
    jpeg_decompress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, file);
    jpeg_read_header(&info, TRUE);
    // Set between reading the header, which fills in default output settings, and starting the
    // decompression, which fixes them.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    out.width = int(info.output_width);
    out.height = int(info.output_height);
    out.rgb.assign(size_t(out.width) * out.height * 3, 0);
    // jpeg_read_scanlines advances output_scanline, which both moves the row pointer and ends the
    // loop.
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = out.rgb.data() + size_t(info.output_scanline) * out.width * 3;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    std::fclose(file);
    return out.width > 0 && out.height > 0;
}

bool ReadPng(const std::string& path, ImageRGBA& out) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
    // Asks libpng to convert to RGBA; it must precede PNG_IMAGE_SIZE, which works out the byte
    // count from this format.
    image.format = PNG_FORMAT_RGBA;
    out.width = int(image.width);
    out.height = int(image.height);
    out.rgba.assign(PNG_IMAGE_SIZE(image), 0);
    if (!png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr)) {
        png_image_free(&image);
        return false;
    }
    return out.width > 0 && out.height > 0;
}

// The rectangle must lie inside the image, because rows are read straight from its buffer.
bool WriteJpeg(const std::string& path, const Image& image, int left, int top, int width, int height) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space set above and also reset the quality, so the
    // quality call has to follow.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 88, TRUE);
    jpeg_start_compress(&info, TRUE);
    for (int y = 0; y < height; ++y) {
        // Steps over whole image rows, not rows of the part: with left 10, top 2 and an image 100
        // wide, the first row starts at byte 630. The cast is only for libjpeg's non-const row
        // type.
        JSAMPROW row = const_cast<uint8_t*>(image.rgb.data()) + (size_t(top + y) * image.width + left) * 3;
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return std::fclose(file) == 0;
}

bool WriteJpeg(const std::string& path, const Image& image) {
    return WriteJpeg(path, image, 0, 0, image.width, image.height);
}

bool WritePng(const std::string& path, const ImageRGBA& image) {
    // libpng reads width x height x 4 bytes from the buffer, so a size that disagrees is refused
    // before any file is opened.
    if (image.width < 1 || image.height < 1 || image.rgba.size() != size_t(image.width) * image.height * 4) return false;
    png_image out{};
    out.version = PNG_IMAGE_VERSION;
    out.width = png_uint_32(image.width);
    out.height = png_uint_32(image.height);
    out.format = PNG_FORMAT_RGBA;
    return png_image_write_to_file(&out, path.c_str(), 0, image.rgba.data(), 0, nullptr) != 0;
}

namespace {

// 1 at `inside` and beyond, 0 at 0, smooth between.
double Feather(double distance, double inside) {
    // A zero width would divide by zero, so it becomes a hard edge instead.
    if (!(inside > 0)) return distance > 0 ? 1.0 : 0.0;
    const double t = std::clamp(distance / inside, 0.0, 1.0);
    // The curve is flat at both ends, so the fade shows no crease: t 0.25 gives about 0.16, and t
    // 0.5 gives 0.5.
    return t * t * (3 - 2 * t);
}

// The weight must stay within 0 to 1, as Feather's does, for the product to fit a byte.
template <typename Weight>
void Scale(Image& image, Weight weight) {
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const double w = weight(x, y);
            uint8_t* p = image.rgb.data() + (size_t(y) * size_t(image.width) + size_t(x)) * 3;
            for (int c = 0; c < 3; ++c) p[c] = uint8_t(std::lround(p[c] * w));
        }
}

}  // namespace

void FadeEdgesToBlack(Image& image, double share) {
    // For a 200 x 100 picture and share 0.1 the fade is 10 pixels wide: the outermost pixels turn
    // black, the sixth is halved and the eleventh keeps its colour.
    const double inside = std::min(image.width, image.height) * std::clamp(share, 0.0, 0.5);
    Scale(image, [&](int x, int y) {
        // Pixel centres: the outermost pixels stand half a pixel in from the border.
        const double edge = std::min({x + 0.5, image.width - x - 0.5, y + 0.5, image.height - y - 0.5}) - 0.5;
        return Feather(edge, inside);
    });
}

void FadeToBlackOutsideCircle(Image& image, double share) {
    const double radius = std::min(image.width, image.height) / 2.0;
    const double inside = radius * std::clamp(share, 0.0, 1.0);
    Scale(image, [&](int x, int y) {
        const double r = std::hypot(x + 0.5 - image.width / 2.0, y + 0.5 - image.height / 2.0);
        // For a 100 x 100 picture and share 0.2, full colour holds out to 39.5 pixels from the
        // centre and black starts at 49.5.
        return Feather(radius - 0.5 - r, inside);
    });
}

void SubtractBorderLevel(Image& image) {
    if (image.width < 1 || image.height < 1) return;
    std::vector<uint8_t> channels[3];
    auto take = [&](int x, int y) {
        const uint8_t* p = image.rgb.data() + (size_t(y) * size_t(image.width) + size_t(x)) * 3;
        for (int c = 0; c < 3; ++c) channels[c].push_back(p[c]);
    };
    for (int x = 0; x < image.width; ++x) take(x, 0), take(x, image.height - 1);
    // Skips the first and last rows, already taken whole, so that corners are not counted twice.
    for (int y = 1; y + 1 < image.height; ++y) take(0, y), take(image.width - 1, y);
    int level[3];
    for (int c = 0; c < 3; ++c) {
        // A median keeps a few bright border pixels from raising the level. Only the middle
        // element needs its sorted place; for an even count it is the upper of the two.
        std::nth_element(channels[c].begin(), channels[c].begin() + channels[c].size() / 2, channels[c].end());
        level[c] = channels[c][channels[c].size() / 2];
    }
    // Bytes run R, G, B, so i % 3 picks the channel. With level 12, 40 becomes 28 and 9 stops at 0
    // instead of wrapping round.
    for (size_t i = 0; i < image.rgb.size(); ++i) image.rgb[i] = uint8_t(std::max(0, image.rgb[i] - level[i % 3]));
}
