#include "framework/controls/colour_swatches.h"
#include "foundation/io/stream.h"
#include "foundation/os/frame_window.h"
#include "framework/controls/gray_ramp.h"
#include "framework/drawing/savers.h"
#include "framework/drawing/toolbox_globals.h"
#include "framework/layout/layout_resources.h"
#include "framework/windows/window_layering.h"
#include "render/port/tavrin_gdi.h"
#include "toolbox/memory_handles.h"
#include "toolbox/resource_files.h"
#include "toolbox/win32/colour_picker.h"
#include <span>

namespace {

bool SameColour(const TRGBColor& a, const TRGBColor& b) {
    return a.Red() == b.Red() && a.Green() == b.Green() && a.Blue() == b.Blue();
}

bool IsBlack(const TRGBColor& c) { return c.Red() == 0 && c.Green() == 0 && c.Blue() == 0; }

void Fill(const QDRect& r, const TRGBColor& colour) {
    TTavrinGDI::Get().SetDrawColor(&colour);
    TTavrinGDI::Get().FillRectNoOutline(FRect(r));
}

void Outline(const QDRect& r, const TRGBColor& colour) {
    TTavrinGDI::Get().SetDrawColor(&colour);
    TTavrinGDI::Get().OutlineRect(FRect(r));
}

void Move(QDRect& r, int16_t d) {
    r.left = int16_t(r.left + d);
    r.right = int16_t(r.right + d);
    r.top = int16_t(r.top + d);
    r.bottom = int16_t(r.bottom + d);
}

void Inset(QDRect& r, int16_t d) {
    r.left = int16_t(r.left + d);
    r.top = int16_t(r.top + d);
    r.right = int16_t(r.right - d);
    r.bottom = int16_t(r.bottom - d);
}

TRGBColor Darker(const TRGBColor& c) {
    TRGBColor out;
    DarkenColourByHalf(out, c);
    return out;
}

TRGBColor Lighter(const TRGBColor& c) {
    TRGBColor out;
    LightenColour(out, c);
    return out;
}

void LightenHalfway(TRGBColor& out, const TRGBColor& c) {
    out = c;
    LightenColorHalfway(out);
}

}  // namespace

// ---- the shared part ------------------------------------------------------------------------

LColourSwatchBase::LColourSwatchBase(LStream* stream) : LControl(stream) {
    stream->ReadRGBColor(mColour);
    unsigned char prompt[256] = {0};
    stream->ReadPascalString(prompt);
    mPrompt.Assign(prompt);
}

LColourSwatchBase::LColourSwatchBase(const PaneRecord& pane, int32_t valueMessage, const TRGBColor& colour,
                                     const LString& prompt)
    : LControl(pane, valueMessage, 0, 0, 0), mColour(colour) {
    mPrompt.Assign(prompt);
}

LColourSwatchBase::~LColourSwatchBase() = default;

LString& LColourSwatchBase::GetCaption(LString& text) {
    text.Assign(mPrompt);
    return text;
}

void LColourSwatchBase::SetCaption(const LString& text) { mPrompt.Assign(text); }

void LColourSwatchBase::OnEnable() { DrawNow(); }
void LColourSwatchBase::OnDisable() { DrawNow(); }

void LColourSwatchBase::SetSwatchColour(const TRGBColor& colour) {
    if (SameColour(colour, mColour)) return;
    mColour = colour;
    DrawNow();
    AnnounceValue();
}

void LColourSwatchBase::SetPressed(bool pressed) {
    if (pressed == mPressed) return;
    mPressed = pressed;
    DrawNow();
}

void LColourSwatchBase::AnnounceValue() {
    if (GetValueMessage() == 0) return;
    TColourMessage message(GetValueMessage(), this, mColour);
    SendToListeners(&message);
}

void LColourSwatchBase::OnPartTracking(int16_t, bool inside, bool wasInside) {
    if (inside != wasInside) SetPressed(inside);
}

void LColourSwatchBase::ReleasePart(int16_t, bool releasedInside) {
    SetPressed(false);
    if (!releasedInside) return;
    const TRGBColor current = mColour;
    LStr255 prompt;
    GetCaption(prompt);
    TRGBColor chosen;
    bool confirmed = false;
    SuspendWindowsForModal(nullptr);
    try {
        confirmed = PickColour(prompt.PStringPtr(), current, chosen, gFrameWindow);
    } catch (...) {
        ResumeWindowsAfterModal();
        throw;
    }
    ResumeWindowsAfterModal();
    if (confirmed) SetSwatchColour(chosen);
}

QDRect LColourSwatchBase::DrawBackgroundAndShadow(int16_t secondShift) {
    QDRect frame;
    GetFrameRectLocal(frame);
    ApplyWindowColours();
    FillBackground(frame);
    QDRect r = frame;
    Inset(r, 1);
    Move(r, 1);
    const TRGBColor shadow = GrayRampColour(EnabledActive() ? 6 : 4);
    Fill(r, shadow);
    Move(r, secondShift);
    Fill(r, shadow);
    Move(r, -1);
    return r;
}

