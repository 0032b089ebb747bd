/*
 * Shows the description of the observer's place in the toolbar and changes that place from a popup
 * menu. A click creates a short-lived helper, which builds the menu from the scene's situation and
 * then carries out the chosen command, mostly by travelling to a changed copy of the location. The
 * pane listens both to the situation, which tells when the location object is replaced, and to the
 * location itself, which tells when its contents change. Each drawing stores the description it
 * used, and later messages are compared with it to decide between painting at once and waiting for
 * the next paint.
 */
#include "panels/tools/location_display.h"

#include <algorithm>
#include <string>

#include "ephemeris/bodies/static_planet.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "foundation/geometry/unit_factors.h"
#include "foundation/io/stream.h"
#include "foundation/messaging/command_status.h"
#include "framework/controls/appearance_theme.h"
#include "framework/controls/theme_textures.h"
#include "location/home_location.h"
#include "location/location.h"
#include "location/planet_location.h"
#include "panels/tools/tool_popup.h"
#include "render/opengl/texture.h"
#include "scene/pane/scene.h"
#include "scene/scene_string_lists.h"
#include "scene/situation/situation.h"
#include "scene/tracking/view_actions.h"
#include "scene/view/snapshot_outputs.h"
#include "scene/view/travel_steps.h"

namespace {

constexpr int32_t kLocationDialogCommand = 4002;
constexpr int16_t kTravelUndoText = 0x44;
constexpr double kLargeBodyKilometres = 50.0;
constexpr double kMode1Factor = 0.14854426619132502;
constexpr double kMode2Factor = 2.0;
constexpr int16_t kArrowAreaWidth = 18;
enum : int16_t {
    kTitleItem = 2, kHomeItem = 3, kDialogItem = 4, kHeightTitleItem = 5, kHeight8Item = 6, kHeight4Item = 7,
    kHeight2Item = 8, kSurfaceItem = 9, kModeTitleItem = 10, kMode0Item = 11, kCurrentItem = 14,
};


std::string Describe(TLocation& location) {
    LStr255 description;
    location.GetDescription(description, true);
    return ToStdString(description);
}

// An item text with "@1" or "*" replaced.
std::string Filled(int16_t item, const char* marker, const std::string& value) {
    std::string text = ToStdString(LStr255(kToolbarTextsListID, item));
    // The first marker alone is replaced, and a text without the marker comes back as it stands.
    // With the marker "*", "Above *" and "Mars" give "Above Mars".
    const size_t at = text.find(marker);
    if (at != std::string::npos) text.replace(at, std::string(marker).size(), value);
    return text;
}

void Append(HMENU menu, int32_t command, const std::string& text, bool enabled = true, bool checked = false) {
    AppendMenuA(menu, MF_STRING | (enabled ? 0u : MF_GRAYED) | (checked ? MF_CHECKED : 0u), UINT_PTR(command),
                text.c_str());
}

std::string BodyName(const TPlanetLocation& surface) {
    LStr255 name;
    // With no static record the name stays empty, and the menu texts are then filled with nothing
    // in place of the marker.
    if (TStaticPlanet* record = surface.GetStaticRecord()) record->GetDisplayName(name);
    return ToStdString(name);
}

// The body's radius in astronomical units; 0 while the place is bound to no body.
double BodyRadius(const TPlanetLocation& surface) {
    TDynamicPlanet* body = surface.GetBody();
    return body != nullptr ? body->GetRadius() : 0.0;
}

bool CommandEnabled(TSituation& situation, int32_t command) {
    // Starts as false, so a command whose status call leaves the flag alone is shown greyed.
    bool enabled = false, usesMark = false;
    uint16_t mark = 0;
    unsigned char text[256] = {0};
    situation.GetCommandStatus(command, enabled, usesMark, mark, text);
    return enabled;
}

}  // namespace

// ---- the menu ----

