/*
 * Links the thumb's place on a slider track to a scene's horizontal field of view, in both
 * directions. A value message from the slider itself turns the thumb's fraction into a field and
 * redraws the scene at once; a scale message runs the other way and places the thumb from the
 * scene's field. The ends of the track are asked for anew on each pass, in radians. A whole drag
 * is wrapped as one undoable action.
 */
#include "panels/toolbar/zoom_slider.h"
#include "panels/panels_services.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "foundation/geometry/zoom_scale.h"
#include "foundation/text/angle_text.h"
#include "foundation/values/product_identity.h"
#include "framework/views/view.h"
#include "panels/panel_messages.h"
#include "panels/panel_string_lists.h"
#include "scene/pane/scene.h"
#include "scene/tracking/view_actions.h"
#include "scene/situation/situation.h"

namespace {

constexpr int16_t kHelpItem = 6;
constexpr double kPastTheEnd = 10.0;
constexpr double kThumbTolerance = 0.005;
constexpr uint8_t kQuickRedraw = 2;

double Widest() {
    const auto widest = PanelsServices().widestField;
    return widest != nullptr ? widest() : std::numbers::pi;
}

double Smallest() {
    const TProductIdentity* edition = GetProductIdentity(false);
    // With no product identity the end of the track falls back to 0.1 degree, about 0.00175
    // radians.
    return edition != nullptr ? edition->GetSmallestFieldOfView(true) : 0.1 * std::numbers::pi / 180.0;
}

}  // namespace

TZoomSlider::TZoomSlider(LStream* stream) : TNeoSlider(stream) {
    AttachListener(this);
    if (LBroadcaster* preferences = PanelsServices().fieldPreferences) preferences->AttachListener(this);
}

TZoomSlider::~TZoomSlider() { TSceneAssociationMixin::SetScene(nullptr); }

TScene* TZoomSlider::GetScene() const { return dynamic_cast<TScene*>(GetAssociatedScene()); }

// The value can lie past the maximum, so the clamp matters: 110 of 100 counts as 1.0. A zero
// maximum gives 0 instead of a division by zero.
double TZoomSlider::Fraction() const {
    const double maximum = GetMaximum();
    return maximum != 0.0 ? std::clamp(GetHighValue() / maximum, 0.0, 1.0) : 0.0;
}

void TZoomSlider::SetScene(TSceneAssociationHost* host) {
    TSceneAssociationMixin::SetScene(host);
    if (TScene* scene = GetScene()) {
        scene->AttachListener(this);
        scene->GetProjector().AttachListener(this);
        FollowScene();
    }
}

void TZoomSlider::OnCreationComplete() {
    TNeoSlider::OnCreationComplete();
    // A field below the smallest puts the thumb past the end of the track.
    SetUnbounded(true);
    if (LView* super = GetSuperView()) mFieldDisplay = super->FindPaneWithId(kFieldDisplayPaneID);
}

void TZoomSlider::ReceiveMessage(TMessage* message) {
    TScene* scene = GetScene();
    if (scene == nullptr || message == nullptr) return;
    const int32_t number = message->GetNumber();
    const double widest = Widest(), smallest = Smallest();
    // The second value tells whose message it is. The cast to LPane matters: with several base
    // classes the address of that part can differ from the address of the whole object.
    if (number == GetValueMessage() && number != 0 &&
        message->GetSecondValue() == reinterpret_cast<intptr_t>(static_cast<LPane*>(this))) {
        scene->SetFieldOfView(ZoomFieldFromFraction(Fraction(), widest, smallest), true);
        // The field is saved with the document.
        if (TSituation* situation = scene->GetSituation()) situation->SetModified(true);
        scene->DrawWithTemporaryFlag(kQuickRedraw);
        EstablishFocus(nullptr);
        if (mFieldDisplay != nullptr) {
            mFieldDisplay->DrawPane(nullptr, true, true);
            EstablishFocus(nullptr);
        }
        return;
    }
    if (number != msg_ScaleChanged && number != msg_WholeSkyZoomChanged) return;
    FollowScene();
}

// Both callers have checked that a scene is set; it is used here without a test.
void TZoomSlider::FollowScene() {
    TScene* scene = GetScene();
    const double widest = Widest(), smallest = Smallest();
    const double width = scene->GetFieldOfViewExtents(true).horizontal;
    double value = GetHighValue();
    if (width < smallest) {
        value = GetMaximum() + kPastTheEnd;   // the thumb past the end of the track
    } else {
        const double fraction = ZoomFractionFromField(width, widest, smallest);
        // The thumb moves only when it is off by more than half a percent of the track, so small
        // differences do not nudge it. With a maximum of 200 and a value of 100, a fraction of
        // 0.503 leaves it alone and 0.51 moves it to 102.
        if (std::fabs(fraction - Fraction()) > kThumbTolerance) value = fraction * GetMaximum();
    }
    if (value != GetHighValue()) {
        SetHighValue(value, true);
        DrawPane(nullptr, true, true);
    }
    // The text is redrawn even when the thumb stayed put, since a change within the tolerance
    // still alters the field.
    if (mFieldDisplay != nullptr) {
        mFieldDisplay->DrawPane(nullptr, true, true);
        // Drawn during a glide's frames, the text goes to the sky's port: the next paint
        // shows it where it belongs.
        mFieldDisplay->InvalidateFrame();
    }
}

bool TZoomSlider::TrackThumb(int16_t thumb, QDPoint point, uint32_t modifiers) {
    TScene* scene = GetScene();
    if (scene == nullptr) return false;
    // One drag is one undoable zoom, as one press of a zoom button is.
    std::unique_ptr<TZoomAction> before = TZoomAction::OfView(*scene);
    const double field = scene->GetFieldOfViewExtents(true).horizontal;
    EstablishFocus(nullptr);
    const bool tracked = TNeoSlider::TrackThumb(thumb, point, modifiers);
    TSituation* situation = scene->GetSituation();
    // A drag that ends on the field it began with submits nothing, and the unique_ptr then deletes
    // the captured action.
    if (situation != nullptr && scene->GetFieldOfViewExtents(true).horizontal != field)
        situation->SubmitUndoableAction(before.release());
    return tracked;
}

bool TZoomSlider::GetHelpString(int32_t, LString& text) {
    text.AssignStringListItem(kToolbarHelpListID, kHelpItem);
    TScene* scene = GetScene();
    if (scene == nullptr) return true;
    std::string help(reinterpret_cast<const char*>(text.TextPtr()), text.Length());
    const size_t at = help.find("@1");
    if (at == std::string::npos) return true;
    LStr255 field;
    FormatAngleLargestUnit(scene->GetFieldOfViewExtents(true).horizontal, field, true);
    help.replace(at, 2, reinterpret_cast<const char*>(field.TextPtr()), field.Length());
    // The length is passed as one byte, so the help is cut at 255 characters before the cast; 260
    // would otherwise wrap to 4.
    text.AssignRaw(reinterpret_cast<const uint8_t*>(help.data()), uint8_t(std::min<size_t>(help.size(), 255)));
    return true;
}
