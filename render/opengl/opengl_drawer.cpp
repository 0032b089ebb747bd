// The drawer's life: attaching to a view, its context, frames and the cached state setters.
#include "render/opengl/opengl_drawer.h"
#include "foundation/core/exceptions.h"
#include "framework/panes/pane.h"
#include "framework/views/view.h"
#include "framework/windows/window.h"
#include "render/opengl/image_buffers.h"
#include "render/opengl/opengl_text.h"
#include "render/opengl/texture_budget.h"
#include "render/port/tavrin_gdi.h"
#include "render/surface/screen_environment.h"
#include "toolbox/system/native_host.h"
#include "toolbox/win32/bitmap_info.h"
#include <GL/gl.h>
#include <GL/glu.h>
#include <algorithm>
#include <cstring>

uint32_t gStarSpriteTexture = 0;
bool gStarSpriteLoaded = false;
bool gLastGLAttachSucceeded = false;
int32_t gMaxTextureEdge = 512;

namespace {

// Item 0 is the master context: made once, never drawn with, never deleted.
std::vector<HGLRC> gSharedGLContexts;
// Filled by the constructor and emptied by the destructor, so that a deleted texture's name can be
// cleared from every drawer.
std::vector<TOpenGLDrawer*> gLiveDrawers;

bool Contains(const char* text, const char* part) { return text != nullptr && std::strstr(text, part) != nullptr; }

}  // namespace

bool OpenGLActive() { return OpenGLEnabledInPreferences() && gLastGLAttachSucceeded; }

void ColourBitsForScreen(int screenBits, int& colourBits, int& alphaBits) {
    if (screenBits >= 24) {
        colourBits = screenBits == 24 ? 24 : 32;
        alphaBits = screenBits == 24 ? 0 : 8;
    } else {
        colourBits = 16;
        alphaBits = 0;
    }
}

double TextureBudgetForPrefs(const TGLPrefsRecord& prefs, bool ntFamily) {
    double mb = ntFamily ? 32.0 : 16.0;
    if (prefs.UseTextureOverride) {
        // An override over 5000 is discarded in favour of 32, while 2000 is clamped to 1024 and 8
        // raised to 16.
        int32_t meg = prefs.TextureOverrideMeg > 5000 ? 32 : prefs.TextureOverrideMeg;
        mb = double(std::clamp(meg, 16, 1024));
    }
    return mb;
}

void DeleteGLTexture(uint32_t& name) {
    if (name == 0) return;
    const GLuint doomed = name;
    glDeleteTextures(1, &doomed);
    // OpenGL may hand the same number to a new texture, and a drawer still remembering it would
    // skip the bind. The call needs the name before it is cleared.
    TOpenGLDrawer::ForgetDeletedTexture(name);
    name = 0;
}

const std::vector<HGLRC>& TOpenGLDrawer::SharedContexts() { return gSharedGLContexts; }

void TOpenGLDrawer::ForgetDeletedTexture(uint32_t name) {
    for (TOpenGLDrawer* drawer : gLiveDrawers)
        if (drawer->mBoundTexture == name) drawer->mBoundTexture = 0;
}

// ---- construction ------------------------------------------------------------------------

TOpenGLDrawer::TOpenGLDrawer() { gLiveDrawers.push_back(this); }

// Order matters: the port lets go of this drawer, the thread of its context, and then the context
// is deleted. The master context stays, so shared textures outlive the last drawer.
TOpenGLDrawer::~TOpenGLDrawer() {
    mCurrentMode = 0;
    std::erase(gLiveDrawers, this);
    if (TTavrinGDI::Get().GetDrawer() == this) TTavrinGDI::Get().UseGLContext(nullptr);
    if (mInitialised && mContext != nullptr) {
        wglMakeCurrent(nullptr, nullptr);
        std::erase(gSharedGLContexts, mContext);
        wglDeleteContext(mContext);
    }
    mContext = nullptr;
}

// ---- attaching -------------------------------------------------------------------------

void TOpenGLDrawer::AttachToView(LPane* view) {
    // With the preference off the attempt is marked as spent, so later calls return at once while
    // the mark stands, even if OpenGL is turned on. gLastGLAttachSucceeded then keeps its earlier
    // value.
    if (!OpenGLEnabledInPreferences()) mAttachTried = true;
    if (mAttachTried) return;
    mInitialised = false;
    mAttachTried = true;
    mView = view;
    try {
        CreateContext();
        mInitialised = true;
        ApplyPreset(1);
        mHasBlendColour = false;
        // CreateContext leaves the context current, which both extension queries need.
        const char* gl = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
        const char* glu = gl != nullptr ? reinterpret_cast<const char*>(gluGetString(GLU_EXTENSIONS)) : nullptr;
        mHasBlendColour = Contains(gl, "GL_ARB_imaging") || Contains(gl, "GL_EXT_blend_color") ||
                          Contains(glu, "GL_EXT_blendcolor");
    } catch (const LException&) {
        mInitialised = false;
        ReportAttachFailure();
    }
    gLastGLAttachSucceeded = mInitialised;
}

