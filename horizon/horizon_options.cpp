/*
 * Keeps the horizon's drawing options, stores them and answers the panel and menu that change
 * them. One field table drives the reset, the copy, the stream and the value list, while the
 * panorama name is handled by hand beside it. A panel message changes a field, then redraws the
 * scene and refreshes the panel. A command gets its menu state from GetCommandStatus and is run by
 * HandleCommand, both finding the planet location or scenery drawer through the situation.
 * Toggling the horizon also snapshots the option sets first, for the undoable action.
 */
#include "horizon/horizon_options.h"

#include <array>
#include <memory>

#include "ephemeris/dynamic/planet_layer_links.h"
#include "foundation/io/memory_streams.h"
#include "foundation/io/stream.h"
#include "foundation/time/localizer.h"
#include "foundation/values/product_identity.h"
#include "foundation/values/value_list.h"
#include "framework/commander/commander.h"
#include "framework/framework_string_lists.h"
#include "horizon/horizon_drawer.h"
#include "horizon/horizon_editing.h"
#include "location/planet_location.h"
#include "scene/layers/handler_list.h"
#include "scene/options/options_action.h"
#include "scene/scene_string_lists.h"
#include "scene/situation/situation.h"

namespace {

constexpr int32_t kOptionsGroup = 1500;
constexpr int16_t kNameItem = 14;
constexpr int16_t kHandlerNameItem = 7;
constexpr int16_t kShowHorizonItem = 13;
constexpr int16_t kHideHorizonItem = 14;
constexpr int16_t kShownUndoItem = 44;
constexpr int16_t kHiddenUndoItem = 45;
constexpr char kShowOnlyEdition = 'y';
// The panorama name's key follows the items 1 to 6 that the field table uses in the same list, so
// a new table field must not take item 7.
constexpr int16_t kPanoramaKeyItem = 7;
// The table's fields a stream before version 21 holds.
constexpr size_t kFieldsOfOldStreams = 4;

void SetIdentityOf(THorizonOptions& set) {
    LStr255 name;
    name.AssignStringListItem(kOptionNamesListID, kNameItem);
    set.SetIdentity(kHorizonOptionsKind, name);
}

bool IsPlanetLocation(TSituation* situation) {
    return situation != nullptr && dynamic_cast<TPlanetLocation*>(situation->GetLocation()) != nullptr;
}

// Without a situation or a localizer the answer is false, so a caller that treats a missing
// situation differently must test for it first, as GetCommandStatus does.
bool ViewsLocalHorizon(TSituation* situation) {
    TLocalizer* localizer = situation != nullptr ? situation->GetLocalizer() : nullptr;
    return localizer != nullptr && localizer->GetMode() == cmd_OrientLocal;
}

// Null when there is no situation, when its location is not a planet location, or when that
// location returns no drawer. The isDefault answer is required by the call and dropped here.
T3DHorizonDrawer* SceneryDrawerOf(TSituation* situation) {
    auto* location = situation != nullptr ? dynamic_cast<TPlanetLocation*>(situation->GetLocation()) : nullptr;
    bool isDefault = false;
    return location != nullptr ? location->GetSceneryDrawer(isDefault) : nullptr;
}

// A ground style of a stored set outside the known ones is taken as the default.
uint8_t KnownGroundStyle(uint8_t style) { return style <= 2 ? style : 1; }

}  // namespace

THorizonOptions::THorizonOptions() : TOptions(kOptionsGroup) { SetIdentityOf(*this); }

THorizonOptions::~THorizonOptions() = default;

// Style 0 draws only the horizon line, except with a panorama, where it becomes mode 2: style 0
// with source 1 gives 2, style 0 with source 2 gives 0. Styles 1 and 2 pass through whatever the
// source is. The stored style itself stays 0, so choosing another source brings the plain line
// back.
uint8_t THorizonOptions::GetGroundMode() const {
    if (groundStyle == 0 && horizonSource == kHorizonSourcePanorama) return 2;
    return groundStyle;
}

void THorizonOptions::GetHandlerName(LString& text) const { text.AssignStringListItem(kLayerNamesListID, kHandlerNameItem); }

// The panorama name is a string: by hand after the table, kept by a reset and by a stream
// older than version 21, and kept by a value list that leaves it empty.
std::span<const TOptionField<THorizonOptions>> THorizonOptions::Fields() {
    using H = THorizonOptions;
    constexpr int16_t K = kHorizonKeysListID;
    // The order is the stream order, and the first four entries are the ones an old stream holds.
    // Inserting or moving an entry shifts what existing streams are read into; the split in
    // ReadFromStream counts on these positions.
    static const std::array<TOptionField<H>, 6> fields{{
        {&H::groundStyle, {.listID = K, .item = 1, .defaultValue = 1}},
        {&H::showSceneryPictures, {.listID = K, .item = 2, .defaultValue = 1}},
        {&H::showCompassLabels, {.listID = K, .item = 3, .defaultValue = 1}},
        {&H::showSunReflection, {.listID = K, .item = 4, .defaultValue = 1}},
        {&H::picturesIgnoreDaylight, {.listID = K, .item = 5}},
        {&H::horizonSource, {.listID = K, .item = 6, .defaultValue = kHorizonSourcePanorama}},
    }};
    return fields;
}

