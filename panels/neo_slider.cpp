/*
 * A horizontal slider over a range of reals, with one thumb or a low and a high one, and optional
 * text fields that show the values. The stream constructor reads the layout, and
 * OnCreationComplete then finds the fields and sets the first values. Later changes come from the
 * setters, from a field's message through ReceiveMessage, or from a drag, where OnClick saves both
 * values and MoveThumb works from them. ValueToPosition and PositionToValue tie values to pixels
 * for drawing and dragging alike, and listeners hear of drags and typed text through
 * AnnounceValue.
 */
#include "panels/neo_slider.h"

#include <algorithm>
#include <cmath>

#include "foundation/core/lstring.h"
#include "framework/commander/commander.h"
#include "framework/controls/control.h"
#include "framework/views/view.h"
#include "foundation/core/numeric_convert.h"
#include "foundation/io/stream.h"
#include "framework/controls/theme_textures.h"
#include "framework/drawing/savers.h"
#include "render/opengl/texture.h"
#include "render/port/tavrin_gdi.h"
#include "toolbox/win32/system_events.h"

namespace {

// A real written in the layout as text: a length byte and its characters.
double ReadReal(LStream& stream) {
    // Room for the length byte and the 255 characters it can count at most.
    unsigned char text[256] = {0};
    stream.ReadPascalString(text);
    LStr255 real;
    real.Assign(text);
    return real.ToDouble();
}

// The size a thumb takes while its picture cannot be found, so it can still be grabbed.
constexpr QDPoint kFallbackThumbExtent{16, 11};

QDPoint ThumbExtent(int16_t item) {
    TTexture* texture = SharedTextureOfItem(item);
    if (texture == nullptr) return kFallbackThumbExtent;
    const QDPoint extent = texture->GetScaledExtent();
    // A texture that reports an empty extent gets the fallback size too.
    return extent.h > 0 && extent.v > 0 ? extent : kFallbackThumbExtent;
}

// The groove's greys: light, white, and the groove itself when live or dimmed.
constexpr uint16_t kLightGrey = 0xAAAA;
constexpr uint16_t kWhite = 0xFFFF;
constexpr uint16_t kLiveGroove = 0x2222;
constexpr uint16_t kDimGroove = 0x7777;

// Both end points drawn, as the port's lines do.
void Line(uint16_t grey, int32_t h1, int32_t v1, int32_t h2, int32_t v2) {
    TTavrinGDI& port = TTavrinGDI::Get();
    const TRGBColor colour(grey, grey, grey);
    port.SetDrawColor(&colour);
    port.MovePenTo(ClampToInt16(h1), ClampToInt16(v1));
    port.DrawLineTo(ClampToInt16(h2), ClampToInt16(v2));
}

}  // namespace

// The stream has no field names, so these reads must keep the order and the types of the layout.
TNeoSlider::TNeoSlider(LStream* stream) : LPane(stream) {
    mValueMessage = stream->ReadLong();
    mMinimum = ReadReal(*stream);
    mMaximum = ReadReal(*stream);
    mInitialLow = ReadReal(*stream);
    mInitialHigh = ReadReal(*stream);
    mHasLowValue = stream->ReadBoolean();
    mHasHighValue = stream->ReadBoolean();
    mLowFieldID = stream->ReadLong();
    mHighFieldID = stream->ReadLong();
    mFixedNotation = stream->ReadBoolean();
    mDecimals = stream->ReadShort();
    mTickCount = stream->ReadShort();
    mHasDetent = stream->ReadBoolean();
    mDetentValue = ReadReal(*stream);
    mLowValue = mMinimum;
}

TNeoSlider::~TNeoSlider() = default;

// ---- values ------------------------------------------------------------------------------

double TNeoSlider::FractionWhole() const {
    // The result is the value shown as 100%, or 0 when values are shown as plain numbers, as they
    // are for any range that does not start at 0.
    if (mMinimum != 0.0) return 0.0;
    if (mMaximum == 255.0 || mMaximum == 65535.0) return mMaximum;
    // Multiples of 65536 still count 65536 as the whole: with a maximum of 131072 the slider runs
    // to 200%.
    if (mMaximum >= 65536.0 && std::fmod(mMaximum, 65536.0) == 0.0) return 65536.0;
    return 0.0;
}

