#pragma once
// The OpenGL back end of one view: its own rendering context on a child window over the
// view, sharing display lists and textures with one hidden master context; the frame
// calls, the sixteen render-state presets and a small cache of OpenGL state, so that
// callers may ask for state for every object drawn. The primitives live in the other
// opengl_*.cpp files.
#include "foundation/geometry/points_rects.h"
#include "render/colour/float_colour.h"
#include "render/opengl/gl_services.h"
#include "render/opengl/image_buffers.h"
#include "toolbox/memory_handles.h"
#include <cstdint>
#include <memory>
#include <span>
#include <vector>
#include <windows.h>

class LPane;
class TPolygon;
class TAviWriter;



// One star as the star layer hands it over: centre, size and colour with alpha.
struct TStarSprite {
    FPoint centre;
    float size = 0.0f;
    TFloatColour colour;
};

// The sprite actually drawn for a star: small stars keep a minimum sprite and lose
// brightness instead.
struct TStarQuad {
    float half = 0.0f;
    float s = 0.0f;
    TFloatColour colour;
};
TStarQuad ComputeStarQuad(float size, TFloatColour colour, bool darkOnLight);

// The render preset with blending off: what is drawn covers what lies under it.
constexpr int32_t kOpaquePreset = 5;

class TOpenGLDrawer {
public:
    TOpenGLDrawer();
    virtual ~TOpenGLDrawer();
    TOpenGLDrawer(const TOpenGLDrawer&) = delete;
    TOpenGLDrawer& operator=(const TOpenGLDrawer&) = delete;

    void AttachToView(LPane* view);
    bool IsActive() const { return mInitialised; }
    bool HasAlphaBuffer() const { return mAlphaBits > 7; }
    bool InFrame() const { return mInFrame; }
    LPane* GetView() const { return mView; }
    HGLRC GetContext() const { return mContext; }
    int32_t AlphaBits() const { return mAlphaBits; }
    bool HasBlendColour() const { return mHasBlendColour; }

    bool PrepareFrame();
    void BeginFrame();
    void EndFrame();
    void SwapBuffers();

    void SetMode(int32_t preset);
    int32_t CurrentMode() const { return mCurrentMode; }
    void SetLineWidth(float width);
    void BindTexture(uint32_t name);
    void DisableTexturing();
    uint32_t BoundTexture() const { return mBoundTexture; }
    bool TexturingOn() const { return mTexturingOn; }
    TOpenGLDrawer* Ignore(int32_t) { return this; }

    // ---- primitives ------------------------------------------------------------------
    void DrawStar(FPoint centre, float size, TFloatColour colour, bool darkOnLight);
    // Many stars in one draw call: the way the star layer draws a frame's stars.
    void DrawStars(std::span<const TStarSprite> stars, bool darkOnLight);
    void DrawLine(FPoint from, FPoint to, TFloatColour colour, float width, uint16_t stipple);
    // A line whose colour runs from the first colour at from to the second at to (preset 8).
    void DrawShadedLine(FPoint from, TFloatColour fromColour, FPoint to, TFloatColour toColour, float width);
    void FillRect(const FRect& rect, TFloatColour colour);
    // A rectangle shaded from the top colour down to the bottom one.
    void FillVerticalGradient(const FRect& rect, TFloatColour top, TFloatColour bottom);
    void FillPolygonTessellated(std::span<TPolygon* const> polygons);
    void FillRadialGradient(const TPolygon* polygon, TFloatColour centreColour);
    void FillGradientBand(const TPolygon* first, const TPolygon* second);
    void DrawTexturedTriangle(const FPoint (&corners)[3], const FPoint (&texture)[3]);
    void Clear(TFloatColour colour);
    void MultiplyViewport();
    void AddBlendRect(const FRect& rect);
    void BeginStencilClip(TPolygon** region, bool outside);
    void EndStencilClip();