void THorizonOptions::ResetToDefaults() {
    TOptions::ResetToDefaults();
    // The enabled state is not in the table, so it is set by hand: a reset horizon is a shown one.
    SetEnabled(true);
    ResetOptionFields(*this, Fields());
}

void THorizonOptions::CopyFrom(const TOptions& other) {
    TOptions::CopyFrom(other);
    // A set of another class hands over only its base part; the horizon fields and the panorama
    // name then keep their values.
    const auto* o = dynamic_cast<const THorizonOptions*>(&other);
    if (o == nullptr) return;
    CopyOptionFields(*this, *o, Fields());
    panoramaName = o->panoramaName;
}

// ---- persistence ----

// Every version is written whole, but a stream older than 21 ends after the Sun reflection
// switch: the daylight switch and the source then take their defaults.
void THorizonOptions::ReadFromStream(LStream& stream, int32_t version) {
    TOptions::ReadFromStream(stream, version);
    SkipOldOptionFields(stream, version);
    // Set again after the base has read, so that the set ends with this kind and the name from the
    // string list, whatever the base took from the stream.
    SetIdentityOf(*this);
    const auto fields = Fields();
    ReadOptionFields(*this, stream, version, fields.first(kFieldsOfOldStreams));
    // Done before the version test, so that both the early return and the full read leave a style
    // GetGroundMode can pass on. A stored 7 becomes 1.
    groundStyle = KnownGroundStyle(groundStyle);
    if (version <= 20) {
        ResetOptionFields(*this, fields.subspan(kFieldsOfOldStreams));
        return;
    }
    ReadOptionFields(*this, stream, version, fields.subspan(kFieldsOfOldStreams));
    // Room for a Pascal string at its longest: one length byte and 255 characters.
    unsigned char name[256];
    stream.ReadPascalString(name);
    panoramaName.Assign(name);
}

void THorizonOptions::WriteToStream(LStream& stream, int32_t version) const {
    TOptions::WriteToStream(stream, version);
    WriteOptionFields(*this, stream, version, Fields());
    stream.WritePascalString(panoramaName.PStringPtr());
}

void THorizonOptions::ReadFromValueList(const TValueList& list) {
    TOptions::ReadFromValueList(list);
    ReadOptionFields(*this, list, Fields());
    LStr255 key;
    MakeKey(kHorizonKeysListID, kPanoramaKeyItem, key);
    LStr255 name;
    if (list.GetString(key, name) && name.Length() > 0) panoramaName = name;
    // Runs after the table has been read and covers a list's style as ReadFromStream covers a
    // stream's: 0, 1 and 2 stay, anything else becomes 1.
    groundStyle = KnownGroundStyle(groundStyle);
}

void THorizonOptions::WriteToValueList(TValueList& list) const {
    TOptions::WriteToValueList(list);
    WriteOptionFields(*this, list, Fields());
    LStr255 key;
    MakeKey(kHorizonKeysListID, kPanoramaKeyItem, key);
    list.SetString(key, panoramaName, false);
}

// ---- panel ----

void THorizonOptions::ReceiveMessage(TMessage* message) {
    // The source and ground style panes exclude one another, so a message with a value other than
    // 1 is ignored there: only the pane being switched on sets the field, and no redraw follows
    // for the other.
    const bool on = message->GetFirstValue() == 1;
    switch (message->GetNumber()) {
        case kSourceNonePane:
            if (!on) return;
            // Editing works on scenery elements and its command is enabled only for the scenery
            // source, so it ends before the source changes to another one.
            SetHorizonEditing(nullptr, false);
            horizonSource = kHorizonSourceNone;
            break;
        case kSourceSceneryPane:
            if (!on) return;
            horizonSource = kHorizonSourceScenery;
            break;
        case kSourcePanoramaPane:
            if (!on) return;
            SetHorizonEditing(nullptr, false);
            horizonSource = kHorizonSourcePanorama;
            break;
        case kGroundStyle1Pane:
        case kGroundStyle0Pane:
        case kGroundStyle2Pane:
            if (!on) return;
            groundStyle = message->GetNumber() == kGroundStyle1Pane ? 1 : message->GetNumber() == kGroundStyle0Pane ? 0 : 2;
            break;
        case kCompassLabelsPane: showCompassLabels = on; break;
        case kSceneryPicturesPane: showSceneryPictures = on; break;
        case kSunReflectionPane: showSunReflection = on; break;
        // The pane states the opposite of the field: value 0 sets picturesIgnoreDaylight, and any
        // other value clears it.
        case kPicturesDaylightPane: picturesIgnoreDaylight = message->GetFirstValue() == 0; break;
        default:
            // A pane handled here still goes on to the redraw and the panel refresh below; a
            // message passed to the base returns without them.
            if (ReceivePanelMessage(message)) break;
            TOptions::ReceiveMessage(message);
            return;
    }
    RedrawAssociatedScene();
    RefreshPanelOf(message);
}

