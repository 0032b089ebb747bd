// The constellation set in its two dialogs: the options dialog (figures, figure set,
// boundaries, illustrations with their intensity, colours, what a highlighted constellation
// shows, labels) and the auto-identify dialog. Each pane a layout lacks is skipped.
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "foundation/messaging/broadcaster.h"
#include "foundation/messaging/colour_message.h"
#include "framework/controls/colour_swatches.h"
#include "framework/controls/control.h"
#include "framework/controls/popup_button.h"
#include "framework/controls/real_range_control.h"
#include "framework/views/view.h"
#include "layers/asterisms/asterism.h"
#include "layers/constellations/constellation_di.h"
#include "layers/constellations/constellation_options.h"

namespace {

enum : int32_t {
    kOnOffBox = 20000,
    kFigureSetPopup = 20001,
    kBoundariesBox = 20002,
    kIllustrationsBox = 20003,
    kIntensitySlider = 20004,
    kBoundarySwatch = 20005,
    kFigureSwatch = 20006,
    kSecondFigureSwatch = 20007,
    kAutoIdentifyBox = 20008,
    kHighlightLabelBox = 20009,
    kHighlightBoundaryBox = 20010,
    kHighlightFigureBox = 20011,
    kHighlightPictureBox = 20012,
    kFiguresBox = 20013,
    kLabelView = 20014,
    kSecondBoundarySwatch = 20020,
    kAutoIdentifyPanel = 20022,
};

// The panes AttachPanes subscribes to. Each has a case in TakePaneValue; an id added here without
// one would have its messages passed on to TLabelOptions. The on/off box and the label view are
// absent because their ids are handed to the base class.
constexpr int32_t kListenedPanes[] = {kFiguresBox,        kFigureSetPopup,  kFigureSwatch,         kSecondFigureSwatch,
                                      kIllustrationsBox,  kIntensitySlider, kBoundariesBox,        kBoundarySwatch,
                                      kSecondBoundarySwatch, kAutoIdentifyBox, kHighlightLabelBox, kHighlightBoundaryBox,
                                      kHighlightFigureBox, kHighlightPictureBox};

// Null both when the view lacks the pane and when the pane is of another type, so callers need one
// test for the two.
template <class T>
T* PaneIn(LView& view, int32_t id) {
    return dynamic_cast<T*>(view.FindPaneWithId(PaneIDT(id)));
}

void SetBox(LView& view, int32_t id, bool on) {
    if (auto* box = PaneIn<LControl>(view, id)) box->SetNumericValue(on ? 1 : 0);
}

void SetSwatch(LView& view, int32_t id, const TRGBColor& colour) {
    if (auto* swatch = PaneIn<LColourSwatchBase>(view, id)) swatch->SetSwatchColour(colour);
}

void EnableIf(LPane* pane, bool on) {
    if (pane == nullptr) return;
    if (on) pane->EnablePane();
    else pane->DisablePane();
}

// Every set by its menu text, in id order, sets past the last menu command included (a list
// box shows a '&' as it stands).
void FillFigureSetPopup(LPopupButton& popup) {
    // A popup that already has items is left alone, so attaching again adds no duplicates. Item n
    // must stay the n-th set, because UpdatePanes and TakePaneValue convert between item and set
    // id by position.
    const TConstellationDI* di = GetConstellationDI();
    if (di == nullptr || popup.ItemCount() > 0) return;
    for (const auto& set : di->GetFigureSets()) popup.AppendItem(set->GetDisplayName());
}

}  // namespace

void TConstellationOptions::AttachPanes(LView& view) {
    SetOnOffPaneId(kOnOffBox);
    SetLabelViewPaneId(kLabelView);
    TLabelOptions::AttachPanes(view);
    for (int32_t id : kListenedPanes) {
        // The popup gets its items before this object listens to it.
        if (id == kFigureSetPopup)
            if (auto* popup = PaneIn<LPopupButton>(view, id)) FillFigureSetPopup(*popup);
        // The intensity slider broadcasts without being a control.
        if (auto* pane = PaneIn<LBroadcaster>(view, id)) pane->AttachListener(this);
    }
}

