#include "foundation/os/window_placement.h"
#include "foundation/io/stream.h"
#include "foundation/values/value_list.h"
#include "foundation/os/window_placement_screen.h"
#include <optional>

namespace {

std::optional<QDRect>& ScreenOverride() {
    static std::optional<QDRect> screen;
    return screen;
}

// The next comma-separated field from position (0-based), trimmed; false when the
// position has passed the end of the text.
bool NextPlacementField(const LString& text, uint8_t& position, LStr255& field) {
    if (position >= text.Length()) return false;
    uint8_t end = position;
    while (end < text.Length() && text[uint8_t(end + 1)] != ',') ++end;
    field.AssignRaw(text.TextPtr() + position, end - position);
    field.StripLeadingBlanks();
    field.StripTrailingBlanks();
    position = uint8_t(end < text.Length() ? end + 1 : end);
    return true;
}

bool IsYes(const LString& field) { return field.Length() == 3 && field.StartsWith("Yes", 3); }

}  // namespace

QDRect PlacementScreenRect() {
    if (ScreenOverride()) return *ScreenOverride();
    return caelix_os::SystemPlacementScreen();
}

void SetPlacementScreenForTesting(const QDRect* screen) {
    if (screen != nullptr) {
        ScreenOverride() = *screen;
    } else {
        ScreenOverride().reset();
    }
}

void TWindowPlacement::ReadFrom(LStream& stream) {
    top = stream.ReadShort();
    left = stream.ReadShort();
    bottom = stream.ReadShort();
    right = stream.ReadShort();
    firstFlag = stream.ReadBoolean();
    secondFlag = stream.ReadBoolean();
}

void TWindowPlacement::Describe(TValueList& list, int16_t listID, int16_t item) const {
    LStr255 text;
    if (!IsSet()) {
        text.AssignResource(kValueListWordsID, kUnsetPlacementWordItem);
    } else {
        text.Append(firstFlag ? "Yes, " : "No, ", firstFlag ? 5 : 4);
        text.Append(secondFlag ? "Yes, " : "No, ", secondFlag ? 5 : 4);
        const int16_t edges[] = {top, left, bottom, right};
        for (size_t i = 0; i < 4; ++i) {
            if (i > 0) text.Append(", ", 2);
            text.AppendLong(edges[i]);
        }
    }
    list.SetString(listID, item, text, false);
}

bool TWindowPlacement::ReadFromValueList(const TValueList& list, int16_t listID, int16_t item) {
    LStr255 text;
    if (!list.GetString(listID, item, text)) return false;
    const LStr255 unset(kValueListWordsID, kUnsetPlacementWordItem);
    if (text.Length() == unset.Length() && text.StartsWith(unset.TextPtr(), unset.Length())) {
        top = left = kUnsetPlacementEdge;
        bottom = right = kUnsetPlacementFar;
        return true;
    }
    uint8_t position = 0;
    LStr255 field;
    if (!NextPlacementField(text, position, field)) return false;
    firstFlag = IsYes(field);
    if (!NextPlacementField(text, position, field)) return false;
    secondFlag = IsYes(field);
    int16_t edges[4];
    for (int16_t& edge : edges) {
        if (!NextPlacementField(text, position, field)) return false;
        edge = int16_t(field.ToLong());
    }
    const QDRect read{edges[0], edges[1], edges[2], edges[3]};
    const QDRect overlap = read.Intersection(PlacementScreenRect());
    if (overlap.bottom > overlap.top && overlap.right > overlap.left) {
        top = read.top;
        left = read.left;
        bottom = read.bottom;
        right = read.right;
    }
    return true;
}
