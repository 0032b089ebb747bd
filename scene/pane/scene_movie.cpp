// Recording what the scene draws into a movie file: a rectangle of the view, one frame per
// drawn frame that changed something, compressed with the settings chosen once. The movie
// is written into a file beside the chosen one and takes its name when it is finished, so a
// recording that fails or records nothing leaves an existing file of that name alone.
#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <windows.h>
#include <shellapi.h>

#include "foundation/core/exceptions.h"
#include "foundation/core/lstring.h"
#include "foundation/time/flowing_time.h"
#include "framework/files/file_dialog.h"
#include "framework/framework_string_lists.h"
#include "framework/windows/alert.h"
#include "framework/windows/window.h"
#include "render/movie/avi_writer.h"
#include "render/movie/compression.h"
#include "render/movie/movie_frames.h"
#include "render/opengl/opengl_drawer.h"
#include "render/port/font_face.h"
#include "render/port/tavrin_gdi.h"
#include "render/surface/screen_environment.h"
#include "scene/pane/movie_file_place.h"
#include "scene/pane/movie_recorder.h"
#include "scene/pane/scene.h"
#include "scene/pane/scene_frame_parts.h"
#include "scene/scene_services.h"
#include "scene/scene_string_lists.h"
#include "scene/situation/situation.h"
#include "scene/view/marquee_box.h"

namespace {

constexpr int16_t kMovieDialogTitle = 12;
constexpr int16_t kMovieDefaultName = 13;
constexpr int16_t kStripFrames = 8;
constexpr int16_t kStripSeconds = 9;
constexpr int16_t kStripEnd = 10;
constexpr int16_t kMovieFrameFailed = 4;
constexpr int32_t kMovieSampleDuration = 100;
constexpr int16_t kStripTextSize = 10;
const char* const kPartSuffix = ".part";
constexpr int16_t kStripMargin = 16;   // room kept right of and below the strip

void SetWindowMinimum(LWindow* window, QDPoint size) {
    if (window == nullptr) return;
    window->SetMinimumWidth(size.h);
    window->SetMinimumHeight(size.v);
}

}  // namespace

// The movie being written and what it needs until it is finished.
struct TSceneMovie {
    std::unique_ptr<UCompression> compression;
    TAviWriter writer;
    std::string path;
    QDRect rect{};
    bool paused = false;
    std::optional<QDPoint> windowMinimum;   // the window's own, given back when the strip goes
    uint8_t clockMode = kStopped;           // the clock's running state before the recording
    std::string PartPath() const { return path + kPartSuffix; }
};

// Where no player is set up nothing shows: the opening is a convenience, not asked for now.
void OpenWithSystemPlayer(const std::string& path) {
    SHELLEXECUTEINFOA info{};
    info.cbSize = sizeof info;
    info.fMask = SEE_MASK_FLAG_NO_UI;
    info.lpVerb = "open";
    info.lpFile = path.c_str();
    info.nShow = SW_SHOWNORMAL;
    ShellExecuteExA(&info);
}

void TSceneMovieDeleter::operator()(TSceneMovie* movie) const { delete movie; }

bool TScene::IsRecordingMovie() const { return mMovie != nullptr; }
bool TScene::IsMoviePaused() const { return mMovie != nullptr && mMovie->paused; }
void TScene::SetMoviePaused(bool paused) {
    if (mMovie) mMovie->paused = paused;
}
int32_t TScene::GetMovieFrameCount() const { return mMovie ? mMovie->writer.FrameCount() : 0; }
QDRect TScene::GetMovieRect() const { return mMovie ? mMovie->rect : QDRect{}; }

void TScene::GetMovieControllerRect(QDRect& strip) const {
    const QDRect r = GetMovieRect();
    strip = QDRect{r.bottom, int16_t(r.left - 1), int16_t(r.bottom + kMovieStripHeight), int16_t(r.right + 1)};
}

