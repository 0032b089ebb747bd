/*
 * Turns keys, clicks and step commands on a row of small fields into changes of one edited value.
 * A key reaches TField::HandleKey first; the field changes its own part through StepUp, StepDown
 * or TypeChar, then the owning view writes the result with ApplyEditedValue and reads it back with
 * RefreshFromValue, in that order. The time of the last key and the leading-zero flag decide
 * whether a digit continues a number or starts one. Tab goes up the commander chain to the view's
 * tab group, which may pass the focus to a neighbouring view through PassTabToNeighbour.
 */
#include "panels/time/field_view.h"

#include "foundation/io/stream.h"
#include "foundation/values/application_settings.h"
#include "foundation/values/rgb_color.h"
#include "framework/commander/key_codes.h"
#include "framework/controls/appearance_theme.h"
#include "framework/controls/control.h"
#include "framework/controls/theme_textures.h"
#include "framework/drawing/savers.h"
#include "framework/windows/alert.h"
#include "framework/windows/window.h"
#include "panels/panel_string_lists.h"
#include "panels/time/field_tab_group.h"
#include "panels/widgets/validated_fields.h"
#include "render/opengl/texture.h"
#include "render/port/tavrin_gdi.h"
#include "scene/pane/scene.h"
#include "toolbox/clock.h"
#include "toolbox/win32/system_events.h"
#include <windows.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr int16_t kNoItem = 0x7FFF;
constexpr int16_t kPictureClickMargin = 6;

void FillRect(const QDRect& rect, const TRGBColor& colour) {
    TTavrinGDI& port = TTavrinGDI::Get();
    port.SetDrawColor(&colour);
    port.FillRectNoOutline(FRect(rect));
}

}  // namespace

uint32_t TypingTimeoutTicks() {
    // A damaged preference must neither stop entries from ending nor end each at once.
    const double seconds = ApplicationSettings().GetTypingTimeoutSeconds();
    // A tick is a sixtieth of a second: 1.5 s gives 90 ticks, and the cap of one hour gives
    // 216000. NaN, infinity, zero and negative values fall back to 120 ticks.
    return std::isfinite(seconds) && seconds > 0 ? uint32_t(std::min(seconds, 3600.0) * 60.0 + 0.5) : 2 * 60;
}

bool EntryGoesOn(const TField* field) {
    // An entry ends when the field loses the target as well as by time. The unsigned difference
    // stays right when the tick counter wraps.
    return field != nullptr && field->IsTarget() && TickCount() - field->GetLastKeyTime() < TypingTimeoutTicks();
}

// Only informs the user: bringing the number into the range is the caller's work.
void TellWholeNumberPulledIn(int32_t low, int32_t high) {
    constexpr int16_t kNearestNumberItem = 12;   // the nearest number it takes was taken
    ShowAlertDialog(0, kFieldRefusalsListID, WholeNumberRefusal(low, high),
                    LStr255(kFieldRefusalsListID, kNearestNumberItem), kAlertKeepTitle, kAlertHideButton,
                    kAlertHideButton);
}

// ---- TFieldView -------------------------------------------------------------------------------

TFieldView::TFieldView(LStream* stream) : LView(stream) {
    // The stream is read in a fixed order after LView's own data: the boolean, then the long.
    // Swapping the two reads would misread both.
    mDrawFrame = stream->ReadBoolean();
    mLinkedControlID = stream->ReadLong();
}

// The subclass part is already destroyed here, so its SetScene override cannot run; a subclass
// with its own ties to the scene must undo them in its own destructor.
TFieldView::~TFieldView() { TSceneAssociationMixin::SetScene(nullptr); }

void TFieldView::SetPictureHelp(int16_t listID, int16_t index) {
    mHelpList = listID;
    mHelpIndex = index;
}

void TFieldView::SetFieldHelpString(int16_t listID, int16_t index) {
    mFieldHelpList = listID;
    mFieldHelpIndex = index;
}