void TOpenGLDrawer::ReportAttachFailure() {
    // A failure recorded earlier in the run makes this false, so further views fail without
    // another alert from here.
    if (!OpenGLEnabledInPreferences()) return;
    GetOpenGLServices().ShowOpenGLFailure(false);
    RecordOpenGLFailure();
}

void TOpenGLDrawer::CreateChildWindow() {
    HWND parent = mView->GetParentNativeWindow();
    QDRect frame;
    mView->GetFrameRectInWindow(frame);
    // OpenGL on Windows requires both clip styles of its window. On failure the view gets no
    // native window, which callers detect by asking for it.
    HWND child = CreateWindowExA(0, "LViewClass", "TScene", WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, frame.left,
                                 frame.top, frame.right - frame.left, frame.bottom - frame.top, parent, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
    if (child == nullptr) return;
    SetWindowLongPtrA(child, GWLP_USERDATA, LONG_PTR(mView));
    // Below the window's own bars, as the pane places its native window later.
    MoveWindow(child, frame.left, frame.top + NativeContentTop(child), frame.right - frame.left, frame.bottom - frame.top,
               FALSE);
    // Under Wine the window stays hidden and serves as a drawing target; SwapBuffers then copies
    // its frame into the parent.
    mPresentThroughParent = toolbox_system::IsRunningUnderWine();
    if (!mPresentThroughParent) ShowWindow(child, SW_SHOW);
    mView->SetNativeWindow(child);
}

// The hidden window is replaced, not resized. The saved format goes to the new one, because the
// existing context can be made current only on a window of a matching format. The context is
// released first, before its window is destroyed.
void TOpenGLDrawer::RenewHiddenWindowForSize(int16_t width, int16_t height) {
    if (width <= 0 || height <= 0 || mPixelFormat == 0) return;
    wglMakeCurrent(nullptr, nullptr);
    mView->DestroyNativeWindow();
    CreateChildWindow();
    // Once for each size, even when the format is refused: no window is made every frame.
    mDrawableWidth = width;
    mDrawableHeight = height;
    if (HWND renewed = mView->GetOwnNativeWindow())
        SetPixelFormat(GetDC(renewed), mPixelFormat, &mPixelFormatDescription);
}

// Uses the saved GLAttemptFailed as a crash marker: true while the driver is being tried, false
// again after success or an ordinary failure, so finding it true at the start means an earlier run
// ended in between. A failure during the trial destroys the child window and throws; on success
// the context is left current.
void TOpenGLDrawer::CreateContext() {
    TOpenGLServices& services = GetOpenGLServices();
    services.ReadGLPrefs(mPrefs);
    if (!mPrefs.UseHardware) ThrowLException(kAssertCode);
    // The alert is shown once, then remembered; the attempt is still refused below while the
    // marker stays set.
    if (mPrefs.GLAttemptFailed && !mPrefs.UserSawCrashDialog) {
        services.ShowOpenGLFailure(true);
        mPrefs.UserSawCrashDialog = true;
        services.WriteGLPrefs(mPrefs);
    }
    if (mPrefs.GLAttemptFailed) ThrowLException(kAssertCode);
    // Remembered by the next run should the driver die in the next steps.
    mPrefs.GLAttemptFailed = true;
    services.WriteGLPrefs(mPrefs);
    try {
        int screenBits = 0;
        GetScreenPixelFormat(&screenBits);
        int colourBits = 0, alphaBits = 0;
        ColourBitsForScreen(screenBits, colourBits, alphaBits);
        CreateChildWindow();
        HWND window = mView->GetOwnNativeWindow();
        if (window == nullptr) ThrowLException(kNilPointerCode);
        HDC dc = GetDC(window);
        PIXELFORMATDESCRIPTOR request{};
        request.nSize = sizeof(request);
        request.nVersion = 1;
        request.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER | PFD_DEPTH_DONTCARE;
        request.iPixelType = PFD_TYPE_RGBA;
        request.cColorBits = BYTE(colourBits);
        request.cAlphaBits = BYTE(alphaBits);
        request.cStencilBits = 1;
        request.iLayerType = PFD_MAIN_PLANE;
        const int format = ChoosePixelFormat(dc, &request);
        PIXELFORMATDESCRIPTOR chosen{};
        if (format == 0 || DescribePixelFormat(dc, format, sizeof(chosen), &chosen) == 0) ThrowLException(kAssertCode);
        // A generic format without the accelerated flag is the software renderer of Windows; a
        // driver's own format or a generic accelerated one passes.
        const bool accelerated = !(chosen.dwFlags & PFD_GENERIC_FORMAT) || (chosen.dwFlags & PFD_GENERIC_ACCELERATED);
        mPrefs.OpenGLHere = accelerated;
        if (!accelerated) {
            mInitialised = false;
            ThrowLException(kAssertCode);
        }
        mAlphaBits = chosen.cAlphaBits;
        if (!SetPixelFormat(dc, format, &chosen)) ThrowLException(kAssertCode);
        mPixelFormat = format;
        mPixelFormatDescription = chosen;
        mView->CopyFrameSize(mDrawableWidth, mDrawableHeight);
        // Made once a format has been accepted; it keeps the shared textures alive when views and
        // their contexts go.
        if (gSharedGLContexts.empty()) {
            HGLRC master = wglCreateContext(dc);
            if (master == nullptr) ThrowLException(kNilPointerCode);
            gSharedGLContexts.push_back(master);
        }
        mContext = wglCreateContext(dc);
        if (mContext == nullptr) ThrowLException(kNilPointerCode);
        // Joining the master lets a texture made in one context be used in the others. It happens
        // before anything is loaded, since wglShareLists requires the joining context to be empty.
        wglShareLists(gSharedGLContexts.front(), mContext);
        gSharedGLContexts.push_back(mContext);
        mInitialised = true;
        // The first presets and the extension strings need the context current.
        wglMakeCurrent(dc, mContext);
        // Half the edge means a quarter of the area: 131072 pixels instead of 524288.
        if (mPrefs.HalfTextures || services.PhysicalMemoryBytes() < 128000000.0 || !services.IsNTFamily())
            gMaxTextureEdge = 256;
        TTextureBudgetList::Get().SetBudget(TextureBudgetForPrefs(mPrefs, services.IsNTFamily()));
    } catch (const LException&) {
        mView->DestroyNativeWindow();
        mInitialised = false;
    }
    // Reached after a caught failure too: the marker must be cleared and saved before the
    // exception is thrown again, or the next run would take it for a crash.
    mPrefs.GLAttemptFailed = false;
    services.WriteGLPrefs(mPrefs);
    if (!mInitialised) ThrowLException(kAssertCode);
}

// ---- frames ----------------------------------------------------------------------------

bool TOpenGLDrawer::PrepareFrame() {
    if (mView == nullptr || !mInitialised) return false;
    LView::ClearFocusedView(nullptr);
    mInFrame = true;
    mView->EstablishFocus(nullptr);
    TTavrinGDI::Get().UseGLContext(this);
    HWND own = mView->GetOwnNativeWindow();
    // Placing or showing the pane shows its window again; where frames are copied into the
    // parent, a shown window would only cut a hole in them.
    if (mPresentThroughParent && own != nullptr && IsWindowVisible(own)) ShowWindow(own, SW_HIDE);
    int16_t w = 0, h = 0;
    mView->CopyFrameSize(w, h);
    // The hidden window's back buffer must match the pane, or the read for the parent would cover
    // pixels outside it. The handle is fetched again because the renewal destroys the old window.
    if (mPresentThroughParent && (w != mDrawableWidth || h != mDrawableHeight)) {
        RenewHiddenWindowForSize(w, h);
        own = mView->GetOwnNativeWindow();
    }
    wglMakeCurrent(GetDC(own), mContext);
    glViewport(0, 0, std::clamp<int>(w, 0, 10000), std::clamp<int>(h, 0, 10000));
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // One unit is one pixel with y running down: in an 800 x 600 pane, (0, 0) is the top left and
    // (800, 600) the bottom right. The lower clamp is 1 because glOrtho rejects equal edges.
    glOrtho(0, std::clamp<int>(w, 1, 10000), std::clamp<int>(h, 1, 10000), 0, -500, 500);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    return true;
}

void TOpenGLDrawer::BeginFrame() {
    PrepareFrame();
    LoadStarSprite();
}

void TOpenGLDrawer::LoadStarSprite() {
    // A missing file or failed load leaves the texture at 0, so a later frame tries again; a
    // hidden view doesn't try.
    if (gStarSpriteTexture == 0 && mView != nullptr && mView->IsVisible()) {
        FSSpec spec;
        if (GetOpenGLServices().FindDataFile("StarImageFULL.pct", spec)) {
            FPoint size;
            uint32_t bytes = 0;
            gStarSpriteLoaded =
                LoadPictureTexture(spec, gStarSpriteTexture, size, false, true, false, false, bytes) == 0;
        }
    }
    if (!gStarSpriteLoaded) gStarSpriteTexture = 0;
}

void TOpenGLDrawer::EndFrame() {
    // Another drawer may hold the port by now, and it must keep it.
    if (TTavrinGDI::Get().GetDrawer() == this) TTavrinGDI::Get().UseGLContext(nullptr);
    mInFrame = false;
}

void TOpenGLDrawer::SwapBuffers() {
    if (mView == nullptr || mView->GetOwnNativeWindow() == nullptr) return;
    // A hidden window's swap would only copy the frame once more where nobody sees it; the
    // next frame clears the same back buffer and draws over it.
    if (mPresentThroughParent) {
        PresentThroughParent();
        return;
    }
    ::SwapBuffers(GetDC(mView->GetOwnNativeWindow()));
}

void TOpenGLDrawer::PresentThroughParent() {
    HWND own = mView->GetOwnNativeWindow();
    HWND parent = GetParent(own);
    if (parent == nullptr || !mInitialised) return;
    // The frame goes where the pane stands now, below the window's own bars (which its frame
    // in the window leaves out), wherever the hidden window was last put.
    QDRect frame;
    if (!mView->GetFrameRectInWindow(frame)) return;
    const int contentTop = NativeContentTop(own);
    const RECT place{frame.left, frame.top + contentTop, frame.right, frame.bottom + contentTop};
    const int w = std::clamp<int>(place.right - place.left, 0, 10000);
    const int h = std::clamp<int>(place.bottom - place.top, 0, 10000);
    if (w == 0 || h == 0) return;
    wglMakeCurrent(GetDC(own), mContext);
    mPresentPixels.resize(size_t(w) * size_t(h));
    // Sets the packing the pixel buffer assumes, w x 4 bytes a row; UploadTexture changes the
    // alignment, so the earlier state can't be relied on.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    glReadBuffer(GL_BACK);
    // BGRA is the byte order of a 32-bit Windows bitmap, so the rows go out unconverted.
    glReadPixels(0, 0, w, h, GL_BGRA_EXT, GL_UNSIGNED_BYTE, mPresentPixels.data());
    BITMAPINFO info = TopDownBitmapInfo(w, h);
    info.bmiHeader.biHeight = h;   // bottom-up, as OpenGL reads
    // Panels over the sky are child windows of the same parent: they keep their pixels.
    HDC dc = GetDCEx(parent, nullptr, DCX_CACHE | DCX_CLIPCHILDREN | DCX_CLIPSIBLINGS);
    if (dc == nullptr) return;
    SetDIBitsToDevice(dc, place.left, place.top, DWORD(w), DWORD(h), 0, 0, 0, UINT(h), mPresentPixels.data(), &info,
                      DIB_RGB_COLORS);
    ReleaseDC(parent, dc);
}

// ---- cached state ----------------------------------------------------------------------

void TOpenGLDrawer::SetLineWidth(float width) {
    if (width == mLineWidth) return;
    glLineWidth(width);
    mLineWidth = width;
}

// Enabling and binding are cached apart: after DisableTexturing the same name needs just glEnable,
// while a new name needs the bind too. Direct OpenGL calls would leave both records stale.
void TOpenGLDrawer::BindTexture(uint32_t name) {
    if (!mTexturingOn || mBoundTexture != name) {
        glEnable(GL_TEXTURE_2D);
        mTexturingOn = true;
    }
    if (mBoundTexture != name) {
        glBindTexture(GL_TEXTURE_2D, name);
        mBoundTexture = name;
    }
}

void TOpenGLDrawer::DisableTexturing() {
    if (!mTexturingOn) return;
    glDisable(GL_TEXTURE_2D);
    mTexturingOn = false;
}

// ---- scoped GDI ------------------------------------------------------------------------

TOpenGLTurnOffForThisCall::TOpenGLTurnOffForThisCall() : mSaved(TTavrinGDI::Get().GetDrawer()) {
    // Nested scopes work because an inner one finds no drawer, saves null and restores nothing.
    if (mSaved != nullptr) TTavrinGDI::Get().UseGLContext(nullptr);
}

TOpenGLTurnOffForThisCall::~TOpenGLTurnOffForThisCall() {
    if (mSaved != nullptr) TTavrinGDI::Get().UseGLContext(mSaved);
}
