// The guide option sets in the guides dialog: one grid-choice control shared by every frame
// (the grid goes to the frame it names) and, per frame, a panel of the frame's parts.
#include "foundation/messaging/colour_message.h"
#include "framework/controls/colour_swatches.h"
#include "framework/controls/control.h"
#include "framework/views/view.h"
#include "layers/guides/guide_options.h"

namespace {

// AttachPanes walks the ids from kPolesBox to kLabelsBox, so a new panel control that sends
// messages needs an id inside that run. TakePaneValue compares message numbers with the same
// values.
enum GuidePane : int32_t {
    kPolesBox = 20101,
    kEquatorBox = 20102,
    kMeridianBox = 20103,
    kCircleSwatch = 20104,
    kCircleAltSwatch = 20105,
    kGridBox = 20106,
    kDensityPopup = 20107,
    kGridSwatch = 20108,
    kGridAltSwatch = 20109,
    k3dBox = 20110,
    kIndicatorRadio = 20111,
    kSpaceGuidesRadio = 20112,
    kAxesRadio = 20113,
    kPlaneRadio = 20114,
    kBothRadio = 20115,
    kPlaneSwatch = 20116,
    kPlaneAltSwatch = 20117,
    kMarkObjectsBox = 20118,
    kLabelsBox = 20119,
    kGridChoice = 20120,
    k3dGroup = 20152,
};
constexpr PaneIDT kSpaceGuidesGroup = 'LVie';

template <class T>
T* PaneIn(LView& view, int32_t id) {
    // Gives null both for a missing pane and for one of another type, so callers test the result
    // and skip the control.
    return dynamic_cast<T*>(view.FindPaneWithId(PaneIDT(id)));
}

void EnableIf(LPane* pane, bool on) {
    if (pane == nullptr) return;
    on ? pane->EnablePane() : pane->DisablePane();
}

// The popup's choice for a density: 1 dense, 2 normal, 3 sparse.
int32_t DensityChoice(uint8_t density) {
    if (density == 2 || density == 3 || density == 6) return 1;
    if (density == 5 || density == 7) return 3;
    return 2;
}

}  // namespace

void TGuideOptionsBase::AttachPanes(LView& view) {
    TLabelOptions::AttachPanes(view);
    // The shared control sits outside the frame's panel, so it is attached before the panel is
    // looked up and works even when that panel is missing.
    if (auto* choice = PaneIn<LControl>(view, kGridChoice)) choice->AttachListener(this);
    auto* panel = PaneIn<LView>(view, mPanelId);
    if (panel == nullptr) return;
    for (int32_t id = kPolesBox; id <= kLabelsBox; ++id)
        if (auto* pane = PaneIn<LBroadcaster>(*panel, id)) pane->AttachListener(this);
}

void TGuideOptionsBase::UpdatePanes(LView& view) {
    TLabelOptions::UpdatePanes(view);
    const bool listening = IsListening();
    // Messages sent by controls while they are being filled must not come back as user choices; a
    // stored density of 7, shown as choice 3, would otherwise turn into 5. The earlier state is
    // put back at the end, so an object that was not listening stays that way.
    StopListening();
    // Only a set whose grid is on writes the shared control. A set with its grid off would
    // overwrite the choice of another frame.
    if (mShowGrid)
        if (auto* choice = PaneIn<LControl>(view, kGridChoice)) choice->SetNumericValue(mGridChoice);
    if (auto* panel = PaneIn<LView>(view, mPanelId)) {
        auto set = [&](int32_t id, int32_t value) {
            if (auto* control = PaneIn<LControl>(*panel, id)) control->SetNumericValue(value);
        };
        set(kPolesBox, mShowPoles);
        set(kEquatorBox, mShowEquator);
        set(kMeridianBox, mShowMeridian);
        set(kGridBox, mShowGrid);
        set(k3dBox, mShow3dGuides);
        set(kMarkObjectsBox, mMarkObjects);
        set(kLabelsBox, AreLabelsShown());
        const std::pair<int32_t, const TRGBColor*> colours[] = {
            {kCircleSwatch, &mCircleColour}, {kCircleAltSwatch, &mCircleColourAlt},
            {kGridSwatch, &mGridColour},     {kGridAltSwatch, &mGridColourAlt},
            {kPlaneSwatch, &mPlaneGridColour}, {kPlaneAltSwatch, &mPlaneGridColourAlt}};
        for (const auto& [id, colour] : colours)
            if (auto* swatch = PaneIn<LColourSwatchBase>(*panel, id)) swatch->SetSwatchColour(*colour);
        set(kDensityPopup, DensityChoice(mGridDensity));
        EnableIf(panel->FindPaneWithId(k3dGroup), mShow3dGuides);
        set(kIndicatorRadio, mIndicatorOnly);
        set(kSpaceGuidesRadio, !mIndicatorOnly);
        EnableIf(panel->FindPaneWithId(kSpaceGuidesGroup), !mIndicatorOnly);
        // Only the radio that matches both flags is set; with both flags off, none of the three is
        // touched.
        if (mShowAxes && !mShowPlaneGrid) set(kAxesRadio, 1);
        if (!mShowAxes && mShowPlaneGrid) set(kPlaneRadio, 1);
        if (mShowAxes && mShowPlaneGrid) set(kBothRadio, 1);
    }
    SetListening(listening);
}

