#include "framework/panes/movie_controller.h"
#include "render/port/tavrin_gdi.h"

namespace {

constexpr int32_t kControllerFlags = 1;
constexpr double kTickSeconds = 0.1;

}  // namespace

LMovieController::LMovieController(const PaneRecord& pane, Movie movie) : LPane(pane), mMovie(movie) {
    if (mMovie == nullptr) return;
    // The movie is shown from the pane's top-left, wherever its box started.
    QDRect box;
    if (GetMovieBoxRect(mMovie, box) == noErr) {
        box.MoveBy(QDPoint{int16_t(-box.top), int16_t(-box.left)});
        SetMovieBoxRect(mMovie, box);
    }
    SetMovieDrawingPort(mMovie, GetFocusPort(), nullptr);
    QDRect frame;
    GetFrameRectLocal(frame);
    mController = CreateMovieController(mMovie, frame, kControllerFlags);
    if (mController == nullptr) return;   // nothing to drive
    SetMovieControllerBounds(mController, frame);
    NoteMovieChanged(mController, mMovie);
    TimerStart(kTickSeconds);
}

LMovieController::~LMovieController() {
    DisposeMovieController(mController);
    mController = nullptr;
}

void LMovieController::DrawContent() {
    if (mController != nullptr) {
        DrawMovieController(mController, GetOwnerPort());
        return;
    }
    // No movie to show: an empty frame, so nothing stale stays in it.
    QDRect frame;
    if (GetFrameRectLocal(frame)) TTavrinGDI::Get().FillWithBackground(frame);
}

void LMovieController::Tick(ToolboxEventRecord* event) {
    if (mController == nullptr || event == nullptr) return;
    EstablishFocus(this);
    OfferEventToMovieController(mController, *event);
}
