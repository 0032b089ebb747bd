/*
 * Shows one picture or plays one movie in a window placed over the sky window. SetMedia hands over
 * the content and must come first: without a movie, playing, seeking and the controls do nothing.
 * Time is worked out from the clock rather than counted, so TSceneMedia's repeated GiveMovieTime
 * calls may come late and the movie skips frames instead of slowing down. Each due frame is
 * decoded into mFrame and copied from there to the screen, and OnPaint reuses the same buffer.
 * Clicks on the controls come back through ReceiveMessage, which turns them into Play, Pause or
 * SeekTo.
 */
#include "app/media/win32/media_window.h"

#include <windows.h>

#include <algorithm>

#include "app/media/media_files.h"
#include "app/media/win32/movie_position_bar.h"
#include "app/media/win32/scene_media.h"
#include "foundation/os/window_placement.h"
#include "framework/controls/key_filters.h"
#include "framework/layout/class_registry.h"
#include "horizon/win32/picture_view.h"
#include "location/location_string_lists.h"
#include "panels/movies/win32/opengl_movie_player.h"
#include "toolbox/win32/bitmap_info.h"
#include "toolbox/win32/movie_files.h"

namespace {
constexpr PaneIDT kPicturePane = 0x50696331;    // 'Pic1'
constexpr PaneIDT kMoviePane = 0x4D6F7631;      // 'Mov1'
// ReceiveMessage compares message numbers with the IDs of these two controls, so each ID serves
// both to find the pane and to recognise its message.
constexpr PaneIDT kPlayButton = 0x506C6179;     // 'Play'
constexpr PaneIDT kPositionBar = 0x506F736E;    // 'Posn'
constexpr int16_t kControllerBarHeight = 28;    // the layout's button and bar
constexpr int16_t kPlayTitleItem = 14;
constexpr int16_t kPauseTitleItem = 15;
}  // namespace

TMediaWindow::TMediaWindow(LStream* stream) : LWindow(stream) {}

// Clears the media's pointer to this window, so that its next Tick does not call into a deleted
// object. mMedia is null if SetMedia was never called.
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
        ShowControls(false);
        picture->ShowPane();
    } else if (kind == kMediaMovie && mMovie) {
        if (picture != nullptr) picture->HidePane();
        ShowControls(true);
        // The frame is drawn unscaled at the content's top left, so the content takes the movie's
        // size plus the strip for the controls: a 640 by 480 movie gets 640 by 508.
        ResizeContentTo(int16_t(mMovie->Width()), int16_t(mMovie->Height() + kControllerBarHeight));
        // Four bytes for each pixel with no padding between rows, which is the layout DrawFrame
        // and PaintShownFrame both count on; 640 by 480 takes 1,228,800 bytes.
        mFrame.reset(new uint8_t[size_t(mMovie->Width()) * size_t(mMovie->Height()) * 4]);
        UpdateControls();
    } else {
        return;
    }
    CentreOnSky();
    ShowPane();
    // The borders are measured from the live window, so the placing is done again once the window
    // is shown, in case its frame differs from the hidden one.
    CentreOnSky();
}

void TMediaWindow::ShowControls(bool shown) {
    for (PaneIDT id : {kPlayButton, kPositionBar}) {
        LPane* pane = FindPaneWithId(id);
        if (pane == nullptr) continue;
        if (shown) pane->ShowPane();
        else pane->HidePane();
        // Listening is what brings the control's clicks to ReceiveMessage; it is set up only when
        // the controls are shown, so a picture window never listens.
        if (auto* broadcaster = dynamic_cast<LBroadcaster*>(pane); broadcaster != nullptr && shown)
            broadcaster->AttachListener(this);
    }
}

void TMediaWindow::CentreOnSky() {
    LWindow* sky = mMedia != nullptr ? mMedia->GetSkyWindow() : nullptr;
    if (sky == nullptr) return;
    // Measured on the frame as it stands, borders and caption as the system drew them.
    const QDRect frame = GetFrameRectGlobal(), content = GetContentRectGlobal(), skyFrame = sky->GetFrameRectGlobal();
    // Thickness of each border, as the distance between the content and the frame on that side.
    // With a frame left at 100 and content left at 108, the left border is 8.
    const TFrameBorders borders{int16_t(content.left - frame.left), int16_t(content.top - frame.top),
                                int16_t(frame.right - content.right), int16_t(frame.bottom - content.bottom)};
    const QDRect placed = FitContentInArea(ContentCentredOn(content, frame, skyFrame), borders, WorkAreaFor(skyFrame));
    // Fitting into the work area may have changed the content's size. If it did not, a plain move
    // is enough; otherwise the new bounds are applied as a whole.
    if (placed.right - placed.left == content.right - content.left && placed.bottom - placed.top == content.bottom - content.top)
        MoveToGlobal(QDPoint{placed.top, placed.left});
    else
        ApplyNativeBounds(placed);
}

// While playing, the position is the time since mStartedAt and mPausedAt is out of date; while
// paused, it is the other way round. This may run past the movie's length until GiveMovieTime
// notices the end.
int64_t TMediaWindow::Position() const { return mPlaying ? MovieClockNow() - mStartedAt : mPausedAt; }

void TMediaWindow::Play() {
    if (!mMovie) return;
    if (mPausedAt >= mMovie->LengthInMilliseconds()) mPausedAt = 0;
    // The start is set back by the time already played, so that Position carries on from there.
    // Paused at 4000 with the clock at 10000, the start becomes 6000, and at clock 10500 the
    // position is 4500.
    mStartedAt = MovieClockNow() - mPausedAt;
    mPlaying = true;
    UpdateControls();
    GiveMovieTime();
}

