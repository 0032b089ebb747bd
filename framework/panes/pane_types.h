#pragma once
// Types that panes, views and the window procedures share.
#include "foundation/geometry/points_rects.h"
#include "foundation/os/event_record.h"
#include "toolbox/win32/regions.h"
#include <cstdint>

using PaneIDT = int32_t;
constexpr PaneIDT kDefaultPaneId = -2;

// Visible, active and enabled states of a pane.
enum TriState : uint8_t { triState_Off = 0, triState_Latent = 1, triState_On = 2 };

// Built by the window procedures for every button press and passed down the pane tree.
struct SMouseDownEvent {
    QDPoint whereWindow;          // window coordinates
    QDPoint whereLocal;           // converted in place by the pane that handles the press
    ToolboxEventRecord event;
    uint8_t handled = 0;          // non-zero: the panes leave the record alone
};

// The parameter of attachment message 813.
struct SAdjustCursorParameter {
    ToolboxEventRecord event;
    RgnHandle region = nullptr;
};

// A print panel, counted from 1 across and down, and the page it prints as.
struct PanelSpec {
    uint32_t horizIndex = 1;
    uint32_t vertIndex = 1;
    uint32_t pageNumber = 1;
};

// Wheel axes.
enum : int16_t { kWheelAxisVertical = 1 };