// Either index left at kNoItem means no help, and so does an empty string; text is assigned only
// when both are set.
bool TFieldView::GetFieldHelpString(LString& text) const {
    if (mFieldHelpList == kNoItem || mFieldHelpIndex == kNoItem) return false;
    text.Assign(LStr255(mFieldHelpList, mFieldHelpIndex));
    return text.Length() > 0;
}

// By default there is no picture: the zero width makes GetPicture return null and lets the edit
// area fill the whole box.
void TFieldView::GetPictureIds(int16_t& activeItem, int16_t& inactiveItem, int16_t& width) {
    activeItem = inactiveItem = kNoItem;
    width = 0;
}

// The width is set on each call, even when null is returned. Each state's texture is kept after
// its first successful load, so ids that change later do not replace it; a failed load is tried
// again on the next call.
TTexture* TFieldView::GetPicture(bool active, int16_t& width) {
    int16_t activeItem = kNoItem, inactiveItem = kNoItem;
    GetPictureIds(activeItem, inactiveItem, width);
    if (width == 0 || activeItem == kNoItem) return nullptr;
    TTexture*& picture = active ? mActivePicture : mInactivePicture;
    if (picture == nullptr) {
        EstablishFocus(this);
        picture = SharedTextureOfItem(active ? activeItem : inactiveItem);
    }
    return picture;
}

TScene* TFieldView::GetScene() const { return dynamic_cast<TScene*>(GetAssociatedScene()); }

TSituation* TFieldView::GetSituation() const {
    TScene* scene = GetScene();
    return scene != nullptr ? scene->GetSituation() : nullptr;
}

// The target is shared by the whole program, so a field of another view may hold it; the owner
// check keeps this view from stepping that one.
TField* TFieldView::GetFocusedField() const {
    auto* field = dynamic_cast<TField*>(LCommander::GetTarget());
    return field != nullptr && field->GetOwnerView() == this ? field : nullptr;
}

// The value is read back even when the step was refused, and the pane is drawn at once instead of
// waiting for an update. Arrow keys pass true for immediately, the linked control's messages
// false.
void TFieldView::StepField(TField& field, bool up, bool immediately) {
    if (up ? field.StepUp() : field.StepDown()) ApplyEditedValue(immediately);
    RefreshFromValue();
    if (EstablishFocus(this)) DrawPane(nullptr, true, true);
}

// Gives the fields in the order of their super commander's list, which TrackFieldDrag relies on to
// select a continuous range. Hidden and disabled fields are left out.
std::vector<TField*> TFieldView::FieldsSelectedWith(TField& field) const {
    std::vector<TField*> fields;
    LCommander* group = field.GetSuperCommander();
    if (group == nullptr) return fields;
    const TArray<LCommander*>& subs = group->GetSubCommanders();
    for (uint32_t index = 1; index <= subs.GetCount(); ++index) {
        auto* other = dynamic_cast<TField*>(subs.ItemAt(index));
        if (other != nullptr && other->GetOwnerView() == this && other->EnabledAndVisible()) fields.push_back(other);
    }
    return fields;
}

// Created on first use with this view as its super commander. PassTabToNeighbour passes over a
// view that has no group yet.
LCommander* TFieldView::FieldTabGroup() {
    if (mTabGroup == nullptr) mTabGroup = new TFieldTabGroup(*this);
    return mTabGroup;
}

bool TFieldView::PassTabToNeighbour(bool backward) {
    LView* super = GetSuperView();
    if (super == nullptr) return false;
    std::vector<TFieldView*> views;
    const TArray<LPane*>& panes = super->GetSubPanes();
    for (uint32_t index = 1; index <= panes.GetCount(); ++index)
        if (auto* view = dynamic_cast<TFieldView*>(panes.ItemAt(index))) views.push_back(view);
    const auto at = std::find(views.begin(), views.end(), this);
    if (at == views.end()) return false;
    const size_t count = views.size();
    const size_t self = size_t(at - views.begin());
    for (size_t step = 1; step < count; ++step) {
        // Adding count before subtracting keeps the unsigned index from going below zero: view 0
        // of 3 going backward tries (0 + 3 - 1) % 3 = 2, then 1. The view itself is never tried.
        TFieldView* next = views[(backward ? self + count - step : self + step) % count];
        if (next->mTabGroup == nullptr || !next->EnabledAndVisible()) continue;
        next->mTabGroup->EnterFromOutside(backward);
        // Success is judged by where the target ended up: a neighbour whose fields all decline it
        // is passed over. When none takes it, false sends Tab round the view's own fields.
        if (next->GetFocusedField() != nullptr) return true;
    }
    return false;
}

