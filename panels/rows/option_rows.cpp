#include "panels/rows/option_rows.h"

#include "scene/options/options.h"

TOptionObjectItem::TOptionObjectItem(int32_t id, int32_t order, TSituation* situation, TOptions* options)
    : TOptionItem(id, order), mSituation(situation), mOptions(options) {
    if (auto* labelled = dynamic_cast<TLabelOptions*>(options)) labelled->AttachListener(this);
}

void TOptionObjectItem::ReceiveMessage(TMessage* message) {
    const int32_t number = message->GetNumber();
    if (number == msg_LabelsShownChanged || number == msg_OptionsEnabledChanged) Redraw();
    else if (number == msg_BroadcasterDied && DyingBroadcaster(message) == mOptions) mOptions = nullptr;
}

bool TOptionObjectItem::IsShown() const { return mOptions != nullptr && mOptions->IsEnabled(); }

void TOptionObjectItem::SetShown(bool shown) {
    if (mOptions != nullptr) mOptions->SetEnabled(shown);
}