// In a range of 0 to 255, the value 128 is 50.196 percent and reads "50%" in fixed notation
// without decimals. A negative mDecimals counts as 0.
LStr255 TNeoSlider::FormatValue(double value) const {
    const double whole = FractionWhole();
    LStr255 text;
    text.AssignDouble(whole != 0.0 ? value * 100.0 / whole : value, mFixedNotation ? 1 : 0,
                      std::max<int16_t>(mDecimals, 0));
    if (whole != 0.0) text.AppendChar('%');
    return text;
}

// Undoes the scaling of FormatValue but not its rounding: 50 in a range of 0 to 255 gives 127.5,
// even if the text was made from 128.
double TNeoSlider::ParseValue(const LStr255& text) const {
    const double whole = FractionWhole();
    const double number = text.ToDouble();
    return whole != 0.0 ? number * whole / 100.0 : number;
}

void TNeoSlider::WriteField(LPane* field, double value) {
    if (field == nullptr || std::isnan(value)) return;
    // What is being typed stays: the field is read when it announces its text.
    if (auto* commander = dynamic_cast<LCommander*>(field); commander != nullptr && commander->IsTarget()) return;
    // The field's notice of its new text is no input of the user's.
    const bool listening = IsListening();
    StopListening();
    field->SetCaption(FormatValue(value));
    // Puts back the earlier state instead of simply turning listening on, so a slider that was not
    // listening stays that way.
    SetListening(listening);
}

void TNeoSlider::ReceiveMessage(TMessage* message) {
    const int32_t number = message->GetNumber();
    // A field's message number is compared with its pane ID, so the two must be equal for its text
    // to be read.
    LPane* field = number == int32_t(mLowFieldID) ? mLowField : number == int32_t(mHighFieldID) ? mHighField : nullptr;
    if (field == nullptr || number == 0) return;
    LStr255 caption;
    field->GetCaption(caption);
    // The field just read is not written back, so the user's text stays as typed even if the value
    // is clamped. The other field is rewritten when its value gets pushed along.
    if (field == mLowField) SetLowValue(ParseValue(caption), false);
    else SetHighValue(ParseValue(caption), false);
    AnnounceValue();
    InvalidateFrame();
}

void TNeoSlider::SetLowValue(double value, bool writeField) {
    if (std::isnan(value)) return;
    // A low value above the high one pushes the high one up, then takes whatever that became. With
    // a range of 0 to 100 and values 20 and 40, setting the low to 150 makes the high 100 and the
    // low 100 as well. An unbounded slider would hold 150 in both.
    if (mHasHighValue && value > mHighValue) {
        SetHighValue(value, true);
        value = mHighValue;
    }
    mLowValue = !mUnbounded && value < mMinimum ? mMinimum : value;
    if (writeField) WriteField(mLowField, mLowValue);
    InvalidateFrame();
}

void TNeoSlider::SetHighValue(double value, bool writeField) {
    if (std::isnan(value)) return;
    // The mirror of SetLowValue: a high value below the low one pulls the low one down. Written as
    // a negated comparison, it also holds when mLowValue is not a number, which then gets
    // replaced.
    if (mHasLowValue && !(value >= mLowValue)) {
        SetLowValue(value, true);
        value = mLowValue;
    }
    mHighValue = !mUnbounded && value > mMaximum ? mMaximum : value;
    if (writeField) WriteField(mHighField, mHighValue);
    InvalidateFrame();
}

void TNeoSlider::SetMinimum(double value) {
    mMinimum = value;
    // Without a low thumb the low value is just the bottom of the range and moves with it.
    if (!mHasLowValue) SetLowValue(value, true);
}

// Whole numbers go to the high value, which is the one a single thumb shows.
void TNeoSlider::SetNumericValue(int32_t value) { SetHighValue(double(value), true); }

void TNeoSlider::TrackEnds(int32_t& left, int32_t& right) {
    QDRect frame;
    GetFrameRectLocal(frame);
    left = frame.left + mLeftInset;
    right = frame.right - mRightInset;
}

