// The horizon options' panel: which pane shows which field, the two popups (the ground's
// panoramas and the sceneries), and which panes are enabled for the chosen source.
#include <initializer_list>

#include "framework/controls/control.h"
#include "framework/controls/popup_button.h"
#include "framework/views/view.h"
#include "horizon/horizon_editing.h"
#include "horizon/horizon_options.h"
#include "horizon/panorama/ground_panoramas.h"
#include "horizon/panorama/panorama.h"
#include "horizon/scenery/scenery_manager.h"
#include "horizon/scenery/win32/scenery_popup.h"
#include "location/planet_location.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"

namespace {

// Panes whose messages this object hears. ReceivePanelMessage handles only three of them itself
// and returns false for the rest.
constexpr int32_t kListenedPanes[] = {kHorizonShownPane,   kSceneryPopupPane,  kSourceNonePane,     kSourceSceneryPane,
                                      kGroundStyle1Pane,   kGroundStyle0Pane,  kGroundStyle2Pane,   kCompassLabelsPane,
                                      kSceneryPicturesPane, kSunReflectionPane, kPicturesDaylightPane, kSourcePanoramaPane,
                                      kPanoramaPopupPane};

// Null both when the view has no such pane and when the pane is of another class, so callers need
// one test.
template <class T>
T* PaneIn(LView& view, int32_t id) {
    return dynamic_cast<T*>(view.FindPaneWithId(PaneIDT(id)));
}

// An id the view does not have is ignored, as in SetValue, so a panel may leave panes out.
void Enable(LView& view, int32_t id, bool on) {
    if (LPane* pane = view.FindPaneWithId(PaneIDT(id))) on ? pane->EnablePane() : pane->DisablePane();
}

// Through the pane, so that a clustered box passes the value to its own check box.
void SetValue(LView& view, int32_t id, int32_t value) {
    if (LPane* pane = view.FindPaneWithId(PaneIDT(id))) pane->SetNumericValue(value);
}

// The host may be something other than a scene; the cast then gives null, and LocationOf passes
// that null on.
TSituation* SituationOf(TSceneAssociationHost* host) {
    auto* scene = dynamic_cast<TScene*>(host);
    return scene != nullptr ? scene->GetSituation() : nullptr;
}

TPlanetLocation* LocationOf(TSituation* situation) {
    return situation != nullptr ? dynamic_cast<TPlanetLocation*>(situation->GetLocation()) : nullptr;
}

}  // namespace

void THorizonOptions::AttachPanes(LView& view) {
    TOptions::AttachPanes(view);
    for (int32_t id : kListenedPanes)
        if (auto* pane = PaneIn<LBroadcaster>(view, id)) pane->AttachListener(this);
    // Filled once, in the list's order: item n is panorama n.
    if (auto* popup = PaneIn<LPopupButton>(view, kPanoramaPopupPane); popup != nullptr && popup->ItemCount() == 0) {
        if (const TPanoramaList* list = GetGroundPanoramaList()) {
            LStr255 name;
            // Numbering starts at 1 and the first failed name lookup ends the loop. With three
            // panoramas, 1 to 3 are appended and 4 stops it. The popup's value can therefore be
            // used directly as a panorama number in ReceivePanelMessage.
            for (int32_t i = 1; list->GetPanoramaName(i, name); ++i) popup->AppendItem(name);
        }
    }
}

