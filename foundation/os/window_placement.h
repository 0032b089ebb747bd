#pragma once
// TWindowPlacement: where a window stood on the screen, so that it can reappear there in
// the next run. A binary form (ten bytes in a stream) and a text form (one value-list entry:
// the unset word, or "Yes, No, top, left, bottom, right").
#include "foundation/geometry/points_rects.h"
#include <cstdint>

class LStream;
class TValueList;

constexpr int16_t kUnsetPlacementEdge = -999;
constexpr int16_t kUnsetPlacementFar = -1000;
// The unset word of the text form: string list 10093 item 9.
constexpr int16_t kUnsetPlacementWordItem = 9;

struct TWindowPlacement {
    int16_t top = kUnsetPlacementEdge;
    int16_t left = kUnsetPlacementEdge;
    int16_t bottom = kUnsetPlacementFar;
    int16_t right = kUnsetPlacementFar;
    bool firstFlag = false;
    bool secondFlag = false;

    // Owners test this before they move a window.
    bool IsSet() const { return !(top == kUnsetPlacementEdge && left == kUnsetPlacementEdge); }
    QDRect Rect() const { return QDRect{top, left, bottom, right}; }
    // A window's content rectangle as it closes becomes the placement.
    void Keep(const QDRect& content) {
        top = content.top;
        left = content.left;
        bottom = content.bottom;
        right = content.right;
        firstFlag = false;
    }
    bool operator==(const TWindowPlacement&) const = default;

    // Four big-endian shorts, then the two flags as one byte each.
    void ReadFrom(LStream& stream);
    void Describe(TValueList& list, int16_t listID, int16_t item) const;
    // False when the key is missing or has fewer than six fields (flags read before the
    // end have taken effect). A rectangle that does not overlap the screen is ignored.
    bool ReadFromValueList(const TValueList& list, int16_t listID, int16_t item);
};

// The screen a placement must overlap: top 0, left 0, bottom caption plus full-screen
// client height, right full-screen client width.
QDRect PlacementScreenRect();
// Test seam: the screen placements are checked against (null: the system's again).
void SetPlacementScreenForTesting(const QDRect* screen);

// The content rectangle of a window whose frame (the content grown by the border widths:
// left, top, right and bottom thickness) fits in the area: a frame larger than the area
// is cut to its size, then moved inside; a frame that fits keeps its place.
struct TFrameBorders {
    int16_t left = 0, top = 0, right = 0, bottom = 0;
};
QDRect FitContentInArea(const QDRect& content, const TFrameBorders& borders, const QDRect& area);
// The content of a window moved so that its frame (`frame`, around `content`) stands centred
// on another window's frame; the size stays. The caller keeps it in the work area.
QDRect ContentCentredOn(const QDRect& content, const QDRect& frame, const QDRect& owner);
// The work area (the screen less the task bar) of the display showing most of the rectangle,
// or of the nearest one.
QDRect WorkAreaFor(const QDRect& rect);
// Test seam: the work area every window is fitted to (null: the system's again).
void SetWorkAreaForTesting(const QDRect* area);