int16_t TNeoSlider::ValueToPosition(double value) {
    int32_t left = 0, right = 0;
    TrackEnds(left, right);
    // An empty or reversed range puts everything at the left end and keeps the division below from
    // dividing by zero.
    if (value < mMinimum || !(mMaximum > mMinimum)) return ClampToInt16(left);
    if (value > mMaximum) return ClampToInt16(right);
    // With the track from 9 to 109 and a range of 0 to 50, the value 10 lies at 9 + 10 * 100 / 50
    // = 29.
    return SaturateToInt16(left + (value - mMinimum) * (right - left) / (mMaximum - mMinimum));
}

double TNeoSlider::PositionToValue(int16_t h) {
    int32_t left = 0, right = 0;
    TrackEnds(left, right);
    if (h < left || right <= left) return mMinimum;
    if (h > right) return mMaximum;
    // The inverse of ValueToPosition, in steps of one pixel: on a track of 100 pixels for 0 to 50,
    // neighbouring positions are 0.5 apart.
    return mMinimum + (h - left) * (mMaximum - mMinimum) / (right - left);
}

// ---- creation ----------------------------------------------------------------------------

void TNeoSlider::OnCreationComplete() {
    LPane::OnCreationComplete();
    for (int16_t item : {kSliderLowThumbItem, kSliderHighThumbItem, kSliderSingleThumbItem}) SharedTextureOfItem(item);
    const bool range = mHasLowValue && mHasHighValue;
    // A range's low thumb hangs to the left of its position and its high thumb to the right, while
    // a single thumb is centred. The insets keep room for them at the track's ends.
    mLeftInset = range ? 12 : 9;
    mRightInset = range ? 10 : 9;
    // The search starts at the topmost view, so the fields may lie anywhere in the same view tree,
    // not only beside the slider.
    LView* root = GetSuperView();
    while (root != nullptr && root->GetSuperView() != nullptr) root = root->GetSuperView();
    auto find = [&](bool has, PaneIDT id) -> LPane* {
        if (!has || id == 0 || root == nullptr) return nullptr;
        auto* control = dynamic_cast<LControl*>(root->FindPaneWithId(id));
        // Only a control can be listened to. A pane of another kind, or an ID of 0, leaves the
        // field null, and WriteField then does nothing.
        if (control != nullptr) control->AttachListener(this);
        return control;
    };
    mLowField = find(mHasLowValue, mLowFieldID);
    mHighField = find(mHasHighValue, mHighFieldID);
    // The high value is set last and wins: if the layout's initial high lies below its initial
    // low, the low is pulled down to it.
    if (mHasLowValue) SetLowValue(mInitialLow, true);
    if (mHasHighValue) SetHighValue(mInitialHigh, true);
}

// ---- thumbs ------------------------------------------------------------------------------

QDRect TNeoSlider::ThumbRect(int16_t item, int32_t left) {
    QDRect frame;
    GetFrameRectLocal(frame);
    const QDPoint extent = ThumbExtent(item);
    return QDRect{frame.top, ClampToInt16(left), ClampToInt16(frame.top + extent.v), ClampToInt16(left + extent.h)};
}

// The thumb's right edge is at the value's position, so a low thumb 11 wide at position 60 covers
// 49 up to 60.
QDRect TNeoSlider::GetLowThumbRect(double value) {
    const int32_t position = ValueToPosition(value);
    return ThumbRect(kSliderLowThumbItem, position - ThumbExtent(kSliderLowThumbItem).h);
}

// In a range the thumb begins at its position, so with equal values it stands beside the low thumb
// instead of covering it. A single thumb 11 wide at position 60 begins at 60 - 5 = 55.
QDRect TNeoSlider::GetHighThumbRect(double value) {
    const int32_t position = ValueToPosition(value);
    if (mHasLowValue && mHasHighValue) return ThumbRect(kSliderHighThumbItem, position);
    return ThumbRect(kSliderSingleThumbItem, position - ThumbExtent(kSliderSingleThumbItem).h / 2);
}

bool TNeoSlider::PointInThumb(QDPoint point, int16_t thumb) {
    if (thumb != kLowThumb && thumb != kHighThumb) return false;
    const QDRect rect = thumb == kLowThumb ? GetLowThumbRect(mLowValue) : GetHighThumbRect(mHighValue);
    QDRect frame;
    GetFrameRectLocal(frame);
    // The whole height of the frame counts, not just the picture's. The right edge is left out, so
    // thumbs that touch never share a pixel.
    return point.h >= rect.left && point.h < rect.right && point.v >= frame.top && point.v < frame.bottom;
}

