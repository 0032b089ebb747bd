// The image options in their dialog: check boxes, two sliders and four colour swatches.
#include <algorithm>
#include <cmath>

#include "foundation/messaging/colour_message.h"
#include "framework/controls/colour_swatches.h"
#include "framework/controls/control.h"
#include "framework/controls/real_range_control.h"
#include "framework/views/view.h"
#include "layers/images/image_options.h"

namespace {

enum : int32_t {
    kOnOffPane = 21000,
    kLabelsPane = 21012,
    kOutlinesBox = 21018,
    kFillBox = 21019,
    kOutlineSwatch = 21020,
    kSecondOutlineSwatch = 21021,
    kFillSwatch = 21022,
    kSecondFillSwatch = 21023,
    kPicturesBox = 21024,
    kOpacitySlider = 21025,
    kLabelLimitSlider = 21026,
    kLabelNamesBox = 21027,
    kLabelTextsBox = 21028,
    kSymbolsBox = 21029,
};

constexpr int32_t kListenedPanes[] = {kPicturesBox,   kOpacitySlider, kLabelLimitSlider,   kOutlinesBox,
                                      kFillBox,       kLabelNamesBox, kLabelTextsBox,      kSymbolsBox,
                                      kOutlineSwatch, kFillSwatch,    kSecondOutlineSwatch, kSecondFillSwatch};

template <class T>
T* PaneIn(LView& view, int32_t id) {
    return dynamic_cast<T*>(view.FindPaneWithId(PaneIDT(id)));
}

}  // namespace

void TImageOptions::AttachPanes(LView& view) {
    SetOnOffPaneId(kOnOffPane);
    SetLabelViewPaneId(kLabelsPane);
    if (GetOptionsBeingEdited() != this) return;
    TLabelOptions::AttachPanes(view);
    for (int32_t id : kListenedPanes)
        if (auto* pane = PaneIn<LBroadcaster>(view, id)) pane->AttachListener(this);
}

void TImageOptions::UpdatePanes(LView& view) {
    if (GetOptionsBeingEdited() != this) return;
    TLabelOptions::UpdatePanes(view);
    const bool listening = IsListening();
    StopListening();
    const std::pair<int32_t, bool> boxes[] = {{kOutlinesBox, outlines},     {kFillBox, fill},
                                              {kPicturesBox, pictures},     {kLabelNamesBox, labelNames},
                                              {kLabelTextsBox, labelTexts}, {kSymbolsBox, symbols}};
    for (const auto& [id, on] : boxes)
        if (auto* box = PaneIn<LControl>(view, id)) box->SetNumericValue(on ? 1 : 0);
    const std::pair<int32_t, const TRGBColor*> swatches[] = {{kOutlineSwatch, &outlineColour},
                                                             {kSecondOutlineSwatch, &secondOutlineColour},
                                                             {kFillSwatch, &fillColour},
                                                             {kSecondFillSwatch, &secondFillColour}};
    for (const auto& [id, colour] : swatches)
        if (auto* swatch = PaneIn<LColourSwatchBase>(view, id)) swatch->SetSwatchColour(*colour);
    if (auto* slider = dynamic_cast<LRealRangeControl*>(view.FindPaneWithId(kOpacitySlider)))
        slider->SetHighValue(double(pictureOpacity), true);
    if (auto* slider = dynamic_cast<LRealRangeControl*>(view.FindPaneWithId(kLabelLimitSlider)))
        slider->SetHighValue(double(labelLimit), true);
    SetListening(listening);
}

void TImageOptions::ReceiveMessage(TMessage* message) {
    const int32_t number = message->GetNumber();
    const bool on = message->GetFirstValue() == 1;
    auto colour = [&](TRGBColor& field) {
        if (const auto* m = dynamic_cast<const TColourMessage*>(message)) field = m->GetColour();
    };
    auto sliderValue = [&](int32_t& field, int32_t low, int32_t high) {
        auto* slider = dynamic_cast<LRealRangeControl*>(reinterpret_cast<LPane*>(message->GetSecondValue()));
        const double v = slider != nullptr ? slider->GetHighValue() : double(message->GetFirstValue());
        if (std::isfinite(v)) field = int32_t(std::clamp(std::trunc(v), double(low), double(high)));
    };
    switch (number) {
        case kOutlinesBox: outlines = on; break;
        case kFillBox: fill = on; break;
        case kPicturesBox: pictures = on; break;
        case kLabelNamesBox: labelNames = on; break;
        case kLabelTextsBox: labelTexts = on; break;
        case kSymbolsBox: symbols = on; break;
        case kOutlineSwatch: colour(outlineColour); break;
        case kSecondOutlineSwatch: colour(secondOutlineColour); break;
        case kFillSwatch: colour(fillColour); break;
        case kSecondFillSwatch: colour(secondFillColour); break;
        case kOpacitySlider: sliderValue(pictureOpacity, 0, 65535); break;
        case kLabelLimitSlider: sliderValue(labelLimit, 0, 32767); break;
        default: TLabelOptions::ReceiveMessage(message); return;
    }
    RedrawAssociatedScene();
}
