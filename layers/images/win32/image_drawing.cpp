// One image on the screen: its picture stretched over its projected corners, the ellipse
// inscribed in them, or the dot symbol of its type.
#include <cmath>
#include <string>

#include "layers/images/image_handler.h"
#include "layers/images/image_object.h"
#include "layers/images/image_drawing.h"
#include "render/colour/float_colour.h"
#include "render/opengl/texture.h"
#include "render/port/line_pen.h"
#include "render/port/tavrin_gdi.h"
#include "foundation/time/localizer.h"
#include "scene/pane/scene.h"
#include "scene/view/projector.h"

namespace {

constexpr int32_t kPictureMode = 3;
// Largest projected size at which a picture is still drawn, in the measure DrawImagePicture takes
// between opposite corners. OpenGL is allowed twenty times as much as the software path.
constexpr float kLargestGDIPicture = 30000.0f;
constexpr float kLargestGLPicture = 600000.0f;

// The shared picture of images too small to show their own.
TTexture& Placeholder() {
    static TTexture texture;
    return texture;
}
// Path of the picture last asked for in the placeholder texture; a different path makes
// DrawImagePicture release the old image first.
std::string gLoadedPlaceholder;

// An empty path, a path that gives no file spec and a failed load all come back as false, so the
// caller needs one test.
bool LoadFrom(TTexture& texture, const std::string& path, uint8_t code, uint8_t transparency) {
    if (path.empty()) return false;
    FSSpec spec;
    const OSErr result = MakeFileSpecFromPath(path.c_str(), &spec);
    if (result != noErr) return false;
    return texture.LoadImageFile(spec, code, transparency, false);
}

struct DotSet {
    const signed char (*dots)[2];
    int count;
};

// Offsets are {h, v} from the image's point, with v growing downwards. Each count must equal the
// rows of its table, because DrawImageSymbol loops by it. Types 3 and 8 share a symbol, and an
// unlisted type gets a single dot.
DotSet DotsOf(uint8_t type) {
    static const signed char kCross[][2] = {{0, 0},  {1, 1},  {2, 2},  {3, 3},  {4, 4},  {-1, -1}, {-2, -2}, {-3, -3}, {-4, -4},
                                            {1, -1}, {2, -2}, {3, -3}, {4, -4}, {-1, 1}, {-2, 2},  {-3, 3},  {-4, 4}};
    static const signed char kGlobular[][2] = {{0, 0},  {-2, -2}, {0, -2}, {2, -2}, {2, 0},  {2, 2},  {0, 2},
                                               {-2, 2}, {-2, 0},  {1, 1},  {1, -1}, {-1, 1}, {-1, -1}};
    static const signed char kRing[][2] = {{-2, -2}, {0, -2}, {2, -2}, {2, 0}, {2, 2}, {0, 2}, {-2, 2}, {-2, 0}};
    static const signed char kPair[][2] = {{0, 0}, {-1, -1}};
    static const signed char kRingDiagonal[][2] = {{-2, -2}, {0, -2}, {2, -2}, {2, 0}, {2, 2},
                                                   {0, 2},   {-2, 2}, {-2, 0}, {1, -1}, {-1, 1}};
    static const signed char kNebula[][2] = {{0, -2}, {1, -3}, {2, 0}, {3, 1}, {-2, 0}, {-3, -1}, {0, 2}, {-1, 3}};
    static const signed char kPlanetary[][2] = {{0, 0},  {-2, -2}, {1, -3}, {-1, -3}, {2, -2}, {3, 1}, {3, -1},
                                                {-2, 2}, {-3, -1}, {-3, 1}, {2, 2},   {-1, 3}, {1, 3}};
    static const signed char kGalaxy[][2] = {{0, 0}, {1, -1}, {2, -2}, {1, -3}, {-1, -3}, {-2, -2},
                                             {-1, 1}, {-2, 2}, {-1, 3}, {1, 3},  {2, 2}};
    static const signed char kDot[][2] = {{0, 0}};
    switch (type) {
        case 0: return {kCross, 17};
        case 1: return {kGlobular, 13};
        case 2: return {kRing, 8};
        case 3:
        case 8: return {kPair, 2};
        case 4: return {kRingDiagonal, 10};
        case 5: return {kNebula, 8};
        case 6: return {kPlanetary, 13};
        case 7: return {kGalaxy, 11};
        default: return {kDot, 1};
    }
}

}  // namespace

