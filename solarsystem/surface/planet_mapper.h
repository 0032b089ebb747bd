#pragma once
// The lit, textured globe of one body: a latitude-longitude mesh whose seams meet the tile
// seams of the body's surface map, the quads the view can see, per tile the coarsest map
// level sharp enough, drawn as screen-space triangles through OpenGL lighting or the
// software rasteriser. One mapper serves one draw. Also the process-wide surface tone
// table that the software path lifts the mid tones through.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/values/rgb_color.h"

class TDynamicPlanet;
class TMipMappedTiledImage;
class TPlanetSurfaceChunker;
class TScene;
class TSegmentedImage;
class TTexture;
struct TSurfaceCorner;

struct TSurfaceVertex {
    float normal[3] = {0, 0, 0};   // unit, OpenGL eye axes
    float x = 0, y = 0;            // pixels
    float s = 0, t = 0;            // texture (pixels of the tile on the software path)
    float shade = 0;               // 0..1
};

struct TSurfaceTriangle {
    TSurfaceVertex v[3];
    float key = 0;   // drawn in ascending order: the far side of the mesh first
};

// Shading of a software triangle: mode 100 unshaded, 600 per-vertex brightness.
struct TShadeCodes {
    int32_t mode = 100;
    uint32_t packed = 0;
};

class TPlanetMapper {
public:
    explicit TPlanetMapper(TMipMappedTiledImage* image);
    virtual ~TPlanetMapper();
    TPlanetMapper(const TPlanetMapper&) = delete;
    TPlanetMapper& operator=(const TPlanetMapper&) = delete;

    // False when nothing was drawn (no image, no level for the body's size, no memory): the
    // caller draws the plain disc. True otherwise, even when no quad was visible.
    bool Draw(TDynamicPlanet& body, TScene& scene, const TRGBColor& sky);

    // Stores the strength as given and rebuilds the table with it held to 0..1.
    static void SetSurfaceContrast(double amount);
    // The strength as stored (-1 until first set).
    static double GetSurfaceContrast();
    // T[0..255]; all 0 until the strength is first set.
    static const std::array<uint8_t, 256>& GetToneTable();

    // ---- the geometry, apart from any drawing -----------------------------------------------
    // The size a map level must serve: the disc's diameter D (pixels) grown as the observer
    // at distance d nears the surface of radius R.
    static double LevelSizeFor(double diameter, double distance, double radius);
    // Quad rows of the mesh from pole to pole for that size: even, 12..300.
    static int32_t MeshRows(double size);
    // Pixels the view rectangle grows by: one equatorial quad seen from straight above.
    static int32_t CullMargin(double radius, double distance, int32_t columns, double pixelsPerRadian);
    // The shading of a software triangle from its corner shades and s4, through the table.
    static TShadeCodes ShadeCodes(double darkSideBrightness, float s1, float s2, float s3, float s4);
    // The tile (from 1) of a coarser level covering base tile `baseTile` (from 1), with the
    // levels' tile counts along one direction; 0 when the level has more tiles than the base.
    static int32_t CoveringTile(int32_t baseTile, int32_t baseTiles, int32_t levelTiles);
    // Texture coordinates 0..1 within its level tile of quad (column, row), for corners
    // k00, k10, k01, k11 as (s, t) pairs.
    static void TileTexCoords(int32_t gridColumns, int32_t gridRows, int32_t levelColumns, int32_t levelRows,
                              int32_t column, int32_t row, float (&st)[4][2]);
    // Two triangles of a quad, (k00, k01, k11) and (k00, k11, k10); the key grows as the
    // triangle turns toward the observer (view: observer to centre, eye axes); the shade of a
    // corner is max(0, -sun cosine).
    static void AppendQuad(const TSurfaceCorner (&k)[4], const float (&st)[4][2], const float (&view)[3],
                           std::vector<TSurfaceTriangle>& out);

    // Test seam: the triangle buffers' allocation fails as memory running out would.
    static void FailBufferAllocationForTesting(bool fail);

private:
    bool Prepare();
    void ComputeCullRect(int32_t columns);
    void SetUpLights();
    void DrawTile();
    void MeasureCell(int32_t column, int32_t row);
    TTexture* ChooseTileLevel(int32_t tileColumn, int32_t tileRow, TSegmentedImage*& level);
    void BindTileTexture(TTexture* texture);
    void AddCellTriangles(int32_t column, int32_t row, TSegmentedImage* level, TTexture* texture);
    void EmitTriangle(const TSurfaceTriangle& triangle, TTexture* texture);
    bool WantedWithPoles(int32_t column, int32_t row) const;

    static bool sFailBuffers;

    int32_t mColsPerTile = 1;
    int32_t mRowsPerTile = 1;
    TScene* mScene = nullptr;
    TDynamicPlanet* mBody = nullptr;
    uint32_t mSkyPixel = 0;
    float mSkyLevel = 0.0f;   // the sky's brightest channel behind the body, 0..1
    int32_t mTileColumn = 0;
    int32_t mTileRow = 0;
    double mMaxCellWidth = 0;
    std::unique_ptr<TPlanetSurfaceChunker> mChunker;
    TMipMappedTiledImage* mImage;
    TSegmentedImage* mBaseLevel = nullptr;
    std::vector<TSurfaceTriangle> mTriangles;
    float mViewDirection[3] = {0, 0, 1};
    float mCullRect[4] = {0, 0, 0, 0};   // top, left, bottom, right
};
