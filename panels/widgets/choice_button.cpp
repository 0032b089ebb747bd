/*
 * Runs the press, repeat and value logic of the drawn buttons and paints their faces. ZBaseButton
 * picks a look from the enabled, active and tracking state and calls the virtual face and label
 * operations; TChoiceButton sends the three faces to DrawFace, which paints the label or image
 * too. TrackPart starts a press, OnPartTracking follows the pointer and repeats, and OnPartClicked
 * changes or announces the value. State changes are painted at once where possible, while new
 * captions and image names wait for the next paint.
 */
#include "panels/widgets/choice_button.h"
#include "panels/widgets/drawn_buttons.h"
#include "render/opengl/texture.h"

#include "foundation/io/stream.h"
#include "framework/controls/appearance_theme.h"
#include "framework/controls/theme_textures.h"
#include "framework/drawing/savers.h"
#include "render/port/tavrin_gdi.h"
#include "toolbox/clock.h"
#include <algorithm>

namespace {

constexpr uint32_t kRepeatInterval = 8;
constexpr int16_t kLabelFont = 1;
// The two skins of the texture-name list and the width of their cells.
constexpr int16_t kNormalSkinItem = 30;
constexpr int16_t kAlternateSkinItem = 31;
constexpr int16_t kSkinUnit = 10;

LStr255 ReadText(LStream& stream) {
    // A Pascal string has a length byte and up to 255 characters, so 256 bytes hold the longest.
    unsigned char text[256] = {0};
    stream.ReadPascalString(text);
    LStr255 out;
    out.Assign(text);
    return out;
}

}  // namespace

// ---- ZBaseButton ------------------------------------------------------------------------------------

ZBaseButton::ZBaseButton(LStream* stream) : LControl(stream) {
    // The order of the reads is the stored layout: the kind, then the repeat flag, directly after
    // what LControl reads.
    mKind = stream->ReadULong();
    mAutoRepeat = stream->ReadBoolean();
    mNextRepeat = TickCount() + mRepeatDelay;
}

ZBaseButton::ZBaseButton(const PaneRecord& pane, int32_t valueMessage, int32_t value, uint32_t kind, bool autoRepeat)
    : LControl(pane, valueMessage, value, 0, 1), mKind(kind), mAutoRepeat(autoRepeat) {
    mNextRepeat = TickCount() + mRepeatDelay;
}

void ZBaseButton::SetNumericValue(int32_t value) {
    // Compared before the base call, which would otherwise already have replaced the old value.
    const bool changed = value != GetNumericValue();
    LControl::SetNumericValue(value);
    if (changed) PaintStateNow();
    // Stands outside the change test, so setting 1 on a radio button that is already on still
    // tells the listeners.
    if (mKind == kRadioKind && value == 1) {
        TMessage message(msg_ControlClicked, 1, reinterpret_cast<intptr_t>(static_cast<LPane*>(this)));
        SendToListeners(&message);
    }
}

// Draws the new state at once and takes the frame out of the window's update region; where
// nothing can be drawn yet (a window not on screen, a pane not revealed) the frame waits
// for its paint instead of being marked as drawn.
void ZBaseButton::PaintStateNow() {
    HWND window = GetParentNativeWindow();
    if (window == nullptr || !IsWindowVisible(window) || !EstablishFocus(this)) {
        InvalidateFrame();
        return;
    }
    DrawPane(nullptr, true, true);
    ValidateFrame();
}

void ZBaseButton::DrawContent() {
    QDRect frame;
    GetFrameRectLocal(frame);
    FillBackground(frame);
    // The normal look needs the pane both enabled and active. A paint from here never shows the
    // pressed look, which only DrawLook draws.
    if (EnabledAndVisible() && ActiveAndVisible()) {
        DrawNormalFace(frame);
        DrawNormalLabel(frame);
    } else {
        DrawDimmedFace(frame);
        DrawDimmedLabel(frame);
    }
}

void ZBaseButton::OnActivate() {
    // The base call comes first so that DrawContent, which asks for the pane's state, paints the
    // new one. The three handlers below keep the same order.
    LControl::OnActivate();
    PaintStateNow();
}

void ZBaseButton::OnDeactivate() {
    LControl::OnDeactivate();
    PaintStateNow();
}

void ZBaseButton::OnEnable() {
    LControl::OnEnable();
    PaintStateNow();
}

void ZBaseButton::OnDisable() {
    LControl::OnDisable();
    PaintStateNow();
}

bool ZBaseButton::TrackPart(int16_t part, QDPoint localStart, uint32_t modifiers) {
    // The delay restarts with each press; a deadline left from construction or an earlier press
    // could have passed and would make the button repeat at once.
    mNextRepeat = TickCount() + mRepeatDelay;
    return LControl::TrackPart(part, localStart, modifiers);
}

void ZBaseButton::DrawLook(bool pressed) {
    if (!EstablishFocus(this)) return;
    QDRect frame;
    GetFrameRectLocal(frame);
    FillBackground(frame);
    if (pressed) {
        DrawPressedFace(frame);
        DrawPressedLabel(frame);
    } else {
        DrawNormalFace(frame);
        DrawNormalLabel(frame);
    }
}

