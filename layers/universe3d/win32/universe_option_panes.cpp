// The universe's option set in its options page: the sliders, boxes and name buttons show
// and take its fields, the highlight popup brings the list of its kind forward, and the five
// attribute lists edit the filter's id lists themselves.
#include <cmath>

#include "framework/controls/control.h"
#include "framework/controls/real_range_control.h"
#include "framework/tables/table_parts.h"
#include "framework/views/multi_panel_view.h"
#include "framework/views/view.h"
#include "layers/attributes/attribute_lists.h"
#include "layers/attributes/state_list_view.h"
#include "layers/universe3d/universe_options.h"
#include "scene/pane/scene.h"

namespace {

// Packs four characters into one number with the first in the highest byte: "High" gives
// 0x48696768. The array length of 5 counts the closing zero, so a code of any other length does
// not compile.
constexpr PaneIDT Id(const char (&code)[5]) {
    return PaneIDT(uint32_t(uint8_t(code[0])) << 24 | uint32_t(uint8_t(code[1])) << 16 |
                   uint32_t(uint8_t(code[2])) << 8 | uint32_t(uint8_t(code[3])));
}

constexpr int32_t kOnOffPane = 21200;
constexpr int32_t kLabelView = 21212;
constexpr int32_t kLabelCountSlider = 21218;
constexpr int32_t kOffsetSlider = 21230;
constexpr int32_t kSizeScaleSlider = 21235;
constexpr int32_t kSaturationSlider = 21231;
constexpr int32_t kViewDepthSlider = 21232;
constexpr int32_t kWindowBox = 21233;
constexpr int32_t kWindowSlider = 21234;
constexpr PaneIDT kPanels = Id("MuPa");
constexpr PaneIDT kHighlightKind = Id("HiKi");
constexpr PaneIDT kWindowPanes = Id("mCut");
constexpr PaneIDT kBrightnessSlider = Id("gBri");
constexpr PaneIDT kCommonNameButton = Id("PrfC");
constexpr PaneIDT kNameButton = Id("PrfT");
constexpr PaneIDT kDesignationButton = Id("PrfP");
constexpr PaneIDT kHighlightBox = Id("High");
constexpr PaneIDT kAllButton = Id("AllO");
constexpr PaneIDT kFamilyList = Id("AtFa");
constexpr PaneIDT kNamedFilamentList = Id("AtFn");
constexpr PaneIDT kFilamentList = Id("AtLi");
constexpr PaneIDT kTypeList = Id("AtTy");
constexpr PaneIDT kGroupList = Id("AtGr");
constexpr PaneIDT kShowAttributes = Id("ShAt");
constexpr PaneIDT kShowGroups = Id("ShGr");

// The panes the set hears besides its fields' boxes (the lists are bound on their own).
constexpr PaneIDT kHeardPanes[] = {kHighlightKind,     PaneIDT(kLabelCountSlider), PaneIDT(kOffsetSlider),
                                   PaneIDT(kSizeScaleSlider), PaneIDT(kSaturationSlider), PaneIDT(kViewDepthSlider),
                                   PaneIDT(kWindowBox), PaneIDT(kWindowSlider), kBrightnessSlider,
                                   kCommonNameButton,  kNameButton,            kDesignationButton,
                                   kHighlightBox,      kAllButton,             kShowAttributes,
                                   kShowGroups};

// Gives null both when the pane is missing and when it is of another type, so a layout may leave
// panes out and callers need a single test.
template <class T>
T* PaneIn(LView& view, PaneIDT id) {
    return dynamic_cast<T*>(view.FindPaneWithId(id));
}

void SetValue(LView& view, PaneIDT id, int32_t value) {
    if (auto* pane = view.FindPaneWithId(id)) pane->SetNumericValue(value);
}

// These sliders keep their one value as the high end of a range; TakePaneValue reads it back from
// the same end.
void SetHigh(LView& view, PaneIDT id, double value) {
    if (auto* slider = PaneIn<LRealRangeControl>(view, id)) slider->SetHighValue(value, true);
}

void EnableIf(LPane* pane, bool on) {
    if (pane == nullptr) return;
    on ? pane->EnablePane() : pane->DisablePane();
}

// The options view that holds a sending pane: its outermost view.
LView* ViewHolding(const TMessage& message) {
    // The message carries the sending pane as a pointer in its second value. A null one gives a
    // null view, which callers must test for.
    auto* sender = reinterpret_cast<LPane*>(message.GetSecondValue());
    LView* root = sender != nullptr ? sender->GetSuperView() : nullptr;
    while (root != nullptr && root->GetSuperView() != nullptr) root = root->GetSuperView();
    return root;
}

LRealRangeControl* Slider(const TMessage& message) {
    return dynamic_cast<LRealRangeControl*>(reinterpret_cast<LPane*>(message.GetSecondValue()));
}

// The panel of the highlight mode comes forward (modes 1 to 5).
void ShowModePanel(LView* view, int32_t mode) {
    // Panels are numbered from 1, as the modes are. A mode beyond the panels the layout really has
    // leaves the front panel as it is.
    auto* panels = view != nullptr ? PaneIn<LMultiPanelView>(*view, kPanels) : nullptr;
    if (panels != nullptr && mode >= 1 && mode <= panels->GetPanelCount()) panels->BringPanelForward(uint16_t(mode), false);
}

}  // namespace

