#pragma once
// The toolbox picture: a version 2 picture record (all header fields big-endian) whose
// drawing is one direct-pixel bitmap of 32-bit pixels. Writing makes exactly that subset;
// reading accepts it (and the few opcodes that carry no drawing), refusing anything else.
#include "toolbox/memory_handles.h"
#include <cstdint>
#include <span>
#include <vector>

// An image of 0x00RRGGBB pixels, rows top to bottom.
struct PictPixels {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint32_t> pixels;

    uint32_t At(int32_t h, int32_t v) const { return pixels[size_t(v) * size_t(width) + size_t(h)]; }
};

enum : OSErr {
    kPictBadFormat = -2011,   // not a picture this reader knows, or damaged
    kPictTooLarge = -2012,    // larger than a 16-bit frame can describe
};

// The picture record's bytes for the image (at most 32767 pixels each way).
OSErr EncodePictRecord(const PictPixels& image, std::vector<uint8_t>& record);
// The image of a picture record; kPictBadFormat for a record that is truncated, damaged or
// holds an opcode this reader does not know how to skip.
OSErr DecodePictRecord(std::span<const uint8_t> record, PictPixels& image);

// A picture in a handle, and its frame (top, left, bottom, right) from the header.
Handle NewPictureHandle(const std::vector<uint8_t>& record);
bool GetPictureFrame(Handle picture, int16_t (&frame)[4]);
// A picture handle given by reference is disposed of and the reference cleared.
void DisposePicture(Handle& picture);

// A picture file: 512 zero bytes, then the record.
constexpr size_t kPictFileHeaderSize = 512;
std::vector<uint8_t> MakePictFileImage(std::span<const uint8_t> record);
// The record of a picture file's bytes (empty when shorter than the header).
std::span<const uint8_t> PictRecordOfFile(std::span<const uint8_t> file);
