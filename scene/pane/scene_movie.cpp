// Recording what the scene draws into a movie file: a rectangle of the view, one frame per
// drawn frame that changed something, compressed with the settings chosen once. The movie
// is written into a file beside the chosen one and takes its name when it is finished, so a
// recording that fails or records nothing leaves an existing file of that name alone.
#include <cstdio>
#include <string>

#include "foundation/core/exceptions.h"
#include "foundation/core/lstring.h"
#include "framework/files/file_dialog.h"
#include "framework/windows/alert.h"
#include "render/movie/avi_writer.h"
#include "render/movie/compression.h"
#include "render/movie/movie_frames.h"
#include "render/opengl/opengl_drawer.h"
#include "render/port/font_face.h"
#include "render/port/tavrin_gdi.h"
#include "render/surface/screen_environment.h"
#include "scene/pane/scene.h"
#include "scene/view/marquee_box.h"

namespace {

constexpr int16_t kSceneTexts = 10006;
constexpr int16_t kMovieDialogTitle = 12;
constexpr int16_t kMovieDefaultName = 13;
constexpr int16_t kStripFrames = 8;
constexpr int16_t kStripSeconds = 9;
constexpr int16_t kStripEnd = 10;
constexpr int16_t kProgramMessages = 10030;
constexpr int16_t kMovieFrameFailed = 4;
constexpr int32_t kMovieSampleDuration = 100;
constexpr int16_t kStripTextSize = 10;
const char* const kPartSuffix = ".part";

}  // namespace

// The movie being written and what it needs until it is finished.
struct TSceneMovie {
    std::unique_ptr<UCompression> compression;
    TAviWriter writer;
    std::string path;
    QDRect rect{};
    bool paused = false;
    std::string PartPath() const { return path + kPartSuffix; }
};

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
    dialog.SetTitle(LStr255(kSceneTexts, kMovieDialogTitle));
    FSSpec spec{};
    LStr255 name;
    if (!dialog.AskSave(spec, name, LStr255(kSceneTexts, kMovieDefaultName), nullptr)) return false;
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
        if (!done) std::remove(movie->PartPath().c_str());
    }
    InvalidateFrame();
    return done;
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

void TScene::ReportFailedMovie() {
    if (!mMovieFailed) return;
    mMovieFailed = false;
    const LStr255 message(kProgramMessages, kMovieFrameFailed);
    ShowAlertDialog(0, 0, message, LStr255(""), 1, 0, 0);
}

void TScene::DrawMovieCaptureFrame() {
    if (!mMovie || mPrinting) return;
    TTavrinGDI& gdi = TTavrinGDI::Get();
    const TRGBColor grey{0x3333, 0x3333, 0x3333};
    const QDRect r = mMovie->rect;
    gdi.SetDrawColor(&grey);
    gdi.OutlineRect(FRect{float(r.top), float(r.left), float(r.bottom), float(r.right)});
    QDRect strip;
    GetMovieControllerRect(strip);
    const TRGBColor face{0x4444, 0x4444, 0x4444};
    gdi.SetDrawColor(&face);
    gdi.FillRectNoOutline(FRect{float(strip.top), float(strip.left), float(strip.bottom), float(strip.right)});
    LStr255 text(kSceneTexts, kStripFrames);
    text.AppendLong(mMovie->writer.FrameCount());
    text.Append(LStr255(kSceneTexts, kStripSeconds));
    const double rate = mMovie->compression ? mMovie->compression->GetFrameRate() : 15.0;
    text.AppendLong(int32_t(mMovie->writer.FrameCount() / (rate > 0.0 ? rate : 15.0)));
    text.Append(LStr255(kSceneTexts, kStripEnd));
    TFontFace font;
    font.SetDefaultFamily();
    font.SetSize(kStripTextSize);
    font.ApplyToPort(1.0);
    const TRGBColor light{0xCAA9, 0xCAA9, 0xCAA9};
    gdi.SetDrawColor(&light);
    gdi.DrawPStringAligned(FPoint{float(strip.bottom - 6), float(strip.right - 10)}, text.PStringPtr(), 1);
}
