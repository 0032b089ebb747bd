/*
 * Draws a small triangle from tables of ramp indices and flips it when the control's value
 * changes. A depth and the current state select a picture number, the number selects a 12 x 12
 * table, and the table is painted cell by cell into the centred square. Whether the triangle is
 * open is not stored here but read from the pane's value, while the pressed flag follows the mouse
 * during tracking. A value change clears that flag, plays the animation and then draws the resting
 * look.
 */
#include "framework/controls/disclosure_triangle_imp.h"
#include "foundation/core/lstring.h"
#include "foundation/io/stream.h"
#include "framework/controls/control_pane.h"
#include "framework/controls/gray_ramp.h"
#include "framework/drawing/device_loop.h"
#include "framework/drawing/toolbox_globals.h"
#include "render/port/tavrin_gdi.h"
#include "toolbox/win32/regions.h"
#include <algorithm>
#include <cstring>
#include <initializer_list>

namespace {

constexpr uint32_t kLastTag = FourCC("last");

enum class Shape { right, left, down, halfFromRight, halfFromLeft };

// The cells of a shape (first and last column of each row) and whether a cell is outline.
TrianglePicture ShapePicture(Shape shape, int8_t outline, int8_t fill) {
    TrianglePicture p;
    // A std::array declared this way starts with indeterminate cells, so every one is set to -1
    // before the shape is laid over them.
    for (auto& row : p) row.fill(-1);
    for (int r = 0; r < 12; ++r) {
        // The row's distance from the nearer end of an 11-row triangle: 0 in row 0, 5 in row 5, 0
        // again in row 10. A right-pointing shape therefore covers columns 4 to 9 in row 5.
        const int m = std::min(r, 10 - r);
        // This empty range stays in force for rows outside the shape, so the column loop below
        // does not run for them.
        int first = 0, last = -1;
        switch (shape) {
            case Shape::right: if (r <= 10) first = 4, last = 4 + m; break;
            case Shape::left: if (r <= 10) first = 7 - m, last = 7; break;
            // Row 3 spans columns 0 to 10 and each row below loses one at both ends, down to
            // column 5 alone in row 8.
            case Shape::down: if (r >= 3 && r <= 8) first = r - 3, last = 10 - (r - 3); break;
            // The halfway shape has its square corner at the bottom right: column 9 only in row 1,
            // columns 1 to 9 in row 9. The next case is its mirror image, with columns 2 to 10 in
            // row 9.
            case Shape::halfFromRight: if (r >= 1 && r <= 9) first = 10 - r, last = 9; break;
            case Shape::halfFromLeft: if (r >= 1 && r <= 9) first = 2, last = r + 1; break;
        }
        for (int c = first; c <= last; ++c) {
            bool edge = false;
            switch (shape) {
                case Shape::right: edge = c == 4 || c == last; break;
                case Shape::left: edge = c == 7 || c == first; break;
                case Shape::down: edge = r == 3 || c == first || c == last; break;
                case Shape::halfFromRight: edge = c == 9 || r == 9 || c == first; break;
                case Shape::halfFromLeft: edge = c == 2 || r == 9 || c == last; break;
            }
            p[size_t(r)][size_t(c)] = edge ? outline : fill;
        }
    }
    return p;
}

struct RowRun {
    int row, firstColumn;
    std::initializer_list<int8_t> cells;
};

TrianglePicture FromRuns(std::initializer_list<RowRun> runs) {
    TrianglePicture p;
    for (auto& row : p) row.fill(-1);
    for (const RowRun& run : runs) {
        // Cells run rightwards from firstColumn without a range check, so a run must end by column
        // 11. The longest reach in the tables below is row 4 of ShadedDown, whose 11 cells
        // starting at column 1 end exactly there.
        int c = run.firstColumn;
        for (int8_t cell : run.cells) p[size_t(run.row)][size_t(c++)] = cell;
    }
    return p;
}

// The normal colour looks: graded insides with a shadow.
TrianglePicture ShadedRight() {
    // The cells of index 13 lie where ShapePicture puts the outline of the same shape, so changing
    // between flat and shaded looks does not move the triangle. The trailing 7 and 4 fall outside
    // it as the shadow.
    return FromRuns({{0, 4, {13}},
                     {1, 4, {13, 13}},
                     {2, 4, {13, 16, 13}},
                     {3, 4, {13, 16, 17, 13}},
                     {4, 4, {13, 16, 17, 17, 13}},
                     {5, 4, {13, 16, 17, 17, 18, 13}},
                     {6, 4, {13, 16, 17, 18, 13, 7, 4}},
                     {7, 4, {13, 16, 18, 13, 7, 4}},
                     {8, 4, {13, 17, 13, 7, 4}},
                     {9, 4, {13, 13, 7, 4}},
                     {10, 4, {13, 7, 4}},
                     {11, 5, {4}}});
}

TrianglePicture ShadedDown() {
    return FromRuns({{3, 0, {13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13}},
                     {4, 1, {13, 16, 16, 16, 16, 16, 16, 17, 13, 7, 4}},
                     {5, 2, {13, 17, 17, 17, 17, 18, 13, 7, 4}},
                     {6, 3, {13, 17, 17, 18, 13, 7, 4}},
                     {7, 4, {13, 18, 13, 7, 4}},
                     {8, 5, {13, 7, 4}},
                     {9, 6, {4}}});
}

TrianglePicture ShadedLeft() {
    // Here the shadow is a single column of index 7 in column 8, beside the upright edge.
    return FromRuns({{0, 7, {13}},
                     {1, 6, {13, 13, 7}},
                     {2, 5, {13, 16, 13, 7}},
                     {3, 4, {13, 17, 16, 13, 7}},
                     {4, 3, {13, 17, 17, 16, 13, 7}},
                     {5, 2, {13, 18, 17, 17, 16, 13, 7}},
                     {6, 3, {13, 18, 17, 16, 13, 7}},
                     {7, 4, {13, 18, 16, 13, 7}},
                     {8, 5, {13, 17, 13, 7}},
                     {9, 6, {13, 13, 7}},
                     {10, 7, {13, 7}},
                     {11, 8, {7}}});
}

}  // namespace

