#pragma once
// The stars of an OpenGL frame as the anti-aliased dots of the software frame, plotted into
// memory and added to the frame as one textured rectangle: both ways of drawing show the
// same stars, and where sprites drawn one by one each cost a software rasteriser a primitive
// and a block of shaded pixels, the rectangle costs one pass over the rows the dots touch,
// however many stars there are.
// Where a software rasteriser draws the frame, the rows are read back, the dots added to
// them in memory and the sums copied in, which costs less than that pass. The memory holds
// the frame's own order of bytes, and the rows a frame used are cleared as the next frame
// plots its first dot, so that they are in the cache for its dots.
#include <cstdint>
#include <vector>

#include "foundation/geometry/points_rects.h"
#include "render/opengl/frame_rows_copy.h"
#include "render/pixels/pixel_block.h"
#include "render/pixels/star_dots.h"

class TOpenGLDrawer;

class TStarDotLayer {
public:
    TStarDotLayer() = default;
    TStarDotLayer(const TStarDotLayer&) = delete;
    TStarDotLayer& operator=(const TStarDotLayer&) = delete;

    // A star: its light goes to a dot (diameter in pixels, colour 0x00RRGGBB) in a frame of
    // the given size, which a new size clears.
    void Plot(FPoint centre, float size, uint32_t colour, int32_t width, int32_t height);
    // The dots plotted since the last call added to the drawer's frame; the memory is cleared
    // for the next frame.
    void Draw(TOpenGLDrawer& drawer);
    bool IsEmpty() const { return mTop >= mBottom; }
    // The plotted pixel (0x00RRGGBB) of the frame, for tests.
    uint32_t PixelAt(int32_t h, int32_t v) const;

private:
    void Resize(int32_t width, int32_t height);
    void Upload();
    void DrawRectangle(TOpenGLDrawer& drawer);
    bool AddByCopy(TOpenGLDrawer& drawer);

    void ClearUsedRows();

    std::vector<uint32_t> mPixels;
    TPixelBlock mBlock;
    TStarLevelTable mLevels;
    int32_t mTop = 0, mBottom = 0;           // the rows that hold dots (bottom exclusive)
    int32_t mUsedTop = 0, mUsedBottom = 0;   // the rows the last drawn frame left, not yet cleared
    uint32_t mTexture = 0;
    int32_t mTextureWidth = 0, mTextureHeight = 0;
    TFrameRowsCopy mCopy;
    std::vector<uint32_t> mFrameRows, mSums;   // the rows read back, and with the dots added
};