void TConstellationOptions::UpdatePanes(LView& view) {
    TLabelOptions::UpdatePanes(view);
    // Setting a control can broadcast, and ReceiveMessage would take that for an edit and redraw
    // the scene. The earlier state is put back at the end instead of simply switching listening
    // on, so a caller that had it off keeps it off.
    const bool listening = IsListening();
    StopListening();
    SetBox(view, kFiguresBox, mFiguresShown);
    // Items count from 1 and the set ids are taken to run without gaps: kFirstFigureSetId shows
    // item 1, kFirstFigureSetId + 2 shows item 3. A lower id has no item and leaves the popup as
    // it is.
    if (auto* popup = PaneIn<LControl>(view, kFigureSetPopup))
        if (GetConstellationDI() != nullptr && mFigureSet >= kFirstFigureSetId)
            popup->SetNumericValue(int32_t(mFigureSet - kFirstFigureSetId + 1));
    SetSwatch(view, kFigureSwatch, mFigureColour);
    SetSwatch(view, kSecondFigureSwatch, mSecondFigureColour);
    SetBox(view, kIllustrationsBox, mIllustrationsShown);
    if (auto* slider = dynamic_cast<LRealRangeControl*>(view.FindPaneWithId(kIntensitySlider)))
        slider->SetHighValue(double(mIntensity), true);
    SetBox(view, kBoundariesBox, mBoundariesShown);
    SetSwatch(view, kBoundarySwatch, mBoundaryColour);
    SetSwatch(view, kSecondBoundarySwatch, mSecondBoundaryColour);
    SetBox(view, kAutoIdentifyBox, mAutoIdentify);
    EnableIf(view.FindPaneWithId(kAutoIdentifyPanel), mAutoIdentify);
    const TConstellationHighlight& h = ConstellationHighlight();
    SetBox(view, kHighlightLabelBox, h.label);
    SetBox(view, kHighlightBoundaryBox, h.boundary);
    SetBox(view, kHighlightFigureBox, h.figure);
    SetBox(view, kHighlightPictureBox, h.illustration);
    SetListening(listening);
}

bool TConstellationOptions::TakePaneValue(const TMessage& message) {
    const int32_t number = message.GetNumber();
    const intptr_t value = message.GetFirstValue();
    // A message that carries no colour leaves the field unchanged.
    auto colour = [&](TRGBColor& field) {
        if (const auto* m = dynamic_cast<const TColourMessage*>(&message)) field = m->GetColour();
    };
    TConstellationHighlight& h = ConstellationHighlight();
    switch (number) {
        case kFigureSetPopup:
            // The reverse of the step in UpdatePanes: item 3 gives kFirstFigureSetId + 2. An item
            // of 0 or beyond the number of sets keeps the current set.
            if (const TConstellationDI* di = GetConstellationDI())
                if (value >= 1 && size_t(value) <= di->GetFigureSets().size())
                    mFigureSet = kFirstFigureSetId + uint32_t(value - 1);
            break;
        case kBoundariesBox: SetBoundariesShown(value == 1); break;
        case kIllustrationsBox: SetIllustrationsShown(value == 1); break;
        case kIntensitySlider: {
            // The second value is read as the sending pane's address. When it is null or the pane
            // is no range control, the message's first value serves instead.
            auto* slider = dynamic_cast<LRealRangeControl*>(reinterpret_cast<LPane*>(message.GetSecondValue()));
            const double v = slider != nullptr ? slider->GetHighValue() : double(value);
            // Clamping comes before the conversion because a double outside the integer's range
            // has no defined result: 70000.0 becomes 65537 and 0.9 becomes 0. NaN and infinity
            // leave the intensity alone.
            if (std::isfinite(v)) SetIntensity(int32_t(std::clamp(std::trunc(v), -1.0, 65537.0)));
            break;
        }
        case kBoundarySwatch: colour(mBoundaryColour); break;
        case kFigureSwatch: colour(mFigureColour); break;
        case kSecondFigureSwatch: colour(mSecondFigureColour); break;
        case kSecondBoundarySwatch: colour(mSecondBoundaryColour); break;
        case kAutoIdentifyBox: {
            mAutoIdentify = value != 0;
            auto* sender = reinterpret_cast<LPane*>(message.GetSecondValue());
            // The panel need not lie beside the box, so the search climbs to the topmost view and
            // looks down from there. Without a sender the flag still changes but the panel keeps
            // its state.
            LView* root = sender != nullptr ? sender->GetSuperView() : nullptr;
            while (root != nullptr && root->GetSuperView() != nullptr) root = root->GetSuperView();
            if (root != nullptr) EnableIf(root->FindPaneWithId(kAutoIdentifyPanel), mAutoIdentify);
            break;
        }
        // These four flags belong to the application-wide highlight preferences, not to this
        // object, so they are shared with everything else that reads them.
        case kHighlightLabelBox: h.label = value != 0; break;
        case kHighlightBoundaryBox: h.boundary = value != 0; break;
        case kHighlightFigureBox: h.figure = value != 0; break;
        case kHighlightPictureBox: h.illustration = value != 0; break;
        case kFiguresBox: mFiguresShown = value == 1; break;
        default: return false;
    }
    return true;
}

void TConstellationOptions::ReceiveMessage(TMessage* message) {
    // This comes first because TakePaneValue treats the message's second value as a live pane.
    if (DyingBroadcaster(message) != nullptr) return;
    if (!TakePaneValue(*message)) {
        TLabelOptions::ReceiveMessage(message);
        return;
    }
    // Reached for every value taken, even one that left its field unchanged.
    RedrawAssociatedScene();
}