void TMediaWindow::Pause() {
    if (!mMovie || !mPlaying) return;
    // Must be read before mPlaying is cleared, since Position would then return the old mPausedAt.
    mPausedAt = Position();
    mPlaying = false;
    UpdateControls();
}

void TMediaWindow::SeekTo(int64_t milliseconds) {
    if (!mMovie) return;
    const int64_t at = std::clamp<int64_t>(milliseconds, 0, mMovie->LengthInMilliseconds());
    // The new time is stored before UpdateControls runs, because that reads Position. When
    // playing, only the start is shifted: at clock 10000 a seek to 3000 gives a start of 7000.
    if (mPlaying) mStartedAt = MovieClockNow() - at;
    else mPausedAt = at;
    DrawFrame(mMovie->FrameAt(at));
    UpdateControls();
}

void TMediaWindow::GiveMovieTime() {
    if (!mMovie || !mPlaying) return;
    const int64_t elapsed = Position();
    if (elapsed >= mMovie->LengthInMilliseconds()) {
        // Ended: it stands at its end, and Play starts it again.
        mPlaying = false;
        mPausedAt = mMovie->LengthInMilliseconds();
    }
    DrawFrame(mMovie->FrameAt(elapsed));
    UpdateControls();
}

void TMediaWindow::UpdateControls() {
    if (!mMovie) return;
    if (LPane* button = FindPaneWithId(kPlayButton)) {
        const LStr255 title(kDataFoldersListID, mPlaying ? kPauseTitleItem : kPlayTitleItem);
        LStr255 shown;
        // This runs with every tick of a playing movie, so the caption is set only when it
        // differs, which spares needless redrawing.
        if (ToStdString(button->GetCaption(shown)) != ToStdString(title)) button->SetCaption(title);
    }
    auto* bar = dynamic_cast<TMoviePositionBar*>(FindPaneWithId(kPositionBar));
    // While the user drags the thumb the bar is left alone, or playback would pull it out of their
    // hand.
    if (bar == nullptr || bar->IsDragging()) return;
    const double position = MoviePositionOf(Position(), mMovie->LengthInMilliseconds());
    // Values are compared as places on the track: in a long movie many ticks fall on the same
    // place, and the bar need not be drawn again for them.
    if (bar->ValueToPosition(position) == bar->ValueToPosition(bar->GetHighValue())) return;
    bar->SetHighValue(position, false);
    bar->InvalidateFrame();
}

// Expects a movie; both callers check for one first.
void TMediaWindow::DrawFrame(int32_t frame) {
    if (frame == mShownFrame) return;
    const int32_t w = mMovie->Width(), h = mMovie->Height();
    // On failure mShownFrame keeps its old number, so the same frame is tried again at the next
    // call.
    if (!mMovie->DrawFrame(frame, mFrame.get(), w, h, w * 4)) return;
    mShownFrame = frame;
    // Swaps the first and third byte of each pixel, because Windows bitmaps hold blue first: 10,
    // 20, 30, 255 becomes 30, 20, 10, 255. It works in place, so it must run exactly once for each
    // decoded frame; repaints use the buffer as it is.
    for (size_t i = 0; i < size_t(w) * size_t(h); ++i) std::swap(mFrame[4 * i], mFrame[4 * i + 2]);
    PaintShownFrame();
}

// The frame in the window's content, above the controls.
void TMediaWindow::PaintShownFrame() {
    // mShownFrame is -1 until a frame has been decoded, and before that the buffer holds nothing
    // fit to show.
    if (!mMovie || mShownFrame < 0) return;
    const int32_t w = mMovie->Width(), h = mMovie->Height();
    const BITMAPINFO info = TopDownBitmapInfo(w, h);
    HWND native = GetNativeWindow();
    HDC dc = GetDC(native);
    // The window's own context keeps the origin and clip of the pane that drew last.
    const int saved = SaveDC(dc);
    SelectClipRgn(dc, nullptr);
    SetViewportOrgEx(dc, 0, 0, nullptr);
    SetDIBitsToDevice(dc, 0, 0, DWORD(w), DWORD(h), 0, 0, 0, UINT(h), mFrame.get(), &info, DIB_RGB_COLORS);
    RestoreDC(dc, saved);
    ReleaseDC(native, dc);
}

void TMediaWindow::OnPaint() {
    // The base class paints first, so that the movie frame lands on top of whatever it draws.
    LWindow::OnPaint();
    PaintShownFrame();
}

void TMediaWindow::ReceiveMessage(TMessage* message) {
    if (!mMovie) return;
    if (message->GetNumber() == int32_t(kPlayButton)) {
        if (mPlaying) Pause();
        else Play();
    } else if (message->GetNumber() == int32_t(kPositionBar)) {
        if (auto* bar = dynamic_cast<TMoviePositionBar*>(FindPaneWithId(kPositionBar)))
            SeekTo(MovieTimeAt(bar->GetHighValue(), mMovie->LengthInMilliseconds()));
    }
}

bool TMediaWindow::HandleKey(const ToolboxEventRecord& event) {
    if (!IsEscapeKeyEvent(event)) return LWindow::HandleKey(event);
    RequestClose();
    return true;
}

void RegisterMediaWindowClasses() {
    RegisterLayoutClass(kMediaWindowClassID, MakeLayoutObject<TMediaWindow>);
    RegisterLayoutClass(kMoviePositionBarClassID, MakeLayoutObject<TMoviePositionBar>);
}
