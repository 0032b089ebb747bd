/*
 * Reads a band of window rows into memory, and draws a band back through a texture and a
 * framebuffer blit. Usable must have answered true in the current context before Write, because it
 * loads the framebuffer calls that Write uses unchecked. Callers count rows from the top and
 * OpenGL from the bottom, so both methods convert. They put back the pixel-store and read settings
 * they change, while Write's texture is kept for the next call.
 */
#include "render/opengl/frame_rows_copy.h"

#include <windows.h>

#include <GL/gl.h>
#include <GL/glext.h>

#include <cstring>

#include "render/opengl/gl_entry_points.h"
#include "render/opengl/opengl_drawer.h"

bool gFrameRowCopiesAllowed = true;

namespace {

// The framebuffer calls, beyond OpenGL 1.1.
struct TFramebufferCalls {
    PFNGLGENFRAMEBUFFERSPROC genFramebuffers = nullptr;
    PFNGLDELETEFRAMEBUFFERSPROC deleteFramebuffers = nullptr;
    PFNGLBINDFRAMEBUFFERPROC bindFramebuffer = nullptr;
    PFNGLFRAMEBUFFERTEXTURE2DPROC framebufferTexture2D = nullptr;
    PFNGLCHECKFRAMEBUFFERSTATUSPROC checkFramebufferStatus = nullptr;
    PFNGLBLITFRAMEBUFFERPROC blitFramebuffer = nullptr;

    // Stops at the first call the driver lacks and leaves the later pointers null, so they may be
    // used only after a true answer.
    bool Load() {
        const auto load = [](auto& call, const char* name) { return LoadGLEntryPoint(call, name); };
        return load(genFramebuffers, "glGenFramebuffers") && load(deleteFramebuffers, "glDeleteFramebuffers") &&
               load(bindFramebuffer, "glBindFramebuffer") && load(framebufferTexture2D, "glFramebufferTexture2D") &&
               load(checkFramebufferStatus, "glCheckFramebufferStatus") &&
               load(blitFramebuffer, "glBlitFramebuffer");
    }
};
TFramebufferCalls gCalls;

bool IsSoftwareRenderer() {
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // An unknown renderer counts as hardware, which turns the row copies off.
    if (renderer == nullptr) return false;
    // The names are sought anywhere in the string, as drivers add details around them.
    for (const char* name : {"llvmpipe", "softpipe", "Software Rasterizer"})
        if (std::strstr(renderer, name) != nullptr) return true;
    return false;
}

// The answers of the last context asked: its renderer and calls do not change.
struct TContextAnswer {
    // Null equals no current context, so the first use has to ask for the renderer.
    HGLRC context = nullptr;
    bool software = false;
};
TContextAnswer gLastContext;
bool gCallsTried = false, gCallsLoaded = false;

GLint Integer(GLenum name) {
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

}  // namespace

bool TFrameRowsCopy::Usable() {
    if (!gFrameRowCopiesAllowed) return false;
    HGLRC context = wglGetCurrentContext();
    if (context == nullptr) return false;
    if (context != gLastContext.context) gLastContext = TContextAnswer{context, IsSoftwareRenderer()};
    if (!gLastContext.software) return false;
    // Entry points can be looked up only with a context current, which the checks above ensure.
    // The lookup runs once, and a failure is remembered too.
    if (!gCallsTried) {
        gCallsTried = true;
        gCallsLoaded = gCalls.Load();
    }
    // A scissor box would clip the blit, and a bound draw framebuffer would receive it in place of
    // the window.
    return gCallsLoaded && !glIsEnabled(GL_STENCIL_TEST) && !glIsEnabled(GL_SCISSOR_TEST) &&
           Integer(GL_DRAW_FRAMEBUFFER_BINDING) == 0 && Integer(GL_SAMPLE_BUFFERS) == 0;
}

void TFrameRowsCopy::Read(int32_t top, int32_t bottom, int32_t width, int32_t height, std::vector<uint32_t>& rows) {
    rows.resize(size_t(width) * size_t(bottom - top));
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    // Row lengths or skips left by other code would shift the rows or write past the buffer, which
    // holds exactly the band.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    glPixelStorei(GL_PACK_SKIP_ROWS, 0);
    glPixelStorei(GL_PACK_SKIP_PIXELS, 0);
    const GLint readBuffer = Integer(GL_READ_BUFFER);
    // Reads the buffer that is being drawn to, whichever the caller's read buffer was; that one is
    // put back below.
    glReadBuffer(GLenum(Integer(GL_DRAW_BUFFER)));
    // OpenGL reads upwards, so the band's lowest row comes first in the result, whereas Write
    // takes the top row first. With a height of 600, rows 100 to 150 are read from y 450.
    glReadPixels(0, height - bottom, width, bottom - top, GL_BGRA, GL_UNSIGNED_BYTE, rows.data());
    glReadBuffer(GLenum(readBuffer));
    glPopClientAttrib();
}

// The texture takes the rows top row first; the blit turns them over, as the window's frame
// counts its rows from the bottom. A software rasteriser keeps the window's rows top row
// first, so there the turned blit is a plain copy of memory.
bool TFrameRowsCopy::Write(TOpenGLDrawer& drawer, const uint32_t* rows, int32_t top, int32_t bottom, int32_t width,
                           int32_t height) {
    if (mTexture == 0) {
        GLuint name = 0;
        glGenTextures(1, &name);
        mTexture = name;
    }
    drawer.BindTexture(mTexture);
    // Storage is made anew only when the frame's size changes; otherwise the upload below replaces
    // just the band.
    if (mTextureWidth != width || mTextureHeight != height) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        // Unsized, so that the driver keeps the frame's own order of bytes and copies them in.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
        mTextureWidth = width;
        mTextureHeight = height;
    }
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    // The band keeps its own place in a texture of the whole frame: row 100 of the window is row
    // 100 of the texture.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, width, bottom - top, GL_BGRA, GL_UNSIGNED_BYTE, rows);
    glPopClientAttrib();
    const GLint readFramebuffer = Integer(GL_READ_FRAMEBUFFER_BINDING);
    GLuint framebuffer = 0;
    gCalls.genFramebuffers(1, &framebuffer);
    gCalls.bindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    gCalls.framebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, mTexture, 0);
    const bool complete = gCalls.checkFramebufferStatus(GL_READ_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // The swapped source ends do the turning: with a height of 600, texture rows 150 down to 100
    // land on window rows 450 up to 500.
    if (complete)
        gCalls.blitFramebuffer(0, bottom, width, top, 0, height - bottom, width, height - top, GL_COLOR_BUFFER_BIT,
                               GL_NEAREST);
    gCalls.bindFramebuffer(GL_READ_FRAMEBUFFER, GLuint(readFramebuffer));
    gCalls.deleteFramebuffers(1, &framebuffer);
    // False means that nothing was drawn, though the texture has already taken the rows.
    return complete;
}
