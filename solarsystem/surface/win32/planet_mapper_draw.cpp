// The planet mapper's drawing: the map level for the body's size, the visible quads per
// tile, the tile's level and texture, then lit triangles through OpenGL or the software
// rasteriser.
#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <new>

#include "ephemeris/drawing/screen/body_settings.h"
#include "ephemeris/drawing/win32/body_drawer.h"
#include "ephemeris/drawing/win32/scene_body_view.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "foundation/core/exceptions.h"
#include "foundation/geometry/sky_frames.h"
#include "render/opengl/opengl_drawer.h"
#include "render/opengl/tiled_images.h"
#include "render/pixels/rasteriser.h"
#include "render/port/tavrin_gdi.h"
#include "render/surface/screen_environment.h"
#include "scene/pane/scene.h"
#include "scene/view/projector.h"
#include "solarsystem/surface/planet_mapper.h"
#include "solarsystem/surface/planet_surface_chunker.h"

namespace {

constexpr int32_t kPresetLitBodies = 7;
// The lit-bodies preset's material ambient, and the light it gives under OpenGL's default
// scene ambient of 0.2.
constexpr float kAmbientMaterial = 0.1f;
constexpr float kAmbientLight = 0.2f * kAmbientMaterial;

// A null drawer selects the software path in this file: no OpenGL call is made, texture
// coordinates become bitmap pixels, and EmitTriangle rasterises into the scene's surface.
TOpenGLDrawer* Drawer() { return TTavrinGDI::Get().GetDrawer(); }

}  // namespace

TPlanetMapper::TPlanetMapper(TMipMappedTiledImage* image) : mImage(image) {}

TPlanetMapper::~TPlanetMapper() = default;

// The scene and body are stored first because Prepare and the tile methods read them from members.
// The chunker lives for one draw only: each way out of this method resets it. False means that
// Prepare failed, and nothing has been drawn by then.
bool TPlanetMapper::Draw(TDynamicPlanet& body, TScene& scene, const TRGBColor& sky) {
    const TScreenEnvironment* surface = scene.GetScreenEnvironment();
    mSkyPixel = surface != nullptr ? surface->ColorToPixel(sky) : 0;
    // Sky components run to 65535, so the brightest one becomes a level from 0 to 1: 13107 gives
    // 0.2. BindTileTexture weighs the dark side's light against it.
    mSkyLevel = float(std::max({sky.Red(), sky.Green(), sky.Blue()})) / 65535.0f;
    mScene = &scene;
    mBody = &body;
    try {
        if (!Prepare()) {
            mChunker.reset();
            return false;
        }
    } catch (const std::bad_alloc&) {
        mChunker.reset();
        return false;
    } catch (const LException&) {
        mChunker.reset();
        return false;
    }
    TCartesian view = body.viewVector;
    scene.GetProjector().TransformToView(kFrameEquatorOfDate, view);
    TProjector::ViewToEyeAxes(view);
    view.Normalize();
    mViewDirection[0] = float(view.x);
    mViewDirection[1] = float(view.y);
    mViewDirection[2] = float(view.z);

    const TWantedRange range = mChunker->GetWantedRange();
    // The range's ends are exclusive: rows 4 to 10 give 9 as the last. An empty range falls back
    // to its first row or column, and DrawTile still asks of each cell there whether it is wanted.
    const int32_t lastRow = range.endRow > range.firstRow ? range.endRow - 1 : range.firstRow;
    const int32_t lastColumn = range.endColumn > range.firstColumn ? range.endColumn - 1 : range.firstColumn;
    if (Drawer() != nullptr) SetUpLights();
    if (range.firstRow <= lastRow && range.firstColumn <= lastColumn && range.firstRow >= 0 && range.firstColumn >= 0) {
        // Whole division turns cell indices into tile indices: with 8 rows a tile, rows 10 to 25
        // touch tiles 1 to 3. The loop counters are members because DrawTile reads its tile from
        // them.
        for (mTileRow = range.firstRow / mRowsPerTile; mTileRow <= lastRow / mRowsPerTile; ++mTileRow)
            for (mTileColumn = range.firstColumn / mColsPerTile; mTileColumn <= lastColumn / mColsPerTile; ++mTileColumn)
                DrawTile();
    }
    mChunker.reset();
    // No veil of the sky's light over the globe: the OpenGL daylight, laid after the bodies,
    // adds it, and a second one turned a new Moon white against the day.
    if (Drawer() != nullptr) Drawer()->SetMode(1);
    return true;
}

