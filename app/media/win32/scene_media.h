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
#include "app/media/win32/media_window.h"

class TMovieFile;
class TScene;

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

// A scene's media, as the scene services' maker from the application's start on.
std::unique_ptr<TSceneMediaBase> MakeSceneMedia(TScene& scene);
void RegisterSceneMediaClasses();
// Plays a movie in the scene's media window (the movies panel's second mode); false
// without one.
bool PlayInSceneMedia(TScene* scene, const std::string& path);
// A movie the scene made, opened as the preferences ask: by the system's program for movies,
// or where the system has none, in the scene's media window.
void OpenFinishedMovie(TScene& scene, const std::string& path);
