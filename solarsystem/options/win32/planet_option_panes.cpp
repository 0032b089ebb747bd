// The planet options in their dialogs: each pane is found by id and checked for its class,
// filled from the set (and from the handler's preferences) without being heard back, and
// heard by the set.
#include <cstdint>
#include <utility>

#include "framework/controls/colour_swatches.h"
#include "framework/controls/control.h"
#include "framework/controls/edit_text.h"
#include "framework/controls/real_range_control.h"
#include "framework/views/multi_panel_view.h"
#include "framework/views/view.h"
#include "solarsystem/options/planet_option_panes.h"
#include "solarsystem/options/planet_options.h"
#include "solarsystem/planet_handler.h"
#include "solarsystem/surface/planet_mapper.h"

namespace {

using namespace planet_panes;

constexpr PaneIDT kPanels = 0x506C5076;   // 'PlPv': the tabs' panels of the planet dialog

// Panes that show one value: check boxes, radio buttons, the glare popup.
constexpr int32_t kControls[] = {kNamesOnly,  kSecondStyleOnly, kBothStyles, kSuppressBodyLabels,
                                 kLitDarkSide, kEnlargeMoon,    kGlare};
constexpr int32_t kSliders[] = {kPointBrightness, kTrailLength, kSurfaceContrast, kDarkSideBrightness};

template <class T>
T* PaneIn(LView& view, int32_t id) {
    return dynamic_cast<T*>(view.FindPaneWithId(PaneIDT(id)));
}

template <class T>
void Listen(LView& view, int32_t id, LListener* listener) {
    if (auto* broadcaster = dynamic_cast<LBroadcaster*>(PaneIn<T>(view, id))) broadcaster->AttachListener(listener);
}

void SetValue(LView& view, int32_t id, int32_t value) {
    if (auto* control = PaneIn<LControl>(view, id)) control->SetNumericValue(value);
}

void SetSlider(LView& view, int32_t id, double value) {
    if (auto* slider = PaneIn<LRealRangeControl>(view, id)) slider->SetHighValue(value, true);
}

void SetSwatch(LView& view, int32_t id, const TRGBColor& colour) {
    if (auto* swatch = PaneIn<LColourSwatchBase>(view, id)) swatch->SetSwatchColour(colour);
}

void Enable(LPane* pane, bool on) {
    if (pane == nullptr) return;
    on ? pane->EnablePane() : pane->DisablePane();
}


}  // namespace

void TPlanetOptions::AttachPanes(LView& view) {
    SetOnOffPaneId(kOnOff);
    SetLabelViewPaneId(kLabelView);
    // Every tab's panes must exist before they are looked for.
    if (auto* panels = PaneIn<LMultiPanelView>(view, int32_t(kPanels))) panels->BuildAllPanels();
    TSolarSystemOptions::AttachPanes(view);
    // The switches and colours of the set's fields (the globe detail switch may be any pane
    // that broadcasts: the box of a cluster).
    AttachOptionFieldPanes(*this, view, Fields());
    for (int32_t id : kControls) Listen<LControl>(view, id, this);
    for (int32_t id : kSliders) Listen<LRealRangeControl>(view, id, this);
    for (int32_t id = kFirstSmallBodyColour; id <= kLastSmallBodyColour; ++id)
        Listen<LColourSwatchBase>(view, id, this);
    if (auto* field = PaneIn<LEditText>(view, kTrailLabelStep)) {
        field->AttachListener(this);
        field->SelectAllText();
    }
}

void TPlanetOptions::UpdatePanes(LView& view) {
    TSolarSystemOptions::UpdatePanes(view);
    const bool listening = IsListening();
    StopListening();
    const int32_t style = ChooseLabelStyle();
    for (int32_t i = 0; i < 3; ++i)
        if (i != style) SetValue(view, kNamesOnly + i, 0);
    SetValue(view, kNamesOnly + style, 1);
    UpdateOptionFieldPanes(*this, view, Fields());
    SetValue(view, kLitDarkSide, hideDarkSide ? 0 : 1);
    SetValue(view, kTrailLabelStep, trailLabelStep);
    SetSlider(view, kPointBrightness, pointBrightnessOffset);
    SetSlider(view, kSurfaceContrast, TPlanetMapper::GetSurfaceContrast());
    SetSlider(view, kDarkSideBrightness, darkSideBrightness);
    Enable(view.FindPaneWithId(PaneIDT(kDarkSideBrightness)), !hideDarkSide);
    Enable(view.FindPaneWithId(PaneIDT(kGlobeDetailGroup)), surfaceDetail);
    if (gPlanetHandler != nullptr) {
        const TSolarSystemPreferences& preferences = gPlanetHandler->GetPreferences();
        SetValue(view, kSuppressBodyLabels, preferences.suppressBodyLabels ? 1 : 0);
        SetValue(view, kEnlargeMoon, preferences.enlargeMoon ? 1 : 0);
        SetValue(view, kGlare, preferences.glareMode);
        SetSlider(view, kTrailLength, preferences.trailLength);
        for (int32_t i = 0; i < 6; ++i)
            SetSwatch(view, kFirstSmallBodyColour + i, preferences.*kSmallBodyColours[i]);
    }
    SetListening(listening);
}