// Sets up what DrawTile relies on, each step feeding the next: the map's base level for the body's
// size, the mesh fitted to that level's tiles, the cull rectangle for that mesh, then the chunker
// with its view and wanted cells. False comes back for a missing map, level or corner cache; lack
// of memory is thrown to Draw.
bool TPlanetMapper::Prepare() {
    const double D = mBody->screenDiameter, d = mBody->viewDistance, R = mBody->GetScaledRadius();
    const double size = LevelSizeFor(D, d, R);
    if (mImage == nullptr) return false;
    mBaseLevel = mImage->FindLevel(float(size), false);
    if (mBaseLevel == nullptr) return false;
    const int32_t n = MeshRows(size);
    // The mesh is cut to a whole number of cells a tile, so no cell straddles two textures. With
    // 50 mesh rows and 4 tile rows a tile gets 12, making 48 rows in all. The minimum of 1 covers
    // a level with more tiles than the mesh has rows or columns.
    mRowsPerTile = std::max(1, n / mBaseLevel->Rows());
    mColsPerTile = std::max(1, (2 * n) / mBaseLevel->Columns());
    const int32_t columns = mColsPerTile * mBaseLevel->Columns(), rows = mRowsPerTile * mBaseLevel->Rows();
    ComputeCullRect(columns);
    const FRect cull(mCullRect[0], mCullRect[1], mCullRect[2], mCullRect[3]);
    mChunker = std::make_unique<TPlanetSurfaceChunker>(columns, rows, &cull, mBody);
    mChunker->SetView(ScreenViewOf(*mScene));
    // The counts are taken again from the chunker's grid, because its indices are the ones used
    // for corners and wanted cells from here on.
    mColsPerTile = mChunker->ColumnCount() / mBaseLevel->Columns();
    mRowsPerTile = mChunker->RowCount() / mBaseLevel->Rows();
    if (sFailBuffers) throw std::bad_alloc();
    mTriangles.clear();
    // Two triangles a cell, with one spare row and column: 20 by 20 cells reserve 882. Clearing
    // the vector for each tile keeps this storage.
    mTriangles.reserve(size_t(2) * size_t(mRowsPerTile + 1) * size_t(mColsPerTile + 1));
    const VRect rect = VRect(int32_t(mCullRect[0]), int32_t(mCullRect[1]), int32_t(mCullRect[2]), int32_t(mCullRect[3]));
    mChunker->UpdateWantedCells(nullptr, rect, true);
    // The base swallows a failed cache; without one the draw is not made.
    return mChunker->HasCornerCache();
}

void TPlanetMapper::ComputeCullRect(int32_t columns) {
    const FRect view = mScene->GetViewRectF();
    const float margin = float(CullMargin(mBody->GetScaledRadius(), mBody->viewDistance, columns,
                                          mScene->GetProjector().GetPixelsPerRadian()));
    // The order is top, left, bottom, right; Prepare hands the four values on in that order to
    // both rectangle types.
    mCullRect[0] = view.top - margin;
    mCullRect[1] = view.left - margin;
    mCullRect[2] = view.bottom + margin;
    mCullRect[3] = view.right + margin;
}

// Gives both lights the Sun's direction in eye axes. OpenGL multiplies a light's position by the
// modelview matrix current at the call, so the identity is loaded for it and the former matrix put
// back after.
void TPlanetMapper::SetUpLights() {
    TCartesian sun = mBody->lightDirection;
    sun.Normalize();
    // A position with a fourth component of 0 is read by OpenGL as the direction towards a light
    // at infinity, hence the reversed vector.
    sun.Scale(-1.0);
    mScene->GetProjector().TransformToView(kFrameEquatorOfDate, sun);
    TProjector::ViewToEyeAxes(sun);
    const GLfloat position[4] = {GLfloat(sun.x), GLfloat(sun.y), GLfloat(sun.z), 0.0f};
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glLightfv(GL_LIGHT0, GL_POSITION, position);
    glLightfv(GL_LIGHT1, GL_POSITION, position);
    glPopMatrix();
}