void TLocationDisplayPopupHelper::BuildMenu(HMENU menu) {
    TSituation* situation = mScene != nullptr ? mScene->GetSituation() : nullptr;
    TLocation* location = situation != nullptr ? situation->GetLocation() : nullptr;
    Append(menu, cmd_PlaceTitle, ToStdString(LStr255(kToolbarTextsListID, kTitleItem)), false);
    if (location == nullptr) return;
    const TPlanetLocation* home = GetHomeLocation();
    const bool atHome = home != nullptr && location->IsSameAs(*home);
    // Just one of these two entries carries the check mark: away from home the current place gets
    // its own checked line, at home the line is left out and the home entry is checked instead.
    if (!atHome) Append(menu, cmd_PlaceCurrent, "   " + Filled(kCurrentItem, "@1", Describe(*location)), true, true);
    const auto& recent = GetRecentLocations();
    // Recent commands begin one past cmd_FirstRecentPlace: the first place gets +1, the third +3.
    // ChoiceMade undoes the same offset, so both must change together.
    for (size_t i = 0; i < recent.size(); ++i)
        Append(menu, cmd_FirstRecentPlace + int32_t(i) + 1, "   " + Describe(*recent[i]));
    // Home is offered only while it is a place on a body.
    std::string homeText = home != nullptr ? Describe(*const_cast<TPlanetLocation*>(home)) : std::string();
    Append(menu, cmd_PlaceHome, "   " + Filled(kHomeItem, "@1", homeText), home != nullptr, atHome);
    Append(menu, cmd_PlaceDialog, "   " + ToStdString(LStr255(kToolbarTextsListID, kDialogItem)),
           CommandEnabled(*situation, kLocationDialogCommand));
    // What follows needs a body, so a location of another kind ends the menu here.
    auto* surface = dynamic_cast<TPlanetLocation*>(location);
    if (surface == nullptr) return;
    const std::string body = BodyName(*surface);
    // The radius is 0 when no body is bound, which also keeps the height entries out through the
    // test below.
    const double kilometres = BodyRadius(*surface) * kKilometresPerAU;
    if (kilometres >= kLargeBodyKilometres) {
        AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
        Append(menu, cmd_PlaceHeightTitle, Filled(kHeightTitleItem, "*", body), false);
        Append(menu, cmd_PlaceSurface, "   " + Filled(kSurfaceItem, "*", body));
        const int32_t commands[] = {cmd_PlaceHeight2, cmd_PlaceHeight4, cmd_PlaceHeight8};
        const int16_t items[] = {kHeight2Item, kHeight4Item, kHeight8Item};
        // 2 << i runs through 2, 4 and 8, in step with the two arrays above. A radius of 6000 km
        // fills in 12000, 24000 and 48000; fractions of a kilometre are cut off.
        for (int i = 0; i < 3; ++i)
            Append(menu, commands[i], "   " + Filled(items[i], "*", std::to_string(int64_t(kilometres * (2 << i)))));
    }
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    Append(menu, cmd_PlaceModeTitle, Filled(kModeTitleItem, "*", body), false);
    // The mode number is added to both the command and the text item, so the three commands and
    // the three texts must stay consecutive and in mode order.
    for (int mode = 0; mode < 3; ++mode)
        Append(menu, cmd_PlaceMode0 + mode, "   " + Filled(int16_t(kMode0Item + mode), "*", body), true,
               surface->GetAnchorMode() == mode);
}

// The caller gives up the location here. mScene is used untested, so call this after ChoiceMade
// has found a location through it.
void TLocationDisplayPopupHelper::Apply(std::unique_ptr<TLocation> location, bool animate) {
    mScene->TravelTo(std::move(location), nullptr, kTravelUndoText, animate);
}

