#include "panels/widgets/validated_fields.h"

#include "foundation/io/stream.h"
#include "foundation/messaging/periodical.h"
#include "foundation/text/number_text.h"
#include "foundation/time/edition_limits.h"
#include "framework/app/main_loop_work.h"
#include "framework/windows/alert.h"
#include "framework/controls/key_filters.h"
#include "framework/controls/static_text.h"
#include "framework/views/panes_of_kind.h"
#include "panels/panel_string_lists.h"
#include "panels/widgets/number_text.h"
#include "toolbox/win32/system_events.h"
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>
#include <utility>
#include <vector>
#include <windows.h>

namespace {

uint8_t RealNumberKeys(const ToolboxEventRecord& event) {
    const auto c = uint8_t(event.message & 0xFF);
    if (IsRealFieldChar(char(c))) return keyStatus_Input;
    if (c >= 32 && c != 127) return keyStatus_Refuse;
    return DefaultKeyFilter(event);
}

enum : int16_t {
    kElevationItem = 6,        // a distance from ^0 upward
    kOutsideEditionItem = 7,   // a date from ^0 to ^1
    kNoNumberItem = 8,         // the field must hold a number
    kWholeNumberItem = 9,      // a whole number from ^0 to ^1
    kWentBackItem = 10,        // the field shows its former value again
    kNearestTakenItem = 12,    // the nearest number it takes is shown
    kNamedWholeNumberItem = 24,   // ^2 must be a whole number from ^0 to ^1
    kNamedNumberItem = 25,        // ^2 must hold a number
    kNamedRangeItem = 29,         // ^2 must be a number from ^0 to ^1
    kRangeItem = 30,              // the field must hold a number from ^0 to ^1
    kKeyRefusedItem = 35,         // the key typed was not taken
};

// A field's own text never outgrows a string of the toolbox: the field's length is its own
// check, which refuses a longer text with a message instead of cutting it.
constexpr int kNativeTextLimit = 255;

// The refusals waiting for the program to be idle. They are the program's: a program that
// ends forgets them with the rest of its waiting work (where programs follow one another in
// one process, the next one told the last one's).
class TRefusalNotice : public LPeriodical {
public:
    TRefusalNotice() {
        AddMainLoopWorkDiscarder([] { RefusalNoticeWaiting().clear(); });
    }
    void Tell(const LString& message, const LString& explanation, HWND field) {
        // A field settling quietly only learns that it would be refused.
        if (sQuiet > 0) {
            ++sTold;
            return;
        }
        // Keys typed on past a field's length are refused one by one: they are told once.
        auto& waiting = RefusalNoticeWaiting();
        for (const Waiting& told : waiting)
            if (ToStdString(told.message) == ToStdString(message) &&
                ToStdString(told.explanation) == ToStdString(explanation)) {
                ++sTold;
                return;
            }
        waiting.push_back(Waiting{LStr255(message), LStr255(explanation), field});
        ++sTold;
        // The repeat list runs in the modal loops too (the first start's home place): a
        // refusal told only when idle would wait there until a later button, stale by then.
        JoinIdlers();
        JoinRepeaters();
    }
    void Tick(ToolboxEventRecord*) override { TellNow(); }
    // What waits is told now; true when there was anything.
    bool TellNow() {
        LeaveIdlers();
        LeaveRepeaters();
        auto& waiting = RefusalNoticeWaiting();
        const bool any = !waiting.empty();
        const bool wasTelling = sTelling;
        sTelling = true;
        while (!waiting.empty()) {
            const Waiting told = std::move(waiting.front());
            waiting.pop_front();
            ShowAlertDialog(0, kFieldRefusalsListID, told.message, told.explanation, kAlertKeepTitle, kAlertHideButton,
                            kAlertHideButton);
            // The field refused is the one to be typed again: it gets the keyboard back from
            // the field the user went on to.
            if (told.field != nullptr && IsWindow(told.field) && IsWindowVisible(told.field) &&
                IsWindowEnabled(told.field))
                SetFocus(told.field);
        }
        sTelling = wasTelling;
        return any;
    }
    // The alert borrows the keyboard from the field being typed in: that is no leaving it.
    static bool IsTelling() { return sTelling; }
    // Counts the refusals handed in, so that a caller can see whether a step refused anything.
    static uint32_t ToldCount() { return sTold; }
    // While one lives, refusals are counted and not told.
    struct StQuiet {
        StQuiet() { ++sQuiet; }
        ~StQuiet() { --sQuiet; }
    };

private:
    struct Waiting {
        LStr255 message;
        LStr255 explanation;
        HWND field = nullptr;
    };
    static inline int sQuiet = 0;
    static inline bool sTelling = false;
    static inline uint32_t sTold = 0;
    static std::deque<Waiting>& RefusalNoticeWaiting() {
        static std::deque<Waiting> waiting;
        return waiting;
    }
};

// Made once and kept to the end: the idle list it joins may go first at the program's exit.
TRefusalNotice& RefusalNotice() {
    static auto* notice = new TRefusalNotice;
    return *notice;
}


// A whole number as the integer field reads it: spaces, a sign and digits, nothing else.
bool IsWholeNumberText(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    const size_t digits = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    const size_t end = i;
    while (i < text.size() && text[i] == ' ') ++i;
    return end > digits && i == text.size();
}

// A real number and nothing after it but spaces.
bool IsWholeRealText(const std::string& text) {
    if (std::isnan(ReadRealText(text))) return false;
    const char* begin = text.c_str();
    while (*begin == ' ') ++begin;
    if (*begin == '\0') return false;
    char* end = nullptr;
    std::strtod(begin, &end);
    while (end != nullptr && *end == ' ') ++end;
    return end != nullptr && *end == '\0';
}

}  // namespace

