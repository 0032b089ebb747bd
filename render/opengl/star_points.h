#pragma once
// A batch of stars drawn as one point each: a small vertex shader sizes each point and a
// fragment shader samples the star sprite over it, so that llvmpipe and other software
// rasterisers set up one primitive a star instead of two triangles per sprite quad. The
// anti-aliased star's five offset quads become five samples of one fragment, summed as the
// quads' blending would have summed them; the picture stays that of the quads.
#include "render/opengl/opengl_drawer.h"
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// One draw call of interleaved star vertices: `stride` floats a vertex, holding the texture
// coordinate (`texSize` floats), the colour (four) and the position (two) at the given offsets.
struct TStarArrays {
    const float* data;
    size_t stride;
    int texSize;
    size_t texture, colour, position;
};
void DrawStarArrays(uint32_t primitive, const TStarArrays& arrays, size_t count);

// On unless a test or benchmark switches the points off to compare them with the quads.
extern bool gStarPointsAllowed;

class TStarPointShaders {
public:
    // The shaders of the current context's share group, built at the first call; null when
    // the driver offers no shaders or they do not build (the caller then draws quads).
    static TStarPointShaders* Get();

    // Draws the stars whose whole point the driver can draw and whose centre lies in the
    // viewport; gives back, in `left`, the others (too big or clipped at the frame's edge).
    // The sprite texture is bound and the preset chosen by the caller.
    void Draw(std::span<const TStarSprite> stars, bool darkOnLight, bool fast, std::vector<TStarSprite>& left);

private:
    TStarPointShaders() = default;
    bool Build();

    uint32_t mPrograms[2] = {0, 0};   // five samples, one sample
    int32_t mDarkUniforms[2] = {-1, -1};
    float mMaxPointSize = 1.0f;
    std::vector<float> mVertices;
};
