#include "framework/controls/picture_buttons.h"
#include "foundation/io/stream.h"
#include "framework/controls/button_graphics.h"
#include "framework/controls/buttons.h"
#include "framework/controls/theme_textures.h"
#include "framework/drawing/savers.h"
#include "framework/drawing/text_drawing.h"
#include "framework/drawing/text_traits.h"
#include "render/opengl/texture.h"
#include "render/port/tavrin_gdi.h"
#include "toolbox/win32/system_events.h"

void AnnounceTurnedOn(LControl& control) {
    TMessage message(msg_ControlClicked, control.GetNumericValue(), reinterpret_cast<intptr_t>(&control));
    control.SendToListeners(&message);
}

namespace {

constexpr uint32_t kTransitionTicks = 6;

QDRect LocalFrame(LPane& pane) {
    QDRect frame;
    pane.GetFrameRectLocal(frame);
    return frame;
}

// Steps shared by both picture kinds: true when the kind was one of the resource kinds (or
// the default look) and has been drawn.
bool PaintResourceGraphic(uint32_t kind, int16_t id, const QDRect& frame, bool iconFillsFrame) {
    if (id == kNoGraphic) {
        DrawDefaultButtonLook(frame);
        return true;
    }
    switch (kind) {
        case kGraphicIconList:
            if (iconFillsFrame)
                DrawIconResourceIn(id, frame);
            else
                DrawIconResourceIn(id, CentredIconSquare(frame));
            return true;
        case kGraphicPicture: DrawBitmapResourceIn(id, frame); return true;
        case kGraphicIcon: DrawIconResourceIn(id, frame); return true;
        default: return false;
    }
}

}  // namespace

// ---- LButton ----------------------------------------------------------------------------

LButton::LButton(LStream* stream) : LControl(stream) {
    mGraphicKind = stream->ReadULong();
    mNormalId = stream->ReadShort();
    mPushedId = stream->ReadShort();
}

LButton::LButton(const PaneRecord& pane, int32_t valueMessage, uint32_t graphicKind, int16_t normalId,
                 int16_t pushedId)
    : LControl(pane, valueMessage, 0, 0, 1), mGraphicKind(graphicKind), mNormalId(normalId), mPushedId(pushedId) {}

LButton::~LButton() = default;

void LButton::ChangeGraphicIds(int16_t normalId, int16_t pushedId) {
    // Textures are kept by id: new ids take new pictures.
    if (normalId != mNormalId) mNormalTexture.reset();
    if (pushedId != mPushedId) mPushedTexture.reset();
    mNormalId = normalId;
    mPushedId = pushedId;
}

namespace {

// Along one axis: centred at its own size when smaller than the frame, else the frame.
void FitAxis(int16_t& from, int16_t& to, int16_t size) {
    if (size >= to - from) return;
    from = int16_t(from + (to - from) / 2 - size / 2);
    to = int16_t(from + size);
}

}  // namespace

void LButton::PaintGraphic(int16_t graphicId) {
    const QDRect frame = LocalFrame(*this);
    StPenColorSaver colours;
    colours.SetBlackOnWhite();
    if (PaintResourceGraphic(mGraphicKind, graphicId, frame, false)) return;
    // The themed look: the pane's background, the push-button part in its state, then the
    // button's own picture.
    FillBackground(frame);
    const bool normal = graphicId == mNormalId;
    if (GetUserValue() != kButtonWithoutBevel) {
        const int32_t state = ActiveAndVisible() && EnabledAndVisible() ? 1 : 8;
        ThemeDrawButtonPart(frame, kThemePushButton, {state, uint16_t(normal ? 0 : 1), 0});
    }
    const bool useNormal = normal || mPushedId == 0;
    std::unique_ptr<TTexture>& texture = useNormal ? mNormalTexture : mPushedTexture;
    if (!texture) texture = std::make_unique<TTexture>();
    GetNumberedTexture(texture.get(), useNormal ? mNormalId : mPushedId);
    if (!texture->IsLoaded()) return;
    const QDPoint extent = texture->GetScaledExtent();
    QDRect destination = frame;
    FitAxis(destination.left, destination.right, extent.h);
    FitAxis(destination.top, destination.bottom, extent.v);
    texture->DrawAt(destination, kThemeBlendMode);
}