void TellFieldRefusalLater(const LString& message, const LString& explanation, HWND field) {
    RefusalNotice().Tell(message, explanation, field);
}

namespace {

// Each field the user can type into settles its text as leaving it would; whatever that
// refused (or a Return refused just before) is told now, before the dialog goes.
bool RefuseNumberFieldsNow(LView& root) {
    std::vector<TValidationField*> fields;
    CollectPanesOfKind(root, fields);
    for (TValidationField* field : fields)
        if (field->EnabledAndVisible()) field->Validate();
    return RefusalNotice().TellNow();
}

}  // namespace

void InstallNumberFieldRefusals() { SetFieldRefusalCheck(RefuseNumberFieldsNow); }

// ---- TValidationField ---------------------------------------------------------------------------------

TValidationField::TValidationField(LStream* stream) : LEditText(stream) { SetValueMessage(stream->ReadLong()); }

std::string TValidationField::GetTextString() {
    char buffer[256] = {0};
    int32_t length = 0;
    GetText(buffer, sizeof buffer, length);
    return std::string(buffer, size_t(length > 0 ? length : 0));
}

void TValidationField::Broadcast() {
    if (GetValueMessage() == 0) return;
    TMessage message(GetValueMessage(), GetNumericValue(), reinterpret_cast<intptr_t>(static_cast<LControl*>(this)));
    SendToListeners(&message);
}

bool TValidationField::HandleKey(const ToolboxEventRecord& event) {
    LiftNativeLimit();
    if ((event.modifiers & 0x0100) == 0) {
        const auto c = uint8_t(event.message & 0xFF);
        // After a key refused past the length the field keeps what it held: the next keys at
        // the caret are refused as well, until the text is edited or a selection replaced.
        if (c >= 32 && c != 127 && (TypedPastLength() || (mPastLengthRefused && !HasSelection()))) {
            SystemBeep();
            RefuseKeyPastLength();
            return true;
        }
        if (c == char_Tab || c == char_Return || c == char_Escape) {
            // The dialog reads the field on Return: its value is settled first, and what that
            // refused is told while the dialog still shows it; the dialog does not go on.
            if (c == char_Return) {
                Validate();
                if (RefusalNotice().TellNow()) return true;
            }
            return LCommander::HandleKey(event);
        }
        if (c >= 32 && c != 127) {
            // A key the field cannot take is refused here, once for every kind of field, and
            // said: "12.5" in a whole-number field read as 12 without a word.
            const KeyFilterFunc filter = GetKeyFilter();
            if ((c == '-' && RejectsMinus()) || (filter != nullptr && filter(event) == keyStatus_Refuse)) {
                RefuseTypedKey();
                return true;
            }
        }
    }
    return LEditText::HandleKey(event);
}

void TValidationField::RefuseKeyPastLength() {
    if (mKeyRefusalTold) return;
    // The text the field is left with is settled now, as leaving it would: a number it does
    // not take is pulled in or goes back, and only that is told. Otherwise the text stays as
    // typed, to be settled when the field is left, and the key alone is refused.
    const std::string held = GetTextString();
    const uint32_t told = TRefusalNotice::ToldCount();
    Validate();
    if (TRefusalNotice::ToldCount() == told) {
        if (GetTextString() != held) SetText(held.data(), int32_t(held.size()));
        TellKeyRefusal(kKeyRefusedItem);
    }
    // The keys typed on go after the text, not over it.
    const std::string now = GetTextString();
    if (HWND native = GetOwnNativeWindow()) SendMessageA(native, EM_SETSEL, WPARAM(now.size()), LPARAM(now.size()));
    mKeyRefusalTold = true;
    mPastLengthRefused = true;
}

