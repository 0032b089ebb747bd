/*
 * Paints a host pane's frame through the shared TTavrinGDI when the draw message arrives with the
 * frame rectangle as its parameter; a null rectangle draws nothing. Attachments with colours or a
 * pen of their own create a saver before they change the port, so that the host's drawing state is
 * kept. The stream constructors let the base class read its part first and then read their own
 * fields, so the order of the reads is the layout of the record. Painting shares the border's
 * record, pen and colours and replaces only the drawing.
 */
#include "framework/attachments/drawing_attachments.h"
#include "foundation/io/stream.h"
#include "framework/attachments/pen_fill.h"
#include "framework/drawing/savers.h"
#include "framework/drawing/toolbox_globals.h"
#include "render/port/tavrin_gdi.h"
#include <algorithm>

namespace {

// Three separate statements fix the order of the reads. As arguments of one constructor call they
// could be evaluated in any order, which could swap the colour parts.
TRGBColor ReadColour(LStream& stream) {
    uint16_t red = stream.ReadUShort();
    uint16_t green = stream.ReadUShort();
    uint16_t blue = stream.ReadUShort();
    return TRGBColor(red, green, blue);
}

// The cast is right only for the draw message, whose parameter is a rectangle. The Perform methods
// ignore the message number, so they rely on the trigger set in the constructors.
const QDRect* FrameOf(void* parameter) { return static_cast<const QDRect*>(parameter); }

}  // namespace

// ---- erase -------------------------------------------------------------------------------

LEraseAttachment::LEraseAttachment(bool continueToHost) : LLayoutAttachment(msg_DrawOrPrint, continueToHost) {}

// Whatever message the record names, these attachments draw on 811.
LEraseAttachment::LEraseAttachment(LStream* stream) : LLayoutAttachment(stream) {
    SetTriggerMessage(msg_DrawOrPrint);
}

LEraseAttachment::~LEraseAttachment() = default;

void LEraseAttachment::Perform(int32_t, void* parameter) {
    // Uses the background colour the port has at that moment and changes no setting, so it needs
    // no saver.
    if (const QDRect* frame = FrameOf(parameter)) TTavrinGDI::Get().FillWithBackground(*frame);
}

// ---- colour erase ------------------------------------------------------------------------

LColorEraseAttachment::LColorEraseAttachment(const TRGBColor& fore, const TRGBColor& back, bool continueToHost)
    : LLayoutAttachment(msg_DrawOrPrint, continueToHost), mForeColor(fore), mBackColor(back) {}

LColorEraseAttachment::LColorEraseAttachment(LStream* stream) : LLayoutAttachment(stream) {
    SetTriggerMessage(msg_DrawOrPrint);
    mForeColor = ReadColour(*stream);
    mBackColor = ReadColour(*stream);
}

LColorEraseAttachment::~LColorEraseAttachment() = default;

void LColorEraseAttachment::Perform(int32_t, void* parameter) {
    const QDRect* frame = FrameOf(parameter);
    if (frame == nullptr) return;
    // Has to come before the two colour calls, or it would save this attachment's colours instead
    // of the host's.
    StColorSaver saver;
    TTavrinGDI& gdi = TTavrinGDI::Get();
    gdi.SetDrawColor(&mForeColor);
    gdi.SetBackgroundColor(mBackColor);
    gdi.FillWithBackground(*frame);
}

// ---- border ------------------------------------------------------------------------------

LBorderAttachment::LBorderAttachment(const ToolboxPenState* pen, const TRGBColor* fore, const TRGBColor* back,
                                     bool continueToHost)
    : LLayoutAttachment(msg_DrawOrPrint, continueToHost) {
    InitPenAndColours(pen, fore, back);
}