void TFieldView::SelectAllFields(TField& from) { SelectFields(FieldsSelectedWith(from)); }

void TFieldView::SelectFields(std::vector<TField*> fields) {
    if (fields.empty()) return;
    // The target changes before the list is stored, because a change of target can take this view
    // off duty and OnGoOffDuty clears the list.
    LCommander::ChangeTarget(fields.front());
    fields.front()->StartNewEntry();
    // A single field is not listed, as being the target already highlights it. The list therefore
    // holds either nothing or at least two fields.
    mSelectedFields = fields.size() > 1 ? std::move(fields) : std::vector<TField*>{};
    InvalidateFrame();
}

// Runs until the mouse button is released, extending the selection from the pressed field to the
// one under the mouse. Only the horizontal position counts, so the mouse may stray above or below
// the row.
void TFieldView::TrackFieldDrag(TField& pressed) {
    const std::vector<TField*> fields = FieldsSelectedWith(pressed);
    const auto anchor = std::find(fields.begin(), fields.end(), &pressed);
    if (anchor == fields.end()) return;
    auto reached = anchor;
    while (IsMouseButtonStillDown()) {
        QDPoint mouse;
        GetLocalMousePoint(mouse);
        const auto over = std::find_if(fields.begin(), fields.end(), [&](TField* field) {
            QDRect frame;
            return field->GetFrameRectLocal(frame) && mouse.h >= frame.left && mouse.h < frame.right;
        });
        // Over a gap between fields, or still over the same field, the selection stays as it is.
        if (over == fields.end() || over == reached) continue;
        reached = over;
        // The range works in both directions: pressing field 2 and dragging to field 0 selects 0
        // to 2, and SelectFields then makes field 0 the target.
        SelectFields(std::vector<TField*>(std::min(anchor, reached), std::max(anchor, reached) + 1));
        // Drawn here because control does not return to the event loop while the button is held.
        if (EstablishFocus(this)) DrawPane(nullptr, true, true);
    }
}

void TFieldView::EndFieldSelection() {
    if (mSelectedFields.empty()) return;
    mSelectedFields.clear();
    InvalidateFrame();
}

bool TFieldView::IsFieldSelected(const TField* field) const {
    return std::find(mSelectedFields.begin(), mSelectedFields.end(), field) != mSelectedFields.end();
}

// The linked control's step messages act on the focused field, and do nothing when no field of
// this view has the focus.
void TFieldView::ReceiveMessage(TMessage* message) {
    const int32_t number = message->GetNumber();
    if (number != msg_StepFieldUp && number != msg_StepFieldDown) return;
    TField* field = GetFocusedField();
    if (field == nullptr) return;
    StepField(*field, number == msg_StepFieldUp, false);
}

// The linked control is enabled only while the view is on duty, since its steps need a focused
// field.
void TFieldView::OnGoOnDuty(LCommander* newTarget) {
    LCommander::OnGoOnDuty(newTarget);
    if (mLinkedControl != nullptr) mLinkedControl->EnablePane();
    mHasFocus = true;
    InvalidateFrame();
}

void TFieldView::OnGoOffDuty() {
    mSelectedFields.clear();
    LCommander::OnGoOffDuty();
    if (mLinkedControl != nullptr) mLinkedControl->DisablePane();
    mHasFocus = false;
    InvalidateFrame();
}

