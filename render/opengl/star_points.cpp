// Stars as points sized by a vertex shader and shaded with the sprite by a fragment shader.
#include "render/opengl/star_points.h"
#include "render/opengl/gl_entry_points.h"
#include <GL/gl.h>
#include <GL/glext.h>
#include <cstdlib>
#include <memory>

bool gStarPointsAllowed = true;

namespace {

// The entry points beyond OpenGL 1.1, which Windows hands out only through wglGetProcAddress.
struct TShaderCalls {
    PFNGLCREATESHADERPROC createShader = nullptr;
    PFNGLSHADERSOURCEPROC shaderSource = nullptr;
    PFNGLCOMPILESHADERPROC compileShader = nullptr;
    PFNGLGETSHADERIVPROC getShaderiv = nullptr;
    PFNGLDELETESHADERPROC deleteShader = nullptr;
    PFNGLCREATEPROGRAMPROC createProgram = nullptr;
    PFNGLATTACHSHADERPROC attachShader = nullptr;
    PFNGLLINKPROGRAMPROC linkProgram = nullptr;
    PFNGLGETPROGRAMIVPROC getProgramiv = nullptr;
    PFNGLDELETEPROGRAMPROC deleteProgram = nullptr;
    PFNGLUSEPROGRAMPROC useProgram = nullptr;
    PFNGLGETUNIFORMLOCATIONPROC getUniformLocation = nullptr;
    PFNGLUNIFORM1IPROC uniform1i = nullptr;

    bool Load() {
        const auto load = [](auto& call, const char* name) { return LoadGLEntryPoint(call, name); };
        return load(createShader, "glCreateShader") && load(shaderSource, "glShaderSource") &&
               load(compileShader, "glCompileShader") && load(getShaderiv, "glGetShaderiv") &&
               load(deleteShader, "glDeleteShader") && load(createProgram, "glCreateProgram") &&
               load(attachShader, "glAttachShader") && load(linkProgram, "glLinkProgram") &&
               load(getProgramiv, "glGetProgramiv") && load(deleteProgram, "glDeleteProgram") &&
               load(useProgram, "glUseProgram") && load(getUniformLocation, "glGetUniformLocation") &&
               load(uniform1i, "glUniform1i");
    }
};
TShaderCalls gCalls;

// Per vertex: the centre in view pixels (position), the point's edge in pixels (texture
// coordinate 0) and the colour.
constexpr const char* kVertexShader = R"(#version 120
void main() {
    gl_Position = gl_ModelViewProjectionMatrix * gl_Vertex;
    gl_PointSize = gl_MultiTexCoord0.x;
    gl_FrontColor = gl_Color;
}
)";

// Each sample is one sprite quad shifted by its offset (pixels from the unshifted quad's
// top-left corner), taken only where that quad would have covered the pixel. The point spans
// the shifted quads (PAD pixels wider than one, starting FIRST pixels right of and below the
// unshifted one), and a sliver more on each side, so that the shader rather than the
// point's edge decides about a pixel centre on a quad's edge: the quads' rasterisation takes
// it on the left and bottom edges, not on the right and top ones. The point's edge comes from
// the step of gl_PointCoord from one pixel to the next, which saves the rasteriser an
// interpolated input per star. Added light (the blending of preset 2) sums the quads'
// rgb x alpha and alpha x alpha; dark stars (preset 16) multiply the frame by each quad's
// (1 - colour). The result is one colour that the same blending turns into those sums.
constexpr const char* kFragmentShader = R"(
uniform sampler2D sprite;
uniform bool darkOnLight;
const float kSliver = 1.0 / 16.0, kTie = 1.0 / 512.0;
void main() {
    float pointEdge = 1.0 / dFdx(gl_PointCoord.x);
    float quadEdge = pointEdge - PAD - 2.0 * kSliver;
    vec2 fromCorner = gl_PointCoord * pointEdge - vec2(kSliver - FIRST);
    vec4 added = vec4(0.0), kept = vec4(1.0);
    for (int i = 0; i < TAPS; ++i) {
        vec2 q = fromCorner - kOffsets[i];
        vec4 texel = texture2D(sprite, q / quadEdge);
        float inside = float(q.x >= -kTie && q.x < quadEdge - kTie && q.y > kTie && q.y <= quadEdge + kTie);
        vec4 quad = gl_Color * texel * inside;
        added += vec4(quad.rgb * quad.a, quad.a * quad.a);
        kept *= vec4(1.0) - quad;
    }
    if (darkOnLight) {
        gl_FragColor = vec4(1.0) - kept;
    } else {
        float alpha = sqrt(min(added.a, 1.0));
        gl_FragColor = alpha > 0.0 ? vec4(added.rgb / alpha, alpha) : vec4(0.0);
    }
}
)";

// The five quads' sub-pixel offsets, from 0.1 to 0.9 pixels; the fast star's single quad has
// none.
constexpr const char* kFiveTaps = R"(#version 120
#define TAPS 5
#define PAD 0.8
#define FIRST 0.1
const vec2 kOffsets[5] = vec2[5](vec2(0.5, 0.5), vec2(0.3, 0.1), vec2(0.7, 0.9), vec2(0.9, 0.3), vec2(0.1, 0.7));
)";
constexpr const char* kOneTap = R"(#version 120
#define TAPS 1
#define PAD 0.0
#define FIRST 0.0
const vec2 kOffsets[1] = vec2[1](vec2(0.0, 0.0));
)";

