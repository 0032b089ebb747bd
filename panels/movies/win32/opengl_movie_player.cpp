/*
 * Plays a movie file as a leaning textured quadrilateral over the scene's OpenGL picture. The
 * first DrawOverGLFrame loads the movie and starts the clock; each call then picks the frame due
 * by elapsed time, decodes it into one image buffer and, inside a drawer's frame, uploads and
 * draws it. A nonzero mStatus stops the drawing for good and makes the player done. Playing
 * follows the clock, so slow drawing skips frames instead of lengthening the movie.
 */
#include "panels/movies/win32/opengl_movie_player.h"

#include <windows.h>
#include <GL/gl.h>

#include "render/opengl/image_buffers.h"
#include "render/opengl/opengl_drawer.h"
#include "scene/pane/scene.h"
#include "scene/pane/scene_opengl.h"
#include "toolbox/win32/movie_files.h"

namespace {
constexpr int32_t kMoviePreset = 5;   // the base preset, blending off: the movie covers the sky
TMovieClock gClock = nullptr;
}  // namespace

void SetMovieClock(TMovieClock clock) { gClock = clock; }
int64_t MovieClockNow() { return gClock != nullptr ? gClock() : int64_t(GetTickCount64()); }

TOpenGLMoviePlayer::TOpenGLMoviePlayer(std::string moviePath) : mPath(std::move(moviePath)) {}

TOpenGLMoviePlayer::~TOpenGLMoviePlayer() {
    // The texture belongs to the scene's context, which is current while the scene lives.
    if (mTexture != 0 && wglGetCurrentContext() != nullptr) glDeleteTextures(1, &mTexture);
}

// FPoint takes the vertical value first. A 200 by 100 box centred at h 300, v 200 has its upper
// corners at h 200 and 400, v 150, and its lower ones at h 160 and 440, v 250.
void TOpenGLMoviePlayer::ScreenCorners(int32_t boxWidth, int32_t boxHeight, FPoint centre, FPoint corners[4]) {
    const float hw = float(boxWidth) / 2.0f, hh = float(boxHeight) / 2.0f;
    const float left = centre.h - hw, right = centre.h + hw, top = centre.v - hh, bottom = centre.v + hh;
    corners[0] = FPoint{top, left};
    corners[1] = FPoint{bottom, left - hw / 2.5f};
    corners[2] = FPoint{bottom, right + hw / 2.5f};
    corners[3] = FPoint{top, right};
}

void TOpenGLMoviePlayer::LoadMovie(TScene& scene) {
    // Set before anything can fail, so a movie that does not load is not tried again on every
    // frame.
    mLoadAttempted = true;
    mMovie = TMovieFile::Open(mPath, mStatus);
    if (mStatus != 0) return;
    if (!ComputeTextureSize(mMovie->Width(), mMovie->Height(), mBuffer, true, false)) {
        mBuffer.reset();
        mStatus = paramErr;
        return;
    }
    // The size comes from the buffer, not the movie: each frame is drawn to fill the whole
    // texture, which lets Draw use coordinates from 0 to 1.
    mTextureWidth = mBuffer->pixels.width;
    mTextureHeight = mBuffer->pixels.height;
    if (!UploadTexture(false, false, &mBuffer->pixels, mTexture) || mTexture == 0) {
        mStatus = paramErr;
        return;
    }
}

void TOpenGLMoviePlayer::StartFromBeginning() {
    mStartedAt = MovieClockNow();
    mShownFrame = -1;
}

void TOpenGLMoviePlayer::MoviesTask() {
    const int32_t frame = mMovie->FrameAt(MovieClockNow() - mStartedAt);
    if (frame == mShownFrame) return;
    if (mMovie->DrawFrame(frame, mBuffer->pixels.base, mTextureWidth, mTextureHeight, mBuffer->pixels.rowBytes))
        mFrameChanged = true;
    // Recorded even when the drawing fails, so a bad frame is passed over and not decoded again at
    // every call.
    mShownFrame = frame;
}

bool TOpenGLMoviePlayer::IsDone() const {
    // This test must come first: mStatus starts as fnfErr, and a player not yet drawn would
    // otherwise count as done.
    if (!mLoadAttempted) return false;
    if (mStatus != 0) return true;
    return MovieClockNow() - mStartedAt >= mMovie->LengthInMilliseconds();
}

void TOpenGLMoviePlayer::DrawOverGLFrame(TScene& scene, FPoint centre) {
    auto* sceneDrawer = dynamic_cast<TSceneOpenGLDrawer*>(scene.GetGLDrawer());
    if (!mLoadAttempted) {
        LoadMovie(scene);
        // The clock starts after loading, so the loading time takes nothing from the movie.
        StartFromBeginning();
    }
    if (mStatus != 0) return;
    MoviesTask();
    if (sceneDrawer != nullptr && sceneDrawer->Drawer().InFrame()) Draw(sceneDrawer->Drawer(), centre);
}

void TOpenGLMoviePlayer::Draw(TOpenGLDrawer& drawer, FPoint centre) {
    drawer.SetMode(kMoviePreset);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    drawer.BindTexture(mTexture);
    if (mFrameChanged) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, mTextureWidth, mTextureHeight, GL_RGBA, GL_UNSIGNED_BYTE,
                        mBuffer->pixels.base);
        mFrameChanged = false;
    }
    FPoint corners[4];
    ScreenCorners(mMovie->Width(), mMovie->Height(), centre, corners);
    // Same corner order as ScreenCorners, with the buffer's first row at the upper edge.
    static const float kTexture[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    glBegin(GL_QUADS);
    for (int i = 0; i < 4; ++i) {
        glTexCoord2f(kTexture[i][0], kTexture[i][1]);
        glVertex2f(corners[i].h, corners[i].v);
    }
    glEnd();
}
