// The render-state presets every OpenGL drawing of the program selects by number. Each
// preset but the first starts from the reset of preset 1.
#include "render/opengl/opengl_drawer.h"
#include <GL/gl.h>

namespace {

// The blend equation and colour are left at OpenGL's defaults: these hooks take what a
// preset asks for and do nothing with it.
void SetBlendEquationHook(GLenum) {}
void SetBlendColourHook(float, float, float, float) {}

constexpr GLenum kFuncAdd = 0x8006;
constexpr GLenum kMax = 0x8008;

void Material(GLenum what, float a, float b, float c, float d) {
    const float values[4] = {a, b, c, d};
    glMaterialfv(GL_FRONT_AND_BACK, what, values);
}

void Light(GLenum light, GLenum what, float a, float b, float c, float d) {
    const float values[4] = {a, b, c, d};
    glLightfv(light, what, values);
}

void LitBodies() {
    glShadeModel(GL_SMOOTH);
    glDisable(GL_BLEND);
    glColor4f(1, 1, 1, 1);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glEnable(GL_LIGHT1);
    Material(GL_SPECULAR, 0.2f, 0.2f, 0.2f, 0.2f);
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, 17.0f);
    Material(GL_DIFFUSE, 0.75f, 0.75f, 0.75f, 1.0f);
    Material(GL_AMBIENT, 0.1f, 0.1f, 0.1f, 1.0f);
    Light(GL_LIGHT0, GL_DIFFUSE, 1, 1, 1, 1);
    Light(GL_LIGHT0, GL_SPECULAR, 1, 1, 1, 1);
    Light(GL_LIGHT1, GL_DIFFUSE, 1, 1, 1, 1);
}

}  // namespace

void TOpenGLDrawer::SetMode(int32_t preset) {
    if (preset == mCurrentMode) return;
    ApplyPreset(1);
    if (preset != 1) ApplyPreset(preset);
}

void TOpenGLDrawer::ApplyReset() {
    glDrawBuffer(GL_BACK);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    SetBlendEquationHook(kFuncAdd);
    SetBlendColourHook(0, 0, 0, 0);
    glEnable(GL_LINE_SMOOTH);
    glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
    glPolygonMode(GL_FRONT, GL_FILL);
    glPolygonMode(GL_BACK, GL_FILL);
    glDisable(GL_POLYGON_SMOOTH);
    glHint(GL_POLYGON_SMOOTH_HINT, GL_DONT_CARE);
    glDisable(GL_LIGHTING);
    // Smooth even here: the one-colour fills of the plain presets look the same either way,
    // and once a primitive is drawn flat, Mesa's llvmpipe (22.x) keeps taking the last
    // vertex's colour for later smooth primitives, so every gradient after it (the daylight
    // band of the next frame, the glows) would come out in one colour.
    glShadeModel(GL_SMOOTH);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_ALPHA_TEST);
    glDisable(GL_STENCIL_TEST);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
}

void TOpenGLDrawer::ApplyPreset(int32_t preset) {
    if (preset == 1) {
        ApplyReset();
        mCurrentMode = 1;
        return;
    }
    switch (preset) {
    case 2:
    case 16:
        if (gStarSpriteLoaded && GetOpenGLServices().FastStarsPreference()) {
            glEnable(GL_POLYGON_SMOOTH);
            glHint(GL_POLYGON_SMOOTH_HINT, GL_NICEST);
        }
        if (preset == 16 && gStarSpriteLoaded) glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_COLOR);
        break;
    case 3:
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        glEnable(GL_ALPHA_TEST);
        glAlphaFunc(GL_GREATER, 0.0f);
        glShadeModel(GL_SMOOTH);
        glEnable(GL_POLYGON_SMOOTH);
        break;
    case 4:
    case 8:
        glShadeModel(GL_SMOOTH);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        break;
    case 5: glDisable(GL_BLEND); break;
    case 6:
        glShadeModel(GL_SMOOTH);
        glColor3f(1, 1, 1);
        glDisable(GL_BLEND);
        break;
    case 7: LitBodies(); break;
    case 9:
        glDisable(GL_BLEND);
        glEnable(GL_ALPHA_TEST);
        glAlphaFunc(GL_GREATER, 0.0f);
        break;
    case 10:
        glShadeModel(GL_SMOOTH);
        glEnable(GL_BLEND);
        SetBlendEquationHook(kMax);
        glColor3f(1, 1, 1);
        glEnable(GL_LIGHTING);
        glEnable(GL_LIGHT0);
        glEnable(GL_LIGHT1);
        Material(GL_SPECULAR, 1, 1, 1, 1);
        glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, 20.0f);
        Light(GL_LIGHT0, GL_DIFFUSE, 1, 1, 1, 1);
        Light(GL_LIGHT0, GL_SPECULAR, 1, 1, 1, 1);
        Light(GL_LIGHT1, GL_DIFFUSE, 1, 1, 1, 1);
        break;
    case 11:
        glShadeModel(GL_SMOOTH);
        SetBlendEquationHook(kMax);
        break;
    case 12:
        glShadeModel(GL_SMOOTH);
        SetBlendColourHook(0.35f, 0.35f, 0.35f, 1.0f);
        if (mHasBlendColour) glBlendFunc(GL_ONE, GL_ONE);
        break;
    case 13:
        glShadeModel(GL_SMOOTH);
        if (HasAlphaBuffer())
            glBlendFunc(GL_SRC_ALPHA_SATURATE, GL_ONE);
        else
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glEnable(GL_POLYGON_SMOOTH);
        break;
    case 14:
        LitBodies();
        if (HasAlphaBuffer()) {
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA_SATURATE, GL_ONE);
            glEnable(GL_POLYGON_SMOOTH);
        }
        break;
    case 15: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
    default: return;   // unknown: the reset alone stays in force
    }
    mCurrentMode = preset;
}
