/*
 * Creates, paints and removes the recorder buttons laid out in kRecorderButtonPlaces, and turns
 * their messages into recorder actions. A click goes to the radio group first and to the listener
 * through the button's new value; RecorderActionOf then picks the action. Pane drawing and frame
 * drawing share DrawRecorderButton, so a button looks the same either way. No button pointers are
 * kept between calls: the panes are found again by id.
 */
#include "scene/pane/movie_recorder.h"

#include <vector>

#include "foundation/values/rgb_color.h"
#include "framework/controls/buttons.h"
#include "framework/controls/radio_group.h"
#include "framework/views/view.h"
#include "render/port/tavrin_gdi.h"

namespace {

constexpr TRGBColor kOffFace{0xAAAA, 0xAAAA, 0xAAAA};
constexpr TRGBColor kOnFace{0x6666, 0x6666, 0x6666};
constexpr TRGBColor kRecordRed{0xDDDD, 0x1111, 0x1111};
constexpr TRGBColor kSignDark{0x1111, 0x1111, 0x1111};
constexpr TRGBColor kSignLight{0xEEEE, 0xEEEE, 0xEEEE};

// Leaves its colour set in the shared TTavrinGDI, so a caller that draws afterwards must set its
// own.
void Fill(const QDRect& r, const TRGBColor& colour) {
    TTavrinGDI::Get().SetDrawColor(&colour);
    TTavrinGDI::Get().FillRectNoOutline(FRect(r));
}

// A square of `size` centred in the rectangle.
QDRect CentredSquare(const QDRect& r, int16_t size) {
    const int16_t left = int16_t(r.left + (r.right - r.left - size) / 2);
    const int16_t top = int16_t(r.top + (r.bottom - r.top - size) / 2);
    return QDRect{top, left, int16_t(top + size), int16_t(left + size)};
}

void DrawSign(PaneIDT id, const QDRect& rect, bool on) {
    const TRGBColor& ink = on ? kSignLight : kSignDark;
    // For the pause button of a strip at (0, 0), 15 pixels wide from 3, the box runs from 7 to 14
    // across; its bars cover 7 to 9 and 12 to 14, with a gap of 3.
    const QDRect box = CentredSquare(rect, 7);
    if (id == kRecorderPauseID) {
        Fill(QDRect{box.top, box.left, box.bottom, int16_t(box.left + 2)}, ink);
        Fill(QDRect{box.top, int16_t(box.right - 2), box.bottom, box.right}, ink);
    } else if (id == kRecorderStopID) {
        Fill(box, ink);
    } else {
        // The record dot is red whether the button is on or off; only the face behind it changes.
        TTavrinGDI::Get().SetDrawColor(&kRecordRed);
        TTavrinGDI::Get().FillEllipse(FRect(CentredSquare(rect, 9)));
    }
}

}  // namespace

// With a strip whose left is 100 and top 200, the record button (left 38, width 26) spans 138 to
// 164 across and 202 to 217 down.
QDRect RecorderButtonRect(const QDRect& strip, const TRecorderButtonPlace& place) {
    const int16_t left = int16_t(strip.left + place.left);
    const int16_t top = int16_t(strip.top + kRecorderButtonTop);
    return QDRect{top, left, int16_t(top + kRecorderButtonHeight), int16_t(left + place.width)};
}

TRecorderAction RecorderActionOf(int32_t message, int32_t value) {
    // A button that the group turns off has the value 0, so its message is dropped here and one
    // click asks for one action.
    if (value != 1) return TRecorderAction::kNone;
    switch (message) {
        case kRecorderPauseID: return TRecorderAction::kPause;
        case kRecorderStopID: return TRecorderAction::kStop;
        case kRecorderRecordID: return TRecorderAction::kRecord;
        default: return TRecorderAction::kNone;
    }
}

void DrawRecorderButton(PaneIDT id, const QDRect& rect, bool on) {
    TTavrinGDI& gdi = TTavrinGDI::Get();
    // The face goes first because it fills the whole rectangle and would cover the outline and the
    // sign.
    Fill(rect, on ? kOnFace : kOffFace);
    gdi.SetDrawColor(&kBlackRGB);
    gdi.OutlineRect(FRect(rect));
    DrawSign(id, rect, on);
    gdi.ResetPen();
}

// ---- the button ----

TRecorderButton::TRecorderButton(const PaneRecord& pane, int32_t value)
    : LControl(pane, pane.paneID, value, 0, 1) {}

void TRecorderButton::DrawContent() {
    QDRect frame;
    GetFrameRectLocal(frame);
    DrawRecorderButton(GetPaneID(), frame, GetNumericValue() == 1);
}

void TRecorderButton::OnPartClicked(int16_t) {
    // A click on the button that is on changes nothing, so the group is not left with every button
    // off.
    if (GetNumericValue() == 1) return;
    // The group turns the other one off first; the own announcement comes last, since the
    // stop button's listener deletes it.
    TMessage turnedOn(msg_ControlClicked, 1, reinterpret_cast<intptr_t>(static_cast<LControl*>(this)));
    SendToListeners(&turnedOn);
    // Nothing may follow this call, since the object may be gone when it returns.
    SetNumericValue(1);
}

// ---- the strip ----

void AddRecorderButtons(LView& scene, const QDRect& strip, LListener& listener) {
    // Leftover buttons would share their ids with the new ones, and the lookups by id could then
    // find the wrong pane.
    RemoveRecorderButtons(scene);
    LView* saved = LPane::GetDefaultSuperView();
    // The default super view is shared by the whole program: it points to the scene only while the
    // buttons are made, then goes back to what it was.
    LPane::SetDefaultSuperView(&scene);
    TRecorderButton* record = nullptr;
    std::vector<TRecorderButton*> others;
    for (const TRecorderButtonPlace& place : kRecorderButtonPlaces) {
        const QDRect r = RecorderButtonRect(strip, place);
        PaneRecord pane;
        pane.paneID = place.id;
        pane.width = int16_t(r.right - r.left);
        pane.height = int16_t(r.bottom - r.top);
        pane.visible = pane.enabled = 1;
        pane.left = r.left;
        pane.top = r.top;
        pane.superViewID = -1;
        auto* button = new TRecorderButton(pane, place.id == kRecorderRecordID ? 1 : 0);
        button->CompleteCreation();
        if (place.id == kRecorderRecordID)
            record = button;
        else
            others.push_back(button);
    }
    LPane::SetDefaultSuperView(saved);
    // Record joins first, so that it is the one on; the group deletes itself with its last button.
    auto* group = new LRadioGroup;
    // The table must keep its kRecorderRecordID entry, because record is used here and below
    // without a null test.
    group->AddRadio(record);
    for (TRecorderButton* button : others) group->AddRadio(button);
    // The listener joins after the group is complete, so value changes made while the group forms
    // do not reach it as recorder commands.
    record->AttachListener(&listener);
    for (TRecorderButton* button : others) button->AttachListener(&listener);
}

void RemoveRecorderButtons(LView& scene) {
    for (const TRecorderButtonPlace& place : kRecorderButtonPlaces)
        if (LPane* button = scene.FindPaneWithId(place.id)) delete button;
}

// Places come from the strip passed in, not from the panes' own frames; the panes supply only
// whether they exist and are on.
void DrawRecorderButtons(LView& scene, const QDRect& strip) {
    for (const TRecorderButtonPlace& place : kRecorderButtonPlaces)
        if (auto* button = dynamic_cast<TRecorderButton*>(scene.FindPaneWithId(place.id)))
            DrawRecorderButton(place.id, RecorderButtonRect(strip, place), button->GetNumericValue() == 1);
}
