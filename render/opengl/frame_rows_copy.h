#pragma once
// Rows of an OpenGL frame read into memory and copied back into it. Through a software
// rasteriser (llvmpipe and its kin) a pass over the whole frame costs every pixel a fragment,
// while reading the rows and copying them back costs a plain copy each way; light added to a
// whole frame in memory then costs less than a rectangle blended over it. Elsewhere (a
// graphics card would wait for its queue at every read), and wherever the frame's state
// would make a copy differ from drawing (a stencil or scissor test in force, a frame drawn
// elsewhere than into the window, multisampling), the caller draws instead.
// Pixels in memory are 32-bit 0xAARRGGBB, the order the window's frame keeps.
#include <cstdint>
#include <vector>

class TOpenGLDrawer;

// On unless a test or benchmark compares the copies with drawing.
extern bool gFrameRowCopiesAllowed;

class TFrameRowsCopy {
public:
    TFrameRowsCopy() = default;
    TFrameRowsCopy(const TFrameRowsCopy&) = delete;
    TFrameRowsCopy& operator=(const TFrameRowsCopy&) = delete;

    // Whether the current context and its state let a copy stand for drawing, and make it pay.
    static bool Usable();
    // Rows `top` to `bottom` (exclusive, counted from the frame's top) of a frame `width` x
    // `height`, read into `rows` with the bottom row first, as OpenGL counts them.
    void Read(int32_t top, int32_t bottom, int32_t width, int32_t height, std::vector<uint32_t>& rows);
    // `rows` (the top row first, `width` pixels each) copied into the frame's rows `top` to
    // `bottom`; false, with the frame untouched, when the driver refused the copy.
    bool Write(TOpenGLDrawer& drawer, const uint32_t* rows, int32_t top, int32_t bottom, int32_t width,
               int32_t height);

private:
    uint32_t mTexture = 0;
    int32_t mTextureWidth = 0, mTextureHeight = 0;
};