bool TValidationField::HasSelection() {
    HWND native = GetOwnNativeWindow();
    if (native == nullptr) return false;
    DWORD start = 0, end = 0;
    SendMessageA(native, EM_GETSEL, WPARAM(&start), LPARAM(&end));
    return end > start;
}

void TValidationField::RefuseTypedKey() {
    SystemBeep();
    TellKeyRefusal(kKeyRefusedItem);
}

void TValidationField::TellKeyRefusal(int16_t explanation) {
    // The first of the keys refused in a row says what the field takes; the others only beep,
    // or a word typed in would bring an alert for each of its letters.
    if (mKeyRefusalTold) return;
    mKeyRefusalTold = true;
    TellRefusal(explanation);
}

void TValidationField::TellRefusal(int16_t explanation) {
    TellFieldRefusalLater(RangeMessage(), LStr255(kFieldRefusalsListID, explanation), GetOwnNativeWindow());
}

void TValidationField::SetMaxChars(int16_t maxChars) {
    LEditText::SetMaxChars(maxChars);
    LiftNativeLimit();
}

bool TValidationField::TypedPastLength() {
    HWND native = GetOwnNativeWindow();
    if (native == nullptr || GetMaxChars() <= 0) return false;
    DWORD start = 0, end = 0;
    SendMessageA(native, EM_GETSEL, WPARAM(&start), LPARAM(&end));
    const size_t length = GetTextString().size(), replaced = end > start ? size_t(end - start) : 0;
    return length - std::min(length, replaced) + 1 > size_t(GetMaxChars());
}

void TValidationField::LiftNativeLimit() {
    if (HWND native = GetOwnNativeWindow()) SendMessageA(native, EM_LIMITTEXT, WPARAM(kNativeTextLimit), 0);
}

void TValidationField::AnnounceTextChange() {
    std::string text = GetTextString();
    // Only what the user types or pastes: the program writes its own values whole.
    HWND native = GetOwnNativeWindow();
    const bool typing = IsTarget() || (native != nullptr && GetFocus() == native);
    if (typing && GetMaxChars() > 0 && text.size() > size_t(GetMaxChars())) {
        // Cutting would keep a number the user never typed: the text before stays.
        SetText(mTextBefore.data(), int32_t(mTextBefore.size()));
        if (native != nullptr) SendMessageA(native, EM_SETSEL, WPARAM(mTextBefore.size()), LPARAM(mTextBefore.size()));
        TellKeyRefusal(kWentBackItem);
        return;
    }
    mTextBefore = std::move(text);
    mKeyRefusalTold = false;   // a key taken: the next one refused is told again
    mPastLengthRefused = false;
    Broadcast();
}

void TValidationField::OnGoOnDuty(LCommander* newTarget) {
    LEditText::OnGoOnDuty(newTarget);
    // Back from a refusal's alert the field was never left: it keeps the text it was entered with.
    if (newTarget == this && !mTextEntered) mTextEntered = GetTextString();
}

void TValidationField::FocusNativeWindow() {
    RememberValue();
    LiftNativeLimit();
    LEditText::FocusNativeWindow();
}

void TValidationField::OnResignTarget() {
    // A refusal's alert takes the keyboard for a moment: the text typed so far stays as it is.
    if (TRefusalNotice::IsTelling()) return;
    // A cancel reads nothing typed: the field takes back the text it was entered with,
    // without a word.
    if (IsLeftByCancel() && mTextEntered) {
        SetText(mTextEntered->data(), int32_t(mTextEntered->size()));
    } else if (IsLeftByQuietClose()) {
        // Escape in a window without a Cancel: what the field takes is kept, what it would
        // refuse goes back to the text it was entered with, and nothing is told after the close.
        TRefusalNotice::StQuiet quiet;
        const uint32_t told = TRefusalNotice::ToldCount();
        Validate();
        if (TRefusalNotice::ToldCount() != told && mTextEntered) {
            SetText(mTextEntered->data(), int32_t(mTextEntered->size()));
            Validate();
        }
    } else {
        Validate();
    }
    mTextEntered.reset();
    mKeyRefusalTold = false;
    mPastLengthRefused = false;
    Broadcast();
    LEditText::OnResignTarget();
}

// ---- TIntegerField ------------------------------------------------------------------------------------

TIntegerField::TIntegerField(LStream* stream) : TValidationField(stream) {
    mMinimum = stream->ReadLong();
    mMaximum = stream->ReadLong();
    mInitial = stream->ReadLong();
    mLastValid = mMinimum;
}