void THorizonOptions::UpdatePanes(LView& view) {
    TOptions::UpdatePanes(view);
    // Listening is off while the panes are filled in. Otherwise a value set here could come back
    // as if the user had changed it: the one for kHorizonShownPane would toggle the horizon again.
    // The earlier state is kept, so a call made while not listening does not switch it on.
    const bool listening = IsListening();
    StopListening();
    TSituation* situation = SituationOf(GetAssociatedScene());
    TPlanetLocation* location = LocationOf(situation);
    bool enabled = false, usesMark = false;
    uint16_t mark = 0;
    LStr255 ignored;
    // Only enabled is used; mark and text are there because the call fills them in.
    GetCommandStatus(situation, cmd_ToggleHorizon, enabled, usesMark, mark, ignored);
    Enable(view, kHorizonShownPane, enabled);
    SetValue(view, kHorizonShownPane, IsEnabled() ? 1 : 0);
    // The panorama popup shows the chosen name's place in the list, -1 when it is not there.
    int32_t index = -1;
    if (const TPanoramaList* list = GetGroundPanoramaList()) list->FindPanorama(panoramaName, index);
    SetValue(view, kPanoramaPopupPane, index);
    SetValue(view, kSourceNonePane, horizonSource == kHorizonSourceNone ? 1 : 0);
    SetValue(view, kSourceSceneryPane, horizonSource == kHorizonSourceScenery ? 1 : 0);
    SetValue(view, kSourcePanoramaPane, horizonSource == kHorizonSourcePanorama ? 1 : 0);
    const UScenery* manager = GetSceneryManager();
    // The scenery popup needs a planet location and at least one known scenery, and further down
    // also the scenery source.
    const bool sceneries = location != nullptr && manager != nullptr && manager->CountSceneries() > 0;
    LStr255 scenery;
    // The name stays empty without a location, which also disables the pictures box below.
    if (location != nullptr) location->GetSceneryName(scenery);
    if (auto* popup = PaneIn<TSceneryPopup>(view, kSceneryPopupPane)) popup->SelectByName(scenery);
    Enable(view, kPanoramaPopupPane, horizonSource == kHorizonSourcePanorama);
    Enable(view, kSceneryPopupPane, horizonSource == kHorizonSourceScenery && sceneries);
    // Ground style 0 cannot be chosen while the panorama is the source; the other two styles are
    // left as they are.
    Enable(view, kGroundStyle0Pane, horizonSource != kHorizonSourcePanorama);
    Enable(view, kSceneryPicturesPane, scenery.Length() > 0);
    SetValue(view, kSceneryPicturesPane, showSceneryPictures ? 1 : 0);
    // Inverted: the box is on when pictures follow the daylight, while the field says that they
    // ignore it.
    SetValue(view, kPicturesDaylightPane, picturesIgnoreDaylight ? 0 : 1);
    SetValue(view, kSunReflectionPane, showSunReflection ? 1 : 0);
    // The three style panes act as one choice: a mode of 0, 1 or 2 turns on just its own pane. The
    // panes are not numbered in the order they are set here.
    const uint8_t mode = GetGroundMode();
    SetValue(view, kGroundStyle1Pane, mode == 1 ? 1 : 0);
    SetValue(view, kGroundStyle0Pane, mode == 0 ? 1 : 0);
    SetValue(view, kGroundStyle2Pane, mode == 2 ? 1 : 0);
    SetValue(view, kCompassLabelsPane, showCompassLabels ? 1 : 0);
    SetListening(listening);
}

// The message's number is the pane's id and its first value the pane's new value. True means the
// message was dealt with here, even if nothing changed.
bool THorizonOptions::ReceivePanelMessage(TMessage* message) {
    const int32_t value = message->GetFirstValue();
    TSituation* situation = SituationOf(GetAssociatedScene());
    switch (message->GetNumber()) {
        case kHorizonShownPane:
            // Editing ends before the toggle, so the editor does not stay active over a horizon
            // that has been hidden.
            SetHorizonEditing(situation, false);
            HandleCommand(situation, cmd_ToggleHorizon);
            return true;
        case kPanoramaPopupPane: {
            LStr255 name;
            // A number outside the list leaves the chosen name as it was. The name is stored and
            // not the number, and UpdatePanes looks its place up again.
            if (const TPanoramaList* list = GetGroundPanoramaList(); list != nullptr && list->GetPanoramaName(value, name))
                panoramaName = name;
            return true;
        }
        case kSceneryPopupPane: {
            // The second value carries the sending pane's address. It is read back as LPane first,
            // and the dynamic cast then rejects a pane that is not a scenery popup.
            auto* popup = dynamic_cast<TSceneryPopup*>(reinterpret_cast<LPane*>(message->GetSecondValue()));
            TPlanetLocation* location = LocationOf(situation);
            if (popup == nullptr || location == nullptr) return true;
            LStr255 text;
            popup->GetSelectedName(text);
            // The scenery belongs to the location and not to these options, so without a planet
            // location the choice is dropped.
            location->SetSceneryByName(text);
            return true;
        }
        default: return false;
    }
}

void THorizonOptions::RefreshPanelOf(TMessage* message) {
    auto* sender = reinterpret_cast<LPane*>(message->GetSecondValue());
    if (sender == nullptr) return;
    // The sender is only trusted once it is found among this panel's panes.
    LView* view = sender->GetSuperView();
    if (view == nullptr || view->FindPaneWithId(PaneIDT(message->GetNumber())) != sender) return;
    UpdatePanes(*view);
}
