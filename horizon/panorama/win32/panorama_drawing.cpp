#include "horizon/panorama/panorama.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "render/opengl/opengl_drawer.h"
#include "render/opengl/texture.h"
#include "render/port/tavrin_gdi.h"
#include "render/textures/texture_cache.h"
#include "scene/pane/scene.h"
#include "scene/view/projector.h"

namespace {

constexpr int32_t kDeepest = 6;
constexpr double kLargeOnScreen = 1000.0;   // pixels of width plus height
constexpr double kCurved = 0.95;            // cosine between opposite corners

struct TQuadCorner {
    TCartesian direction;
    float s = 0.0f;
    float t = 0.0f;
    FPoint point;
    bool visible = false;
};

class TPanoramaPainter {
public:
    TPanoramaPainter(TProjector& projector, int32_t frame, const TCartesian& axis, const FRect& view)
        : mProjector(projector), mFrame(frame), mAxis(axis), mView(view) {}

    void Project(TQuadCorner& c) { c.visible = mProjector.ProjectFromFrame(mFrame, c.direction, c.point); }

    // Along the top and bottom edges the midpoint follows the circle about the axis.
    TQuadCorner Midpoint(const TQuadCorner& a, const TQuadCorner& b, const double* turn) {
        TQuadCorner m;
        m.s = (a.s + b.s) / 2;
        m.t = (a.t + b.t) / 2;
        if (turn != nullptr) {
            m.direction = TurnedAbout(a.direction, mAxis, *turn);
        } else {
            m.direction = TCartesian(a.direction.x + b.direction.x, a.direction.y + b.direction.y, a.direction.z + b.direction.z);
            m.direction.Normalize();
        }
        Project(m);
        return m;
    }

    void Quad(const TQuadCorner& c0, const TQuadCorner& c1, const TQuadCorner& c2, const TQuadCorner& c3, double halfStep,
              int32_t depth) {
        const TQuadCorner* corners[4] = {&c0, &c1, &c2, &c3};
        FRect bounds{1e9f, 1e9f, -1e9f, -1e9f};
        for (const TQuadCorner* c : corners) {
            bounds.top = std::min(bounds.top, c->point.v);
            bounds.bottom = std::max(bounds.bottom, c->point.v);
            bounds.left = std::min(bounds.left, c->point.h);
            bounds.right = std::max(bounds.right, c->point.h);
        }
        const bool anyVisible = c0.visible || c1.visible || c2.visible || c3.visible;
        const double dot = c0.direction.x * c3.direction.x + c0.direction.y * c3.direction.y + c0.direction.z * c3.direction.z;
        // A strongly curved quad is split before its corners are asked: a whole-sky picture's
        // chunks have their corners at the poles, often all out of sight.
        const bool curved = dot < kCurved;
        if (!curved) {
            if (!anyVisible) return;
            if (bounds.right < mView.left || bounds.left > mView.right || bounds.bottom < mView.top || bounds.top > mView.bottom)
                return;
        }
        const bool large = anyVisible && (bounds.right - bounds.left) + (bounds.bottom - bounds.top) > kLargeOnScreen;
        if (depth < kDeepest && (curved || large)) {
            const double quarter = halfStep / 2;
            const TQuadCorner top = Midpoint(c0, c1, &halfStep);
            const TQuadCorner bottom = Midpoint(c2, c3, &halfStep);
            const TQuadCorner left = Midpoint(c0, c2, nullptr);
            const TQuadCorner right = Midpoint(c1, c3, nullptr);
            const TQuadCorner centre = Midpoint(left, right, &halfStep);
            Quad(c0, top, left, centre, quarter, depth + 1);
            Quad(top, c1, centre, right, quarter, depth + 1);
            Quad(left, centre, c2, bottom, quarter, depth + 1);
            Quad(centre, right, bottom, c3, quarter, depth + 1);
            return;
        }
        if (!(c0.visible && c1.visible && c2.visible && c3.visible)) return;
        glBegin(GL_QUADS);
        for (const TQuadCorner* c : {&c0, &c1, &c3, &c2}) {
            glTexCoord2f(c->s, c->t);
            glVertex2f(c->point.h, c->point.v);
        }
        glEnd();
    }

private:
    TProjector& mProjector;
    int32_t mFrame;
    TCartesian mAxis;
    FRect mView;
};

class TFolderLocator : public TSpecBuider {
public:
    explicit TFolderLocator(std::string path) : mPath(std::move(path)) {}
    int16_t GetFileSpec(uint32_t, FSSpec& spec, uint8_t, int32_t) override {
        return MakeFileSpecFromPath(mPath.c_str(), &spec) == noErr ? noErr : fnfErr;
    }

private:
    std::string mPath;
};

}  // namespace

bool DrawPanoramaOnScene(TPanorama& panorama, TScene& scene, double opacityOffset, const std::string& folder) {
    TOpenGLDrawer* gl = TTavrinGDI::Get().GetDrawer();
    if (gl == nullptr || !IsBarePictureName(panorama.pictureName)) return false;
    std::string path = folder;
    if (!path.empty() && path.back() != '/' && path.back() != '\\') path += '\\';
    path.append(reinterpret_cast<const char*>(panorama.pictureName.TextPtr()), panorama.pictureName.Length());
    TFolderLocator locator(path);
    TTextureCache& cache = ProgramTextureCache();
    cache.SetLocator(&locator);
    TTexture* texture = cache.GetTexture(panorama.pictureName.Hash(), path, 0, 0, 0, 0);
    cache.SetLocator(nullptr);
    if (texture == nullptr || texture->GetGLTexture() == 0) return false;
    const QDRect& b = texture->GetBounds();
    std::vector<TPanoramaChunk> chunks(size_t(TPanorama::TextureChunkCount(b.right - b.left, b.bottom - b.top)));
    panorama.SetUpChunkGeometry(chunks);

    double opacity = panorama.opacity + opacityOffset;
    opacity = std::isnan(opacity) ? 0.5 : std::clamp(opacity, 0.0, 1.0);
    gl->SetMode(panorama.renderPreset);
    gl->BindTexture(texture->GetGLTexture());
    texture->Touch();
    const float k = float(opacity);
    glColor4f(k, k, k, k);

    const double step = panorama.span * 3.14159265358979323846 / 180.0 / double(chunks.size());
    const TCartesian axis = UnitAtDegrees(panorama.axisLongitude, panorama.axisLatitude);
    TPanoramaPainter painter(scene.GetProjector(), panorama.frame, axis, scene.GetViewRectF());
    const double halfStep = -step / 2;   // the chunks run clockwise about the axis
    for (size_t i = 0; i < chunks.size(); ++i) {
        TQuadCorner c[4];
        for (int j = 0; j < 4; ++j) {
            c[j].direction = chunks[i].corners[j].direction;
            c[j].s = float(double(i + (j % 2)) / double(chunks.size()));
            c[j].t = j < 2 ? 0.0f : 1.0f;
            painter.Project(c[j]);
        }
        painter.Quad(c[0], c[1], c[2], c[3], halfStep, 1);
    }
    glColor4f(1, 1, 1, 1);
    return true;
}
