#pragma once
// A situation seen at a given instant: the searches over many instants (rise and set, the
// planner, the graphs, the events) compute through one, so that no clock moves and nobody
// listening to a situation hears of the instants tried.
#include "foundation/time/calendar.h"

class TSituation;

// While the view lives, everything asked of the situation (positions, the observer's place,
// the frames, its time) is computed at the view's instant. Views nest: the end of one gives
// the situation back the instant it had before it.
class TInstantView {
public:
    TInstantView(TSituation& situation, JulianDay day);
    ~TInstantView();
    TInstantView(const TInstantView&) = delete;
    TInstantView& operator=(const TInstantView&) = delete;

    // Another instant for the same view.
    void MoveTo(JulianDay day);
    TSituation* Get() const { return mSituation; }

private:
    TSituation* mSituation;
    bool mOuterHeld;
    JulianDay mOuterDay;
};
