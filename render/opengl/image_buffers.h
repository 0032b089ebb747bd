#pragma once
// Image buffers: 32-bit 'RGBA' pixels (bytes red, green, blue, alpha in memory), rows of
// width x 4 bytes and one spare row, for pictures on their way to OpenGL textures and for
// frames read back. The pixel-map operations take the buffer's pixel block and work on
// the formats they recognise.
#include "foundation/geometry/points_rects.h"
#include "render/pixels/pixel_block.h"
#include "toolbox/file_spec.h"
#include <cstdint>
#include <memory>
#include <vector>

constexpr uint32_t kPixelFormatRGBA = 0x52474241;   // 'RGBA'
constexpr uint32_t kPixelFormat5551 = 0x35353531;   // '5551'

struct TImageBuffer {
    std::vector<uint8_t> memory;
    TPixelBlock pixels;   // format 'RGBA'
};

// 1 as it is; 2 nearest power of two (ties down) up to the limit; 3 the power below; 4 the
// power above; 5..10 fixed sizes 32..1024; otherwise 0.
int32_t RoundToPowerOfTwo(int32_t value, int32_t mode, int32_t limit);
// The power-of-two size of a picture within the area bound of 2 x gMaxTextureEdge^2.
void PowerOfTwoSize(int32_t& width, int32_t& height);
bool ComputeTextureSize(int32_t width, int32_t height, std::unique_ptr<TImageBuffer>& buffer, bool powerOfTwo,
                        bool border);
bool CheckImageBufferForTexture(std::unique_ptr<TImageBuffer>& buffer);

// The picture scaled to fill a power-of-two buffer; `natural` its own size. 0, -43 when no
// buffer can be made, or the decoder's code.
int16_t LoadPictureToImageBuffer(const FSSpec& spec, std::unique_ptr<TImageBuffer>& buffer, FPoint& natural,
                                 bool quarter);
int16_t LoadPictureTexture(const FSSpec& spec, uint32_t& texture, FPoint& natural, bool ignored, bool mipmap,
                           bool quarter, bool subtractMean, uint32_t& bytes);
bool UploadTexture(bool ignored, bool mipmap, const TPixelBlock* pixels, uint32_t& texture);
// GL_UNSIGNED_BYTE and GL_RGBA for the four formats textures take; false for others.
bool PixelFormatToGL(const TPixelBlock* pixels, uint32_t& type, uint32_t& format);
bool MakeAlphaFromColour(const TPixelBlock* pixels, bool fromBrightness);
bool SubtractMeanColour(const TPixelBlock* pixels);
bool ConvertPixelsForTexture(const TPixelBlock* pixels);
// Rows top to bottom.
void FlipBufferVertically(TImageBuffer& buffer);
// The software rasteriser's mode standing in for a render-state preset.
int32_t TextureSizeForLevel(int32_t preset, double alpha);
