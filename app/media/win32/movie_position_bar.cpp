/*
 * Converts between movie times and slider values from 0 to 1000, and makes a click beside the
 * thumb set the value and announce it to listeners.
 */
#include "app/media/win32/movie_position_bar.h"

#include <algorithm>

#include "framework/panes/pane_types.h"

void TMoviePositionBar::OnClick(SMouseDownEvent& event) {
    if (FindThumb(event.whereLocal) == kNoThumb) {
        SetHighValue(PositionToValue(event.whereLocal.h), false);
        AnnounceValue();
        InvalidateFrame();
        return;
    }
    TNeoSlider::OnClick(event);
}

double MoviePositionOf(int64_t milliseconds, int64_t length) {
    if (length <= 0) return 0.0;
    // 30000 ms of a 120000 ms movie gives 250. Times beyond either end are held at 0 or 1000.
    return std::clamp(double(milliseconds) * kMoviePositionSteps / double(length), 0.0, kMoviePositionSteps);
}

int64_t MovieTimeAt(double position, int64_t length) {
    if (length <= 0) return 0;
    // Adding 0.5 rounds to the nearest millisecond: value 250 of 120000 ms gives 30000 again.
    return std::clamp(int64_t(position * double(length) / kMoviePositionSteps + 0.5), int64_t(0), length);
}