// The numbers are shared with ChooseTrianglePicture and AnimateToggle, so renumbering a case means
// changing those too. Equal outline and fill give a solid shape; a fill of 0 is still painted, as
// only negative cells are skipped.
TrianglePicture GetTrianglePicture(int16_t choice) {
    switch (choice) {
        case 0: return ShadedRight();
        case 1: return ShapePicture(Shape::right, 13, 19);
        case 2: return ShapePicture(Shape::halfFromRight, 13, 19);
        case 3: return ShapePicture(Shape::down, 13, 19);
        case 4: return ShadedDown();
        case 5: return ShadedLeft();
        case 6: return ShapePicture(Shape::left, 13, 19);
        case 7: return ShapePicture(Shape::halfFromLeft, 13, 19);
        case 8: return ShapePicture(Shape::right, 5, 5);
        case 9: return ShapePicture(Shape::down, 5, 5);
        case 10: return ShapePicture(Shape::left, 5, 5);
        case 11: return ShapePicture(Shape::right, 13, 0);
        case 12: return ShapePicture(Shape::right, 13, 13);
        case 13: return ShapePicture(Shape::halfFromRight, 13, 13);
        case 14: return ShapePicture(Shape::down, 13, 13);
        case 15: return ShapePicture(Shape::down, 13, 0);
        case 16: return ShapePicture(Shape::left, 13, 0);
        case 17: return ShapePicture(Shape::left, 13, 13);
        case 18: return ShapePicture(Shape::halfFromLeft, 13, 13);
        default: {
            TrianglePicture none;
            for (auto& row : none) row.fill(-1);
            return none;
        }
    }
}

