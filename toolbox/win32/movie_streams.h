#pragma once
// The decoders behind TMovieFile: Video for Windows for AVI files, Media Foundation for
// QuickTime movies. Each hands out whole frames in their natural size.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "toolbox/result_codes.h"

// A decoded frame: rows top first, bytes red, green, blue, alpha (255).
struct TRgbaFrame {
    int32_t width = 0, height = 0;
    std::vector<uint8_t> pixels;
};

// What a decoder tells of its movie: frames last scale / rate seconds each.
struct TMovieStreamFacts {
    int32_t width = 0, height = 0, frames = 0, rate = 0, scale = 1;
};

class TMovieStreams {
public:
    virtual ~TMovieStreams() = default;
    // False when the frame cannot be decoded.
    virtual bool Decode(int32_t index, TRgbaFrame& out) = 0;
};

// Null with the failure in result (-43 when the file is missing or holds no video).
std::unique_ptr<TMovieStreams> OpenAviStreams(const std::string& path, TMovieStreamFacts& facts, OSErr& result);
std::unique_ptr<TMovieStreams> OpenMediaFoundationStreams(const std::string& path, TMovieStreamFacts& facts,
                                                          OSErr& result);
