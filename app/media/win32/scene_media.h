#pragma once
// The picture or movie of a scene: shown in a small media window of its own, or, for a
// picture whose window is closed, copied into a lower corner of the sky view each frame.
#include <memory>
#include <string>

#include "foundation/messaging/periodical.h"
#include "framework/windows/window.h"
#include "render/opengl/texture.h"
#include "scene/pane/scene_frame_parts.h"
#include "toolbox/result_codes.h"

class TMediaWindow;
class TMovieFile;
class TScene;

inline constexpr int16_t kMediaWindowLayout = 4200;
inline constexpr uint32_t kMediaWindowClassID = 0x4D6F7669;   // 'Movi'

class TSceneMedia : public TSceneMediaBase, public LPeriodical {
public:
    explicit TSceneMedia(TScene& scene);
    ~TSceneMedia() override;

    bool SetFile(const std::string& path, uint8_t kind) override;
    bool ResolveFile(const std::string& name) override;
    void Play() override;
    void ClosePlayer() override;
    void UpdatePlayback() override;
    void Tick(ToolboxEventRecord* event) override;

    // The window's destructor tells the media it is gone.
    void ForgetWindow() { mWindow = nullptr; }
    TMediaWindow* GetWindow() const { return mWindow; }
    OSErr GetStatus() const { return mStatus; }
    uint8_t GetKind() const { return mKind; }
    bool IsShown() const { return mShown; }
    // The window of the scene's sky, which the media window opens over; null without one.
    LWindow* GetSkyWindow() const;

private:
    void MakeWindow(std::unique_ptr<TMovieFile> movie);

    TScene& mScene;
    bool mShown = false;
    std::string mFile;
    OSErr mStatus = fnfErr;
    uint8_t mKind = 0;
    TTexture mPicture;
    TMediaWindow* mWindow = nullptr;   // owned: closing it deletes it
};

// The media window: the picture in its picture view, or the movie playing in its content.
class TMediaWindow : public LWindow {
public:
    explicit TMediaWindow(LStream* stream);
    ~TMediaWindow() override;
    void SetMedia(TSceneMedia* media, uint8_t kind, std::unique_ptr<TMovieFile> movie, const std::string& file);
    void Play();
    // Shows the frame due now (a movie window).
    void GiveMovieTime();
    bool IsPlaying() const { return mPlaying; }

private:
    // Over the middle of its sky's window, on the screen (its layout puts it in a corner).
    void CentreOnSky();

    TSceneMedia* mMedia = nullptr;
    std::unique_ptr<TMovieFile> mMovie;
    std::unique_ptr<uint8_t[]> mFrame;
    int64_t mStartedAt = 0;
    int32_t mShownFrame = -1;
    bool mPlaying = false;
};

// A scene's media, as the scene services' maker from the application's start on.
std::unique_ptr<TSceneMediaBase> MakeSceneMedia(TScene& scene);
void RegisterSceneMediaClasses();
// Plays a movie in the scene's media window (the movies panel's second mode); false
// without one.
bool PlayInSceneMedia(TScene* scene, const std::string& path);
// A movie the scene made, opened as the preferences ask: by the system's program for movies,
// or where the system has none, in the scene's media window.
void OpenFinishedMovie(TScene& scene, const std::string& path);
