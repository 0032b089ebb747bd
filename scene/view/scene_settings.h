#pragma once
// What a document keeps of its scene beside the situation: the projection, the view
// direction, the field of view, the tracked object, the tool, the media file and the pane
// size, in the value-list text form and in the stream form of old documents and undo
// snapshots. Reading fills a record first and checks every value in it, so that a setting
// that cannot be read refuses the whole record before the scene is touched.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/core/lstring.h"
#include "scene/selection/selection.h"
#include "toolbox/file_spec.h"
#include "foundation/geometry/unit_factors.h"

class LStream;
class TValueList;

constexpr int16_t kSceneScriptMoveListID = 10136;
constexpr int16_t kSceneScriptClickListID = 10137;
constexpr int16_t kTrackedZoomKeyItem = 36;   // of the selection keys
constexpr int32_t kProjectionMirrored = 5809;
constexpr int32_t kProjectionPlain = 5812;

// The projector kind of a projection command (5809 to 5812); 0 for any other value.
int32_t ProjectorKindOfCommand(int32_t command);

// What a document's scripts ask of its scene when it is opened.
struct TMoveScript {
    double percent = 0.0;
    std::vector<int32_t> commands;   // the view's move commands (6107 to 6110), in order
};
// Nothing to do (no commands) unless the text holds the script's "pan" word.
TMoveScript ParseMoveScript(const LString& text);

enum class TClickAction : int32_t { none = 1, track = 2, zoom = 3, select = 4, constellation = 5 };
struct TClickScript {
    TClickAction action = TClickAction::none;
    int32_t x = 100;
    int32_t y = 100;
};
// The action named by the first field and the point kept under the keys made of the
// second field and the two suffixes; none unless both coordinates are present.
TClickScript ParseClickScript(const LString& text, const TValueList& list);

struct TSceneSettings {
    // ---- value-list form: angles in degrees; absent keys stay empty ----
    std::optional<int32_t> projectionCommand;
    std::optional<double> latitude;
    std::optional<double> longitude;
    std::optional<double> fieldOfView;   // horizontal
    std::optional<int32_t> tool;
    std::optional<FSSpec> mediaFile;
    std::optional<int16_t> paneWidth;
    std::optional<int16_t> paneHeight;
    std::unique_ptr<TSelection> tracked;
    bool zoomToTracked = false;
    std::optional<LStr255> moveScript;
    std::optional<LStr255> clickScript;
    TMoveScript movement;
    TClickScript click;

    // Throws (and leaves nothing half read to the caller) when a present key's value is
    // not a number of its kind or out of its range.
    void ReadFrom(const TValueList& list);
    // The keys the scene writes: projection, direction, field of view, the tracked object,
    // a media file with a name of two characters or more, and the movement script.
    void WriteTo(TValueList& list) const;
};

// The stream form: angles in radians, every field present.
struct TSceneState {
    bool mirrored = false;
    int32_t projectionCommand = kProjectionPlain;
    double latitude = 0.0;
    double longitude = 0.0;
    double fieldOfView = 0.0;
    std::unique_ptr<TSelection> tracked;
    int32_t tool = 8;
    FSSpec mediaFile;

    // Fields by stream version (mirrored from 4, the projection command from 9); the tool
    // from file version 27 and the media file from 30 are read by the file version of the
    // document being read. Throws on a short record or a value out of range.
    void ReadFrom(LStream& stream, int32_t version, int32_t fileVersion);
    void WriteTo(LStream& stream, int32_t version) const;
};
