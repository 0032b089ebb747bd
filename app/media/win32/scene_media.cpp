/*
 * Keeps a scene's picture or movie file and decides where it appears. SetFile checks the file,
 * works out its kind and opens a TMediaWindow; Play starts it and marks the media as shown. Idle
 * ticks drive the window's movie. Once the user closes a picture's window, UpdatePlayback draws
 * the picture into the sky view instead. The window and this object point at each other, so
 * whichever goes first has to clear the other's pointer.
 */
#include "app/media/win32/scene_media.h"

#include <windows.h>

#include "app/documents/caelix_doc.h"
#include "app/media/media_files.h"
#include "horizon/win32/picture_view.h"
#include "foundation/io/file_stream.h"
#include "framework/commander/commander.h"
#include "framework/layout/class_registry.h"
#include "layers/info/info_options.h"
#include "panels/movies/win32/movies_panel.h"
#include "render/pixels/rasteriser.h"
#include "render/surface/screen_environment.h"
#include "scene/layers/layer.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"
#include "toolbox/win32/movie_files.h"

namespace {
bool FileExists(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}
}  // namespace

// ---- the scene's media ----

TSceneMedia::TSceneMedia(TScene& scene) : mScene(scene) { JoinIdlers(); }

TSceneMedia::~TSceneMedia() {
    // The window must go while this object is still whole, because its destructor calls
    // ForgetWindow here.
    ClosePlayer();
    mPicture.ReleaseImage();
    LeaveIdlers();
}

bool TSceneMedia::SetFile(const std::string& path, uint8_t kind) {
    mFile = path;
    // This also resets mStatus to fnfErr, so it has to come before the checks below that set the
    // status for the new file.
    ClosePlayer();
    // A kind of 0 means the caller does not know it, and the file name decides.
    mKind = kind != 0 ? kind : MediaKindOfName(path);
    // A document names this file: only one on this machine is opened.
    if (!IsLocalMediaPath(path)) {
        mStatus = bdNamErr;
        return false;
    }
    std::unique_ptr<TMovieFile> movie;
    if (mKind == kMediaPicture) {
        // For a picture only the file's existence is checked here; the image is loaded later by
        // the window or by UpdatePlayback.
        mStatus = FileExists(path) ? OSErr(noErr) : OSErr(fnfErr);
    } else {
        movie = TMovieFile::Open(path, mStatus);
        if (mStatus != noErr) return false;
    }
    if (mStatus == noErr && mKind != kMediaNone) MakeWindow(std::move(movie));
    return mStatus == noErr;
}

bool TSceneMedia::ResolveFile(const std::string& name) {
    // The previous media is closed even if the name cannot be resolved afterwards.
    ClosePlayer();
    TCaelixDoc* document = TCaelixDoc::FindForSituation(mScene.GetSituation());
    if (document == nullptr || document->GetFile() == nullptr) return false;
    std::string path;
    if (!ResolveMediaBesideDocument(FileSpecPath(document->GetFile()->Spec()), name, path)) return false;
    return SetFile(path, 0);
}

void TSceneMedia::MakeWindow(std::unique_ptr<TMovieFile> movie) {
    auto* window = dynamic_cast<TMediaWindow*>(LWindow::CreateFromLayout(kMediaWindowLayout, GetApplicationCommander()));
    if (window == nullptr) return;
    mWindow = window;
    mWindow->SetMedia(this, mKind, std::move(movie), mFile);
}

LWindow* TSceneMedia::GetSkyWindow() const { return mScene.GetOwnerWindow(); }

void TSceneMedia::Play() {
    if (mWindow != nullptr) mWindow->Play();
    // Set even without a window, as UpdatePlayback draws nothing until Play has been called once.
    mShown = true;
}

void TSceneMedia::ClosePlayer() {
    // This separates the two ways a window goes away. Closed by the user, the status stays noErr
    // and a picture moves into the sky view; closed from here, the status is an error and
    // UpdatePlayback draws nothing.
    mStatus = fnfErr;
    if (mWindow != nullptr) {
        TMediaWindow* window = mWindow;
        // Cleared before the delete, so that nothing reached during the window's destruction finds
        // it through mWindow.
        mWindow = nullptr;
        delete window;
    }
}

void TSceneMedia::Tick(ToolboxEventRecord*) {
    if (mWindow != nullptr) mWindow->GiveMovieTime();
}

void TSceneMedia::UpdatePlayback() {
    if (mWindow != nullptr || !mShown || mKind != kMediaPicture || mStatus != noErr) return;
    TScreenEnvironment* sky = mScene.GetScreenEnvironment();
    if (sky == nullptr || mScene.IsOpenGLActive()) return;
    FSSpec spec;
    // The image is loaded for each drawing and released at the end, so nothing is held between
    // frames.
    if (MakeFileSpecFromPath(mFile.c_str(), &spec) != noErr || !mPicture.LoadImageFile(spec, 2, 0, false)) return;
    TScreenEnvironment* picture = mPicture.GetBitmap();
    if (picture != nullptr) {
        const QDRect bounds = mPicture.GetBounds();
        const int32_t w = bounds.right - bounds.left, h = bounds.bottom - bounds.top;
        QDRect frame;
        mScene.GetFrameRect(frame);
        // Beside the information overlay when that stands on the left.
        bool right = false;
        if (TLayer* info = mScene.GetSituation() != nullptr ? mScene.GetSituation()->FindLayer(kInfoLayerKind) : nullptr)
            if (auto* options = dynamic_cast<TInfoOptions*>(info->GetOptions()))
                right = options->GetCorner() == TInfoOptions::kTopLeft || options->GetCorner() == TInfoOptions::kBottomLeft;
        const int32_t left = right ? frame.right - w : frame.left;
        // The sides are in the order top, left, bottom, right. In a frame 800 wide and 600 high, a
        // 200 by 150 picture on the right covers 450, 600, 600, 800.
        const VRect to(frame.bottom - h, left, frame.bottom, left + w);
        GdiFlush();   // the surfaces are written directly
        const TPixMapView source = PixMapViewOf(*picture);
        CopyPixMapKeyed(PixMapViewOf(*sky), to, source, source.bounds, 0, 0x10000);
    }
    mPicture.ReleaseImage();
}

// ---- start-up ----

std::unique_ptr<TSceneMediaBase> MakeSceneMedia(TScene& scene) { return std::make_unique<TSceneMedia>(scene); }

bool PlayInSceneMedia(TScene* scene, const std::string& path) {
    TSceneMediaBase* media = scene != nullptr ? scene->GetMedia() : nullptr;
    // SetFile has to succeed before Play, or an earlier file's state would be marked as shown.
    if (media == nullptr || !media->SetFile(path, 0)) return false;
    media->Play();
    return true;
}

void OpenFinishedMovie(TScene& scene, const std::string& path) {
    if (!OpenFileWithSystem(path)) PlayInSceneMedia(&scene, path);
}

void RegisterSceneMediaClasses() {
    RegisterMediaWindowClasses();
    RegisterLayoutClass(kPictureViewClassID, MakeLayoutObject<TQTImageView>);
}

