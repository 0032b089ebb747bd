#include "panels/widgets/validated_fields.h"

#include "foundation/io/stream.h"
#include "foundation/messaging/periodical.h"
#include "framework/app/main_loop_work.h"
#include "framework/windows/alert.h"
#include "framework/controls/key_filters.h"
#include "panels/panel_string_lists.h"
#include "panels/widgets/number_text.h"
#include "toolbox/win32/system_events.h"
#include <cmath>
#include <cstdlib>
#include <deque>
#include <string>
#include <utility>
#include <windows.h>

namespace {

uint8_t RealNumberKeys(const ToolboxEventRecord& event) {
    const auto c = uint8_t(event.message & 0xFF);
    if (IsRealFieldChar(char(c))) return keyStatus_Input;
    if (c >= 32 && c != 127) return keyStatus_Refuse;
    return DefaultKeyFilter(event);
}

enum : int16_t {
    kNoNumberItem = 8,         // the field must hold a number
    kWholeNumberItem = 9,      // a whole number from ^0 to ^1
    kWentBackItem = 10,        // the field shows its former value again
    kNearestTakenItem = 12,    // the nearest number it takes is shown
};

// The refusals waiting for the program to be idle. They are the program's: a program that
// ends forgets them with the rest of its waiting work (where programs follow one another in
// one process, the next one told the last one's).
class TRefusalNotice : public LPeriodical {
public:
    TRefusalNotice() {
        AddMainLoopWorkDiscarder([] { RefusalNoticeWaiting().clear(); });
    }
    void Tell(const LString& message, const LString& explanation) {
        RefusalNoticeWaiting().emplace_back(LStr255(message), LStr255(explanation));
        JoinIdlers();
    }
    void Tick(ToolboxEventRecord*) override {
        LeaveIdlers();
        auto& waiting = RefusalNoticeWaiting();
        while (!waiting.empty()) {
            const auto [message, explanation] = std::move(waiting.front());
            waiting.pop_front();
            ShowAlertDialog(0, kFieldRefusalsListID, message, explanation, kAlertKeepTitle, kAlertHideButton,
                            kAlertHideButton);
        }
    }

private:
    static std::deque<std::pair<LStr255, LStr255>>& RefusalNoticeWaiting() {
        static std::deque<std::pair<LStr255, LStr255>> waiting;
        return waiting;
    }
};

// Made once and kept to the end: the idle list it joins may go first at the program's exit.
TRefusalNotice& RefusalNotice() {
    static auto* notice = new TRefusalNotice;
    return *notice;
}

void TellListItems(int16_t messageItem, int16_t explanationItem) {
    TellFieldRefusalLater(LStr255(kFieldRefusalsListID, messageItem), LStr255(kFieldRefusalsListID, explanationItem));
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

void TellFieldRefusalLater(const LString& message, const LString& explanation) {
    RefusalNotice().Tell(message, explanation);
}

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
    if ((event.modifiers & 0x0100) == 0) {
        const auto c = uint8_t(event.message & 0xFF);
        if (c == char_Tab || c == char_Return || c == char_Escape) {
            // The dialog reads the field on Return: its value is settled first.
            if (c == char_Return) Validate();
            return LCommander::HandleKey(event);
        }
        if (c == '-' && RejectsMinus()) return true;
    }
    return LEditText::HandleKey(event);
}

void TValidationField::AnnounceTextChange() { Broadcast(); }

void TValidationField::FocusNativeWindow() {
    RememberValue();
    LEditText::FocusNativeWindow();
}

void TValidationField::OnResignTarget() {
    Validate();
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
            SystemBeep();
            return true;
        }
    }
    return TValidationField::HandleKey(event);
}

LStr255 WholeNumberRefusal(int32_t low, int32_t high) {
    std::string message = ToStdString(LStr255(kFieldRefusalsListID, kWholeNumberItem));
    for (const auto& [mark, value] : {std::pair{"^0", low}, std::pair{"^1", high}})
        if (const size_t at = message.find(mark); at != std::string::npos) message.replace(at, 2, std::to_string(value));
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
    const int32_t clamped = ClampedInteger(text, mMinimum, mMaximum);
    if (!IsWholeNumberText(text) || ReadSaturatedInteger(text) != clamped) {
        TellFieldRefusalLater(WholeNumberRefusal(mMinimum, mMaximum), LStr255(kFieldRefusalsListID, kNearestTakenItem));
    }
    mLastValid = clamped;
    SetNumericValue(clamped);
}

// ---- TFloatField ---------------------------------------------------------------------------------------

TFloatField::TFloatField(LStream* stream) : TValidationField(stream) {
    mDecimals = stream->ReadShort();
    SetKeyFilter(RealNumberKeys);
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

double TFloatField::GetValue() {
    double value = ReadRealText(GetTextString());
    if (std::isnan(value)) {
        SystemBeep();
        SetValue(mLastValid);
        value = ReadRealText(GetTextString());
        if (std::isnan(value)) value = 0.0;
    }
    return value;
}

void TFloatField::RememberValue() { mLastValid = GetValue(); }

void TFloatField::Validate() {
    // Only a text that is one number whole is taken ("12x" and "1.2.3" are none).
    if (!IsWholeRealText(GetTextString())) {
        TellListItems(kNoNumberItem, kWentBackItem);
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