void ZBaseButton::OnPartTracking(int16_t, bool inside, bool wasInside) {
    // Redraws only when the pointer crosses the edge, not on each pass of the tracking.
    if (EnabledAndVisible() && inside != wasInside) {
        // A radio button that is on keeps its look.
        if (mKind == kRadioKind && GetNumericValue() == 1) return;
        DrawLook(inside);
    }
    // The signed difference stays right when the tick counter wraps. Pressed at tick 100, the
    // deadline is 160 and the first repeat comes at 161 at the earliest; the next deadline is then
    // 169.
    if (inside && mAutoRepeat && int32_t(TickCount() - mNextRepeat) > 0) {
        mNextRepeat = TickCount() + kRepeatInterval;
        AnnounceValue();
        // Listeners may have drawn in other panes during the announcement, so the focus is taken
        // back for further drawing here.
        EstablishFocus(this);
    }
}

void ZBaseButton::ReleasePart(int16_t part, bool inside) {
    // Posing as a pointer that has just left draws the unpressed look, and inside = false also
    // rules out another repeat. A radio button keeps its pressed look until its value is set.
    if (inside && mKind != kRadioKind) OnPartTracking(part, false, true);
}

void ZBaseButton::OnPartClicked(int16_t part) {
    if (mKind == kRadioKind) {
        SetNumericValue(1);
        TMessage message(msg_ControlClicked, GetNumericValue(), reinterpret_cast<intptr_t>(static_cast<LPane*>(this)));
        SendToListeners(&message);
    } else if (mKind == kCheckKind) {
        // Toggles between 0 and 1 and relies on the value being one of the two.
        SetNumericValue(1 - GetNumericValue());
    } else {
        OnPartTracking(part, false, true);
        // Sent for each completed click, also after repeats: a press that repeated three times
        // announces a fourth time here.
        AnnounceValue();
    }
}

// ---- TChoiceButton ------------------------------------------------------------------------------------

TChoiceButton::TChoiceButton(LStream* stream) : ZBaseButton(stream) {
    // These reads continue where the base constructor stopped, so their order must match the
    // stored data.
    mAlternateSkin = stream->ReadBoolean();
    mImageName = ReadText(*stream);
    mLabel = ReadText(*stream);
    mFitToLabel = stream->ReadBoolean();
    mJoinedLeft = stream->ReadBoolean();
    mJoinedRight = stream->ReadBoolean();
}

// Defined here, where TTexture is a complete type, because the unique_ptr must be able to delete
// it; the header only declares the class.
TChoiceButton::~TChoiceButton() = default;

void TChoiceButton::SetImageName(const LString& name) {
    // Equal lengths are checked first, so std::equal cannot read past the end of the stored name.
    // An unchanged name causes no repaint.
    if (name.Length() == mImageName.Length() &&
        std::equal(name.TextPtr(), name.TextPtr() + name.Length(), mImageName.TextPtr()))
        return;
    mImageName = name;
    InvalidateFrame();
}

void TChoiceButton::SetCaption(const LString& text) {
    mLabel = text;
    InvalidateFrame();
}

void TChoiceButton::DrawFace(const QDRect& frame, int16_t face) {
    const int16_t state = EnabledAndVisible() ? 1 : 8;
    QDRect rect = frame;
    if (mLabel.Length() > 0 && mFitToLabel) {
        int16_t baseline = 0;
        const QDPoint extent = ThemeGetTextHeight(mLabel.PStringPtr(), baseline, kLabelFont, state);
        // The 26 is the two side margins of 13 used for the text box below. A label 40 wide at
        // left 100, joined on both sides, ends at 100 + 40 + 26 + 8 = 174. The sum is kept in 32
        // bits and narrowed only when it is less than the frame's right edge, so the button
        // shrinks but never grows.
        const int32_t right = rect.left + extent.h + 26 + (mJoinedLeft ? 4 : 0) + (mJoinedRight ? 4 : 0);
        if (right < rect.right) rect.right = int16_t(right);
    }
    // The skin: a strip of state cells, on while the value is 1, its caps left out on a
    // joined side.
    const int16_t skinItem = mAlternateSkin ? kAlternateSkinItem : kNormalSkinItem;
    DrawThemeTextureFrame(ThemeTexture(skinItem), TextureNameOf(skinItem), rect, kThemeBlendMode, face,
                          GetNumericValue() == 1 ? 1 : 0, true, !mJoinedLeft, !mJoinedRight, kSkinUnit);
    if (mLabel.Length() == 0) {
        // The texture is made at the first paint without a label, so a button that always has a
        // label never creates one.
        if (mImage == nullptr) mImage = std::make_unique<TTexture>();
        DrawCentredTexture(*mImage, mImageName, rect, 1);
        return;
    }
    QDRect box{int16_t(rect.top + 4), int16_t(rect.left + 13), rect.bottom, int16_t(rect.right - 13)};
    if (mJoinedLeft) box.left = int16_t(box.left + 4);
    if (mJoinedRight) box.left = int16_t(box.left - 4);
    // Must come before SetDrawColor, so that the colours it saves are those from before the text
    // colour is set.
    StColorSaver colours;
    const TRGBColor text = face == 0 ? TRGBColor{0x5555, 0x5555, 0x5555} : TRGBColor{0, 0, 0};
    TTavrinGDI::Get().SetDrawColor(&text);
    ThemeDrawTextBox(mLabel.PStringPtr(), box, kLabelFont, state, 1, true, 0);
}
