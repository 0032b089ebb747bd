#include "panels/widgets/validated_fields.h"

#include "foundation/io/stream.h"
#include "framework/controls/key_filters.h"
#include "panels/widgets/number_text.h"
#include "toolbox/win32/system_events.h"
#include <cmath>
#include <string>
#include <windows.h>

namespace {

uint8_t RealNumberKeys(const ToolboxEventRecord& event) {
    const auto c = uint8_t(event.message & 0xFF);
    if (IsRealFieldChar(char(c))) return keyStatus_Input;
    if (c >= 32 && c != 127) return keyStatus_Refuse;
    return DefaultKeyFilter(event);
}

}  // namespace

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
    const int32_t clamped = ClampedInteger(GetTextString(), mMinimum, mMaximum);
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

void TFloatField::Validate() { SetValue(GetValue()); }

// ---- TLiveField ----------------------------------------------------------------------------------------

void TLiveField::AnnounceTextChange() {
    TMessage message(int32_t(GetPaneID()), LEditText::GetNumericValue(),
                     reinterpret_cast<intptr_t>(static_cast<LControl*>(this)));
    SendToListeners(&message);
}