void LButton::DrawContent() { PaintGraphic(mNormalId); }

void LButton::OnPartTracking(int16_t, bool inside, bool wasInside) {
    if (inside == wasInside) return;
    EstablishFocus(this);
    PaintGraphic(inside ? mPushedId : mNormalId);
}

void LButton::OnPartClicked(int16_t part) {
    LButton::OnPartTracking(part, false, true);
    AnnounceValue();
}

void LButton::ShowStateNow() {
    DrawPane(nullptr, true, true);
    ValidateFrame();
}

void LButton::OnActivate() {
    LControl::OnActivate();
    ShowStateNow();
}

void LButton::OnDeactivate() {
    LControl::OnDeactivate();
    ShowStateNow();
}

void LButton::OnEnable() {
    LControl::OnEnable();
    ShowStateNow();
}

void LButton::OnDisable() {
    LControl::OnDisable();
    ShowStateNow();
}

// ---- TRadioButton -----------------------------------------------------------------------

void TRadioButton::SetNumericValue(int32_t value) {
    LControl::SetNumericValue(value);
    // Said again when it was on already, so that a group hears every click.
    if (value == 1) AnnounceTurnedOn(*this);
    InvalidateFrame();
}

void TRadioButton::DrawContent() { PaintGraphic(GetNumericValue() != 0 ? mPushedId : mNormalId); }

void TRadioButton::OnPartTracking(int16_t part, bool inside, bool wasInside) {
    if (GetUserValue() == kRadioActsAsPush) {
        LButton::OnPartTracking(part, inside, wasInside);
        return;
    }
    if (inside == wasInside || GetNumericValue() == 1) return;
    EstablishFocus(this);
    PaintGraphic(inside ? mPushedId : mNormalId);
}

void TRadioButton::OnPartClicked(int16_t part) {
    if (GetUserValue() == kRadioActsAsPush)
        LButton::OnPartClicked(part);
    else
        SetNumericValue(1);
}

// ---- LToggleButton ----------------------------------------------------------------------

LToggleButton::LToggleButton(LStream* stream) : LControl(stream) {
    mGraphicKind = stream->ReadULong();
    mGraphics.on = stream->ReadShort();
    mGraphics.onPressed = stream->ReadShort();
    mGraphics.off = stream->ReadShort();
    mGraphics.offPressed = stream->ReadShort();
    mGraphics.transition = stream->ReadShort();
}

LToggleButton::LToggleButton(const PaneRecord& pane, int32_t valueMessage, int32_t value, uint32_t graphicKind,
                             const Graphics& graphics)
    : LControl(pane, valueMessage, value, 0, 1), mGraphicKind(graphicKind), mGraphics(graphics) {}

void LToggleButton::PaintGraphic(int16_t graphicId) {
    const QDRect frame = LocalFrame(*this);
    StPenColorSaver colours;
    colours.SetBlackOnWhite();
    PaintResourceGraphic(mGraphicKind, graphicId, frame, true);
}

void LToggleButton::SetNumericValue(int32_t value) {
    if (value == GetNumericValue()) return;
    LControl::SetNumericValue(value);
    InvalidateFrame();
}

void LToggleButton::DrawContent() {
    if (GetNumericValue() == 0)
        PaintGraphic(mGraphics.off);
    else
        PaintGraphic(EnabledAndVisible() && ActiveAndVisible() ? mGraphics.on : mGraphics.offPressed);
}

