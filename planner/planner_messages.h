#pragma once
// The message numbers of the planner, each named once. A message two floors exchange is named on
// the lower one.
#include <cstdint>

// Graph view.
// Messages of the graph pane to an open graph dialog.
inline constexpr int32_t msg_GraphSceneSet = 33006;
inline constexpr int32_t msg_GraphQuantityChosen = 33007;
