/*
 * Holds the daylight switch and the light-pollution choice, and lets commands, panel controls,
 * streams and value lists change them. One table of field descriptions drives defaults, copying
 * and storage, with the daylight switch also set by hand where listeners must hear of it. Commands
 * given with a situation become undoable actions; without one they change the set directly. The
 * setters keep the two pollution flags exclusive, yet a stored set may carry both, so code that
 * reads them has to cope with that.
 */
#include "layers/background/background_options.h"

#include <array>

#include "foundation/io/memory_streams.h"
#include "foundation/io/stream.h"
#include "foundation/values/value_list.h"
#include "framework/commander/commander.h"
#include "framework/framework_string_lists.h"
#include "layers/background/light_pollution_action.h"
#include "layers/layer_string_lists.h"
#include "location/location.h"
#include "scene/options/options_action.h"
#include "scene/scene_string_lists.h"
#include "scene/situation/situation.h"

namespace {

constexpr int32_t kOptionsGroup = 1500;
constexpr int16_t kNameItem = 1;
constexpr uint16_t kBulletMark = 0xFFA5;
constexpr int16_t kDaylightOnUndoItem = 34;
constexpr int16_t kDaylightOffUndoItem = 35;
constexpr int16_t kPollutionUndoItem = 63;

// Run by the constructor and again after each stream read, so the kind and name are these whatever
// the base's read has done.
void SetIdentityOf(TBackgroundOptions& set) {
    LStr255 name;
    name.AssignStringListItem(kOptionNamesListID, kNameItem);
    set.SetIdentity(kBackgroundLayerKind, name);
}

}  // namespace

TBackgroundOptions::TBackgroundOptions() : TOptions(kOptionsGroup) { SetIdentityOf(*this); }

TBackgroundOptions::~TBackgroundOptions() = default;

// Listeners are told after the value is stored, and even when it has not changed.
void TBackgroundOptions::SetDaylight(bool on) {
    mDaylight = on;
    TMessage message(msg_OptionsEnabledChanged);
    SendToListeners(&message);
}

void TBackgroundOptions::SetDaylightUndoably(TSituation& situation, bool on, int16_t undoItem) {
    // The snapshot must precede the change, or undo would restore the new value.
    std::unique_ptr<TFastHandleStream> before = SnapshotOptionSets(situation);
    SetDaylight(on);
    situation.SubmitUndoableAction(new TOptionsAction(std::move(before), &situation, undoItem));
    situation.SetModified(true);
    situation.BroadcastRefresh(false);
}

int32_t TBackgroundOptions::GetPollutionCommand() const {
    return mMild ? cmd_MildLightPollution : mStrong ? cmd_StrongLightPollution : cmd_NoLightPollution;
}

// Any command other than mild or strong clears both flags, and the two can't end up set together.
void TBackgroundOptions::SetPollutionCommand(int32_t command) {
    mMild = command == cmd_MildLightPollution;
    mStrong = command == cmd_StrongLightPollution;
}

// The daylight switch is written and read by hand before the rest (it tells the listeners
// when a stream or a copy sets it); the value list reads it quietly, as every field.
std::span<const TOptionField<TBackgroundOptions>> TBackgroundOptions::Fields() {
    using B = TBackgroundOptions;
    constexpr int16_t K = kBackgroundOptionKeysListID;
    static const std::array<TOptionField<B>, 8> fields{{
        {&B::mDaylight, {.listID = K, .item = 1, .defaultValue = 1, .versions = kNoStream}},
        {&B::mDaylightBand, {.listID = K, .item = 2, .defaultValue = 1, .versions = FromVersion(6)}},
        {&B::mStrong, {.listID = K, .item = 3, .versions = FromVersion(21)}},
        {&B::mStrongColour, {.listID = K, .item = 4, .defaultColour = kStrongColour, .versions = FromVersion(21),
                             .plainRead = true}},
        {&B::mStrongMagnitude, {.listID = K, .item = 5, .defaultValue = kStrongMagnitude,
                                .versions = FromVersion(21), .plainRead = true}},
        {&B::mMild, {.listID = K, .item = 6, .versions = FromVersion(21)}},
        {&B::mMildColour, {.listID = K, .item = 7, .defaultColour = kMildColour, .versions = FromVersion(21),
                           .plainRead = true}},
        {&B::mMildMagnitude, {.listID = K, .item = 8, .defaultValue = kMildMagnitude, .versions = FromVersion(21),
                              .plainRead = true}},
    }};
    return fields;
}

void TBackgroundOptions::ResetToDefaults() {
    TOptions::ResetToDefaults();
    SetEnabled(false);
    // Tells the listeners; the field table then stores its own default of 1, so the two have to
    // agree.
    SetDaylight(true);
    ResetOptionFields(*this, Fields());
}