void TFieldView::OnClick(SMouseDownEvent& event) {
    QDRect frame;
    if (!GetFrameRectLocal(frame)) return;
    int16_t active = kNoItem, inactive = kNoItem, width = 0;
    GetPictureIds(active, inactive, width);
    // The clickable area is wider than the picture: with frame.right at 200 and a width of 16 it
    // runs from 178 to 199, while the picture covers 181 to 196.
    const int16_t left = int16_t(frame.right - width - kPictureClickMargin);
    if (event.whereLocal.h >= left && event.whereLocal.h < frame.right && event.whereLocal.v >= frame.top &&
        event.whereLocal.v < frame.bottom)
        PictureClicked(event);
}

void TFieldView::DrawContent() {
    QDRect frame;
    GetFrameRectLocal(frame);
    TTavrinGDI& port = TTavrinGDI::Get();
    if (mDrawFrame) {
        // The edit frame looks active only if the view is also enabled; the picture follows
        // ActiveAndVisible alone.
        const bool active = ActiveAndVisible() && EnabledAndVisible();
        StColorSaver colours;
        ApplyWindowColours();
        FillBackground(frame);
        const QDRect box{int16_t(frame.top + 3), int16_t(frame.left + 3), int16_t(frame.bottom - 3),
                         int16_t(frame.right - 3)};
        int16_t width = 0;
        TTexture* picture = GetPicture(ActiveAndVisible(), width);
        const QDRect pictureRect{box.top, int16_t(box.right - width), int16_t(box.bottom + 1), box.right};
        QDRect editArea = box;
        // The white area runs one pixel under the picture, so their edges meet without a gap: with
        // box.right at 197 and a width of 16 the picture starts at 181 and the white ends at 182.
        if (width > 0) editArea.right = int16_t(box.right - width + 1);
        FillRect(editArea, kWhiteRGB);
        QDRect edge = editArea;
        edge.bottom = int16_t(edge.bottom + 1);
        ThemeDrawEditTextFrame(edge, active ? 1 : 0);
        if (picture != nullptr) picture->DrawAt(pictureRect, kThemeBlendMode);
    }
    // Set after the colour saver's scope has closed, so decorations start in black whether or not
    // the frame was drawn.
    port.SetDrawColor(&kBlackRGB);
    DrawDecorations();
}

// The linked control is looked up under the same superview, so it must exist there by now.
// Listening to it is what brings its step messages to ReceiveMessage.
void TFieldView::OnCreationComplete() {
    LView::OnCreationComplete();
    if (mLinkedControlID == 0x7FFF) return;
    LView* super = GetSuperView();
    LPane* pane = super != nullptr ? super->FindPaneWithId(mLinkedControlID) : nullptr;
    if (auto* control = dynamic_cast<LControl*>(pane)) {
        mLinkedControl = control;
        control->AttachListener(this);
    }
}

// Activation and enabling change how the frame, picture and highlight are drawn, so this handler
// and the next three each mark the view for redrawing.
void TFieldView::OnActivate() {
    InvalidateFrame();
    LView::OnActivate();
}

void TFieldView::OnDeactivate() {
    InvalidateFrame();
    LView::OnDeactivate();
}

void TFieldView::OnEnable() {
    InvalidateFrame();
    LView::OnEnable();
}

void TFieldView::OnDisable() {
    InvalidateFrame();
    LView::OnDisable();
}

PaneRecord TFieldView::FieldRecord(PaneIDT id, int16_t left, int16_t top, int16_t width, int16_t height) {
    PaneRecord pane;
    pane.paneID = id;
    pane.width = width;
    pane.height = height;
    pane.left = left;
    pane.top = top;
    pane.visible = pane.enabled = 1;
    pane.superViewID = -1;
    return pane;
}

// ---- TField -------------------------------------------------------------------------------------

TField::TField(const PaneRecord& record, LCommander* super) : LPane(record), LCommander(super) {
    // The owner is found once, from the superview. It stays null when that is not a TFieldView, so
    // the methods below test it before use.
    mOwner = dynamic_cast<TFieldView*>(GetSuperView());
    mLastKeyTime = TickCount();
}

TField::~TField() = default;

