#include "app/media/win32/scene_media.h"

#include <windows.h>

#include "app/documents/caelix_doc.h"
#include "app/media/media_files.h"
#include "horizon/win32/picture_view.h"
#include "foundation/io/file_stream.h"
#include "foundation/os/window_placement.h"
#include "framework/commander/commander.h"
#include "framework/layout/class_registry.h"
#include "layers/info/info_options.h"
#include "panels/movies/win32/movies_panel.h"
#include "panels/movies/win32/opengl_movie_player.h"
#include "render/pixels/rasteriser.h"
#include "render/surface/screen_environment.h"
#include "scene/layers/layer.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"
#include "toolbox/win32/bitmap_info.h"
#include "toolbox/win32/movie_files.h"

namespace {
constexpr PaneIDT kPicturePane = 0x50696331;   // 'Pic1'
constexpr PaneIDT kMoviePane = 0x4D6F7631;     // 'Mov1'
constexpr int16_t kControllerBarHeight = 16;

bool FileExists(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}
}  // namespace

// ---- the scene's media ----

TSceneMedia::TSceneMedia(TScene& scene) : mScene(scene) { JoinIdlers(); }

TSceneMedia::~TSceneMedia() {
    ClosePlayer();
    mPicture.ReleaseImage();
    LeaveIdlers();
}

bool TSceneMedia::SetFile(const std::string& path, uint8_t kind) {
    mFile = path;
    ClosePlayer();
    mKind = kind != 0 ? kind : MediaKindOfName(path);
    // A document names this file: only one on this machine is opened.
    if (!IsLocalMediaPath(path)) {
        mStatus = bdNamErr;
        return false;
    }
    std::unique_ptr<TMovieFile> movie;
    if (mKind == kMediaPicture) {
        mStatus = FileExists(path) ? OSErr(noErr) : OSErr(fnfErr);
    } else {
        movie = TMovieFile::Open(path, mStatus);
        if (mStatus != noErr) return false;
    }
    if (mStatus == noErr && mKind != kMediaNone) MakeWindow(std::move(movie));
    return mStatus == noErr;
}

bool TSceneMedia::ResolveFile(const std::string& name) {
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
    mShown = true;
}

void TSceneMedia::ClosePlayer() {
    mStatus = fnfErr;
    if (mWindow != nullptr) {
        TMediaWindow* window = mWindow;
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
        const VRect to(frame.bottom - h, left, frame.bottom, left + w);
        GdiFlush();   // the surfaces are written directly
        const TPixMapView source = PixMapViewOf(*picture);
        CopyPixMapKeyed(PixMapViewOf(*sky), to, source, source.bounds, 0, 0x10000);
    }
    mPicture.ReleaseImage();
}

// ---- the media window ----

TMediaWindow::TMediaWindow(LStream* stream) : LWindow(stream) {}

TMediaWindow::~TMediaWindow() {
    mMovie.reset();
    if (mMedia != nullptr) mMedia->ForgetWindow();
}

void TMediaWindow::SetMedia(TSceneMedia* media, uint8_t kind, std::unique_ptr<TMovieFile> movie, const std::string& file) {
    mMedia = media;
    mMovie = std::move(movie);
    auto* picture = dynamic_cast<TQTImageView*>(FindPaneWithId(kPicturePane));
    LPane* moviePane = FindPaneWithId(kMoviePane);
    if (kind == kMediaPicture) {
        if (picture == nullptr) return;
        FSSpec spec;
        MakeFileSpecFromPath(file.c_str(), &spec);
        picture->SetImageFile(spec, false);
        if (moviePane != nullptr) moviePane->HidePane();
        picture->ShowPane();
        CentreOnSky();
        ShowPane();
        CentreOnSky();
    } else if (kind == kMediaMovie && mMovie) {
        if (picture != nullptr) picture->HidePane();
        ResizeContentTo(int16_t(mMovie->Width()), int16_t(mMovie->Height() + kControllerBarHeight));
        mFrame.reset(new uint8_t[size_t(mMovie->Width()) * size_t(mMovie->Height()) * 4]);
        CentreOnSky();
        ShowPane();
        CentreOnSky();
    }
}

void TMediaWindow::CentreOnSky() {
    LWindow* sky = mMedia != nullptr ? mMedia->GetSkyWindow() : nullptr;
    if (sky == nullptr) return;
    // Measured on the frame as it stands, borders and caption as the system drew them.
    const QDRect frame = GetFrameRectGlobal(), content = GetContentRectGlobal(), skyFrame = sky->GetFrameRectGlobal();
    const TFrameBorders borders{int16_t(content.left - frame.left), int16_t(content.top - frame.top),
                                int16_t(frame.right - content.right), int16_t(frame.bottom - content.bottom)};
    const QDRect placed = FitContentInArea(ContentCentredOn(content, frame, skyFrame), borders, WorkAreaFor(skyFrame));
    if (placed.right - placed.left == content.right - content.left && placed.bottom - placed.top == content.bottom - content.top)
        MoveToGlobal(QDPoint{placed.top, placed.left});
    else
        ApplyNativeBounds(placed);
}

void TMediaWindow::Play() {
    if (!mMovie) return;
    mStartedAt = MovieClockNow();
    mShownFrame = -1;
    mPlaying = true;
    GiveMovieTime();
}

void TMediaWindow::GiveMovieTime() {
    if (!mMovie || !mPlaying) return;
    const int64_t elapsed = MovieClockNow() - mStartedAt;
    if (elapsed >= mMovie->LengthInMilliseconds()) mPlaying = false;
    const int32_t frame = mMovie->FrameAt(elapsed);
    if (frame == mShownFrame) return;
    const int32_t w = mMovie->Width(), h = mMovie->Height();
    if (!mMovie->DrawFrame(frame, mFrame.get(), w, h, w * 4)) return;
    mShownFrame = frame;
    // The frame in the window's content, above the controller's bar.
    for (size_t i = 0; i < size_t(w) * size_t(h); ++i) std::swap(mFrame[4 * i], mFrame[4 * i + 2]);
    const BITMAPINFO info = TopDownBitmapInfo(w, h);
    HWND native = GetNativeWindow();
    HDC dc = GetDC(native);
    SetDIBitsToDevice(dc, 0, 0, DWORD(w), DWORD(h), 0, 0, 0, UINT(h), mFrame.get(), &info, DIB_RGB_COLORS);
    ReleaseDC(native, dc);
}

// ---- start-up ----

std::unique_ptr<TSceneMediaBase> MakeSceneMedia(TScene& scene) { return std::make_unique<TSceneMedia>(scene); }

bool PlayInSceneMedia(TScene* scene, const std::string& path) {
    TSceneMediaBase* media = scene != nullptr ? scene->GetMedia() : nullptr;
    if (media == nullptr || !media->SetFile(path, 0)) return false;
    media->Play();
    return true;
}

void OpenFinishedMovie(TScene& scene, const std::string& path) {
    if (!OpenFileWithSystem(path)) PlayInSceneMedia(&scene, path);
}

void RegisterSceneMediaClasses() {
    RegisterLayoutClass(kMediaWindowClassID, MakeLayoutObject<TMediaWindow>);
    RegisterLayoutClass(kPictureViewClassID, MakeLayoutObject<TQTImageView>);
}

