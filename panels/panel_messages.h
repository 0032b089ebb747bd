#pragma once
// The message numbers of the panels, each named once. A message two floors exchange is named on
// the lower one.
#include <cstdint>

// Moon calendar.
inline constexpr int32_t msg_DateTimeChosen = 0x44615469;    // 'DaTi'

// Panel views.
inline constexpr int32_t msg_TabSlideStart = 3333;
inline constexpr int32_t msg_TabSlideStep = 3334;
inline constexpr int32_t msg_TabSlideEnd = 3335;

// Vertical tab button.
inline constexpr int32_t msg_TabReleased = 23232;
inline constexpr int32_t msg_SelectedTabReleased = 23231;

// Field view: the messages of a linked control.
inline constexpr int32_t msg_StepFieldUp = 9000;
inline constexpr int32_t msg_StepFieldDown = 9001;

// Time popup.
inline constexpr int32_t msg_OpenDatePicker = 0x44617450;    // 'DatP'

// Time window.
inline constexpr int32_t msg_FollowCurrentScene = 10201;

// Scene toolbar.
inline constexpr int32_t msg_RangeLess = 0x52616E2D;         // 'Ran-'
inline constexpr int32_t msg_RangeMore = 0x52616E2B;         // 'Ran+'
inline constexpr int32_t msg_DateChosen = 0x44415445;        // 'DATE'
inline constexpr int32_t msg_Today = 0x4E6F7777;             // 'Noww'
inline constexpr int32_t msg_ShowToday = 0x546F6461;         // 'Toda'
inline constexpr int32_t msg_Elevation = 0x456C6576;         // 'Elev'
inline constexpr int32_t msg_Raise = 0x55705570;             // 'UpUp'
inline constexpr int32_t msg_Lower = 0x446F776E;             // 'Down'

// Zoom slider.
inline constexpr int32_t msg_WholeSkyZoomChanged = 14000;

// Scene push buttons.
inline constexpr int32_t msg_ElevationPressEnded = 11104;

// Tools.
inline constexpr int32_t msg_ToolChanged = 4495;

// Conjunction button: the planner's held buttons, which the time toolbar hears too.
inline constexpr int32_t msg_ConjunctionEnded = 33000;
inline constexpr int32_t msg_ConjunctionHeld = 33001;
inline constexpr int32_t msg_ConjunctionZoomIn = 33002;
inline constexpr int32_t msg_ConjunctionZoomOut = 33003;
inline constexpr int32_t msg_ConjunctionForwards = 33004;
inline constexpr int32_t msg_ConjunctionBackwards = 33005;
