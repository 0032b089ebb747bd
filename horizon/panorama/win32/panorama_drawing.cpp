/*
 * Cuts a panorama's picture into chunks and draws them on a scene, as OpenGL textures when the
 * drawing port holds a drawer and through a software rasteriser otherwise. Draw first calls Load,
 * which builds the chunks for the path in use if they are not there yet. It then projects the
 * chunk corners and passes each chunk to DrawQuad, which splits it until the pieces are flat and
 * small enough to draw. A TQuadPass carries what stays the same during one draw. Quad corners go
 * top left, top right, bottom left, bottom right of the picture throughout.
 */
#include "horizon/panorama/panorama.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/exceptions.h"
#include "foundation/geometry/unit_factors.h"
#include "render/colour/float_colour.h"
#include "render/opengl/image_buffers.h"
#include "render/opengl/opengl_drawer.h"
#include "render/opengl/texture.h"
#include "render/pictures/picture_importer.h"
#include "render/pixels/rasteriser.h"
#include "render/port/tavrin_gdi.h"
#include "render/surface/screen_environment.h"
#include "scene/layers/handler_list.h"
#include "scene/pane/scene.h"
#include "scene/view/projector.h"

namespace {

// A chunk enters at depth 1 and depths 1 to 5 may split, so one chunk gives at most 1024 leaves.
constexpr int32_t kDeepest = 6;
constexpr double kLargeOnScreen = 1000.0;   // pixels of width plus height
// About 18 degrees; raising it splits more quads.
constexpr double kCurved = 0.95;            // cosine between opposite corners
constexpr float kParallelogram = 0.7f;      // pixels
constexpr int32_t kForcedPreset = 3;
constexpr int16_t kPanoramaProgressListID = 10009;
constexpr int16_t kPreparingPanoramaItem = 23;

double Dot(const TCartesian& a, const TCartesian& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// What one draw of one panorama shares between its quads.
struct TQuadPass {
    TProjector* projector = nullptr;
    FRect view;
    int32_t frame = 1;
    TCartesian axis;
    // In astronomical units, like the vertex distances it is added to; null leaves the directions
    // as they are.
    const TCartesian* observerOffset = nullptr;
    TOpenGLDrawer* gl = nullptr;
    TScreenEnvironment* surface = nullptr;
    TTexture* picture = nullptr;   // the software path's whole picture
    int32_t transferMode = kRasterCopy;
    uint32_t factor = 65536;
    // Set only for a ground fill, and read only by the OpenGL leaf; it points at a local of Draw,
    // so a pass must not outlive that call.
    const FPoint* nadir = nullptr;
    uint32_t texture = 0;
};

void Project(TPanoramaVertex& c, const TQuadPass& pass) {
    TCartesian p = c.direction;
    // Distance 0 means infinitely far: moving the observer cannot shift such a point, so its
    // direction is projected unchanged. A nearer point becomes a position, is shifted, and is made
    // a unit direction again.
    if (pass.observerOffset != nullptr && c.distance > 0.0) {
        p = TCartesian(c.direction.x * c.distance + pass.observerOffset->x, c.direction.y * c.distance + pass.observerOffset->y,
                       c.direction.z * c.distance + pass.observerOffset->z);
        p.Normalize();
    }
    c.visible = pass.projector->ProjectFromFrame(pass.frame, p, c.screen);
}

// Along the top and bottom edges the midpoint follows the circle about the axis.
TPanoramaVertex Midpoint(const TPanoramaVertex& a, const TPanoramaVertex& b, const double* turn, const TQuadPass& pass) {
    TPanoramaVertex m;
    m.textureV = (a.textureV + b.textureV) / 2;
    m.textureH = (a.textureH + b.textureH) / 2;
    m.distance = (a.distance + b.distance) / 2;
    if (turn != nullptr) {
        // Only a's direction counts here; turn must be the angle from a to halfway to b. A plain
        // average would leave the circle: for two points 60 degrees up and 90 degrees apart around
        // the axis it lies about 68 degrees up, and the edge would bulge.
        m.direction = TurnedAbout(a.direction, pass.axis, *turn);
    } else {
        m.direction = TCartesian(a.direction.x + b.direction.x, a.direction.y + b.direction.y, a.direction.z + b.direction.z);
        m.direction.Normalize();
    }
    Project(m, pass);
    return m;
}

void Vertex(const TPanoramaVertex& c) {
    // OpenGL attaches the current texture coordinate to the vertex that follows, so this call must
    // come first.
    glTexCoord2f(c.textureH, c.textureV);
    glVertex2f(c.screen.h, c.screen.v);
}

void DrawLeafGL(const TPanoramaVertex& c0, const TPanoramaVertex& c1, const TPanoramaVertex& c2, const TPanoramaVertex& c3,
                const TQuadPass& pass) {
    pass.gl->BindTexture(pass.texture);
    // The corners go around the outline, with c3 before c2; in numeric order the quad would cross
    // itself.
    glBegin(GL_QUADS);
    Vertex(c0);
    Vertex(c1);
    Vertex(c3);
    Vertex(c2);
    glEnd();
    // The ground from the picture's bottom edge down to the nadir, in the picture's lower half.
    if (pass.nadir == nullptr || c2.textureV != 1.0f) return;
    // Both upper corners sit on the nadir, so this quad is really a triangle. Texture rows run
    // from 0.5 at the nadir to 1 at the picture's edge, which mirrors the lower half downwards.
    // The exact test against 1.0 holds for split quads too, as the midpoint of two corners at 1 is
    // exactly 1.
    glBegin(GL_QUADS);
    glTexCoord2f(c0.textureH, 0.5f);
    glVertex2f(pass.nadir->h, pass.nadir->v);
    glTexCoord2f(c1.textureH, 0.5f);
    glVertex2f(pass.nadir->h, pass.nadir->v);
    Vertex(c3);
    Vertex(c2);
    glEnd();
}

void DrawLeafSoftware(const TPanoramaVertex& c0, const TPanoramaVertex& c1, const TPanoramaVertex& c2,
                      const TPanoramaVertex& c3, const TQuadPass& pass) {
    TScreenEnvironment* image = pass.picture != nullptr ? pass.picture->GetBitmap() : nullptr;
    if (image == nullptr || pass.surface == nullptr || !pass.surface->IsDrawable()) return;
    const TPixMapView destination = PixMapViewOf(*pass.surface), source = PixMapViewOf(*image);
    const uint32_t key = pass.surface->ColorToPixel(TRGBColor(0, 0, 0));
    auto texel = [](const TPanoramaVertex& c) { return FPoint{c.textureV, c.textureH}; };
    const FPoint d{c2.screen.v - c0.screen.v, c2.screen.h - c0.screen.h};
    const FPoint e{c1.screen.v + d.v - c3.screen.v, c1.screen.h + d.h - c3.screen.h};
    // e is how far c3 lies from the point that would complete a parallelogram. With c0 at (0, 0),
    // c1 at (0, 10), c2 at (10, 0) and c3 at (10, 10.5), it comes to 0.5 pixels and one mapping
    // from three corners serves the whole quad. With c3 at (10, 11) it is 1, so the quad goes out
    // as two triangles sharing the edge from c1 to c2.
    if (std::fabs(e.v) + std::fabs(e.h) <= kParallelogram) {
        RasterizeTexturedPolygon(destination, c0.screen, c1.screen, c2.screen, source, texel(c0), texel(c1), texel(c2), key,
                                 pass.transferMode, pass.factor, 0, 0, false);
        return;
    }
    RasterizeTexturedPolygon(destination, c0.screen, c1.screen, c2.screen, source, texel(c0), texel(c1), texel(c2), key,
                             pass.transferMode, pass.factor, 0, 0, true);
    RasterizeTexturedPolygon(destination, c1.screen, c3.screen, c2.screen, source, texel(c1), texel(c3), texel(c2), key,
                             pass.transferMode, pass.factor, 0, 0, true);
}

// Large or strongly curved quads are split in four along the circle about the axis, at most
// five levels deep. A curved quad is split before its corners are asked: a chunk that wraps
// the whole sphere has its corners at the poles, often all out of sight.
void DrawQuad(const TPanoramaVertex& c0, const TPanoramaVertex& c1, const TPanoramaVertex& c2, const TPanoramaVertex& c3,
              double halfStep, int32_t depth, const TQuadPass& pass) {
    const TPanoramaVertex* corners[4] = {&c0, &c1, &c2, &c3};
    FRect bounds{1e9f, 1e9f, -1e9f, -1e9f};
    bool anyVisible = false, allVisible = true;
    for (const TPanoramaVertex* c : corners) {
        bounds.top = std::min(bounds.top, c->screen.v);
        bounds.bottom = std::max(bounds.bottom, c->screen.v);
        bounds.left = std::min(bounds.left, c->screen.h);
        bounds.right = std::max(bounds.right, c->screen.h);
        anyVisible = anyVisible || c->visible;
        allVisible = allVisible && c->visible;
    }
    const bool curved = Dot(c0.direction, c3.direction) < kCurved;
    if (!curved) {
        if (!anyVisible) return;
        if (bounds.right < pass.view.left || bounds.left > pass.view.right || bounds.bottom < pass.view.top ||
            bounds.top > pass.view.bottom)
            return;
    }
    // A quad 700 by 400 pixels sums to 1100 and is split. Without a visible corner the bounds mean
    // nothing, so size then does not count.
    const bool large = anyVisible && (bounds.right - bounds.left) + (bounds.bottom - bounds.top) > kLargeOnScreen;
    if (depth < kDeepest && (curved || large)) {
        // halfStep turns a left corner to the middle of its quad; each child is half as wide, so
        // its own half step is half of that, for example 22.5 degrees after 45.
        const double quarter = halfStep / 2;
        const TPanoramaVertex top = Midpoint(c0, c1, &halfStep, pass);
        const TPanoramaVertex bottom = Midpoint(c2, c3, &halfStep, pass);
        const TPanoramaVertex left = Midpoint(c0, c2, nullptr, pass);
        const TPanoramaVertex right = Midpoint(c1, c3, nullptr, pass);
        const TPanoramaVertex centre = Midpoint(left, right, &halfStep, pass);
        DrawQuad(c0, top, left, centre, quarter, depth + 1, pass);
        DrawQuad(top, c1, centre, right, quarter, depth + 1, pass);
        DrawQuad(left, centre, c2, bottom, quarter, depth + 1, pass);
        DrawQuad(centre, right, bottom, c3, quarter, depth + 1, pass);
        return;
    }
    // A corner behind the viewer has no usable screen point.
    if (!allVisible) return;
    if (pass.gl != nullptr)
        DrawLeafGL(c0, c1, c2, c3, pass);
    else
        DrawLeafSoftware(c0, c1, c2, c3, pass);
}

}  // namespace

void TPanorama::DeleteChunks() {
    for (auto* list : {&mTextureChunks, &mSoftwareChunks}) {
        while (!list->empty()) {
            const GLuint name = list->back().textureName;
            // Texture names belong to an OpenGL context, so the one that made them must be current
            // here. Software chunks carry no name to delete.
            if (name != 0) glDeleteTextures(1, &name);
            list->pop_back();
        }
    }
    delete mWholePicture;
    mWholePicture = nullptr;
}

// Each piece of the picture is drawn to fill one power-of-two buffer and becomes a texture.
void TPanorama::MakeTextureChunks() {
    // Stays false until the last piece is uploaded. After a failure part of the way, the textures
    // already made stay in the list, where DeleteChunks can free them, but Load reports false and
    // they are not drawn.
    mLoaded = false;
    if (TTavrinGDI::Get().GetDrawer() == nullptr) return;
    std::unique_ptr<TImageBuffer> buffer;
    TPictureImporter importer;
    try {
        if (mPicturePath.empty()) ThrowLException(kAssertCode);
        FSSpec spec;
        ThrowIfOSErr(MakeFileSpecFromPath(mPicturePath.c_str(), &spec));
        ThrowIfOSErr(importer.Open(spec));
        const int32_t w = importer.NaturalWidth(), h = importer.NaturalHeight();
        if (w > kLongestPanoramaSide || h > kLongestPanoramaSide) ThrowLException(kAssertCode);
        const bool portrait = h > w;
        const int32_t shortSide = portrait ? w : h;
        const int32_t n = TextureChunkCount(w, h);
        if (!ComputeTextureSize(shortSide, shortSide, buffer, true, false) || !buffer->pixels.IsDrawable())
            ThrowLException(kAssertCode);
        const double pieceW = portrait ? w : double(w) / n, pieceH = portrait ? double(h) / n : h;
        const double tw = buffer->pixels.width, th = buffer->pixels.height;
        std::vector<float> skyline;
        for (int32_t i = 0; i < n; ++i) {
            TPictureMatrix m;
            // Scaling comes first, so the shifts below are in buffer pixels. For a picture 4000 by
            // 1000 in four pieces and a buffer of 1024, the scale is 1.024 and piece 2 moves left
            // by 2048, which brings picture column 2000 to buffer column 0.
            m.Scale(tw / pieceW, th / pieceH);
            if (portrait) {
                // The piece turned a quarter, so that the picture's height runs around the axis.
                m.Translate(0, -i * th);
                m.RotateQuarter();
                m.Translate(tw, 0);
            } else {
                m.Translate(-i * tw, 0);
            }
            importer.SetMatrix(m);
            ThrowIfOSErr(importer.Draw(buffer->pixels));
            if (!keepPictureAlpha) MakeAlphaFromColour(&buffer->pixels, false);
            // A turned piece runs its columns along the picture's height: no skyline then.
            if (!portrait) {
                // The skyline is read before the averaging alters the rows.
                AppendSkylineColumns(buffer->pixels, skyline);
                AverageConvergingRows(buffer->pixels, RowsOfBlock(n, buffer->pixels.width, buffer->pixels.height));
            }
            uint32_t name = 0;
            if (!UploadTexture(true, false, &buffer->pixels, name)) ThrowLException(kAssertCode);
            TPanoramaChunk chunk(0.0f, 0.0f, 1.0f, 1.0f);
            chunk.textureName = name;
            // Kilometres become astronomical units; 0 stays 0, which Project takes as infinitely
            // far.
            chunk.corners[0].distance = chunk.corners[1].distance = topDistance / kKilometresPerAU;
            chunk.corners[2].distance = chunk.corners[3].distance = bottomDistance / kKilometresPerAU;
            mTextureChunks.push_back(chunk);
        }
        SetUpGeometry(mTextureChunks);
        SetSkyline(std::move(skyline));
        mLoaded = true;
    } catch (const LException&) {
        // Not drawn and not tried again until the description is read again.
    } catch (const std::bad_alloc&) {
    }
}

// The whole picture once; each chunk a slice of its columns, at infinity.
void TPanorama::MakeSoftwareChunks(TScreenEnvironment*) {
    // Set before anything can fail, so that Load, which tests it for null, does not build the
    // chunks again. DeleteChunks frees it.
    mWholePicture = new TTexture;
    mWholeAveraged = false;
    if (mLookupResult != noErr) return;
    FSSpec spec;
    if (MakeFileSpecFromPath(mPicturePath.c_str(), &spec) != noErr) return;
    if (!mWholePicture->LoadImageFile(spec, TTexture::kFull, 0, false)) return;
    const QDRect& b = mWholePicture->GetBounds();
    const int32_t w = std::max(1, b.right - b.left), h = std::max(1, b.bottom - b.top);
    const int32_t n = SoftwareChunkCount(w, h);
    for (int32_t i = 0; i < n; ++i)
        mSoftwareChunks.emplace_back(0.0f, float(i) * w / n, float(h), float(i + 1) * w / n);
    SetUpGeometry(mSoftwareChunks);
}

bool TPanorama::Load(TScreenEnvironment* environment, const std::string& folder) {
    TOpenGLDrawer* gl = TTavrinGDI::Get().GetDrawer();
    if (LocatePicture(folder) != noErr) return false;
    if (gl != nullptr) {
        // One attempt only: a picture that failed is not decoded again at every draw.
        if (!mTried) {
            mTried = true;
            MakeTextureChunks();
        }
        return mLoaded;
    }
    if (environment == nullptr) return false;
    if (mWholePicture == nullptr) MakeSoftwareChunks(environment);
    // The texture budget may have let the image go since the last draw.
    if (!mWholePicture->IsLoaded()) {
        // Reloaded pixels are fresh from the file, so they need averaging again; the flag also
        // keeps the same pixels from being averaged twice.
        mWholePicture->Reload(true, 0);
        mWholeAveraged = false;
    }
    TScreenEnvironment* bitmap = mWholePicture->GetBitmap();
    if (bitmap != nullptr && !mWholeAveraged) {
        const TPixelBlock& pixels = bitmap->Pixels();
        AverageConvergingRows(pixels, RowsOfBlock(1, pixels.width, pixels.height));
        mWholeAveraged = true;
    }
    return bitmap != nullptr;
}

// The drawing port holds an OpenGL drawer only inside that drawer's frame: outside one (as
// at the start, before any window draws) the textures wait for the first draw.
bool TPanorama::Preload(const std::string& folder) {
    if (TTavrinGDI::Get().GetDrawer() == nullptr) return false;
    LStr255 text(kPanoramaProgressListID, kPreparingPanoramaItem);
    LStr255 name;
    GetName(name);
    if (const uint8_t at = text.FindBytes("@1", 2, 1)) text.ReplaceRange(at, 2, name.TextPtr(), name.Length());
    GetStartupReporter().ShowProgressText(text);
    // The null environment is enough because a drawer is present, and Load's OpenGL branch does
    // not use it.
    return Load(nullptr, folder);
}

bool TPanorama::Draw(TScene& scene, const FRect& view, double opacityOffset, const std::string& folder,
                     const TCartesian* observerOffset, const TRGBColor* tint, bool forcePreset3, bool fillToNadir) {
    if (!Load(scene.GetScreenEnvironment(), folder)) return false;
    TQuadPass pass;
    pass.gl = TTavrinGDI::Get().GetDrawer();
    std::vector<TPanoramaChunk>& chunks = pass.gl != nullptr ? mTextureChunks : mSoftwareChunks;
    pass.projector = &scene.GetProjector();
    pass.view = view;
    pass.frame = frame;
    pass.axis = mAxis;
    pass.observerOffset = observerOffset;
    pass.surface = scene.GetScreenEnvironment();
    pass.picture = mWholePicture;
    double alpha = opacity + opacityOffset;
    // clamp would let a NaN through, and converting it to the integer factor below is undefined.
    alpha = std::isnan(alpha) ? 0.5 : std::clamp(alpha, 0.0, 1.0);
    if (pass.gl != nullptr) {
        pass.gl->SetMode(forcePreset3 ? kForcedPreset : renderPreset);
        TFloatColour c = tint != nullptr ? TFloatColour::FromRGB(*tint) : TFloatColour(1, 1, 1, 1);
        // The colour is multiplied by the opacity as well: white at 0.25 becomes 0.25 in all four
        // components.
        c.Scale(float(alpha));
        glColor4f(c.red, c.green, c.blue, float(alpha));
    }
    FPoint nadir;
    if (fillToNadir && !pass.projector->IsMirroredTopBottom()) {
        pass.projector->ProjectFromFrame(1, TCartesian(0.0, 0.0, -1.0), nadir);
        const FRect r = scene.GetViewRectF();
        // Screen v grows downwards, so the fill is made only when the nadir falls in the lower
        // half of the view.
        if (nadir.v > (r.top + r.bottom) / 2) pass.nadir = &nadir;
    }
    pass.transferMode = TextureSizeForLevel(renderPreset, alpha);
    pass.factor = uint32_t(alpha * 65536.0);
    // DrawQuad projects only the midpoints it makes, so the chunk corners must have this draw's
    // screen points before it starts.
    for (TPanoramaChunk& chunk : chunks) {
        for (TPanoramaVertex& corner : chunk.corners) Project(corner, pass);
    }
    // The chunks run clockwise about the axis: the half step turns the other way.
    const double halfStep = -StepOf(chunks) / 2;
    for (TPanoramaChunk& chunk : chunks) {
        pass.texture = chunk.textureName;
        DrawQuad(chunk.corners[0], chunk.corners[1], chunk.corners[2], chunk.corners[3], halfStep, 1, pass);
    }
    // The current colour outlives this draw and would tint whatever is drawn next.
    if (pass.gl != nullptr) glColor4f(1, 1, 1, 1);
    return true;
}

bool DrawPanoramaOnScene(TPanorama& panorama, TScene& scene, double opacityOffset, const std::string& folder) {
    return panorama.Draw(scene, scene.GetViewRectF(), opacityOffset, folder, nullptr, nullptr, false, false);
}