// Returns true for a command in the recent range and false for the others, whether or not anything
// was done. The range spans 500 numbers, of which the first stands for no place.
bool TLocationDisplayPopupHelper::ChoiceMade(int32_t command) {
    const bool recentRange = command >= cmd_FirstRecentPlace && command < cmd_FirstRecentPlace + 500;
    TSituation* situation = mScene != nullptr ? mScene->GetSituation() : nullptr;
    TLocation* location = situation != nullptr ? situation->GetLocation() : nullptr;
    if (location == nullptr) return recentRange;
    const bool animate = GetFlightPreferences().animation;
    if (command == cmd_PlaceHome || recentRange) {
        std::unique_ptr<TLocation> target;
        if (command == cmd_PlaceHome) {
            target = CopyHomeLocation();   // null while home is not on a body: nothing happens
        } else {
            const auto& recent = GetRecentLocations();
            // Turns the command back into a place number counted from 1. The bounds test matters
            // because 0 and numbers past the list's end still lie within the recent range.
            const size_t n = size_t(command - cmd_FirstRecentPlace);
            if (n >= 1 && n <= recent.size()) target = recent[n - 1]->Clone();
        }
        if (!target) return recentRange;
        // The move is animated only between places on the same body. The codes are compared before
        // Apply, which takes the target away and may replace the current location.
        const bool sameBody = target->GetBodyCode() == location->GetBodyCode();
        // Called before the move, while the situation still holds the place being left; the other
        // branches that change the place keep the same order.
        situation->RememberLocation();
        Apply(std::move(target), animate && sameBody);
        return recentRange;
    }
    if (command == cmd_PlaceDialog) {
        situation->DispatchCommand(kLocationDialogCommand, nullptr);
        return false;
    }
    auto* surface = dynamic_cast<TPlanetLocation*>(location);
    if (surface == nullptr) return false;
    const double radiusMetres = BodyRadius(*surface) * kMetresPerAU;
    switch (command) {
        case cmd_PlaceHeight8:
        case cmd_PlaceHeight4:
        case cmd_PlaceHeight2: {
            const double factor = command == cmd_PlaceHeight8 ? 8.0 : command == cmd_PlaceHeight4 ? 4.0 : 2.0;
            situation->RememberLocation();
            // The range is set on a clone and the current location is left alone, so the travel
            // still has the old place to start from.
            std::unique_ptr<TLocation> copy = location->Clone();
            // A multiple of the radius in metres, matching the figure in the menu: a 6000 km body
            // with factor 4 gives 24,000,000 m.
            copy->SetRange(radiusMetres * factor);
            Apply(std::move(copy), animate);
            return false;
        }
        case cmd_PlaceSurface: {
            situation->RememberLocation();
            // This choice alters the location in place instead of travelling to a copy, so the
            // elevation must be recorded before SetRange. Recorded later, undo would hold the new
            // range. Ownership of the record passes on with release.
            std::unique_ptr<TElevationAction> before = TElevationAction::OfView(*mScene);
            location->SetRange(-1.0);
            situation->SubmitUndoableAction(before.release());
            return false;
        }
        case cmd_PlaceMode0:
        case cmd_PlaceMode1:
        case cmd_PlaceMode2: {
            // Gives 0, 1 or 2, relying on consecutive mode commands just as BuildMenu does.
            const uint8_t mode = uint8_t(command - cmd_PlaceMode0);
            situation->RememberLocation();
            std::unique_ptr<TLocation> copy = location->Clone();
            if (mode > 0) {
                TDynamicPlanet* body = surface->GetBody();
                const double scaled = body != nullptr ? body->GetScaledRadius() * kMetresPerAU : 0.0;
                // Raises the range to a floor and does not lower it. With a scaled radius of
                // 1,000,000 m, mode 1 has a floor of about 148,544 m: an observer at 100,000 m is
                // moved out to it, one at 500,000 m keeps the range. Mode 2 has a floor of
                // 2,000,000 m.
                copy->SetRange(std::max(location->GetRange(), scaled * (mode == 1 ? kMode1Factor : kMode2Factor)));
            }
            Apply(std::move(copy), animate);
            // The location is fetched again because the travel was given a copy and the pointer
            // taken earlier may no longer be the current one. The mode goes on after the range has
            // been set.
            if (auto* now = dynamic_cast<TPlanetLocation*>(situation->GetLocation())) {
                if (mode == 0) now->StoreAnchorMode(0);
                else now->SetAnchorMode(mode);
            }
            return false;
        }
        default: return false;
    }
}

// ---- the pane ----

TLocationDisplay::TLocationDisplay(LStream* stream) : LView(stream) { mHasPopup = stream->ReadBoolean(); }

// Detaches from the situation and the location while the pane's members still exist; otherwise
// both would keep a listener that is gone.
TLocationDisplay::~TLocationDisplay() { SetScene(nullptr); }

TScene* TLocationDisplay::Scene() const { return dynamic_cast<TScene*>(GetAssociatedScene()); }

// Attaches to or detaches from both broadcasters as a pair. mLocation records which object was
// attached to, so the detach reaches that one even if the situation has since taken another.
void TLocationDisplay::ListenTo(TScene* scene, bool on) {
    TSituation* situation = scene != nullptr ? scene->GetSituation() : nullptr;
    if (!on) {
        if (mLocation != nullptr) mLocation->DetachListener(this);
        mLocation = nullptr;
        if (situation != nullptr) situation->LBroadcaster::DetachListener(this);
        return;
    }
    if (situation == nullptr) return;
    mLocation = situation->GetLocation();
    if (mLocation != nullptr) mLocation->AttachListener(this);
    situation->LBroadcaster::AttachListener(this);
}

void TLocationDisplay::SetScene(TSceneAssociationHost* scene) {
    // The order matters: Scene() reads the association, so the old scene must be left before the
    // mixin changes it and the new one joined afterwards.
    ListenTo(Scene(), false);
    TSceneAssociationMixin::SetScene(scene);
    ListenTo(Scene(), true);
    InvalidateFrame();
}

