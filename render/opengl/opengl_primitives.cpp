// Lines, fills, gradients, the tessellated polygon, clearing, the destination-alpha passes,
// the stencil clip and reading the frame back.
#include "framework/panes/pane.h"
#include "render/opengl/image_buffers.h"
#include "render/opengl/opengl_drawer.h"
#include "render/port/polygon.h"
#include <GL/gl.h>
#include <GL/glu.h>
#include <deque>
#include <memory>

namespace {

void Colour(const TFloatColour& c) { glColor4f(c.red, c.green, c.blue, c.alpha); }
void Vertex(FPoint p) { glVertex2f(p.h, p.v); }

// The process-wide tessellator and the records its combine callback makes; those live
// until the polygon they belong to has been tessellated.
GLUtesselator* gTessellator = nullptr;
// A deque, since the combine callback hands GLU the address of each record and push_back on a
// deque leaves earlier elements in place; a growing vector would move them.
std::deque<TTessVertex> gCombined;

void CALLBACK TessVertex(void* data) {
    const auto* vertex = static_cast<const TTessVertex*>(data);
    if (vertex->owner != nullptr) Colour(vertex->owner->Colour());
    glVertex2d(vertex->x, vertex->y);
}

// GLU calls this where edges cross or points merge. The new vertex takes the owner of the
// neighbour with the greatest weight, not a mix of colours: of the weights 0.2, 0.5, 0.3 and 0 the
// second wins, and on a tie the earlier one stays.
void CALLBACK TessCombine(GLdouble coords[3], void* neighbours[4], GLfloat weights[4], void** out) {
    int best = 0;
    for (int i = 1; i < 4; ++i)
        if (neighbours[i] != nullptr && weights[i] > weights[best]) best = i;
    const auto* nearest = static_cast<const TTessVertex*>(neighbours[best]);
    gCombined.push_back(TTessVertex{coords[0], coords[1], coords[2], nearest ? nearest->owner : nullptr, -1});
    *out = &gCombined.back();
}

void CALLBACK TessBegin(GLenum type) { glBegin(type); }
void CALLBACK TessEnd() { glEnd(); }
void CALLBACK TessError(GLenum) {}

GLUtesselator* Tessellator() {
    if (gTessellator == nullptr) {
        gTessellator = gluNewTess();
        using Callback = void(CALLBACK*)();
        gluTessCallback(gTessellator, GLU_TESS_BEGIN, reinterpret_cast<Callback>(TessBegin));
        gluTessCallback(gTessellator, GLU_TESS_VERTEX, reinterpret_cast<Callback>(TessVertex));
        gluTessCallback(gTessellator, GLU_TESS_END, reinterpret_cast<Callback>(TessEnd));
        gluTessCallback(gTessellator, GLU_TESS_ERROR, reinterpret_cast<Callback>(TessError));
        gluTessCallback(gTessellator, GLU_TESS_COMBINE, reinterpret_cast<Callback>(TessCombine));
    }
    return gTessellator;
}

// Blend state saved around one destination-alpha quad.
template <class Draw>
void DestinationAlphaPass(GLenum source, GLenum destination, Draw draw) {
    // GL_COLOR_BUFFER_BIT covers the blend switch and function but not texturing or lighting, so
    // these two stay off after the pass; that is why the callers set mTexturingOn to false.
    glPushAttrib(GL_COLOR_BUFFER_BIT);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_LIGHTING);
    glEnable(GL_BLEND);
    GLint oldSource = 0, oldDestination = 0;
    glGetIntegerv(GL_BLEND_SRC, &oldSource);
    glGetIntegerv(GL_BLEND_DST, &oldDestination);
    glBlendFunc(source, destination);
    draw();
    glBlendFunc(GLenum(oldSource), GLenum(oldDestination));
    glPopAttrib();
}

void Quad(float left, float top, float right, float bottom) {
    glBegin(GL_QUADS);
    glVertex2f(left, top);
    glVertex2f(left, bottom);
    glVertex2f(right, bottom);
    glVertex2f(right, top);
    glEnd();
}

}  // namespace

void TOpenGLDrawer::DrawLine(FPoint from, FPoint to, TFloatColour colour, float width, uint16_t stipple) {
    DisableTexturing();
    if (!mInFrame) return;
    Colour(colour);
    SetLineWidth(width);
    // A pattern of 0 means a solid line. Otherwise its bits are used from the lowest up, one a
    // pixel: 0x00FF draws eight pixels and skips eight. No preset resets the stipple switch, so it
    // is turned off again below.
    if (stipple != 0) {
        glEnable(GL_LINE_STIPPLE);
        glLineStipple(1, stipple);
    }
    glBegin(GL_LINES);
    Vertex(from);
    Vertex(to);
    glEnd();
    if (stipple != 0) glDisable(GL_LINE_STIPPLE);
}

