#pragma once
// A movie played inside a scene that draws through OpenGL: each frame the movie's current
// picture goes into a texture, drawn as a screen leaning back in the lower middle of the
// view, until the movie ends.
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/geometry/points_rects.h"
#include "scene/pane/scene_frame_parts.h"
#include "toolbox/result_codes.h"

class TMovieFile;
class TOpenGLDrawer;
struct TImageBuffer;

// Milliseconds from any fixed start; tests set their own clock.
using TMovieClock = int64_t (*)();
void SetMovieClock(TMovieClock clock);   // null: the system's
int64_t MovieClockNow();

class TOpenGLMoviePlayer : public TSceneOverlayObject {
public:
    explicit TOpenGLMoviePlayer(std::string moviePath);
    ~TOpenGLMoviePlayer() override;

    void DrawOverGLFrame(TScene& scene, FPoint centre) override;
    // A movie that could not be loaded is done too, so that the scene lets it go.
    bool IsDone() const override;
    OSErr GetStatus() const { return mStatus; }
    int32_t TextureWidth() const { return mTextureWidth; }
    int32_t TextureHeight() const { return mTextureHeight; }

    // The quadrilateral for a movie box centred on the point: upper left, lower left, lower
    // right, upper right; the lower edge 0.4 of the width wider.
    static void ScreenCorners(int32_t boxWidth, int32_t boxHeight, FPoint centre, FPoint corners[4]);

private:
    void LoadMovie(TScene& scene);
    void StartFromBeginning();
    // The frame due now goes into the image buffer when it is a new one.
    void MoviesTask();
    void Draw(TOpenGLDrawer& drawer, FPoint centre);

    std::string mPath;
    std::unique_ptr<TMovieFile> mMovie;
    std::unique_ptr<TImageBuffer> mBuffer;
    bool mLoadAttempted = false;
    bool mFrameChanged = false;
    OSErr mStatus = fnfErr;
    uint32_t mTexture = 0;
    int32_t mTextureWidth = 0, mTextureHeight = 0;
    int32_t mShownFrame = -1;
    int64_t mStartedAt = 0;
};