bool TPlanetMapper::WantedWithPoles(int32_t column, int32_t row) const { return mChunker->IsWantedWithPoles(column, row); }

// Goes over the tile's cells twice: the widest cell must be known before a level can be chosen,
// and the level before texture coordinates can be worked out.
void TPlanetMapper::DrawTile() {
    const int32_t c0 = mTileColumn * mColsPerTile, r0 = mTileRow * mRowsPerTile;
    const int32_t rows = mChunker->RowCount();
    mMaxCellWidth = 0;
    for (int32_t r = r0; r < r0 + mRowsPerTile && r < rows; ++r)
        for (int32_t c = c0; c < c0 + mColsPerTile; ++c)
            if (WantedWithPoles(c, r)) MeasureCell(c, r);
    if (mMaxCellWidth == 0) return;
    TSegmentedImage* level = nullptr;
    // Tile numbers start at 1 for the image levels. The column wraps round the globe: with 8 tile
    // columns, index 9 becomes tile 2. The texture is bound inside this call, since OpenGL allows
    // no binding between glBegin and glEnd.
    TTexture* texture = ChooseTileLevel(mTileColumn % mBaseLevel->Columns() + 1, mTileRow + 1, level);
    if (texture == nullptr) return;
    mTriangles.clear();
    for (int32_t r = r0; r < r0 + mRowsPerTile && r < rows; ++r)
        for (int32_t c = c0; c < c0 + mColsPerTile; ++c)
            if (WantedWithPoles(c, r)) AddCellTriangles(c, r, level, texture);
    // Triangles go out by rising key, so those with a larger key paint over earlier ones where
    // they overlap. The stable sort keeps the order of building among equal keys.
    std::stable_sort(mTriangles.begin(), mTriangles.end(),
                     [](const TSurfaceTriangle& a, const TSurfaceTriangle& b) { return a.key < b.key; });
    if (Drawer() != nullptr) glBegin(GL_TRIANGLES);
    for (const TSurfaceTriangle& triangle : mTriangles) EmitTriangle(triangle, texture);
    if (Drawer() != nullptr) glEnd();
}

void TPlanetMapper::MeasureCell(int32_t column, int32_t row) {
    const FPoint a = mChunker->GetCorner(column, row).point, b = mChunker->GetCorner(column + 1, row).point;
    const double dx = std::fabs(double(b.h) - a.h), dy = std::fabs(double(b.v) - a.v);
    // Estimates the length of the cell's upper edge without a square root, as the longer side plus
    // half the shorter: 4 and 3 give 5.5, where the true length is 5. The estimate is never too
    // short.
    mMaxCellWidth = std::max(mMaxCellWidth, dx + dy - std::min(dx, dy) / 2);
}

// Picks a level from the tile's widest cell, never one of larger scale than the base: 40 rows with
// a widest cell of 20 pixels want 560. The chosen level goes back through the reference, because
// AddCellTriangles needs its tile counts to place the texture coordinates.
TTexture* TPlanetMapper::ChooseTileLevel(int32_t tileColumn, int32_t tileRow, TSegmentedImage*& level) {
    const double wanted = mChunker->RowCount() * mMaxCellWidth * 0.7;
    level = mBaseLevel;
    if (wanted <= mBaseLevel->Scale()) {
        TSegmentedImage* found = mImage->FindLevel(float(wanted), false);
        if (found != nullptr && found->Scale() <= mBaseLevel->Scale()) level = found;
    }
    int32_t column = CoveringTile(tileColumn, mBaseLevel->Columns(), level->Columns());
    int32_t row = CoveringTile(tileRow, mBaseLevel->Rows(), level->Rows());
    // A 0 from either look-up means the chosen level has no tile to use here, so the base level's
    // own tile serves instead.
    if (column == 0 || row == 0) {
        level = mBaseLevel;
        column = tileColumn;
        row = tileRow;
    }
    TTexture* texture = level->GetTileTexture(column, row);
    if (texture != nullptr && Drawer() != nullptr) BindTileTexture(texture);
    return texture;
}