void TOpenGLDrawer::DrawShadedLine(FPoint from, TFloatColour fromColour, FPoint to, TFloatColour toColour,
                                   float width) {
    if (!mInFrame) return;
    SetMode(8);
    DisableTexturing();
    SetLineWidth(width);
    glBegin(GL_LINES);
    Colour(fromColour);
    Vertex(from);
    Colour(toColour);
    Vertex(to);
    glEnd();
}

// Sets neither preset nor texturing: the preset in force decides whether the colour covers what is
// there (5) or mixes with it by alpha (4).
void TOpenGLDrawer::FillRect(const FRect& r, TFloatColour colour) {
    if (!mInFrame) return;
    Colour(colour);
    Quad(r.left, r.top, r.right, r.bottom);
}

// The polygons become contours of one shape. No winding rule is set, so GLU's default, odd,
// applies: an area inside both an outer and an inner contour stays unfilled, and a third contour
// within them is filled again.
void TOpenGLDrawer::FillPolygonTessellated(std::span<TPolygon* const> polygons) {
    GLUtesselator* tess = Tessellator();
    gluTessNormal(tess, 0, 0, 1);
    gluTessBeginPolygon(tess, nullptr);
    bool forward = true;
    for (TPolygon* polygon : polygons) {
        const bool built = polygon != nullptr && polygon->BuildTessVertices(forward);
        forward = !forward;
        if (!built) continue;
        gluTessBeginContour(tess);
        // GLU reads three doubles from the address of x and keeps the pointer to the record until
        // gluTessEndPolygon, so the vertices are taken by reference and must not move before then.
        for (TTessVertex& vertex : polygon->TessVertices()) gluTessVertex(tess, &vertex.x, &vertex);
        gluTessEndContour(tess);
    }
    gluTessEndPolygon(tess);
    gCombined.clear();
}

// The first point is repeated to close the fan: 36 points give 38 vertices and 36 triangles. The
// fill matches the outline only if the centre sees every edge, as in a convex polygon.
void TOpenGLDrawer::FillRadialGradient(const TPolygon* polygon, TFloatColour centreColour) {
    if (polygon == nullptr || polygon->PointCount() == 0) return;
    const auto& points = polygon->Points();
    glBegin(GL_TRIANGLE_FAN);
    Colour(centreColour);
    Vertex(polygon->Centre());
    Colour(polygon->Colour());
    for (const FPoint& p : points) Vertex(p);
    Vertex(points.front());
    glEnd();
}

// Points are paired by index up to the second polygon's count: with 40 points in the first and 36
// in the second, the first's last four are left out. If the first has fewer, nothing is drawn.
void TOpenGLDrawer::FillGradientBand(const TPolygon* first, const TPolygon* second) {
    if (first == nullptr || second == nullptr) return;
    const size_t n = second->PointCount();
    if (n == 0 || first->PointCount() < n) return;
    glBegin(GL_QUAD_STRIP);
    for (size_t i = 0; i < n; ++i) {
        Colour(first->Colour());
        Vertex(first->Points()[i]);
        Colour(second->Colour());
        Vertex(second->Points()[i]);
    }
    Colour(first->Colour());
    Vertex(first->Points()[0]);
    Colour(second->Colour());
    Vertex(second->Points()[0]);
    glEnd();
}

void TOpenGLDrawer::DrawTexturedTriangle(const FPoint (&corners)[3], const FPoint (&texture)[3]) {
    if (!mInFrame) return;
    glBegin(GL_TRIANGLES);
    for (int i = 0; i < 3; ++i) {
        glTexCoord2f(texture[i].h, texture[i].v);
        Vertex(corners[i]);
    }
    glEnd();
}

void TOpenGLDrawer::Clear(TFloatColour colour) {
    if (!mInFrame) return;
    glClearColor(colour.red, colour.green, colour.blue, colour.alpha);
    glClear(GL_COLOR_BUFFER_BIT);
}