int16_t T3dOptions::GetDialogId() const { return kUniverseOptionsLayout; }

// The panels are built before anything is looked up, so that panes lying inside them can be found
// and listened to. The two pane ids are likewise set before the base class attaches its own panes.
void T3dOptions::AttachPanes(LView& view) {
    if (auto* panels = PaneIn<LMultiPanelView>(view, kPanels)) panels->BuildAllPanels();
    SetOnOffPaneId(kOnOffPane);
    SetLabelViewPaneId(kLabelView);
    TLabelOptions::AttachPanes(view);
    AttachOptionFieldPanes(*this, view, Fields());
    for (PaneIDT id : kHeardPanes)
        if (auto* pane = PaneIn<LBroadcaster>(view, id)) pane->AttachListener(this);
    struct Binding {
        PaneIDT pane;
        TStateList* states;
        TAttributeList* rows;
        bool twoNames;
    };
    // The three filament lists are different views of one set of states: switching an entry in any
    // of them changes mFilter.filaments. The states are held by address, so the lists edit this
    // option set directly and must not outlive it.
    const Binding bindings[] = {{kFamilyList, &mFilter.filaments, &gFamilyList, false},
                                {kNamedFilamentList, &mFilter.filaments, &gNamedFilamentList, false},
                                {kFilamentList, &mFilter.filaments, &gFilamentList, true},
                                {kTypeList, &mFilter.types, &gTypeList, false},
                                {kGroupList, &mFilter.groups, &gGroupList, false}};
    // Null when the associated scene is of another type; the lists are then given a null scene.
    auto* scene = dynamic_cast<TScene*>(GetAssociatedScene());
    for (const Binding& b : bindings) {
        auto* list = PaneIn<TStateListView>(view, b.pane);
        if (list == nullptr) continue;
        list->SetScene(scene);
        list->AttachListener(this);
        list->SetStateList(b.states);
        list->SetNameFlag(b.twoNames);
        list->SetStorage(new LTableArrayStorage(list, b.rows));
    }
}

// Writes the fields into the panes. Listening is off meanwhile, because a control that announces
// its new value would otherwise send it back through ReceiveMessage as if the user had changed it.
void T3dOptions::UpdatePanes(LView& view) {
    TLabelOptions::UpdatePanes(view);
    const bool listening = IsListening();
    StopListening();
    SetValue(view, kHighlightKind, mFilter.highlightMode);
    ShowModePanel(&view, mFilter.highlightMode);
    UpdateOptionFieldPanes(*this, view, Fields());
    SetHigh(view, PaneIDT(kLabelCountSlider), greatestLabelCount);
    SetHigh(view, PaneIDT(kOffsetSlider), magnitudeOffset);
    SetHigh(view, PaneIDT(kSizeScaleSlider), sizeScale);
    SetHigh(view, PaneIDT(kSaturationSlider), tintSaturation);
    SetHigh(view, PaneIDT(kViewDepthSlider), mFilter.viewDepth);
    SetValue(view, PaneIDT(kWindowBox), mFilter.windowOn ? 1 : 0);
    EnableIf(view.FindPaneWithId(kWindowPanes), mFilter.windowOn);
    // The one slider here with two ends: the low end holds the brightest limit and the high end
    // the faintest, matching the kWindowSlider case in TakePaneValue.
    if (auto* window = PaneIn<LRealRangeControl>(view, PaneIDT(kWindowSlider))) {
        window->SetLowValue(mFilter.brightest, true);
        window->SetHighValue(mFilter.faintest, true);
    }
    SetHigh(view, kBrightnessSlider, brightness);
    // The three buttons are set from one field, so at most one of them is on.
    SetValue(view, kCommonNameButton, nameStyle == kShowCommonName ? 1 : 0);
    SetValue(view, kNameButton, nameStyle == kShowName ? 1 : 0);
    SetValue(view, kDesignationButton, nameStyle == kShowCatalogueNumber ? 1 : 0);
    SetValue(view, kHighlightBox, mFilter.highlightOn ? 1 : 0);
    // The lists read their states straight from the filter, so they need only a repaint and no
    // value.
    for (PaneIDT id : {kFamilyList, kNamedFilamentList, kFilamentList, kTypeList, kGroupList})
        if (LPane* list = view.FindPaneWithId(id)) list->InvalidateFrame();
    // Puts back the state found on entry instead of turning listening on, so a caller that had
    // switched it off stays deaf.
    SetListening(listening);
}

