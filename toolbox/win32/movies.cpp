/*
 * Answers each movie and controller call with a fixed failure, null or false and touches no
 * argument, so a caller's rectangle keeps its value and disposing of a controller does nothing.
 */
#include "toolbox/win32/movies.h"

OSErr GetMovieBoxRect(Movie, QDRect&) { return kNoMovieErr; }
OSErr SetMovieBoxRect(Movie, const QDRect&) { return kNoMovieErr; }
OSErr SetMovieDrawingPort(Movie, GrafPtr, void*) { return kNoMovieErr; }
MovieController CreateMovieController(Movie, const QDRect&, int32_t) { return nullptr; }
OSErr SetMovieControllerBounds(MovieController, const QDRect&) { return kNoControllerErr; }
OSErr NoteMovieChanged(MovieController, Movie) { return kNoControllerErr; }
OSErr DrawMovieController(MovieController, GrafPtr) { return kNoControllerErr; }
bool OfferEventToMovieController(MovieController, const ToolboxEventRecord&) { return false; }
void DisposeMovieController(MovieController) {}
