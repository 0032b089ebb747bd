#pragma once
// LMouseTracker: follows the pointer over the program's windows on a timer and tells the
// pane under it when the pointer enters it, moves inside it and leaves it. Panes use this
// for hover effects such as a browser's row under the pointer.
#include "foundation/geometry/points_rects.h"
#include "foundation/messaging/periodical.h"
#include <windows.h>

class LPane;

class LMouseTracker : public LPeriodical {
public:
    LMouseTracker() = default;
    ~LMouseTracker() override;
    void Tick(ToolboxEventRecord* event) override;

    // The pane of a program window under a screen point (its deepest subpane there, or the
    // window itself), with the point in that window's coordinates; null over anything else.
    static LPane* PaneAtScreenPoint(POINT screen, QDPoint& windowPoint);
};