TRGBColor LColourSwatchBase::FaceColour(bool pressed, void (*lighten)(TRGBColor&, const TRGBColor&)) const {
    if (pressed) return IsBlack(mColour) ? TRGBColor(0xFFFF, 0xFFFF, 0xFFFF) : Darker(mColour);
    if (EnabledActive()) return mColour;
    TRGBColor out;
    lighten(out, mColour);
    return out;
}

// ---- the bevelled swatch -------------------------------------------------------------------

void TColourSwatchControl::DrawContent() {
    StPenColorSaver saver;
    saver.SetBlackOnWhite();
    TTavrinGDI& gdi = TTavrinGDI::Get();
    const bool live = EnabledActive();
    QDRect r = DrawBackgroundAndShadow(1);
    gdi.ResetPen();
    const bool pressed = EnabledAndVisible() && mPressed;
    if (pressed) Move(r, 1);
    Fill(r, FaceColour(pressed, LightenColour));
    Outline(r, live ? TRGBColor(0, 0, 0) : GrayRampColour(7));
    Inset(r, 1);
    if (!live) return;
    if (!pressed) {
        const TRGBColor light = Lighter(mColour);
        gdi.SetDrawColor(&light);
        DrawTopLeftEdges(r, 0, 0, 1, 1);
        DrawTopLeftEdges(r, 1, 1, 2, 2);
        const TRGBColor dark = Darker(mColour);
        gdi.SetDrawColor(&dark);
        DrawBottomRightEdges(r, 2, 2, 1, 1);
        const TRGBColor darker = Darker(dark);
        gdi.SetDrawColor(&darker);
        DrawBottomRightEdges(r, 1, 1, 0, 0);
    } else {
        const TRGBColor twice = Darker(Darker(mColour));
        gdi.SetDrawColor(&twice);
        DrawTopLeftEdges(r, 1, 1, 2, 2);
        const TRGBColor thrice = Darker(twice);
        gdi.SetDrawColor(&thrice);
        DrawTopLeftEdges(r, 0, 0, 1, 1);
        const TRGBColor light = Lighter(thrice);
        gdi.SetDrawColor(&light);
        DrawBottomRightEdges(r, 1, 1, 0, 0);
    }
}

void TColourSwatchControl::OnActivate() {
    if (ActiveAndVisible()) InvalidateFrame();
}

void TColourSwatchControl::OnDeactivate() {
    if (!ActiveAndVisible()) InvalidateFrame();
}

// ---- the appearance swatch ------------------------------------------------------------------

void LGAColorSwatchControl::DrawContent() {
    TTavrinGDI& gdi = TTavrinGDI::Get();
    gdi.ResetPen();
    const bool live = EnabledActive();
    QDRect r = DrawBackgroundAndShadow(-1);
    gdi.ResetPen();
    const bool pressed = EnabledAndVisible() && mPressed;
    if (pressed) Move(r, 2);
    Fill(r, FaceColour(pressed, LightenHalfway));
    Outline(r, live ? TRGBColor(0, 0, 0) : GrayRampColour(7));
}

void LGAColorSwatchControl::OnActivate() { InvalidateFrame(); }
void LGAColorSwatchControl::OnDeactivate() { InvalidateFrame(); }

// ---- the colour table -----------------------------------------------------------------------

TColourTableView::TColourTableView(LStream* stream) : LControl(stream) {}

TColourTableView::~TColourTableView() = default;

void TColourTableView::DrawContent() {
    Handle resource = GetResource(FourCC("clut"), mTableID);
    if (resource == nullptr) return;
    ColourTable table;
    const auto* bytes = reinterpret_cast<const uint8_t*>(*resource);
    if (!ParseColourTable(std::span<const uint8_t>(bytes, size_t(GetMemoryHandleSize(resource))), table)) return;
    QDRect frame;
    GetFrameRectLocal(frame);
    constexpr int16_t kSquare = 9;
    const int lastIndex = int(table.entries.size()) - 1;
    for (int i = 0; i <= lastIndex && i < 256; ++i) {
        for (auto it = table.entries.rbegin(); it != table.entries.rend(); ++it) {
            if (it->value != i) continue;
            const int16_t left = int16_t(frame.left + (i % 16) * kSquare), top = int16_t(frame.top + (i / 16) * kSquare);
            Fill(QDRect{top, left, int16_t(top + kSquare), int16_t(left + kSquare)}, it->colour);
            break;
        }
    }
    TTavrinGDI& gdi = TTavrinGDI::Get();
    const TRGBColor black(0, 0, 0);
    gdi.SetDrawColor(&black);
    for (int16_t k = 0; k <= 16; ++k) {
        gdi.MovePenTo(int16_t(frame.left + kSquare * k), frame.top);
        gdi.DrawLineTo(int16_t(frame.left + kSquare * k), int16_t(frame.top + 144));
        gdi.MovePenTo(frame.left, int16_t(frame.top + kSquare * k));
        gdi.DrawLineTo(int16_t(frame.left + 144), int16_t(frame.top + kSquare * k));
    }
}