void LToggleButton::OnPartTracking(int16_t, bool inside, bool wasInside) {
    if (inside == wasInside) return;
    const bool on = GetNumericValue() != 0;
    const int16_t id = inside ? (on ? mGraphics.onPressed : mGraphics.offPressed) : (on ? mGraphics.on : mGraphics.off);
    if (id == kNoGraphic) return;
    EstablishFocus(this);
    PaintGraphic(id);
}

void LToggleButton::OnPartClicked(int16_t) {
    const bool on = GetNumericValue() != 0;
    if (mGraphics.transition != kNoGraphic) {
        EstablishFocus(this);
        PaintGraphic(mGraphics.transition);
        PauseTicks(kTransitionTicks);
        PaintGraphic(on ? mGraphics.offPressed : mGraphics.onPressed);
    }
    SetNumericValue(1 - GetNumericValue());
}

// ---- LCicnButton ------------------------------------------------------------------------

namespace {
// Icon ids 0, 1 and 2 of a layout stand for the framework's icons 3000 to 3002.
int16_t StreamIconId(int16_t id) { return id >= 0 && id <= 2 ? int16_t(3000 + id) : id; }
}  // namespace

LCicnButton::LCicnButton(LStream* stream) : LControl(stream) {
    mNormalId = StreamIconId(stream->ReadShort());
    mPushedId = StreamIconId(stream->ReadShort());
}

void LCicnButton::ChangeIconIds(int16_t normalId, int16_t pushedId) {
    mNormalId = normalId;
    mPushedId = pushedId;
}

void LCicnButton::DrawContent() { TTavrinGDI::Get().DrawIconResource(mNormalId, FRect(LocalFrame(*this))); }

void LCicnButton::OnPartTracking(int16_t, bool inside, bool wasInside) {
    if (inside == wasInside) return;
    StPenColorSaver saver;
    saver.SetBlackOnWhite();
    TTavrinGDI::Get().DrawIconResource(inside ? mPushedId : mNormalId, FRect(LocalFrame(*this)));
}

void LCicnButton::OnPartClicked(int16_t part) {
    OnPartTracking(part, false, true);
    AnnounceValue();
}

// ---- LTextButton ------------------------------------------------------------------------

LTextButton::LTextButton(LStream* stream) : LControl(stream) {
    unsigned char title[256] = {};
    stream->ReadPascalString(title);
    mTitle.Assign(title);
    mTextTraitsID = int16_t(stream->ReadLong() & 0xFFFF);
    mSelectedStyle = stream->ReadShort();
}

LString& LTextButton::GetCaption(LString& text) {
    text.Assign(mTitle);
    return text;
}

void LTextButton::SetCaption(const LString& text) {
    mTitle.Assign(text);
    InvalidateFrame();
}

void LTextButton::SetNumericValue(int32_t value) {
    const int32_t old = GetNumericValue();
    LControl::SetNumericValue(value);
    if (value != old) InvalidateFrame();
    if (value == 1) AnnounceTurnedOn(*this);
}

void LTextButton::DrawContent() {
    StTextStateSaver text;
    StPenColorSaver pen;
    const std::optional<TextTraitsRecord> traits = LoadTextTraits(mTextTraitsID);
    const int16_t justification = ApplyTextTraitsRecord(traits ? &*traits : nullptr);
    if (GetNumericValue() != 0) TTavrinGDI::Get().SetTextStyle(int16_t((traits ? traits->style : 0) ^ mSelectedStyle));
    DrawTextJustified(reinterpret_cast<const char*>(mTitle.TextPtr()), mTitle.Length(), LocalFrame(*this),
                      justification);
}

void LTextButton::OnPartTracking(int16_t, bool inside, bool wasInside) {
    if (inside != wasInside) TTavrinGDI::Get().InvertRectArea(FRect(LocalFrame(*this)));
}

void LTextButton::OnPartClicked(int16_t part) {
    if (GetNumericValue() == 0)
        SetNumericValue(1);
    else
        // Already selected: the press leaves the frame inverted until it is next drawn.
        OnPartTracking(part, true, false);
}