    // ---- reading back (view coordinates; nothing outside a frame) ----------------------
    std::unique_ptr<TImageBuffer> ReadPixelsToImage(const VRect& rect);
    // The frame's pixels of the rectangle as 0x00RRGGBB, top row first; empty outside a frame.
    std::vector<uint32_t> ReadBackPixels(const VRect& rect);
    // A picture of the rectangle, or of the whole view; null outside a frame.
    Handle ReadBackToPicture(const VRect& rect);
    Handle ReadBackView();
    // The rectangle compressed with the movie settings and added as one frame: 0, or -50
    // outside a frame or on any failure.
    int16_t ReadBackImage(TAviWriter* movie, const QDRect& rect, int32_t duration);

    // Every live drawer forgets a texture name that was just deleted, so a new texture that
    // receives the name is bound again before use.
    static void ForgetDeletedTexture(uint32_t name);
    // The live contexts; item 0 is the master.
    static const std::vector<HGLRC>& SharedContexts();

private:
    void CreateContext();
    void CreateChildWindow();
    void PresentThroughParent();
    void ApplyPreset(int32_t preset);
    void ApplyReset();
    void LoadStarSprite();
    void ReportAttachFailure();
    void StarQuads(FPoint centre, const TStarQuad& quad, bool fast);
    void StarQuadBatch(std::span<const TStarSprite> stars, bool darkOnLight, bool fast);

    TGLPrefsRecord mPrefs;
    int32_t mCurrentMode = 0;
    float mLineWidth = 1.0f;
    uint32_t mBoundTexture = 0;
    bool mTexturingOn = false;
    HGLRC mContext = nullptr;
    LPane* mView = nullptr;
    bool mInitialised = false;
    bool mInFrame = false;
    bool mAttachTried = false;
    bool mHasBlendColour = false;
    int32_t mAlphaBits = 0;
    // Wine 8 never shows a child window's OpenGL frames (it parks the window's X drawable
    // off the screen and carves its rectangle out of the parent): there the child stays
    // hidden and each frame is read back and copied into the parent window.
    bool mPresentThroughParent = false;
    // There the parked drawable keeps the size it was made with: a pane that grew drew past
    // its edges (black rows at the top, stale columns at the right) until the window is made
    // again at the pane's size, with the same pixel format, for the same context.
    void RenewHiddenWindowForSize(int16_t width, int16_t height);
    int mPixelFormat = 0;
    PIXELFORMATDESCRIPTOR mPixelFormatDescription{};
    int16_t mDrawableWidth = 0, mDrawableHeight = 0;
    std::vector<uint32_t> mPresentPixels;
    std::vector<float> mBatch;   // interleaved vertices of a star batch, reused
    std::vector<TStarSprite> mLeftStars;   // a batch's stars the point shaders left to quads
};

// Process-wide state of the drawers.
extern uint32_t gStarSpriteTexture;
extern bool gStarSpriteLoaded;
extern bool gLastGLAttachSucceeded;
extern int32_t gMaxTextureEdge;

bool OpenGLActive();
// The texture memory budget a new context sets (megabytes, before the list's floor of 8).
double TextureBudgetForPrefs(const TGLPrefsRecord& prefs, bool ntFamily);
// Deletes a texture and tells every drawer (the name may be reused at once).
void DeleteGLTexture(uint32_t& name);
// The colour request for a screen depth: colour bits and alpha bits.
void ColourBitsForScreen(int screenBits, int& colourBits, int& alphaBits);

// Sends the port's primitives to GDI for the length of one scope.
class TOpenGLTurnOffForThisCall {
public:
    TOpenGLTurnOffForThisCall();
    ~TOpenGLTurnOffForThisCall();
    TOpenGLTurnOffForThisCall(const TOpenGLTurnOffForThisCall&) = delete;
    TOpenGLTurnOffForThisCall& operator=(const TOpenGLTurnOffForThisCall&) = delete;

private:
    TOpenGLDrawer* mSaved;
};