namespace {

// A character typed with Ctrl held is a control character (Ctrl+A is 1): Ctrl may be up again
// by the time the program reads the key, so the character itself tells. Backspace is 8.
bool IsControlCharacter(uint8_t raw) { return raw >= 1 && raw <= 26 && raw != 8; }

// Ctrl+A comes as its control character, or as the letter with Ctrl held.
bool IsSelectAllKey(uint8_t raw, bool control) { return raw == 1 || (control && (raw == 'A' || raw == 'a')); }

}  // namespace

// The order of the tests matters: select all, Tab, ending keys and steps come before TypeChar, so
// a field never gets those through here. True means the key was used up.
bool TField::HandleKey(const ToolboxEventRecord& event) {
    if ((event.modifiers & kCommandModifier) != 0) return false;
    // The arrows come from the keyboard as key codes without a character.
    const uint8_t c = KeyCharacterOf(event.message);
    TFieldView* view = mOwner;
    const auto raw = uint8_t(event.message & 0xFF);   // 0 for the keys that type nothing
    const bool control = (event.modifiers & kControlModifier) != 0 || IsControlCharacter(raw);
    if (view != nullptr && IsSelectAllKey(raw, control)) {
        view->SelectAllFields(*this);
        return true;
    }
    // Other keys act on the target alone: after Ctrl+A, a digit goes into the first selected field
    // only.
    if (view != nullptr) view->EndFieldSelection();
    switch (c) {
        case 9: return LCommander::HandleKey(event);
        case 13:
        case 27:
            if (view != nullptr) {
                // Return and Escape act alike: both give up the focus and write the value at once,
                // so Escape does not take back what was typed. The view goes off duty before this
                // last write.
                LCommander::ChangeTarget(view->GetSuperCommander());
                view->ApplyEditedValue(true);
                view->RefreshFromValue();
                view->InvalidateFrame();
            }
            return true;
        case kKeyRight:
        case kKeyUp:
        case '+':
            if (view != nullptr) view->StepField(*this, true, true);
            return true;
        case kKeyLeft:
        case kKeyDown:
        case '-':
            if (view != nullptr) view->StepField(*this, false, true);
            return true;
        default: break;
    }
    // A Ctrl key is a menu's or the window's, not a typed character: it neither joins the
    // entry nor is refused as one.
    if (control) return LCommander::HandleKey(event);
    const uint32_t now = TickCount();
    bool fresh = now - mLastKeyTime >= TypingTimeoutTicks();
    // Leading zeros stand for nothing: the digit after them starts the number ("04" is 4 and
    // "00" still 0, not the 1 a lone zero shows joined with the digit: "00" read October).
    if (mLeadingZero && !fresh && c >= '0' && c <= '9') fresh = true;
    // Only a zero that starts the number counts as leading: in "10" the 0 is neither fresh nor
    // after a leading zero, so it joins the 1. Any other character clears the flag.
    mLeadingZero = c == '0' && (fresh || mLeadingZero);
    // The time is noted before the field judges the key, so a refused key also prolongs the entry.
    mLastKeyTime = now;
    if (TypeChar(char(c), fresh)) {
        if (view != nullptr) {
            view->ApplyEditedValue(false);
            view->RefreshFromValue();
            view->InvalidateFrame();
        }
        return true;
    }
    if (TakesWithoutChange(char(c))) return true;
    // A separator of a typed date or time ("01/01/2027", "12:30") moves on as Tab does.
    if (c == '/' || c == '.' || c == ':' || c == ' ' || c == ',') {
        ToolboxEventRecord tab = event;
        tab.message = (event.message & ~0xFFu) | 9u;
        // Clearing the modifiers matters where a separator is typed with Shift, as ':' is on many
        // keyboards: the key would otherwise read as Shift+Tab and go back a field.
        tab.modifiers = 0;
        return LCommander::HandleKey(tab);
    }
    // A printable key the field does not take stays with it: passed up, a letter would be one of
    // the sky's single-key commands ("b" hid the horizon). The view may say why; else a beep.
    if (c >= 0x20 && c != 0x7F) {
        if (view == nullptr || !view->RefuseTypedCharacter(*this)) SystemBeep();
        return true;
    }
    // What arrives here is a code below 0x20 or 0x7F that the field did not take, such as a
    // Backspace refused by TypeChar.
    return LCommander::HandleKey(event);
}

