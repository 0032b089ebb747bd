#pragma once
// The message numbers of the scene, each named once. A message two floors exchange is named on the
// lower one.
#include <cstdint>

// Options.
inline constexpr int32_t msg_OptionsEnabledChanged = 13000;
inline constexpr int32_t msg_LabelsShownChanged = 21;

// Scene.
inline constexpr int32_t msg_ScenePaneResized = 10006;
inline constexpr int32_t msg_TrackedObjectDropped = 10019;
inline constexpr int32_t msg_TrackedObjectSet = 10020;
// The scale reached or left its smallest (zoom out) or largest (zoom in) value.
inline constexpr int32_t msg_ZoomOutLimitReached = 10500;
inline constexpr int32_t msg_ZoomOutLimitLeft = 10501;
inline constexpr int32_t msg_ZoomInLimitReached = 10502;
inline constexpr int32_t msg_ZoomInLimitLeft = 10503;
// Sent by the panels and toolbars while they slide: suspend drawing, resume without a
// frame, resume drawing the frame that was asked for meanwhile.
inline constexpr int32_t msg_SuspendSceneDrawing = 23243;
inline constexpr int32_t msg_ResumeSceneDrawing = 23240;
inline constexpr int32_t msg_ResumeSceneAndDraw = 23242;

// Selection.
inline constexpr int32_t msg_SelectionDying = 10400;

// Selection list.
inline constexpr int32_t msg_SelectionInserted = 'SeIn';
inline constexpr int32_t msg_SelectionRemoved = 'SeRe';

// Situation.
inline constexpr int32_t msg_SituationFullRefresh = 10200;
inline constexpr int32_t msg_SituationReplaced = 10202;
inline constexpr int32_t msg_SelectionAdded = 10203;
inline constexpr int32_t msg_SelectionLeaving = 10204;
inline constexpr int32_t msg_SelectionChanged = 10600;
inline constexpr int32_t msg_AfterSelectionChange = 10601;
// The spaceship switch: a value other than 0 enters the space flight mode, 0 leaves it.
inline constexpr int32_t msg_SpaceFlight = 0x53706163;   // 'Spac'
// The toolbar's Now button: the scene's time is set to now, undoably.
inline constexpr int32_t msg_SystemTime = 0x53797354;   // 'SysT'
// The toolbar's Home button: home place, view and (with Shift) time; the other one
// resets the time unless Shift is down.
inline constexpr int32_t msg_GoHome = 'Home';
inline constexpr int32_t msg_GoHomeWithTime = 'HomT';
// The standard field of view of the scene's projection.
inline constexpr int32_t msg_StandardField = 'SFOV';
// The preferences' "Enlarge the Moon" box: the scene draws again.
inline constexpr int32_t msg_MoonEnlargedChanged = 'Moon';

// Projector.
inline constexpr int32_t msg_ScaleChanged = 10004;
inline constexpr int32_t msg_GazeChanged = 10005;
inline constexpr int32_t msg_GazeSettled = 10010;
inline constexpr int32_t msg_ProjectorReplaced = 10015;
inline constexpr int32_t msg_MinimumAltitudeHold = 10017;
