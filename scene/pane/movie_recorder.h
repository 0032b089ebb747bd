#pragma once
// The recorder's buttons in the strip under a recorded rectangle: pause, stop and record,
// one of them on at a time. Each tells its listeners through its pane id as its value
// message, with 1 when it turns on; the scene pauses, finishes or resumes the movie.
#include <cstdint>
#include <string>

#include "foundation/geometry/points_rects.h"
#include "framework/controls/control.h"

class LView;
class TMessage;
class TScene;

inline constexpr PaneIDT kRecorderPauseID = 0x51545061;    // 'QTPa'
inline constexpr PaneIDT kRecorderStopID = 0x51545374;     // 'QTSt'
inline constexpr PaneIDT kRecorderRecordID = 0x51545265;   // 'QTRe'

// Where a button lies in the strip: its left edge from the strip's left, and its width.
struct TRecorderButtonPlace {
    PaneIDT id;
    int16_t left;
    int16_t width;
};
inline constexpr TRecorderButtonPlace kRecorderButtonPlaces[] = {
    {kRecorderPauseID, 3, 15}, {kRecorderStopID, 19, 15}, {kRecorderRecordID, 38, 26}};
inline constexpr int16_t kRecorderButtonTop = 2;
inline constexpr int16_t kRecorderButtonHeight = 15;

// The button's rectangle in the strip's coordinates.
QDRect RecorderButtonRect(const QDRect& strip, const TRecorderButtonPlace& place);

// What a recorder message asks of the recording: only a button that turns on acts.
enum class TRecorderAction { kNone, kPause, kStop, kRecord };
TRecorderAction RecorderActionOf(int32_t message, int32_t value);

// Carries out a button's message on the scene's recording (scene_movie.cpp).
void ActOnRecorderMessage(TScene& scene, const TMessage& message);

// Opens a finished movie in the system's player, the scene services' opener unless the
// program or a test puts another in place.
void OpenWithSystemPlayer(const std::string& path);

// Draws a recorder button's face and sign in the rectangle, as it looks when on or off.
void DrawRecorderButton(PaneIDT id, const QDRect& rect, bool on);

class TRecorderButton : public LControl {
public:
    TRecorderButton(const PaneRecord& pane, int32_t value);

    void DrawContent() override;
    // Turns it on; the one that was on before is turned off by the group.
    void OnPartClicked(int16_t part) override;
};

// The three buttons in the strip of `scene` (its local coordinates), kept in one group
// with record on; `listener` hears them. Removes any left from before.
void AddRecorderButtons(LView& scene, const QDRect& strip, LListener& listener);
// Removes and deletes the buttons that exist.
void RemoveRecorderButtons(LView& scene);
// Draws the buttons that exist at their places in the strip: the frame draws them itself
// where its OpenGL window covers the panes.
void DrawRecorderButtons(LView& scene, const QDRect& strip);