// Returns true when the picture was handed to the port; on false the layer can fall back on an
// outline or symbol. The cheap tests come first: two opposite corners settle size and visibility
// before the other two are projected and a file is loaded.
bool DrawImagePicture(TImageObject& image, const TImageLH& handler, TScene& scene, TGridProjection& projector,
                      const FRect& clip, int32_t alpha) {
    FPoint p1, p2, p3, p4;
    projector.ProjectFromFrame(kFrameJ2000, image.Corner(1), p1);
    projector.ProjectFromFrame(kFrameJ2000, image.Corner(4), p4);
    // Width plus height between opposite corners: 40 across and 30 down give 70. This is at least
    // the true diagonal, here 50.
    const float size = std::fabs(p4.h - p1.h) + std::fabs(p4.v - p1.v);
    // The finite test is needed because a NaN compares false with the limit and would pass.
    if (!std::isfinite(size) || size > (scene.IsOpenGLActive() ? kLargestGLPicture : kLargestGDIPicture)) return false;
    const float midV = (p1.v + p4.v) / 2, midH = (p1.h + p4.h) / 2;
    // Half of size reaches at least half the diagonal from the middle, so for a flat rectangle
    // this box holds all four corners at any rotation.
    if (midV + size / 2 < clip.top || midV - size / 2 > clip.bottom || midH + size / 2 < clip.left ||
        midH - size / 2 > clip.right)
        return false;
    projector.ProjectFromFrame(kFrameJ2000, image.Corner(2), p2);
    projector.ProjectFromFrame(kFrameJ2000, image.Corner(3), p3);
    // The air lifts the lower corners more than the upper ones, which a flat quad cannot
    // follow: it is moved so that the image's middle lies where the sky's middle is drawn.
    if (FPoint c; scene.GetProjector().RefractsSky() && projector.ProjectFromFrame(kFrameJ2000, image.Centre(), c)) {
        // Example: corners averaging v 100 with the centre drawn at 103 all move by 3, which keeps
        // the picture's shape. FPoint takes v before h.
        const float dv = c.v - (p1.v + p2.v + p3.v + p4.v) / 4, dh = c.h - (p1.h + p2.h + p3.h + p4.h) / 4;
        for (FPoint* p : {&p1, &p2, &p3, &p4}) *p = FPoint{p->v + dv, p->h + dh};
    }

    TTexture* texture = nullptr;
    bool loaded = false;
    if (size < 6.0f) {
        // The placeholder is a symbol: upright over the image's screen box whatever the
        // image's turn or mirroring. (The software rasteriser samples a span at its left
        // edge, which a mirrored quad maps to the texture's far edge: a one-pixel span would
        // stay empty.)
        const float top = std::fmin(std::fmin(p1.v, p2.v), std::fmin(p3.v, p4.v));
        const float bottom = std::fmax(std::fmax(p1.v, p2.v), std::fmax(p3.v, p4.v));
        const float left = std::fmin(std::fmin(p1.h, p2.h), std::fmin(p3.h, p4.h));
        const float right = std::fmax(std::fmax(p1.h, p2.h), std::fmax(p3.h, p4.h));
        // The corners are renumbered as 1 top-left, 2 top-right, 3 bottom-left and 4 bottom-right,
        // so that the draw call below serves both cases.
        p1 = FPoint{top, left}, p2 = FPoint{top, right}, p3 = FPoint{bottom, left}, p4 = FPoint{bottom, right};
        texture = &Placeholder();
        const std::string& path = ImagePlaceholderPicture();
        // All images share this texture, so the old picture must go when the path changes. The
        // path is noted before the load, so one that fails is not released again at each image.
        if (path != gLoadedPlaceholder) texture->ReleaseImage(), gLoadedPlaceholder = path;
        loaded = LoadFrom(*texture, path, TTexture::kQuarter, 0);
    } else {
        // Sizes from 6 up to 100 use the small texture at quarter code, larger ones the full
        // picture. Each has its own texture, so zooming does not load one over the other.
        const bool large = size >= 100.0f;
        texture = large ? image.GetLargeTexture() : image.GetSmallTexture();
        std::string path;
        if (handler.MakeImageFilePath(image.name, path))
            loaded = LoadFrom(*texture, path, large ? TTexture::kFull : TTexture::kQuarter, image.transparency);
    }
    if (!loaded) return false;
    const QDRect& bounds = texture->GetBounds();
    if (bounds.right == bounds.left && bounds.bottom == bounds.top) return false;
    // Corner 1 takes the picture's top-left, 2 its top-right, 4 bottom-right, 3 bottom-left.
    static const FPoint kWhole[4] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    const TFloatColour white(1, 1, 1, 1);
    // The corners go round the edge as 1, 2, 4, 3; in numeric order the sides would cross. Alpha
    // counts in 65536ths, so 32768 draws at 0.5.
    TTavrinGDI::Get().DrawImageQuad(texture, kPictureMode, alpha / 65536.0, p1, p2, p4, p3, scene.GetScreenEnvironment(),
                                    kWhole, &white);
    return true;
}

void DrawImageEllipse(const TImageObject& image, TGridProjection& projector, bool framed, const TRGBColor& frameColour,
                      bool filled, const TRGBColor& fillColour) {
    FPoint p[4], centre;
    // Corners 3 and 4 are numbered left to right like 1 and 2, so walking round the edge takes 4
    // before 3.
    const int order[4] = {1, 2, 4, 3};
    for (int i = 0; i < 4; ++i) projector.ProjectFromFrame(kFrameJ2000, image.Corner(order[i]), p[i]);
    projector.ProjectFromFrame(kFrameJ2000, image.Centre(), centre);
    DrawInscribedEllipse(framed, &frameColour, filled, &fillColour, p[0], p[1], p[2], p[3], centre);
}

void DrawImageSymbol(const TImageObject& image, TScene& scene, FPoint point, const FRect& clip) {
    const bool printing = scene.IsPrinting();
    // Printing scales both offsets and dots: at a scale of 4 the offset {2, -2} lands 8 units
    // right and 8 up, as a dot 4 units wide.
    const float unit = printing ? float(scene.GetPrintScaleH()) : 1.0f;
    const DotSet set = DotsOf(image.type);
    TTavrinGDI& port = TTavrinGDI::Get();
    for (int i = 0; i < set.count; ++i) {
        const float x = point.h + set.dots[i][0] * unit;
        const float y = point.v + set.dots[i][1] * unit;
        // Written as a negated positive test, so that a NaN coordinate is skipped as well.
        if (!(x >= clip.left && x < clip.right && y >= clip.top && y < clip.bottom)) continue;
        if (printing) {
            port.FillEllipse(FRect(y, x, y + unit, x + unit));
        } else {
            // Truncating puts each dot on one whole pixel: 10.7 fills 10 to 11.
            const float px = std::trunc(x), py = std::trunc(y);
            port.FillRectNoOutline(FRect(py, px, py + 1, px + 1));
        }
    }
}
