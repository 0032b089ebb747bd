// A panorama layer's options dialog: the popup of the handler's panoramas, the brightness
// slider (the offset shown added to the chosen panorama's opacity) and the fade box.
#include <algorithm>

#include "framework/controls/control.h"
#include "framework/controls/popup_button.h"
#include "framework/controls/real_range_control.h"
#include "framework/views/view.h"
#include "horizon/panorama/panorama.h"
#include "horizon/panorama/panorama_layer.h"

namespace {

template <class T>
T* PaneIn(LView& view, int32_t id) {
    return dynamic_cast<T*>(view.FindPaneWithId(PaneIDT(id)));
}

// The sender of a pane's message, trusted only once it is found in its own view.
LPane* SenderOf(const TMessage& message, LView*& view) {
    auto* sender = reinterpret_cast<LPane*>(message.GetSecondValue());
    view = sender != nullptr ? sender->GetSuperView() : nullptr;
    if (view == nullptr || view->FindPaneWithId(PaneIDT(message.GetNumber())) != sender) return nullptr;
    return sender;
}

}  // namespace

void TPanoramaOptions::AttachPanes(LView& view) {
    TOptions::AttachPanes(view);
    if (auto* popup = PaneIn<LPopupButton>(view, kPanoramaLayerPopupPane)) {
        // Filled once, in the list's order: item n is panorama n.
        if (const TPanoramaList* list = GetPanoramaList(); list != nullptr && popup->ItemCount() == 0) {
            LStr255 name;
            for (int32_t i = 1; list->GetPanoramaName(i, name); ++i) popup->AppendItem(name);
        }
        popup->AttachListener(this);
    }
    if (auto* slider = PaneIn<LBroadcaster>(view, kPanoramaLayerBrightnessPane)) slider->AttachListener(this);
    AttachOptionFieldPanes(*this, view, Fields());
}

void TPanoramaOptions::UpdatePanes(LView& view) {
    TOptions::UpdatePanes(view);
    const bool listening = IsListening();
    StopListening();
    int32_t index = -1;
    GetSelectedPanorama(&index);
    if (auto* popup = PaneIn<LControl>(view, kPanoramaLayerPopupPane)) popup->SetNumericValue(index);
    if (auto* slider = dynamic_cast<LRealRangeControl*>(view.FindPaneWithId(PaneIDT(kPanoramaLayerBrightnessPane)))) {
        // A single-valued slider keeps its minimum as its low value.
        const double lowest = slider->HasLowValue() ? -1e300 : slider->GetLowValue();
        const double shown = brightnessOffset + GetSelectedOpacity();
        slider->SetHighValue(std::clamp(shown, std::min(lowest, slider->GetMaximum()), slider->GetMaximum()), true);
    }
    UpdateOptionFieldPanes(*this, view, Fields());
    SetListening(listening);
}

void TPanoramaOptions::ReceiveMessage(TMessage* message) {
    LView* view = nullptr;
    switch (message->GetNumber()) {
    case kPanoramaLayerPopupPane: {
        LStr255 name;
        const TPanoramaList* list = GetPanoramaList();
        if (list != nullptr && list->GetPanoramaName(int32_t(message->GetFirstValue()), name)) panoramaName = name;
        // The slider shows the new panorama's opacity.
        if (SenderOf(*message, view) != nullptr) UpdatePanes(*view);
        break;
    }
    case kPanoramaLayerBrightnessPane:
        if (auto* slider = dynamic_cast<LRealRangeControl*>(SenderOf(*message, view)))
            brightnessOffset = slider->GetHighValue() - GetSelectedOpacity();
        break;
    default:
        if (!TakeOptionFieldMessage(*this, *message, Fields())) {
            TOptions::ReceiveMessage(message);
            return;
        }
    }
    RedrawAssociatedScene();
}