// Pressed is tested before normal, so a pressed triangle looks the same whether or not the control
// is dimmed. On is tested before pointsLeft because an open triangle points down either way. An
// open, unpressed, normal triangle gets picture 4 at depth 8 and picture 15 at depth 1.
int16_t ChooseTrianglePicture(int16_t depth, bool hilited, bool normal, bool on, bool pointsLeft) {
    const bool mono = depth < 4;
    if (hilited) {
        if (on) return mono ? 14 : 3;
        return pointsLeft ? (mono ? 17 : 6) : (mono ? 12 : 1);
    }
    if (normal) {
        if (on) return mono ? 15 : 4;
        return pointsLeft ? (mono ? 16 : 5) : (mono ? 11 : 0);
    }
    if (on) return mono ? 14 : 9;
    return pointsLeft ? (mono ? 17 : 10) : (mono ? 12 : 8);
}

LGADisclosureTriangleImp::LGADisclosureTriangleImp(LStream*) {}

void LGADisclosureTriangleImp::InitFromStream(LControlPane* pane, LStream* stream) {
    const int16_t kind = stream->ReadShort();
    const int16_t traits = stream->ReadShort();
    // Room for the length byte and the 255 characters a Pascal string can hold.
    unsigned char text[256] = {0};
    stream->ReadPascalString(text);
    LStr255 title(text);
    // The stream carries no value for the triangle, so 0 is passed on as the starting one.
    InitFromValues(pane, kind, title, traits, 0);
}

void LGADisclosureTriangleImp::InitFromValues(LControlPane* pane, int16_t kind, const LString& title,
                                              int16_t textTraits, int32_t value) {
    LGAControlImp::InitFromValues(pane, kind, title, textTraits, value);
    mPointsLeft = kind == 65 || kind == 67;
    mTracksHilite = true;
    mHilited = false;
    // IsOn needs a value above 0, so a range ending below 1 would leave no value for the open
    // state.
    if (pane->GetMaxValue() < 1) pane->SetUpperBound(1);
}

bool LGADisclosureTriangleImp::IsOn() const { return mControlPane->GetStoredValue() > 0; }

void LGADisclosureTriangleImp::SetHilited(bool hilited) { mHilited = hilited; }

void LGADisclosureTriangleImp::ValueWillChange(int32_t value) {
    // This has to run while the pane still holds the old value, or the comparison would find no
    // change.
    if (value != mControlPane->GetStoredValue()) mControlPane->InvalidateFrame();
}

void LGADisclosureTriangleImp::ValueChanged() {
    // The flag is dropped first so that the closing DrawNow shows the resting look. AnimateToggle
    // asks IsOn for the direction, so the pane must already hold the new value by now.
    if (mHilited) mHilited = false;
    AnimateToggle();
    DrawNow();
}

void LGADisclosureTriangleImp::OnPartTracking(int16_t, bool inside, bool wasInside) {
    // Tracking reports that do not cross the control's edge change nothing, so they cause no
    // redraw.
    if (!mTracksHilite || inside == wasInside) return;
    SetHilited(inside);
    DrawNow();
}

void LGADisclosureTriangleImp::SetPartData(int16_t, uint32_t tag, int32_t size, const void* data) {
    if (tag != kLastTag || data == nullptr || size < 2) return;
    int16_t value = 0;
    // Copying the bytes avoids any demand on the alignment of the caller's data; bytes after the
    // first two are ignored.
    std::memcpy(&value, data, sizeof value);
    mControlPane->SetNumericValue(value);
}

void LGADisclosureTriangleImp::GetPartData(int16_t, uint32_t tag, int32_t bufferSize, void* buffer,
                                           int32_t* actualSize) {
    if (tag != kLastTag) return;
    // The size is reported before the buffer is checked, so a caller can pass a null buffer to
    // learn how much room it needs. With another tag it is left untouched.
    if (actualSize != nullptr) *actualSize = 2;
    if (buffer == nullptr || bufferSize < 2) return;
    const int16_t value = int16_t(mControlPane->GetStoredValue());
    std::memcpy(buffer, &value, sizeof value);
}