GLuint Compile(GLenum kind, std::initializer_list<const char*> parts) {
    const GLuint shader = gCalls.createShader(kind);
    if (shader == 0) return 0;
    gCalls.shaderSource(shader, GLsizei(parts.size()), parts.begin(), nullptr);
    gCalls.compileShader(shader);
    GLint ok = GL_FALSE;
    gCalls.getShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        gCalls.deleteShader(shader);
        return 0;
    }
    return shader;
}

GLuint Link(GLuint vertex, GLuint fragment) {
    if (vertex == 0 || fragment == 0) return 0;
    const GLuint program = gCalls.createProgram();
    if (program == 0) return 0;
    gCalls.attachShader(program, vertex);
    gCalls.attachShader(program, fragment);
    gCalls.linkProgram(program);
    GLint ok = GL_FALSE;
    gCalls.getProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        gCalls.deleteProgram(program);
        return 0;
    }
    return program;
}

}  // namespace

void DrawStarArrays(uint32_t primitive, const TStarArrays& arrays, size_t count) {
    const auto bytes = GLsizei(arrays.stride * sizeof(float));
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glEnableClientState(GL_VERTEX_ARRAY);
    glTexCoordPointer(arrays.texSize, GL_FLOAT, bytes, arrays.data + arrays.texture);
    glColorPointer(4, GL_FLOAT, bytes, arrays.data + arrays.colour);
    glVertexPointer(2, GL_FLOAT, bytes, arrays.data + arrays.position);
    glDrawArrays(primitive, 0, GLsizei(count));
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
}

TStarPointShaders* TStarPointShaders::Get() {
    enum class EState { kUntried, kReady, kUnavailable };
    static EState state = EState::kUntried;
    static std::unique_ptr<TStarPointShaders> shaders;
    if (state == EState::kUntried) {
        shaders.reset(new TStarPointShaders);
        state = shaders->Build() ? EState::kReady : EState::kUnavailable;
        if (state != EState::kReady) shaders.reset();
    }
    return shaders.get();
}

bool TStarPointShaders::Build() {
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    if (version == nullptr || std::atoi(version) < 2 || !gCalls.Load()) return false;
    // An error left by earlier drawing is not the shaders'.
    for (int i = 0; i < 16 && glGetError() != GL_NO_ERROR; ++i) {
    }
    const GLuint vertex = Compile(GL_VERTEX_SHADER, {kVertexShader});
    const GLuint five = Compile(GL_FRAGMENT_SHADER, {kFiveTaps, kFragmentShader});
    const GLuint one = Compile(GL_FRAGMENT_SHADER, {kOneTap, kFragmentShader});
    mPrograms[0] = Link(vertex, five);
    mPrograms[1] = Link(vertex, one);
    for (GLuint shader : {vertex, five, one})
        if (shader != 0) gCalls.deleteShader(shader);
    for (int i = 0; i < 2; ++i) {
        if (mPrograms[i] == 0) return false;
        gCalls.useProgram(mPrograms[i]);
        gCalls.uniform1i(gCalls.getUniformLocation(mPrograms[i], "sprite"), 0);
        mDarkUniforms[i] = gCalls.getUniformLocation(mPrograms[i], "darkOnLight");
    }
    gCalls.useProgram(0);
    GLfloat range[2] = {1.0f, 1.0f};
    glGetFloatv(GL_ALIASED_POINT_SIZE_RANGE, range);
    mMaxPointSize = range[1];
    return glGetError() == GL_NO_ERROR;
}

void TStarPointShaders::Draw(std::span<const TStarSprite> stars, bool darkOnLight, bool fast,
                             std::vector<TStarSprite>& left) {
    GLint viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, viewport);
    const float width = float(viewport[2]), height = float(viewport[3]);
    // The five quads' offsets average half a pixel and spread over 0.8 pixels more (the
    // shaders' PAD); the sliver on each side is the shader's (kSliver).
    const float shift = fast ? 0.0f : 0.5f, pad = (fast ? 0.0f : 0.8f) + 2.0f / 16.0f;
    constexpr size_t kStride = 7;   // x, y, point edge, r, g, b, a
    mVertices.resize(stars.size() * kStride);
    float* out = mVertices.data();
    for (const TStarSprite& star : stars) {
        const TStarQuad quad = ComputeStarQuad(star.size, star.colour, darkOnLight);
        const float x = star.centre.h + shift, y = star.centre.v + shift;
        const float point = quad.half * 2.0f + pad;
        // A point is clipped whole when its centre leaves the viewport.
        if (point > mMaxPointSize || !(x >= 0.0f && x < width && y >= 0.0f && y < height)) {
            left.push_back(star);
            continue;
        }
        const float k = fast ? 1.0f : 0.2f;
        out[0] = x;
        out[1] = y;
        out[2] = point;
        out[3] = quad.colour.red * k;
        out[4] = quad.colour.green * k;
        out[5] = quad.colour.blue * k;
        out[6] = fast ? quad.colour.alpha : 1.0f;
        out += kStride;
    }
    const auto count = size_t(out - mVertices.data()) / kStride;
    if (count == 0) return;
    const int which = fast ? 1 : 0;
    gCalls.useProgram(mPrograms[which]);
    gCalls.uniform1i(mDarkUniforms[which], darkOnLight ? 1 : 0);
    glEnable(GL_VERTEX_PROGRAM_POINT_SIZE);
    glEnable(GL_POINT_SPRITE);
    DrawStarArrays(GL_POINTS, TStarArrays{mVertices.data(), kStride, 1, 2, 3, 0}, count);
    glDisable(GL_POINT_SPRITE);
    glDisable(GL_VERTEX_PROGRAM_POINT_SIZE);
    gCalls.useProgram(0);
}