// A field offers itself for the keyboard only while enabled and visible. Step commands count as
// handled even when the step changes nothing.
bool TField::HandleCommand(CommandT command, void* parameter) {
    switch (command) {
        case kCommandTakesKeyboard: return EnabledAndVisible();
        case cmd_StepUp:
        case cmd_StepDown:
            if (mOwner != nullptr) {
                if (command == cmd_StepUp ? StepUp() : StepDown()) mOwner->ApplyEditedValue(true);
                mOwner->RefreshFromValue();
                mOwner->InvalidateFrame();
            }
            return true;
        default: return LCommander::HandleCommand(command, parameter);
    }
}

// A field draws itself, so its window takes the keys typed to it, from whatever child control
// had them before (a click on a field must not leave them to a text field beside it).
void TField::FocusNativeWindow() {
    if (LWindow* window = GetOwnerWindow()) window->FocusNativeWindow();
    if (mOwner != nullptr) mOwner->RefreshFromValue();
    InvalidateFrame();
}

void TField::OnResignTarget() {
    LCommander::OnResignTarget();
    InvalidateFrame();
}

// The old selection ends before the target moves, and the new entry begins before the drag is
// tracked, as tracking returns only once the button is up.
void TField::OnClick(SMouseDownEvent& event) {
    if (mOwner != nullptr) mOwner->EndFieldSelection();
    LCommander::ChangeTarget(this);
    StartNewEntry();
    if (mOwner != nullptr) mOwner->TrackFieldDrag(*this);
    LPane::OnClick(event);
}

void TField::StartNewEntry() {
    // Dating the last key back by exactly the timeout makes the next key fresh: at tick 1000 with
    // a timeout of 120 it stores 880, and 1000 - 880 >= 120. EntryGoesOn is false at once for the
    // same reason.
    mLastKeyTime = TickCount() - TypingTimeoutTicks();
    mLeadingZero = false;
}

void TField::SetPaneCursor(QDPoint, const ToolboxEventRecord&, RgnHandle) { ThemeSetCursor(kFieldCursorID); }

bool TField::GetHelpString(int32_t, LString& text) { return mOwner != nullptr && mOwner->GetFieldHelpString(text); }

// Leaves the port ready for the text: the draw colour fits the background and the pen stands 2
// pixels in from the left and bottom. The caller should draw its text before changing either.
void TField::DrawFieldBackground() {
    QDRect frame;
    GetFrameRectLocal(frame);
    TTavrinGDI& port = TTavrinGDI::Get();
    if (IsTarget() || (mOwner != nullptr && mOwner->IsFieldSelected(this))) {
        const TRGBColor highlight = SystemColour(COLOR_HIGHLIGHT);
        const bool viewActive = mOwner == nullptr || mOwner->ActiveAndVisible();
        if (viewActive) {
            FillRect(frame, highlight);
            const TRGBColor text = SystemColour(COLOR_HIGHLIGHTTEXT);
            port.SetDrawColor(&text);
        } else {
            // Two lines mark the field of an inactive view; its text stays black on white.
            FillRect(frame, kWhiteRGB);
            port.SetDrawColor(&highlight);
            port.MovePenTo(frame.left, frame.top);
            port.DrawLineTo(int16_t(frame.right - 1), frame.top);
            port.MovePenTo(frame.left, int16_t(frame.bottom - 1));
            port.DrawLineTo(int16_t(frame.right - 1), int16_t(frame.bottom - 1));
            port.SetDrawColor(&kBlackRGB);
        }
    } else {
        FillRect(frame, kWhiteRGB);
        port.SetDrawColor(&kBlackRGB);
    }
    port.MovePenTo(int16_t(frame.left + 2), int16_t(frame.bottom - 2));
}
