#pragma once
// Movies and the standard movie controller of the toolbox layer. The program carries no
// media library, so no movie can be opened: every call answers as it would for a missing
// movie or controller, and a controller is never made. Callers keep working unchanged.
#include "foundation/geometry/points_rects.h"
#include "foundation/os/event_record.h"
#include "toolbox/result_codes.h"
#include "toolbox/win32/ports.h"
#include <cstdint>

struct OpaqueMovie;
struct OpaqueMovieController;
using Movie = OpaqueMovie*;
using MovieController = OpaqueMovieController*;

constexpr OSErr kNoMovieErr = -2010;        // the movie is not there
constexpr OSErr kNoControllerErr = -9994;   // the controller is not there

// The movie's box; with no movie the box is left as it was.
OSErr GetMovieBoxRect(Movie movie, QDRect& box);
OSErr SetMovieBoxRect(Movie movie, const QDRect& box);
// The port the movie draws into (device null: the port's own).
OSErr SetMovieDrawingPort(Movie movie, GrafPtr port, void* device);
// Null when no controller could be made.
MovieController CreateMovieController(Movie movie, const QDRect& frame, int32_t flags);
OSErr SetMovieControllerBounds(MovieController controller, const QDRect& bounds);
OSErr NoteMovieChanged(MovieController controller, Movie movie);
OSErr DrawMovieController(MovieController controller, GrafPtr port);
// Whether the controller took the event.
bool OfferEventToMovieController(MovieController controller, const ToolboxEventRecord& event);
// Null is accepted.
void DisposeMovieController(MovieController controller);