bool TScene::StartMovieRecording(const QDRect& rect) {
    if (mMovie) return false;
    FileDialogRecord dialog;
    dialog.SetFilterForType('MooV');
    dialog.SetTitle(LStr255(kSceneToolTextsListID, kMovieDialogTitle));
    FSSpec spec{};
    LStr255 name;
    if (!dialog.AskSave(spec, name, LStr255(kSceneToolTextsListID, kMovieDefaultName), nullptr)) return false;
    // A file that cannot be replaced (the media window playing it) is told now, before
    // anything is recorded that could not take its name.
    if (const uint32_t block = MovieFileBlock(FileSpecPath(spec)); block != 0) {
        TellMovieNotSaved(FileSpecPath(spec), block);
        return false;
    }
    // Everything made below goes again with the movie when a later step fails.
    std::unique_ptr<TSceneMovie, TSceneMovieDeleter> movie(new TSceneMovie);
    movie->path = FileSpecPath(spec);
    movie->rect = rect;
    movie->compression = std::make_unique<UCompression>();
    // A cancelled settings dialog keeps the default compressor.
    if (CompressionSettingsStore().empty()) movie->compression->RunSettingsDialog();
    const TMovieFrame format(rect.right - rect.left, rect.bottom - rect.top, [](int32_t, int32_t) { return 0u; });
    movie->compression->BeginSequence(format.Info());
    if (!movie->writer.Open(movie->PartPath(), movie->compression->Handler(), movie->compression->GetFrameRate(),
                            movie->compression->CompressedFormat())) {
        movie->compression->EndSequence();
        std::remove(movie->PartPath().c_str());
        ThrowLException(kAssertCode);
    }
    mMovie = std::move(movie);
    QDRect strip;
    GetMovieControllerRect(strip);
    if (LWindow* window = GetOwnerWindow()) {
        QDRect limits;
        window->GetSizeLimits(limits);
        mMovie->windowMinimum = QDPoint{limits.top, limits.left};
        // The window keeps room for the strip (its own minimum, where that is larger).
        QDPoint corner{strip.bottom, strip.right};
        LocalPointToWindow(corner);
        SetWindowMinimum(window, QDPoint{std::max<int16_t>(limits.top, int16_t(corner.v + kStripMargin)),
                                         std::max<int16_t>(limits.left, int16_t(corner.h + kStripMargin))});
    }
    AddRecorderButtons(*this, strip, *this);
    // The clock stops: frames come from the drawing the user causes. It runs again as it did
    // when the recording ends.
    if (TFlowingTime* time = mSituation->GetTime()) {
        mMovie->clockMode = time->GetRunningMode();
        time->SetRunning(kStopped);
    }
    ForceFullRedraw();
    InvalidateFrame();
    return true;
}

bool TScene::FinishPendingMovieFile() {
    if (!mMovie) return true;
    std::unique_ptr<TSceneMovie, TSceneMovieDeleter> movie = std::move(mMovie);
    const int32_t frames = movie->writer.FrameCount();
    movie->writer.Close();
    movie->compression->EndSequence();
    movie->compression.reset();   // its settings are kept for the next recording
    bool done = true;
    if (frames == 0) {
        std::remove(movie->PartPath().c_str());
    } else {
        done = MoveFileExA(movie->PartPath().c_str(), movie->path.c_str(), MOVEFILE_REPLACE_EXISTING) != FALSE;
        if (!done) {
            // The file of that name stays as it was; the user is told (ReportUnsavedMovie).
            mUnsavedMovie = TUnsavedMovie{movie->path, uint32_t(GetLastError())};
            std::remove(movie->PartPath().c_str());
        }
    }
    if (movie->windowMinimum) SetWindowMinimum(GetOwnerWindow(), *movie->windowMinimum);
    // A clock the user set going during the recording is left as it is.
    TFlowingTime* time = mSituation != nullptr ? mSituation->GetTime() : nullptr;
    if (time != nullptr && time->GetRunningMode() == kStopped) time->SetRunning(movie->clockMode);
    RemoveRecorderButtons(*this);
    InvalidateFrame();
    if (done && frames > 0 && GetSceneFramePreferences().openMovieWhenDone) {
        if (const auto open = SceneServices().finishedMovieOpener) open(*this, movie->path);
        else OpenWithSystemPlayer(movie->path);
    }
    return done;
}