// Only a shown thumb can be grabbed: a single-value slider's low value has no thumb.
int16_t TNeoSlider::FindThumb(QDPoint point) {
    if (mHasHighValue && PointInThumb(point, kHighThumb)) return kHighThumb;
    if (mHasLowValue && PointInThumb(point, kLowThumb)) return kLowThumb;
    return kNoThumb;
}

// ---- the drag ----------------------------------------------------------------------------

void TNeoSlider::OnClick(SMouseDownEvent& event) {
    const int16_t thumb = FindThumb(event.whereLocal);
    if (thumb == kNoThumb) return;
    // Every step of the drag is measured from these values and the click point, so rounding to
    // pixels does not add up from step to step.
    mSavedHighValue = mHighValue;
    mSavedLowValue = mLowValue;
    EstablishFocus(this);
    mClickPoint = event.whereLocal;
    const bool inside = TrackThumb(thumb, event.whereLocal, event.event.modifiers);
    ReleaseThumb(thumb, inside);
    if (inside) {
        OnThumbReleased(thumb);
    } else {
        mHighValue = mSavedHighValue;
        mLowValue = mSavedLowValue;
    }
}

bool TNeoSlider::TrackThumb(int16_t thumb, QDPoint, uint32_t) {
    // One step before the loop, so that a click released at once is handled as well.
    MoveThumb(thumb, true, false);
    bool inside = true;
    QDPoint mouse{0, 0};
    while (IsMouseButtonStillDown()) {
        GetLocalMousePoint(mouse);
        const bool before = inside;
        inside = PointInThumb(mouse, thumb);
        MoveThumb(thumb, inside, before);
    }
    // True wherever the button comes up: leaving the slider during a drag does not bring the old
    // values back.
    return true;
}

// Reads the mouse once more, so movement after the loop's last pass still counts.
void TNeoSlider::ReleaseThumb(int16_t thumb, bool) { MoveThumb(thumb, false, true); }

void TNeoSlider::MoveThumb(int16_t thumb, bool, bool) {
    EstablishFocus(this);
    QDPoint mouse{0, 0};
    GetLocalMousePoint(mouse);
    int32_t detent = 0;
    bool snap = false;
    if (mHasDetent) {
        detent = ValueToPosition(mDetentValue);
        // The mouse, not the thumb, is compared with the detent: with the detent at 60, a mouse
        // from 55 to 65 snaps to it and one at 54 does not.
        snap = std::abs(mouse.h - detent) < 6;
    }
    // Keeps the thumb at the same distance from the mouse as at the click. With the thumb at 40, a
    // click at 43 and the mouse now at 50, the offset is -7 and the new position 47.
    const int32_t offset = mClickPoint.h - mouse.h;
    double old = 0.0, moved = 0.0;
    if (thumb == kLowThumb) {
        mHighValue = mSavedHighValue;
        old = mLowValue;
        const int32_t position = snap ? detent : ValueToPosition(mSavedLowValue) - offset;
        mLowValue = PositionToValue(ClampToInt16(position));
        // A dragged thumb stops at the other one, whereas SetLowValue pushes the other along.
        if (mHighValue < mLowValue) mLowValue = mHighValue;
        moved = mLowValue;
    } else {
        mLowValue = mSavedLowValue;
        old = mHighValue;
        const int32_t position = snap ? detent : ValueToPosition(mSavedHighValue) - offset;
        mHighValue = PositionToValue(ClampToInt16(position));
        if (!(mHighValue >= mLowValue)) {
            // The low value of a single-value slider has no thumb and must not block the drag, so
            // it gives way. The next step restores it from the saved value.
            if (!mHasLowValue)
                mLowValue = mHighValue;
            else
                mHighValue = mLowValue;
        }
        moved = mHighValue;
    }
    // A mouse held still causes no redrawing and no messages.
    if (moved == old) return;
    QDRect frame;
    GetFrameRectLocal(frame);
    FillBackground(frame);
    // Drawn at once, not by invalidating, so the thumb follows the mouse while the tracking loop
    // runs.
    DrawTrack(mLowValue, mHighValue, true);
    WriteField(thumb == kLowThumb ? mLowField : mHighField, moved);
    EstablishFocus(this);
    // Set only while the message goes out, which marks it as one from the middle of a drag. The
    // last one, from OnThumbReleased, is sent with the flag off.
    mDragging = true;
    AnnounceValue();
    mDragging = false;
}

