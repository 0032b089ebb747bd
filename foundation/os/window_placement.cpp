#include "foundation/foundation_string_lists.h"
#include "foundation/os/window_placement.h"
#include "foundation/io/stream.h"
#include "foundation/values/value_list.h"
#include "foundation/os/window_placement_screen.h"
#include <algorithm>
#include <optional>

namespace {

std::optional<QDRect>& ScreenOverride() {
    static std::optional<QDRect> screen;
    return screen;
}

std::optional<QDRect>& WorkAreaOverride() {
    static std::optional<QDRect> area;
    return area;
}

// The side's start inside [low, high] for a length that fits there (start kept when it can be).
int32_t StartInside(int32_t start, int32_t length, int32_t low, int32_t high) {
    return std::max(low, std::min(start, high - length));
}

int16_t Short(int32_t v) { return int16_t(std::clamp<int32_t>(v, -32768, 32767)); }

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
        text.AssignResource(kValueListWordsListID, kUnsetPlacementWordItem);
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
    const LStr255 unset(kValueListWordsListID, kUnsetPlacementWordItem);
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

QDRect FitContentInArea(const QDRect& content, const TFrameBorders& borders, const QDRect& area) {
    const int32_t areaWidth = std::max(0, area.right - area.left), areaHeight = std::max(0, area.bottom - area.top);
    const int32_t frameWidth = std::min<int32_t>(
        std::max(0, content.right - content.left) + borders.left + borders.right, areaWidth);
    const int32_t frameHeight = std::min<int32_t>(
        std::max(0, content.bottom - content.top) + borders.top + borders.bottom, areaHeight);
    const int32_t frameLeft = StartInside(content.left - borders.left, frameWidth, area.left, area.right);
    const int32_t frameTop = StartInside(content.top - borders.top, frameHeight, area.top, area.bottom);
    const int32_t left = frameLeft + borders.left, top = frameTop + borders.top;
    const int32_t width = std::max(0, frameWidth - borders.left - borders.right);
    const int32_t height = std::max(0, frameHeight - borders.top - borders.bottom);
    return QDRect{Short(top), Short(left), Short(top + height), Short(left + width)};
}

QDRect ContentCentredOn(const QDRect& content, const QDRect& frame, const QDRect& owner) {
    const int32_t frameLeft = (int32_t(owner.left) + owner.right - (int32_t(frame.right) - frame.left)) / 2;
    const int32_t frameTop = (int32_t(owner.top) + owner.bottom - (int32_t(frame.bottom) - frame.top)) / 2;
    const int32_t left = frameLeft + (content.left - frame.left), top = frameTop + (content.top - frame.top);
    return QDRect{Short(top), Short(left), Short(top + (content.bottom - content.top)),
                  Short(left + (content.right - content.left))};
}

QDRect WorkAreaFor(const QDRect& rect) {
    if (WorkAreaOverride()) return *WorkAreaOverride();
    return caelix_os::SystemWorkArea(rect);
}

void SetWorkAreaForTesting(const QDRect* area) {
    if (area != nullptr) {
        WorkAreaOverride() = *area;
    } else {
        WorkAreaOverride().reset();
    }
}