void TPlanetMapper::BindTileTexture(TTexture* texture) {
    BodyDrawerFor(*mBody).SetShadingMode(Drawer(), false);
    TPlanetDrawingSettings& settings = PlanetSettingsOf(*mBody);
    const float glow = settings.GetNoDarkSide() ? 0.0f : float(std::clamp(settings.GetDarkSideBrightness(), 0.0, 1.0));
    // The unlit side's faint light (its glow and the material's ambient share) is lost in a
    // sky brighter than it: the daylight laid after the bodies adds the sky's own light over
    // the globe, so a new Moon by day shows as the sky does, not paler.
    const float kept = std::clamp(1.0f - mSkyLevel / std::max(glow, kAmbientLight), 0.0f, 1.0f);
    const GLfloat emission[4] = {glow * kept, glow * kept, glow * kept, 1};
    const GLfloat ambient[4] = {kAmbientMaterial * kept, kAmbientMaterial * kept, kAmbientMaterial * kept, 1};
    // Set after the shading mode, so that these values are the ones in force when the triangles
    // are drawn.
    glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, emission);
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, ambient);
    // A texture name of 0 means there is no texture object to bind yet, so the tile is reloaded
    // first.
    if (texture->GetGLTexture() == 0) texture->Reload(true, 0);
    Drawer()->BindTexture(texture->GetGLTexture());
    glColor4f(1, 1, 1, 1);
}

void TPlanetMapper::AddCellTriangles(int32_t column, int32_t row, TSegmentedImage* level, TTexture* texture) {
    const TSurfaceCorner k[4] = {mChunker->GetCorner(column, row), mChunker->GetCorner(column + 1, row),
                                 mChunker->GetCorner(column, row + 1), mChunker->GetCorner(column + 1, row + 1)};
    float st[4][2];
    TileTexCoords(mChunker->ColumnCount(), mChunker->RowCount(), level->Columns(), level->Rows(), column, row, st);
    // The rasteriser reads the bitmap by pixel, so fractions of the tile are stretched over its
    // bounds: 0.25 across a tile from 0 to 256 becomes 64. OpenGL takes the fractions as they are.
    if (Drawer() == nullptr) {
        const QDRect& b = texture->GetBounds();
        for (auto& p : st) {
            p[0] = p[0] * float(b.right - b.left) + b.left;
            p[1] = p[1] * float(b.bottom - b.top) + b.top;
        }
    }
    AppendQuad(k, st, mViewDirection, mTriangles);
}

void TPlanetMapper::EmitTriangle(const TSurfaceTriangle& triangle, TTexture* texture) {
    const TSurfaceVertex* v = triangle.v;
    if (Drawer() != nullptr) {
        for (int i = 0; i < 3; ++i) {
            glTexCoord2f(v[i].s, v[i].t);
            glNormal3f(v[i].normal[0], v[i].normal[1], v[i].normal[2]);
            glVertex2f(v[i].x, v[i].y);
        }
        return;
    }
    auto same = [](const TSurfaceVertex& a, const TSurfaceVertex& b) { return a.x == b.x && a.y == b.y; };
    // A triangle with two corners on one point has no area, as where a cell's edge shrinks to a
    // pole, and is left out.
    if (same(v[0], v[1]) || same(v[1], v[2]) || same(v[0], v[2])) return;
    TScreenEnvironment* surface = mScene->GetScreenEnvironment();
    TScreenEnvironment* image = texture->GetBitmap();
    if (surface == nullptr || !surface->IsDrawable() || image == nullptr) return;
    const TShadeCodes codes =
        ShadeCodes(PlanetSettingsOf(*mBody).GetDarkSideBrightness(), v[0].shade, v[1].shade, v[2].shade, 0.0f);
    const TPixMapView destination = PixMapViewOf(*surface), source = PixMapViewOf(*image);
    // Points are given with the vertical part first, so y comes before x and t before s. The
    // packed shades are passed in mode 600 only; any other mode gets the fixed value.
    RasterizeTexturedPolygon(destination, FPoint{v[0].y, v[0].x}, FPoint{v[1].y, v[1].x}, FPoint{v[2].y, v[2].x},
                             source, FPoint{v[0].t, v[0].s}, FPoint{v[1].t, v[1].s}, FPoint{v[2].t, v[2].s},
                             mSkyPixel, codes.mode, codes.mode == 600 ? codes.packed : 65536, 0, 0, true);
}

