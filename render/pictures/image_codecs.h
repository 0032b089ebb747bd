#pragma once
// Image files through the system's imaging component: JPEG, PNG, BMP, TIFF and GIF to and
// from 0x00RRGGBB pixels. Format codes are the four-character file types.
#include "toolbox/pict_record.h"
#include "toolbox/result_codes.h"
#include <cstdint>
#include <span>
#include <vector>

constexpr OSType kImageJPEG = FourCC("JPEG");
constexpr OSType kImagePNG = FourCC("PNGf");
constexpr OSType kImageBMP = FourCC("BMPf");
constexpr OSType kImageTIFF = FourCC("TIFF");
constexpr OSType kImageGIF = FourCC("GIFf");
constexpr OSType kImagePICT = FourCC("PICT");

// Whether an encoder exists for the format.
bool HasImageEncoder(OSType format);
// Any image file the system can read; false for damaged or truncated data.
bool DecodeImageBytes(std::span<const uint8_t> bytes, PictPixels& image);
// The same with each pixel's alpha in its top byte (0xAARRGGBB; opaque formats give 0xFF).
bool DecodeImageBytesWithAlpha(std::span<const uint8_t> bytes, PictPixels& image);
// The image as a file of the format; quality 0..1024 for JPEG (768 is high).
bool EncodeImageBytes(const PictPixels& image, OSType format, int32_t quality, std::vector<uint8_t>& file);
