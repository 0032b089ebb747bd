#include "panels/rows/option_rows.h"

#include <algorithm>
#include <string>

#include "scene/options/options.h"

namespace {

constexpr int16_t kTitleFormListID = 10014;
constexpr int16_t kTitleFormItem = 31;

}  // namespace

TOptionObjectItem::TOptionObjectItem(int32_t id, int32_t order, TSituation* situation, TOptions* options)
    : TOptionItem(id, order), mSituation(situation), mOptions(options) {
    if (mOptions != nullptr) mOptions->AttachListener(this);
}

bool TOptionObjectItem::IsShown() const { return mOptions != nullptr && mOptions->IsEnabled(); }

void TOptionObjectItem::SetShown(bool shown) {
    if (mOptions != nullptr) mOptions->SetEnabled(shown);
}

void TOptionObjectItem::GetTitle(LString& out) const {
    GetName(out);
    LStr255 title;
    if (mOptions != nullptr) mOptions->GetTitle(title);
    if (title.Length() == 0) return;
    const LStr255 form(kTitleFormListID, kTitleFormItem);
    std::string text(reinterpret_cast<const char*>(out.TextPtr()), out.Length());
    for (uint8_t i = 0; i < form.Length(); ++i) {
        if (form[i + 1] == '*') text.append(reinterpret_cast<const char*>(title.TextPtr()), title.Length());
        else text.push_back(char(form[i + 1]));
    }
    out.AssignRaw(reinterpret_cast<const uint8_t*>(text.data()), uint8_t(std::min<size_t>(text.size(), 255)));
}

int16_t TOptionObjectItem::GetGoIndex() const {
    return mOptions != nullptr ? mOptions->GetDialogId() : kNoOptionsDialog;
}

void TOptionObjectItem::DoGo() {
    if (mOptions != nullptr) mOptions->RunDialog(mSituation, GetGoIndex());
}

void TOptionObjectItem::ReceiveMessage(TMessage* message) {
    if (DyingBroadcaster(message) == mOptions && mOptions != nullptr) {
        mOptions = nullptr;
        return;
    }
    const int32_t number = message->GetNumber();
    if (number == msg_OptionsEnabledChanged || number == msg_LabelsShownChanged) Invalidate();
}