// ---- commands ----

void THorizonOptions::GetCommandStatus(TSituation* situation, int32_t command, bool& enabled, bool& usesMark,
                                       uint16_t& mark, LString& name) {
    switch (command) {
        case cmd_ToggleHorizon: {
            // This edition only shows a hidden horizon again.
            if (const TProductIdentity* edition = GetProductIdentity(false);
                edition != nullptr && edition->GetEditionLetter() == kShowOnlyEdition) {
                // The situation plays no part here. While the horizon is shown the item is
                // disabled and checked but keeps the text for showing.
                enabled = !IsEnabled();
                usesMark = false;
                mark = IsEnabled() ? kCheckMark : 0;
                name.AssignStringListItem(kToggleMenuTextsListID, kShowHorizonItem);
                return;
            }
            enabled = IsPlanetLocation(situation);
            usesMark = false;
            // A horizon that is enabled but seen in another frame counts as not shown, so the item
            // offers to show it, which matches ToggleHorizon turning the view first. Without a
            // situation the enabled state alone decides.
            const bool shown = IsEnabled() && (situation == nullptr || ViewsLocalHorizon(situation));
            mark = shown ? kCheckMark : 0;
            name.AssignStringListItem(kToggleMenuTextsListID, shown ? kHideHorizonItem : kShowHorizonItem);
            return;
        }
        case cmd_HorizonOptions:
        case cmd_SaveSceneryAs:
            // Only enabled and usesMark are set; mark and name stay as the caller passed them.
            enabled = IsPlanetLocation(situation);
            usesMark = false;
            return;
        case cmd_HorizonEditing:
            enabled = horizonSource == kHorizonSourceScenery && SceneryDrawerOf(situation) != nullptr;
            usesMark = true;
            mark = IsHorizonEditing() ? kCheckMark : 0;
            return;
        case cmd_SaveScenery: {
            T3DHorizonDrawer* drawer = SceneryDrawerOf(situation);
            enabled = drawer != nullptr && drawer->IsModified();
            usesMark = false;
            return;
        }
        default: TOptions::GetCommandStatus(situation, command, enabled, usesMark, mark, name);
    }
}

bool THorizonOptions::HandleCommand(TSituation* situation, int32_t command) {
    switch (command) {
        case cmd_ToggleHorizon: ToggleHorizon(situation); return true;
        case cmd_HorizonEditing: SetHorizonEditing(situation, !IsHorizonEditing()); return true;
        case cmd_HorizonOptions: RunDialog(situation, GetDialogId()); return true;
        case cmd_SaveScenery:
            if (T3DHorizonDrawer* drawer = SceneryDrawerOf(situation); drawer != nullptr && drawer->IsModified())
                if (const OSErr err = drawer->WriteFile(); err != noErr) TellHorizonSaveFailed(err);
            // The command counts as handled even when there was nothing to save or the write
            // failed, so it is not passed on to the base.
            return true;
        case cmd_SaveSceneryAs:
            if (T3DHorizonDrawer* drawer = SceneryDrawerOf(situation)) drawer->SaveAs();
            return true;
        default: return TOptions::HandleCommand(situation, command);
    }
}

// Showing the horizon in a view of another frame first asks to turn the view to the local
// horizon; when the horizon was already shown, turning is all that happens.
void THorizonOptions::ToggleHorizon(TSituation* situation) {
    if (situation == nullptr) return;
    // Taken before the view turns or the switch changes, so that it holds the earlier state. If
    // the user declines, or turning was enough, it is simply freed and no action is submitted.
    std::unique_ptr<TFastHandleStream> before = SnapshotOptionSets(*situation);
    if (!ViewsLocalHorizon(situation)) {
        if (!AskToTurnToLocalHorizon()) return;
        situation->HandleCommand(cmd_OrientLocal, nullptr);
        if (IsEnabled()) return;
    }
    SetHorizonEditing(situation, false);
    ToggleEnabled();
    // IsEnabled is read after the toggle, so the undo text names what has just been done. The
    // snapshot moves into the action and must not be used here afterwards.
    situation->SubmitUndoableAction(
        new TOptionsAction(std::move(before), situation, IsEnabled() ? kShownUndoItem : kHiddenUndoItem));
    situation->SetModified(true);
    situation->BroadcastRefresh(false);
}

THorizonOptions* HorizonOptionsOf(const TPlanetLayerLinks* layer) {
    return layer != nullptr ? dynamic_cast<THorizonOptions*>(layer->GetHorizonOptionSet()) : nullptr;
}

void RegisterHorizonOptionsClass() {
    RegisterOptionsClass(kHorizonOptionsClassId, [] { return std::make_unique<THorizonOptions>(); });
}

uint8_t GroundModeOf(const TOptions& options) {
    const auto* horizon = dynamic_cast<const THorizonOptions*>(&options);
    return horizon != nullptr ? horizon->GetGroundMode() : 0;
}
