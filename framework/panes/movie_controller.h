#pragma once
// LMovieController: a pane that shows a movie with the toolbox layer's standard movie
// controller and keeps it running, feeding the controller the current event ten times a
// second. Without a movie (or when the layer makes no controller) the pane shows an empty
// frame and every call on it does nothing.
#include "foundation/messaging/periodical.h"
#include "framework/panes/pane.h"
#include "toolbox/win32/movies.h"

class LMovieController : public LPane, public LPeriodical {
public:
    // The movie stays the caller's and must outlive the pane; null is accepted.
    LMovieController(const PaneRecord& pane, Movie movie);
    ~LMovieController() override;

    MovieController GetController() const { return mController; }
    Movie GetMovie() const { return mMovie; }

    void DrawContent() override;
    void Tick(ToolboxEventRecord* event) override;

private:
    Movie mMovie = nullptr;
    MovieController mController = nullptr;   // owned
};
