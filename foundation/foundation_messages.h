#pragma once
// The message numbers of the foundations, each named once. A message two floors exchange is named
// on the lower one.
#include <cstdint>

// Attachment.
inline constexpr int32_t msg_AnyMessage = -2;               // an attachment's trigger: every message
inline constexpr int32_t msg_DrawOrPrint = 811;             // a pane is about to draw [its frame rectangle]
inline constexpr int32_t msg_Click = 812;                   // a mouse press in a pane [the mouse-down record]
inline constexpr int32_t msg_AdjustCursor = 813;            // a pane updates the cursor [a record with the event]
inline constexpr int32_t msg_KeyPress = 814;                // a commander dispatches a key [the event record]
inline constexpr int32_t msg_CommandStatus = 815;           // a commander is asked for a command's status [SCommandStatus]
inline constexpr int32_t msg_PostAction = 816;              // an undoable action is submitted [the LAction]
inline constexpr int32_t msg_FinishCreate = 817;            // a pane was created from a layout stream [the pane]
inline constexpr int32_t msg_DocumentOpened = 10700;        // a document has opened its file [0]; the answer is not used

// Broadcaster.
inline constexpr int32_t msg_BroadcasterDied = 202;

// Flowing time.
inline constexpr int32_t msg_RunningModeChanged = 10011;
inline constexpr int32_t msg_TimeStepChanged = 10012;
inline constexpr int32_t msg_SharedClockChanged = 10115;
inline constexpr int32_t msg_FlowLimitReached = 10510;

// Localizer.
inline constexpr int32_t msg_FramesRebuilt = 10003;
inline constexpr int32_t msg_FramesStale = 10008;
inline constexpr int32_t msg_OrientationChanging = 10013;
inline constexpr int32_t msg_OrientationChanged = 10014;
inline constexpr int32_t msg_LocationChanged = 9600;

// Scenery switch: the situation and its scenes draw again [0].
inline constexpr int32_t msg_SituationRefresh = 10199;

// Time instant.
inline constexpr int32_t msg_TimeChanged = 9700;