bool TGuideOptionsBase::TakePaneValue(const TMessage& message) {
    const int32_t number = message.GetNumber();
    const intptr_t value = message.GetFirstValue();
    auto colour = [&](TRGBColor& field) {
        // A message of another type leaves the colour alone but still counts as taken.
        if (const auto* m = dynamic_cast<const TColourMessage*>(&message)) field = m->GetColour();
    };
    switch (number) {
        case kPolesBox: mShowPoles = value == 1; break;
        case kEquatorBox: mShowEquator = value == 1; break;
        case kMeridianBox: mShowMeridian = value == 1; break;
        case kCircleSwatch: colour(mCircleColour); break;
        case kCircleAltSwatch: colour(mCircleColourAlt); break;
        case kGridBox: mShowGrid = value == 1; break;
        case kDensityPopup:
            // Choices 1, 2 and 3 are stored as densities 3, 4 and 5, which DensityChoice maps back
            // to 1, 2 and 3. Other values are ignored.
            if (value >= 1 && value <= 3) mGridDensity = uint8_t(value + 2);
            break;
        case kGridSwatch: colour(mGridColour); break;
        case kGridAltSwatch: colour(mGridColourAlt); break;
        case k3dBox: {
            mShow3dGuides = value == 1;
            // The panel of the sending box: its root view's pane of this frame.
            auto* sender = reinterpret_cast<LPane*>(message.GetSecondValue());
            // The second value must be the sending pane or null, as the cast checks nothing. The
            // climb to the topmost view is needed because mPanelId is looked up from there, as in
            // AttachPanes.
            LView* root = sender != nullptr ? sender->GetSuperView() : nullptr;
            while (root != nullptr && root->GetSuperView() != nullptr) root = root->GetSuperView();
            if (auto* panel = root != nullptr ? PaneIn<LView>(*root, mPanelId) : nullptr)
                EnableIf(panel->FindPaneWithId(k3dGroup), mShow3dGuides);
            break;
        }
        case kIndicatorRadio: mIndicatorOnly = value == 1; break;
        case kSpaceGuidesRadio: mIndicatorOnly = value != 1; break;
        case kAxesRadio:
            // Only the radio being switched on changes the flags. If the one being switched off
            // also acted, it could undo the new choice, depending on which message came first.
            if (value == 1) mShowAxes = true, mShowPlaneGrid = false;
            break;
        case kPlaneRadio:
            if (value == 1) mShowAxes = false, mShowPlaneGrid = true;
            break;
        case kBothRadio:
            if (value == 1) mShowAxes = mShowPlaneGrid = true;
            break;
        case kPlaneSwatch: colour(mPlaneGridColour); break;
        case kPlaneAltSwatch: colour(mPlaneGridColourAlt); break;
        case kMarkObjectsBox: mMarkObjects = value == 1; break;
        case kLabelsBox: SetLabelsShown(value == 1); break;
        // Each attached set compares the choice with its own number, so picking one frame also
        // turns off the grid of the others.
        case kGridChoice: mShowGrid = value == mGridChoice; break;
        default: return false;
    }
    return true;
}

void TGuideOptionsBase::ReceiveMessage(TMessage* message) {
    // This test comes first so that a message about a broadcaster being destroyed is neither read
    // as a pane value nor followed by a redraw.
    if (DyingBroadcaster(message) != nullptr) return;
    if (!TakePaneValue(*message)) {
        TLabelOptions::ReceiveMessage(message);
        return;
    }
    // Reached for every message TakePaneValue accepts, even if no option changed; those it
    // declines go to the base class instead.
    RedrawAssociatedScene();
}