void TIntegerField::CreateNativeParts() {
    TValidationField::CreateNativeParts();
    SetNumericValue(mInitial);
}

bool TIntegerField::HandleKey(const ToolboxEventRecord& event) {
    const auto c = uint8_t(event.message & 0xFF);
    if ((event.modifiers & 0x0100) == 0 && c >= 32 && c != 127) {
        DWORD start = 0;
        if (HWND native = GetOwnNativeWindow()) SendMessageA(native, EM_GETSEL, WPARAM(&start), 0);
        if (!IsIntegerFieldChar(char(c), int(start))) {
            RefuseTypedKey();
            return true;
        }
    }
    return TValidationField::HandleKey(event);
}

namespace {

void ReplaceMark(std::string& text, const char* mark, const std::string& value) {
    if (const size_t at = text.find(mark); at != std::string::npos) text.replace(at, 2, value);
}

}  // namespace

LStr255 FieldRefusalText(int16_t item, std::initializer_list<std::string> values) {
    return ListTextWithValues(kFieldRefusalsListID, item, values);
}

LStr255 ListTextWithValues(int16_t listID, int16_t item, std::initializer_list<std::string> values) {
    std::string message = ToStdString(LStr255(listID, item));
    char mark[] = "^0";
    for (const std::string& value : values) {
        ReplaceMark(message, mark, value);
        ++mark[1];
    }
    return LStr255(message.c_str());
}

LStr255 EditionDateRefusal() {
    const TEditionDateTexts range = GetEditionDateTexts();
    return FieldRefusalText(kOutsideEditionItem, {range.first, range.last});
}

LStr255 ElevationRefusal(double lowestMetres) {
    LStr255 lowest;
    FormatDistanceText(lowestMetres, 5, lowest, kDistanceAutomatic);
    return FieldRefusalText(kElevationItem, {ToStdString(lowest)});
}

LStr255 WholeNumberRefusal(int32_t low, int32_t high, const std::string& label) {
    return FieldRefusalText(label.empty() ? kWholeNumberItem : kNamedWholeNumberItem,
                            {std::to_string(low), std::to_string(high), label});
}

LStr255 PoleAngleRefusal(LPane* field) {
    const std::string label = field != nullptr ? FieldLabelOf(*field) : std::string();
    return label.empty() ? LStr255(kFieldRefusalsListID, kPoleAngleItem) : FieldRefusalText(kNamedPoleAngleItem, {label});
}

LStr255 AngleRefusal(LPane* field, bool aboveZero) {
    const std::string label = field != nullptr ? FieldLabelOf(*field) : std::string();
    if (label.empty()) return LStr255(kFieldRefusalsListID, kRefusedAngleItem);
    return FieldRefusalText(aboveZero ? kNamedAngleAboveZeroItem : kNamedAngleItem, {label});
}

std::string FieldLabelOf(LPane& field) {
    LView* super = field.GetSuperView();
    QDRect own{};
    if (super == nullptr || !field.GetFrameRectInWindow(own)) return {};
    const LStaticText* nearest = nullptr;
    int16_t nearestRight = INT16_MIN;
    const TArray<LPane*>& panes = super->GetSubPanes();
    for (uint32_t i = 1; i <= panes.GetCount(); ++i) {
        const auto* label = dynamic_cast<const LStaticText*>(panes.ItemAt(i));
        QDRect box{};
        if (label == nullptr || !label->GetFrameRectInWindow(box)) continue;
        const bool sameRow = box.top < own.bottom && own.top < box.bottom;
        if (sameRow && box.right <= own.left + 2 && box.right > nearestRight) nearest = label, nearestRight = box.right;
    }
    if (nearest == nullptr) return {};
    std::string text = ToStdString(nearest->GetTitle());
    while (!text.empty() && (text.back() == ':' || text.back() == ' ')) text.pop_back();
    return text;
}

LStr255 TIntegerField::RangeMessage() { return WholeNumberRefusal(mMinimum, mMaximum, FieldLabelOf(*this)); }

std::string RangeEndText(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", value);
    return text;
}

LStr255 TFloatField::RangeMessage() {
    const std::string label = FieldLabelOf(*this);
    const int16_t item = mHasRange ? (label.empty() ? kRangeItem : kNamedRangeItem)
                                   : (label.empty() ? kNoNumberItem : kNamedNumberItem);
    std::string message = ToStdString(LStr255(kFieldRefusalsListID, item));
    ReplaceMark(message, "^0", RangeEndText(mMinimum));
    ReplaceMark(message, "^1", RangeEndText(mMaximum));
    ReplaceMark(message, "^2", label);
    return LStr255(message.c_str());
}