void LGADisclosureTriangleImp::GetTriangleRect(QDRect& rect) const {
    QDRect frame;
    mControlPane->GetFrameRectLocal(frame);
    const int width = frame.right - frame.left, height = frame.bottom - frame.top;
    // A frame 20 wide puts the square 4 pixels in. In a frame narrower than 12 the offset turns
    // negative and the square overhangs both sides or the left one: width 9 gives -1, as the
    // division rounds toward zero.
    rect.left = int16_t(frame.left + (width - 12) / 2);
    rect.top = int16_t(frame.top + (height - 12) / 2);
    rect.right = int16_t(rect.left + 12);
    rect.bottom = int16_t(rect.top + 12);
}

void LGADisclosureTriangleImp::DrawTriangleChoice(int16_t choice) {
    QDRect square;
    GetTriangleRect(square);
    const TrianglePicture picture = GetTrianglePicture(choice);
    for (int r = 0; r < 12; ++r)
        for (int c = 0; c < 12; ++c) {
            const int8_t index = picture[size_t(r)][size_t(c)];
            if (index >= 0) SetPixelColour(int16_t(square.left + c), int16_t(square.top + r), GrayRampColour(index));
        }
}

void LGADisclosureTriangleImp::DrawContent() {
    StPenColorSaver saver;
    saver.SetBlackOnWhite();
    QDRect square;
    GetTriangleRect(square);
    const bool normal = mControlPane->EnabledAndVisible() && mControlPane->ActiveAndVisible();
    StDeviceLoop devices(square);
    // The picture is chosen again for each depth the loop yields, so colour and black-and-white
    // devices each get their own look.
    for (int16_t depth = 0; devices.NextDepth(depth);) {
        if ((mHilited || !normal) && depth >= 4) saver.SetBlackOnWhite();
        if (!mHilited && !normal && depth < 4) SetPenPatternGray();
        DrawTriangleChoice(ChooseTrianglePicture(depth, mHilited, normal, IsOn(), mPointsLeft));
    }
}

void LGADisclosureTriangleImp::EraseFrame() {
    if (!mControlPane->IsVisible() || !mControlPane->EstablishFocus(nullptr)) return;
    StPenColorSaver saver;
    QDRect frame;
    mControlPane->GetFrameRectLocal(frame);
    StRegion clip;
    GetPortClip(clip);
    // Only the clip's bounding box is used. A frame from 0 to 20 against a box from 5 to 40 leaves
    // 5 to 20; with no overlap the method returns before filling.
    const QDRect box = GetRegionBounds(clip);
    frame.left = std::max(frame.left, box.left);
    frame.top = std::max(frame.top, box.top);
    frame.right = std::min(frame.right, box.right);
    frame.bottom = std::min(frame.bottom, box.bottom);
    if (frame.right <= frame.left || frame.bottom <= frame.top) return;
    // The background colour has to be set before the fill that uses it; the saver above puts the
    // earlier colours back.
    mControlPane->ApplyWindowColours();
    TTavrinGDI::Get().FillWithBackground(frame);
}

void LGADisclosureTriangleImp::AnimateToggle() {
    if (!mControlPane->IsVisible() || !mControlPane->EstablishFocus(nullptr)) return;
    StPenColorSaver saver;
    saver.SetBlackOnWhite();
    QDRect square;
    GetTriangleRect(square);
    const bool on = IsOn();
    StDeviceLoop devices(square);
    for (int16_t depth = 0; devices.NextDepth(depth);) {
        const bool mono = depth < 4;
        // Pictures leave their -1 cells unpainted, so without an erase between frames the previous
        // shape would show through. Opening a right-pointing triangle at depth 8 draws picture 2,
        // then 3, and ends erased, ready for the DrawNow in ValueChanged.
        EraseFrame();
        DrawTriangleChoice(mono ? (mPointsLeft ? 18 : 13) : (mPointsLeft ? 7 : 2));
        EraseFrame();
        DrawTriangleChoice(on ? (mono ? 14 : 3) : mPointsLeft ? (mono ? 17 : 6) : (mono ? 12 : 1));
        EraseFrame();
    }
}
