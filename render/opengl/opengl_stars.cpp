// Stars as textured sprites: one at a time, or a whole frame's stars in one draw call.
#include "render/opengl/opengl_drawer.h"
#include "render/opengl/star_points.h"
#include <GL/gl.h>

namespace {

// Sub-pixel offsets of the five quads of an anti-aliased star.
constexpr float kJitter[5][2] = {{0.5f, 0.5f}, {0.3f, 0.1f}, {0.7f, 0.9f}, {0.9f, 0.3f}, {0.1f, 0.7f}};

// One quad's four corners: texture (0,0) top-left, (0,1) bottom-left, (1,1) bottom-right,
// (1,0) top-right.
constexpr float kCorners[4][4] = {{0, 0, -1, -1}, {0, 1, -1, 1}, {1, 1, 1, 1}, {1, 0, 1, -1}};

}  // namespace

TStarQuad ComputeStarQuad(float size, TFloatColour colour, bool darkOnLight) {
    TStarQuad quad;
    quad.s = size * (darkOnLight ? 2.5f : 1.8f);
    if (quad.s < 0.1f) quad.s = 0.1f;
    quad.half = quad.s * 0.5f;
    if (quad.half < 0.75f) {
        colour.Scale(quad.half / 0.75f);
        quad.half = 0.75f;
    }
    quad.colour = colour;
    return quad;
}

void TOpenGLDrawer::StarQuads(FPoint centre, const TStarQuad& quad, bool fast) {
    const float x = centre.h, y = centre.v, half = quad.half;
    if (fast) {
        glColor4f(quad.colour.red, quad.colour.green, quad.colour.blue, quad.colour.alpha);
        glBegin(GL_QUADS);
        for (const auto& c : kCorners) {
            glTexCoord2f(c[0], c[1]);
            glVertex2f(x + c[2] * half, y + c[3] * half);
        }
        glEnd();
        return;
    }
    glColor3f(quad.colour.red * 0.2f, quad.colour.green * 0.2f, quad.colour.blue * 0.2f);
    glBegin(GL_QUADS);
    for (const auto& j : kJitter)
        for (const auto& c : kCorners) {
            glTexCoord2f(c[0], c[1]);
            glVertex2f(x + c[2] * half + j[0], y + c[3] * half + j[1]);
        }
    glEnd();
}

void TOpenGLDrawer::DrawStar(FPoint centre, float size, TFloatColour colour, bool darkOnLight) {
    const TStarQuad quad = ComputeStarQuad(size, colour, darkOnLight);
    SetMode(darkOnLight ? 16 : 2);
    if (gStarSpriteLoaded) {
        BindTexture(gStarSpriteTexture);
        StarQuads(centre, quad, GetOpenGLServices().FastStarsPreference());
        return;
    }
    DisableTexturing();
    const float x = centre.h, y = centre.v, half = quad.half;
    glColor4f(quad.colour.red, quad.colour.green, quad.colour.blue, quad.colour.alpha);
    if (quad.s < 1.7f) {
        SetLineWidth(quad.s);
        glBegin(GL_LINES);
        glVertex2f(x - half, y);
        glVertex2f(x + half, y);
        glEnd();
        return;
    }
    const float arm = half * 0.408f;
    SetLineWidth(quad.s * 0.6f);
    glBegin(GL_LINES);
    glVertex2f(x - arm, y);
    glVertex2f(x + arm, y);
    glVertex2f(x, y - arm);
    glVertex2f(x, y + arm);
    glEnd();
}

// With the sprite, the stars go to the point shaders where the driver has them, one point a
// star; the rest (no shaders, points too big or clipped at the frame's edge) go as the
// sprite's quads into one interleaved array (s, t, r, g, b, a, x, y) drawn with one
// glDrawArrays. Without the sprite each star is drawn on its own, since its line width is
// its own.
void TOpenGLDrawer::DrawStars(std::span<const TStarSprite> stars, bool darkOnLight) {
    if (!gStarSpriteLoaded) {
        for (const TStarSprite& star : stars) DrawStar(star.centre, star.size, star.colour, darkOnLight);
        return;
    }
    if (stars.empty()) return;
    SetMode(darkOnLight ? 16 : 2);
    BindTexture(gStarSpriteTexture);
    const bool fast = GetOpenGLServices().FastStarsPreference();
    if (TStarPointShaders* shaders = gStarPointsAllowed ? TStarPointShaders::Get() : nullptr) {
        mLeftStars.clear();
        shaders->Draw(stars, darkOnLight, fast, mLeftStars);
        StarQuadBatch(mLeftStars, darkOnLight, fast);
        return;
    }
    StarQuadBatch(stars, darkOnLight, fast);
}

void TOpenGLDrawer::StarQuadBatch(std::span<const TStarSprite> stars, bool darkOnLight, bool fast) {
    if (stars.empty()) return;
    const size_t quadsPerStar = fast ? 1 : 5;
    constexpr size_t kStride = 8;
    mBatch.resize(stars.size() * quadsPerStar * 4 * kStride);
    float* out = mBatch.data();
    for (const TStarSprite& star : stars) {
        const TStarQuad quad = ComputeStarQuad(star.size, star.colour, darkOnLight);
        const float k = fast ? 1.0f : 0.2f;
        const float r = quad.colour.red * k, g = quad.colour.green * k, b = quad.colour.blue * k;
        const float a = fast ? quad.colour.alpha : 1.0f;
        for (size_t q = 0; q < quadsPerStar; ++q) {
            const float dx = fast ? 0.0f : kJitter[q][0], dy = fast ? 0.0f : kJitter[q][1];
            for (const auto& c : kCorners) {
                out[0] = c[0];
                out[1] = c[1];
                out[2] = r;
                out[3] = g;
                out[4] = b;
                out[5] = a;
                out[6] = star.centre.h + c[2] * quad.half + dx;
                out[7] = star.centre.v + c[3] * quad.half + dy;
                out += kStride;
            }
        }
    }
    DrawStarArrays(GL_QUADS, TStarArrays{mBatch.data(), kStride, 2, 0, 2, 6}, stars.size() * quadsPerStar * 4);
}