// Source times destination with the colour (1, 1, 1, 0) keeps red, green and blue and sets alpha
// to 0: (0.4, 0.6, 0.2, 0.9) becomes (0.4, 0.6, 0.2, 0). Presets 13 and 14 depend on the stored
// alpha: their saturate factor is the smaller of source alpha and 1 minus that alpha.
void TOpenGLDrawer::MultiplyViewport() {
    if (!mInFrame || !HasAlphaBuffer()) return;
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    DestinationAlphaPass(GL_DST_COLOR, GL_ZERO, [&] {
        glColor4f(1, 1, 1, 0);
        Quad(0, 0, float(viewport[2]), float(viewport[3]));
    });
    mTexturingOn = false;   // kept exact: the pass switched texturing off
}

// Adds alpha 1 and no colour, so the stored alpha is clamped to 1 and the saturate factor of
// presets 13 and 14 becomes 0 there: what they draw afterwards leaves the rectangle's colours as
// they are.
void TOpenGLDrawer::AddBlendRect(const FRect& r) {
    if (!mInFrame || !HasAlphaBuffer()) return;
    DestinationAlphaPass(GL_ONE, GL_ONE, [&] {
        glColor4f(0, 0, 0, 1);
        Quad(r.left, r.top, r.right, r.bottom);
    });
    mTexturingOn = false;
}

// Takes over the region: it is painted into the stencil buffer only, then deleted, and the
// caller's pointer is set to null. Without a region no clip is set up. Changing the preset before
// EndStencilClip drops the clip, because ApplyReset turns the stencil test off.
void TOpenGLDrawer::BeginStencilClip(TPolygon** region, bool outside) {
    if (region == nullptr || *region == nullptr) return;
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glStencilMask(~0u);
    glClearStencil(0);
    glEnable(GL_STENCIL_TEST);
    glClear(GL_STENCIL_BUFFER_BIT);
    // The test passes everywhere and writes the reference 1 where the region paints; the rest
    // keeps the cleared 0.
    glStencilFunc(GL_ALWAYS, 1, 1);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    (*region)->Paint(TFloatColour(1, 1, 1, 1));
    delete *region;
    *region = nullptr;
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // From here on the mask is only read: pixels holding 1 pass, or those holding 0 when outside
    // is set.
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glStencilFunc(outside ? GL_NOTEQUAL : GL_EQUAL, 1, 1);
}

void TOpenGLDrawer::EndStencilClip() { glDisable(GL_STENCIL_TEST); }

// ---- reading back ------------------------------------------------------------------------

std::unique_ptr<TImageBuffer> TOpenGLDrawer::ReadPixelsToImage(const VRect& r) {
    if (!mInFrame || mView == nullptr) return nullptr;
    QDRect frame;
    mView->GetFrameRectLocal(frame);
    // OpenGL counts rows from the bottom: in a frame from 0 to 600, a rectangle from 100 to 300 is
    // read from y = 300 upwards.
    const int32_t x = r.left - frame.left, y = frame.bottom - r.bottom;
    std::unique_ptr<TImageBuffer> buffer;
    if (!ComputeTextureSize(r.right - r.left, r.bottom - r.top, buffer, false, false)) return nullptr;
    uint32_t type = 0, format = 0;
    PixelFormatToGL(&buffer->pixels, type, format);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, buffer->pixels.width, buffer->pixels.height, format, type, buffer->pixels.base);
    FlipBufferVertically(*buffer);
    return buffer;
}

std::vector<uint32_t> TOpenGLDrawer::ReadBackPixels(const VRect& r) {
    std::vector<uint32_t> out;
    std::unique_ptr<TImageBuffer> buffer = ReadPixelsToImage(r);
    if (!buffer) return out;
    const TPixelBlock& p = buffer->pixels;
    out.reserve(size_t(p.width) * p.height);
    for (int32_t v = 0; v < p.height; ++v)
        for (int32_t h = 0; h < p.width; ++h) {
            const uint8_t* px = p.base + size_t(v) * p.rowBytes + size_t(h) * 4;
            out.push_back(uint32_t(px[0]) << 16 | uint32_t(px[1]) << 8 | px[2]);
        }
    return out;
}

void TOpenGLDrawer::FillVerticalGradient(const FRect& r, TFloatColour top, TFloatColour bottom) {
    if (!mInFrame) return;
    glBegin(GL_QUADS);
    Colour(top);
    glVertex2f(r.left, r.top);
    glVertex2f(r.right, r.top);
    Colour(bottom);
    glVertex2f(r.right, r.bottom);
    glVertex2f(r.left, r.bottom);
    glEnd();
}