void TBackgroundOptions::CopyFrom(const TOptions& other) {
    TOptions::CopyFrom(other);
    const auto* o = dynamic_cast<const TBackgroundOptions*>(&other);
    // Another kind of set passes on its base part and nothing more.
    if (o == nullptr) return;
    SetDaylight(o->mDaylight);
    CopyOptionFields(*this, *o, Fields());
}

// ---- persistence ----

void TBackgroundOptions::ReadFromStream(LStream& stream, int32_t version) {
    // The order has to match WriteToStream: base part, daylight flag, then the table's fields. A
    // step out of place would misread what follows it.
    TOptions::ReadFromStream(stream, version);
    SkipOldOptionFields(stream, version);
    SetIdentityOf(*this);
    SetDaylight(stream.ReadBoolean());
    ReadOptionFields(*this, stream, version, Fields());
}

void TBackgroundOptions::WriteToStream(LStream& stream, int32_t version) const {
    TOptions::WriteToStream(stream, version);
    stream.WriteBoolean(mDaylight);
    WriteOptionFields(*this, stream, version, Fields());
}

void TBackgroundOptions::ReadFromValueList(const TValueList& list) {
    TOptions::ReadFromValueList(list);
    ReadOptionFields(*this, list, Fields());
}

void TBackgroundOptions::WriteToValueList(TValueList& list) const {
    TOptions::WriteToValueList(list);
    WriteOptionFields(*this, list, Fields());
}

// ---- controls ----

void TBackgroundOptions::ReceiveMessage(TMessage* message) {
    const int32_t number = message->GetNumber();
    if (number == msg_DaylightControl) {
        SetDaylight(message->GetFirstValue() == 1);
    } else if (number == msg_LightPollutionControl) {
        // Value 1, like any value but 2 and 3, leaves both flags off, which is no pollution.
        mMild = message->GetFirstValue() == 2;
        mStrong = message->GetFirstValue() == 3;
    } else {
        TOptions::ReceiveMessage(message);
        // Messages for the base leave before the redraw below, which belongs to this set's two
        // controls.
        return;
    }
    RedrawAssociatedScene();
}

// ---- commands ----

void TBackgroundOptions::GetCommandStatus(TSituation* situation, int32_t command, bool& enabled, bool& usesMark,
                                          uint16_t& mark, LString& name) {
    // The range test needs the none, mild and strong commands to stay numbered in a row, 5015 to
    // 5017.
    const bool skyCommand = command == cmd_Daylight || (command >= cmd_NoLightPollution &&
                                                         command <= cmd_StrongLightPollution);
    if (!skyCommand && command != cmd_LightPollutionMenu) {
        TOptions::GetCommandStatus(situation, command, enabled, usesMark, mark, name);
        return;
    }
    // Without a situation there is nothing to rule a command out. With one, its location must
    // exist and have a daylight sky, and the white-sky option must be off, as that option replaces
    // the colours chosen here.
    enabled = command == cmd_LightPollutionMenu ||
              situation == nullptr ||
              (situation->GetLocation() != nullptr && situation->GetLocation()->HasDaylightSky() &&
               !situation->GetOptions().whiteSky);
    usesMark = command != cmd_Daylight && command != cmd_LightPollutionMenu;
    if (command == cmd_Daylight) {
        mark = mDaylight ? kCheckMark : 0;
        name.AssignStringListItem(kToggleMenuTextsListID, mDaylight ? 12 : 11);
    } else if (command == cmd_NoLightPollution) {
        mark = !mMild && !mStrong ? kBulletMark : 0;
    } else if (command == cmd_MildLightPollution) {
        mark = mMild ? kBulletMark : 0;
    } else if (command == cmd_StrongLightPollution) {
        mark = mStrong ? kBulletMark : 0;
    }
}

bool TBackgroundOptions::HandleCommand(TSituation* situation, int32_t command) {
    if (command == cmd_Daylight) {
        if (situation == nullptr) {
            SetDaylight(!mDaylight);
            return true;
        }
        // The undo text is picked from the value before the switch: daylight on now means the step
        // turns it off.
        SetDaylightUndoably(*situation, !mDaylight, mDaylight ? kDaylightOffUndoItem : kDaylightOnUndoItem);
        return true;
    }
    if (command < cmd_NoLightPollution || command > cmd_StrongLightPollution)
        return TOptions::HandleCommand(situation, command);
    // Each test also demands that the other flag is off. A set holding both is thus not taken as
    // already right, and choosing mild, say, goes on to clear strong.
    const bool already = command == cmd_NoLightPollution    ? !mMild && !mStrong
                         : command == cmd_MildLightPollution ? mMild && !mStrong
                                                             : mStrong && !mMild;
    // Counts as handled, but adds no undo step that would change nothing.
    if (already) return true;
    if (situation == nullptr) {
        SetPollutionCommand(command);
        return true;
    }
    // The flags are not touched here; the action sets them when the situation performs it.
    situation->SubmitUndoableAction(
        new TToggleLightPollutionAction(situation, this, command, kRedoTextsListID, kPollutionUndoItem));
    situation->SetModified(true);
    return true;
}