// True means the message belonged to one of these panes, even if its value was unusable and
// nothing was stored. False lets ReceiveMessage try its other cases.
bool T3dOptions::TakePaneValue(const TMessage& message) {
    if (TakeOptionFieldMessage(*this, message, Fields())) return true;
    const int32_t number = message.GetNumber();
    const intptr_t value = message.GetFirstValue();
    switch (number) {
        case kWindowBox:
            mFilter.windowOn = value == 1;
            // The panes that depend on the window box follow it at once, without a full
            // UpdatePanes.
            if (LView* view = ViewHolding(message)) EnableIf(view->FindPaneWithId(kWindowPanes), mFilter.windowOn);
            return true;
        case kLabelCountSlider:
        case kOffsetSlider:
        case kSizeScaleSlider:
        case kSaturationSlider:
        case kViewDepthSlider:
        // The slider messages leave this first switch and share the checks below; the second
        // switch then stores the value.
        case kWindowSlider: break;
        default: return false;
    }
    // A slider's message: its values, finite ones only.
    const LRealRangeControl* slider = Slider(message);
    if (slider == nullptr) return true;
    const double high = slider->GetHighValue();
    if (!std::isfinite(high)) return true;
    switch (number) {
        case kLabelCountSlider:
            // The bounds are tested before the cast, since converting a double outside the range
            // of int32_t is undefined. The cast drops the fraction: 12.9 becomes 12.
            if (high >= 0.0 && high < 2147483647.0) greatestLabelCount = int32_t(high);
            break;
        case kOffsetSlider: magnitudeOffset = high; break;
        case kSizeScaleSlider:
            // Zero or a negative scale is ignored and the former one stays.
            if (high > 0.0) sizeScale = high;
            break;
        case kSaturationSlider: tintSaturation = high; break;
        case kViewDepthSlider: mFilter.viewDepth = high; break;
        case kWindowSlider:
            // The high end was checked above, the low end only here. If the low end is not finite,
            // the faintest limit is still taken.
            if (std::isfinite(slider->GetLowValue())) mFilter.brightest = slider->GetLowValue();
            mFilter.faintest = high;
            break;
        default: break;
    }
    return true;
}

// Two flags steer the end: handled says whether the message was one of this set's own, changed
// whether Changed() is called as well as the redraw. Messages not handled go on to the base class.
void T3dOptions::ReceiveMessage(TMessage* message) {
    // Comes before anything reads the message's values as a pane or a setting, because a
    // broadcaster announcing its end is not reporting a choice.
    if (DyingBroadcaster(message) != nullptr) return;
    const bool listening = IsListening();
    StopListening();
    const int32_t number = message->GetNumber();
    const intptr_t value = message->GetFirstValue();
    bool handled = true;
    bool changed = true;
    if (TakePaneValue(*message)) {
    } else if (number == int32_t(kHighlightKind)) {
        // A value outside the modes is dropped but still counts as handled, so the base class does
        // not see it.
        if (value >= T3dObjectArrayFilter::kByFilament && value <= T3dObjectArrayFilter::kByType) {
            mFilter.highlightMode = int32_t(value);
            ShowModePanel(ViewHolding(*message), mFilter.highlightMode);
        }
        changed = false;
    } else if (number == int32_t(kBrightnessSlider)) {
        if (const LRealRangeControl* slider = Slider(*message); slider != nullptr && std::isfinite(slider->GetHighValue()))
            brightness = slider->GetHighValue();
        changed = false;
    } else if (number == int32_t(kCommonNameButton) || number == int32_t(kNameButton) ||
               number == int32_t(kDesignationButton)) {
        // Choosing one button may also bring a message with value 0 from the button going off.
        // Such a message leaves nameStyle alone.
        changed = value == 1;
        if (changed)
            nameStyle = number == int32_t(kCommonNameButton) ? kShowCommonName
                        : number == int32_t(kNameButton)     ? kShowName
                                                             : kShowCatalogueNumber;
    } else if (number == int32_t(kHighlightBox)) {
        mFilter.highlightOn = value == 1;
        changed = false;
    } else if (number == int32_t(kAllButton)) {
        // Any mode other than group or type falls to the filament states. The list is taken by
        // reference, so SetAllOn changes the filter itself.
        TStateList& list = mFilter.highlightMode == T3dObjectArrayFilter::kByGroup  ? mFilter.groups
                           : mFilter.highlightMode == T3dObjectArrayFilter::kByType ? mFilter.types
                                                                                    : mFilter.filaments;
        list.SetAllOn();
        if (LView* view = ViewHolding(*message))
            if (LPane* panels = view->FindPaneWithId(kPanels)) panels->InvalidateFrame();
        changed = false;
    } else {
        handled = false;
    }
    // Listening is restored before the base class, Changed() or the redraw runs, so messages sent
    // from there are heard again.
    SetListening(listening);
    if (!handled) {
        TLabelOptions::ReceiveMessage(message);
        return;
    }
    // The redraw follows every handled message, including those for which changed is false.
    if (changed) Changed();
    RedrawAssociatedScene();
}