// Record: pen size (in point order), pen mode, pattern number, foreground, background.
LBorderAttachment::LBorderAttachment(LStream* stream) : LLayoutAttachment(stream) {
    SetTriggerMessage(msg_DrawOrPrint);
    ToolboxPenState pen;
    stream->ReadPoint16(pen.size);
    pen.mode = stream->ReadShort();
    const uint8_t(&pattern)[8] = StandardPattern(stream->ReadShort());
    // The eight pattern bytes are copied into the pen, so the attachment does not depend on the
    // shared pattern afterwards.
    std::copy(pattern, pattern + 8, pen.pattern);
    TRGBColor fore = ReadColour(*stream);
    TRGBColor back = ReadColour(*stream);
    InitPenAndColours(&pen, &fore, &back);
}

LBorderAttachment::~LBorderAttachment() = default;

// Copies everything the pointers lead to, so the caller may pass locals, as the stream constructor
// does.
void LBorderAttachment::InitPenAndColours(const ToolboxPenState* pen, const TRGBColor* fore,
                                          const TRGBColor* back) {
    mPenState = pen != nullptr ? *pen : ToolboxPenState{};
    // The position is cleared for a given pen as well: only its size, mode and pattern matter
    // here.
    mPenState.location = QDPoint{};
    // Only the default pen takes standard pattern 3; a given pen keeps its own.
    if (pen == nullptr) std::copy(StandardPattern(3), StandardPattern(3) + 8, mPenState.pattern);
    mForeColor = fore != nullptr ? *fore : TRGBColor(0, 0, 0);
    mBackColor = back != nullptr ? *back : TRGBColor(0xFFFF, 0xFFFF, 0xFFFF);
}

// The drawing is passed in so that it runs while the saver is still alive. The template's body is
// in this file, so only code here can use it with a new callable, as both Perform methods do.
template <typename Draw>
void LBorderAttachment::DrawWithOwnPen(Draw draw) {
    StPenColorSaver saver;
    TTavrinGDI& gdi = TTavrinGDI::Get();
    gdi.ApplyPenState(mPenState);
    gdi.SetDrawColor(&mForeColor);
    gdi.SetBackgroundColor(mBackColor);
    draw();
}

void LBorderAttachment::Perform(int32_t, void* parameter) {
    const QDRect* frame = FrameOf(parameter);
    if (frame == nullptr) return;
    // Works on a copy, so the host's rectangle stays as it was.
    QDRect rect = *frame;
    DrawWithOwnPen([&rect] { OutlineRectWithPen(rect); });
}

// ---- paint -------------------------------------------------------------------------------

LPaintAttachment::LPaintAttachment(const ToolboxPenState* pen, const TRGBColor* fore, const TRGBColor* back,
                                   bool continueToHost)
    : LBorderAttachment(pen, fore, back, continueToHost) {}

LPaintAttachment::LPaintAttachment(LStream* stream) : LBorderAttachment(stream) {}

LPaintAttachment::~LPaintAttachment() = default;

// The frame inset by the pen size (the first component on the left and right, the second
// on the top and bottom), then filled with the pen.
void LPaintAttachment::Perform(int32_t, void* parameter) {
    const QDRect* frame = FrameOf(parameter);
    if (frame == nullptr) return;
    const QDPoint& size = GetPenState().size;
    QDRect rect = *frame;
    // The sums are made as int and clamped before narrowing: 32767 + 2 stays at 32767, where a
    // plain cast of 32769 would wrap to -32767. With v = 2 and h = 3, a frame with left 10, top
    // 20, right 110 and bottom 70 becomes 12, 23, 108 and 67.
    rect.left = int16_t(std::clamp(rect.left + size.v, -32768, 32767));
    rect.right = int16_t(std::clamp(rect.right - size.v, -32768, 32767));
    rect.top = int16_t(std::clamp(rect.top + size.h, -32768, 32767));
    rect.bottom = int16_t(std::clamp(rect.bottom - size.h, -32768, 32767));
    DrawWithOwnPen([&rect] { FillRectWithPen(rect); });
}