void TLocationDisplay::ReceiveMessage(TMessage* message) {
    // A dying location is forgotten without a detach call. The null test keeps a message with no
    // dying sender from matching when there is no location to listen to.
    if (DyingBroadcaster(message) == mLocation && mLocation != nullptr) {
        mLocation = nullptr;
        return;
    }
    TScene* scene = Scene();
    TSituation* situation = scene != nullptr ? scene->GetSituation() : nullptr;
    switch (message->GetNumber()) {
        case msg_SituationLocationReplaced:
            // Moves the listening over to the new object; without this the pane would go on
            // following the old location and miss changes in the new one.
            if (mLocation != nullptr) mLocation->DetachListener(this);
            mLocation = situation != nullptr ? situation->GetLocation() : nullptr;
            if (mLocation != nullptr) mLocation->AttachListener(this);
            InvalidateFrame();
            return;
        case msg_LocationPlaceChanged:
        case msg_LocationRangeChanged:
        case msg_LocationBodyChanged:
        case msg_LocationOrientationSet:
        case msg_SmallBodyTimeChanged: {
            if (mLocation == nullptr) return;
            LStr255 description;
            mLocation->GetDescription(description, true);
            // Compared with the text of the last drawing: a changed description is painted at
            // once, so it keeps up during a motion, while an equal one merely waits for the next
            // paint.
            if (ToStdString(description) != ToStdString(mLastDescription)) RedrawNow();
            else InvalidateFrame();
            return;
        }
        default: return;
    }
}

void TLocationDisplay::OnClick(SMouseDownEvent&) {
    QDRect frame;
    if (!mHasPopup || Scene() == nullptr || !GetFrameRectLocal(frame)) return;
    TLocationDisplayPopupHelper helper(Scene());
    helper.TrackPopup(this, QDPoint{frame.top, frame.left});
}

void TLocationDisplay::DrawContent() {
    TScene* scene = Scene();
    TSituation* situation = scene != nullptr ? scene->GetSituation() : nullptr;
    QDRect frame;
    if (situation == nullptr || situation->GetLocation() == nullptr || !GetFrameRectLocal(frame)) return;
    ApplyWindowColours();
    FillBackground(frame);
    const bool active = ActiveAndVisible() && EnabledAndVisible();
    QDRect box = frame;
    box.top = int16_t(box.top + 1);
    if (mHasPopup) {
        TTexture& arrow = GetThemeArrowTexture(active);
        const QDRect area{int16_t(frame.top + 2), frame.left, frame.bottom, int16_t(frame.left + kArrowAreaWidth)};
        if (arrow.IsLoaded()) {
            const QDPoint extent = arrow.GetScaledExtent();
            arrow.DrawAt(QDRect{area.top, area.left, int16_t(area.top + extent.v), int16_t(area.left + extent.h)},
                         kThemeBlendMode);
        }
        // The text starts 18 pixels in, even if the arrow texture failed to load, so its position
        // does not depend on that.
        box.left = area.right;
    }
    // The plain description is stored, without any countdown, because ReceiveMessage compares it
    // with another plain one. The countdown goes into the separate copy that is drawn.
    situation->GetLocation()->GetDescription(mLastDescription, true);
    LStr255 shown(mLastDescription);
    // While the document writes automatic snapshots, the seconds to the next one come first.
    if (situation->GetOptions().HasSnapshotOutputs())
        MakeSnapshotDisplayText(mLastDescription, scene->GetSnapshotCountdown(), !TScene::IsAutoSnapshotOn(), shown);
    ThemeDrawTextBox(shown.PStringPtr(), box, 0, active ? 1 : 8, mHasPopup ? 0 : -1, true, 0);
}

void TLocationDisplay::RedrawNow() {
    // The window paints only what is invalid: the frame first, or nothing new is drawn.
    InvalidateFrame();
    PaintNow();
}

// In this and the next three methods the base runs first: DrawContent asks for the active and
// enabled state, so painting earlier would show the old look.
void TLocationDisplay::OnActivate() {
    LView::OnActivate();
    RedrawNow();
}
void TLocationDisplay::OnDeactivate() {
    LView::OnDeactivate();
    RedrawNow();
}
void TLocationDisplay::OnEnable() {
    LView::OnEnable();
    RedrawNow();
}
void TLocationDisplay::OnDisable() {
    LView::OnDisable();
    RedrawNow();
}