void ActOnRecorderMessage(TScene& scene, const TMessage& message) {
    switch (RecorderActionOf(message.GetNumber(), int32_t(message.GetFirstValue()))) {
        case TRecorderAction::kPause: scene.SetMoviePaused(true); break;
        case TRecorderAction::kRecord: scene.SetMoviePaused(false); break;
        case TRecorderAction::kStop:
            scene.FinishPendingMovieFile();
            scene.ReportUnsavedMovie();
            return;
        case TRecorderAction::kNone: return;
    }
    scene.InvalidateFrame();
}

void TScene::FinishMovieQuietly() noexcept {
    try {
        FinishPendingMovieFile();
    } catch (...) {
    }
}

// ---- the frame's part ----

bool TScene::IsMovieFrameDue(bool fullFrame) const { return mMovie && fullFrame && !mMovie->paused && !mPrinting; }

void TScene::AddMovieFrame(bool useOpenGL) {
    int16_t code = 0;
    if (useOpenGL) {
        TOpenGLDrawer* drawer = TTavrinGDI::Get().GetDrawer();
        code = drawer != nullptr ? drawer->ReadBackImage(&mMovie->writer, mMovie->rect, kMovieSampleDuration) : -50;
    } else {
        try {
            GdiFlush();
            code = int16_t(mEnvironment->AddFrameToMovie(mMovie->writer, mMovie->rect, kMovieSampleDuration));
        } catch (const LException& e) {
            code = int16_t(e.GetErrorCode() != 0 ? e.GetErrorCode() : -50);
        }
    }
    if (code == 0) return;
    FinishMovieQuietly();
    mMovieFailed = true;
}

void TScene::ReportUnsavedMovie() {
    if (!mUnsavedMovie) return;
    const TUnsavedMovie unsaved = *mUnsavedMovie;
    mUnsavedMovie.reset();
    TellMovieNotSaved(unsaved.path, unsaved.reason);
}

void TScene::ReportFailedMovie() {
    ReportUnsavedMovie();
    if (!mMovieFailed) return;
    mMovieFailed = false;
    const LStr255 message(kProgramMessagesListID, kMovieFrameFailed);
    ShowAlertDialog(0, 0, message, LStr255(""), 1, 0, 0);
}

void TScene::DrawMovieCaptureFrame() {
    if (!mMovie || mPrinting) return;
    TTavrinGDI& gdi = TTavrinGDI::Get();
    // The strip is opaque, as on GDI: the sky's additive blending would lighten it.
    if (TOpenGLDrawer* drawer = gdi.GetDrawer()) drawer->SetMode(kOpaquePreset);
    const TRGBColor grey{0x3333, 0x3333, 0x3333};
    const QDRect r = mMovie->rect;
    gdi.SetDrawColor(&grey);
    gdi.OutlineRect(FRect{float(r.top), float(r.left), float(r.bottom), float(r.right)});
    QDRect strip;
    GetMovieControllerRect(strip);
    const TRGBColor face{0x4444, 0x4444, 0x4444};
    gdi.SetDrawColor(&face);
    gdi.FillRectNoOutline(FRect{float(strip.top), float(strip.left), float(strip.bottom), float(strip.right)});
    DrawRecorderButtons(*this, strip);
    LStr255 text(kSceneToolTextsListID, kStripFrames);
    text.AppendLong(mMovie->writer.FrameCount());
    text.Append(LStr255(kSceneToolTextsListID, kStripSeconds));
    const double rate = mMovie->compression ? mMovie->compression->GetFrameRate() : 15.0;
    text.AppendLong(int32_t(mMovie->writer.FrameCount() / (rate > 0.0 ? rate : 15.0)));
    text.Append(LStr255(kSceneToolTextsListID, kStripEnd));
    TFontFace font;
    font.SetDefaultFamily();
    font.SetSize(kStripTextSize);
    font.ApplyToPort(1.0);
    const TRGBColor light{0xCAA9, 0xCAA9, 0xCAA9};
    gdi.SetDrawColor(&light);
    gdi.DrawPStringAligned(FPoint{float(strip.bottom - 6), float(strip.right - 10)}, text.PStringPtr(), 1);
}