int32_t TIntegerField::GetNumericValue() const {
    return ReadSaturatedInteger(const_cast<TIntegerField*>(this)->GetTextString());
}

void TIntegerField::SetNumericValue(int32_t value) {
    if (value < mMinimum || value > mMaximum) {
        value = mLastValid;
        SystemBeep();
    }
    LStr255 text;
    text.AssignLong(value);
    SetText(text.TextPtr(), text.Length());
}

void TIntegerField::RememberValue() { mLastValid = GetNumericValue(); }

void TIntegerField::Validate() {
    const std::string text = GetTextString();
    // An emptied field holds no number to pull in: it shows the value it had again.
    if (text.find_first_not_of(' ') == std::string::npos) {
        TellRefusal(kWentBackItem);
        SetNumericValue(mLastValid);
        return;
    }
    const int32_t clamped = ClampedInteger(text, mMinimum, mMaximum);
    if (!IsWholeNumberText(text) || ReadSaturatedInteger(text) != clamped) {
        TellRefusal(kNearestTakenItem);
    }
    mLastValid = clamped;
    SetNumericValue(clamped);
}

// ---- TFloatField ---------------------------------------------------------------------------------------

TFloatField::TFloatField(LStream* stream) : TValidationField(stream) {
    mDecimals = stream->ReadShort();
    SetKeyFilter(RealNumberKeys);
}

// The native window's making drops the key filter set above: the field's own keys are
// checked here as well, so that a letter is never taken.
bool TFloatField::HandleKey(const ToolboxEventRecord& event) {
    if ((event.modifiers & 0x0100) == 0 && RealNumberKeys(event) == keyStatus_Refuse) {
        RefuseTypedKey();
        return true;
    }
    return TValidationField::HandleKey(event);
}

void TFloatField::SetValue(double value) {
    LStr255 text;
    text.AssignDouble(value, 'f', mDecimals < 0 ? 0 : mDecimals);
    const bool was = IsBroadcasting();
    StopBroadcasting();
    SetText(text.TextPtr(), text.Length());
    SetBroadcasting(was);
    mLastValid = value;
}

bool TFloatField::ShowsLastValid() {
    LStr255 shown;
    shown.AssignDouble(mLastValid, 'f', mDecimals < 0 ? 0 : mDecimals);
    return GetTextString() == ToStdString(shown);
}

double TFloatField::GetValue() {
    // The text the field wrote says its value to the decimals shown: the value itself is
    // read back, so that a field left as it was changes nothing.
    if (ShowsLastValid()) return mLastValid;
    double value = ReadRealText(GetTextString());
    if (std::isnan(value)) {
        SystemBeep();
        SetValue(mLastValid);
        value = ReadRealText(GetTextString());
        if (std::isnan(value)) value = 0.0;
    }
    return value;
}

bool TFloatField::ReadTypedValue(double& value) {
    if (!mBeingLeft) {
        const double typed = ReadRealText(GetTextString());
        if (!std::isfinite(typed) || !InRange(typed)) return false;
    }
    value = GetValue();
    return true;
}

void TFloatField::RememberValue() {
    if (!ShowsLastValid()) mLastValid = GetValue();
}

void TFloatField::TellPulledIn() {
    TellRefusal(kNearestTakenItem);
}

void TFloatField::SetRange(double minimum, double maximum) {
    mMinimum = minimum;
    mMaximum = maximum;
    mHasRange = true;
}

void TFloatField::OnResignTarget() {
    mBeingLeft = true;
    TValidationField::OnResignTarget();
    mBeingLeft = false;
}

void TFloatField::Validate() {
    // Only a text that is one number whole is taken ("12x" and "1.2.3" are none), and only
    // within the owner's range.
    const std::string text = GetTextString();
    if (mClampsToRange && IsWholeRealText(text) && !InRange(ReadRealText(text))) {
        TellPulledIn();
        SetValue(std::clamp(ReadRealText(text), mMinimum, mMaximum));
        return;
    }
    if (!IsWholeRealText(text) || !InRange(ReadRealText(text))) {
        TellRefusal(kWentBackItem);
        SetValue(mLastValid);
        return;
    }
    SetValue(GetValue());
}

// ---- TLiveField ----------------------------------------------------------------------------------------

void TLiveField::AnnounceTextChange() {
    TMessage message(int32_t(GetPaneID()), LEditText::GetNumericValue(),
                     reinterpret_cast<intptr_t>(static_cast<LControl*>(this)));
    SendToListeners(&message);
}