void TNeoSlider::OnThumbReleased(int16_t thumb) {
    EstablishFocus(this);
    QDRect rect = thumb == kLowThumb ? GetLowThumbRect(mLowValue) : GetHighThumbRect(mHighValue);
    LocalRectToWindow(rect);
    InvalidateWindowRect(rect);
    // The setters clamp the value, write the field and invalidate the frame, which MoveThumb does
    // not do in full. The message after them goes out even if the value never moved.
    if (thumb == kLowThumb)
        SetLowValue(mLowValue, true);
    else
        SetHighValue(mHighValue, true);
    AnnounceValue();
    EstablishFocus(this);
}

void TNeoSlider::AnnounceValue() {
    if (mValueMessage == 0) return;
    // The pointer is cast to LPane first, because the address can differ between a class and its
    // bases. A listener must turn the number back into an LPane pointer.
    TMessage message(mValueMessage, 0, reinterpret_cast<intptr_t>(static_cast<LPane*>(this)));
    SendToListeners(&message);
}

// ---- drawing -----------------------------------------------------------------------------

void TNeoSlider::DrawContent() {
    // The panes drawn after it (static texts in the system traits) keep the port's colours.
    StColorSaver colours;
    TTavrinGDI::Get().ResetPen();
    ApplyWindowColours();
    QDRect frame;
    GetFrameRectLocal(frame);
    FillBackground(frame);
    DrawTrack(mLowValue, mHighValue, false);
}

void TNeoSlider::DrawTrack(double low, double high, bool) {
    // The groove is dimmed when the slider is either disabled or inactive.
    const uint16_t groove = EnabledAndVisible() && ActiveAndVisible() ? kLiveGroove : kDimGroove;
    ApplyWindowColours();
    QDRect frame;
    GetFrameRectLocal(frame);
    FillBackground(frame);
    const int32_t t = frame.top, l = frame.left, r = frame.right;
    // The groove's outline takes seven rows, 8 to 14 below the frame's top, whatever the frame's
    // height: a top at 20 gives rows 28 to 34. Light grey above and white below make it look
    // sunken, and its inside keeps the background.
    Line(kLightGrey, l + 1, t + 8, r - 2, t + 8);
    Line(kLightGrey, l, t + 9, l + 2, t + 9);
    Line(groove, l + 2, t + 9, r - 2, t + 9);
    Line(kLightGrey, r - 1, t + 9, r - 1, t + 9);
    Line(kLightGrey, l, t + 10, l, t + 12);
    Line(groove, l + 1, t + 10, l + 1, t + 12);
    Line(groove, r - 1, t + 10, r - 1, t + 12);
    Line(kWhite, r, t + 10, r, t + 12);
    Line(kWhite, l + 1, t + 13, l + 1, t + 13);
    Line(groove, l + 2, t + 13, r - 2, t + 13);
    Line(kWhite, r - 1, t + 13, r, t + 13);
    Line(kWhite, l + 2, t + 14, r - 1, t + 14);
    // The thumbs come after the groove so that they lie on top of it.
    if (mHasHighValue) DrawHighThumb(high);
    if (mHasLowValue) DrawLowThumb(low);
}

void TNeoSlider::DrawThumb(int16_t item, const QDRect& rect) {
    if (TTexture* texture = SharedTextureOfItem(item)) texture->DrawAt(rect, kThemeBlendMode);
}

void TNeoSlider::DrawLowThumb(double value) { DrawThumb(kSliderLowThumbItem, GetLowThumbRect(value)); }

void TNeoSlider::DrawHighThumb(double value) {
    // This choice of picture must match the one in GetHighThumbRect, or the thumb would be drawn
    // in a rectangle sized for another picture.
    DrawThumb(mHasLowValue && mHasHighValue ? kSliderHighThumbItem : kSliderSingleThumbItem, GetHighThumbRect(value));
}
