#include "layers/background/background_options.h"

#include "foundation/io/memory_streams.h"
#include "foundation/io/stream.h"
#include "foundation/values/value_list.h"
#include "framework/commander/commander.h"
#include "layers/background/light_pollution_action.h"
#include "location/location.h"
#include "scene/options/options_action.h"
#include "scene/situation/situation.h"

namespace {

constexpr int32_t kOptionsGroup = 1500;
constexpr int16_t kNameItem = 1;
constexpr uint16_t kBulletMark = 0xFFA5;
constexpr int16_t kDaylightOnUndoItem = 34;
constexpr int16_t kDaylightOffUndoItem = 35;
constexpr int16_t kPollutionUndoItem = 63;

void SetIdentityOf(TBackgroundOptions& set) {
    LStr255 name;
    name.AssignStringListItem(kOptionNamesListID, kNameItem);
    set.SetIdentity(kBackgroundLayerKind, name);
}

}  // namespace

TBackgroundOptions::TBackgroundOptions() : TOptions(kOptionsGroup) { SetIdentityOf(*this); }

TBackgroundOptions::~TBackgroundOptions() = default;

void TBackgroundOptions::SetDaylight(bool on) {
    mDaylight = on;
    TMessage message(msg_OptionsEnabledChanged);
    SendToListeners(&message);
}

void TBackgroundOptions::SetDaylightUndoably(TSituation& situation, bool on, int16_t undoItem) {
    std::unique_ptr<TFastHandleStream> before = SnapshotOptionSets(situation);
    SetDaylight(on);
    situation.SubmitUndoableAction(new TOptionsAction(std::move(before), &situation, undoItem));
    situation.SetModified(true);
    situation.BroadcastRefresh(false);
}

int32_t TBackgroundOptions::GetPollutionCommand() const {
    return mMild ? cmd_MildLightPollution : mStrong ? cmd_StrongLightPollution : cmd_NoLightPollution;
}

void TBackgroundOptions::SetPollutionCommand(int32_t command) {
    mMild = command == cmd_MildLightPollution;
    mStrong = command == cmd_StrongLightPollution;
}

void TBackgroundOptions::SetDefaultValues() {
    mDaylightBand = true;
    mStrong = false;
    mStrongColour = kStrongColour;
    mStrongMagnitude = kStrongMagnitude;
    mMild = false;
    mMildColour = kMildColour;
    mMildMagnitude = kMildMagnitude;
}

void TBackgroundOptions::ResetToDefaults() {
    TOptions::ResetToDefaults();
    SetEnabled(false);
    SetDaylight(true);
    SetDefaultValues();
}

void TBackgroundOptions::CopyFrom(const TOptions& other) {
    TOptions::CopyFrom(other);
    const auto* o = dynamic_cast<const TBackgroundOptions*>(&other);
    if (o == nullptr) return;
    SetDaylight(o->mDaylight);
    mDaylightBand = o->mDaylightBand;
    mStrong = o->mStrong;
    mStrongColour = o->mStrongColour;
    mStrongMagnitude = o->mStrongMagnitude;
    mMild = o->mMild;
    mMildColour = o->mMildColour;
    mMildMagnitude = o->mMildMagnitude;
}

// ---- persistence ----

void TBackgroundOptions::ReadFromStream(LStream& stream, int32_t version) {
    TOptions::ReadFromStream(stream, version);
    SkipOldOptionFields(stream, version);
    SetIdentityOf(*this);
    SetDaylight(stream.ReadBoolean());
    mDaylightBand = version >= 6 ? stream.ReadBoolean() : true;
    if (version < 21) {
        const bool band = mDaylightBand;
        SetDefaultValues();
        mDaylightBand = band;
        return;
    }
    mStrong = stream.ReadBoolean();
    stream.ReadRGBColor(mStrongColour);
    mStrongMagnitude = stream.ReadShort();
    mMild = stream.ReadBoolean();
    stream.ReadRGBColor(mMildColour);
    mMildMagnitude = stream.ReadShort();
}

void TBackgroundOptions::WriteToStream(LStream& stream, int32_t version) const {
    TOptions::WriteToStream(stream, version);
    stream.WriteBoolean(mDaylight);
    if (version >= 6) stream.WriteBoolean(mDaylightBand);
    if (version < 21) return;
    stream.WriteBoolean(mStrong);
    stream.WriteRGBColor(mStrongColour);
    stream.WriteShort(mStrongMagnitude);
    stream.WriteBoolean(mMild);
    stream.WriteRGBColor(mMildColour);
    stream.WriteShort(mMildMagnitude);
}

void TBackgroundOptions::ReadFromValueList(const TValueList& list) {
    TOptions::ReadFromValueList(list);
    LStr255 key;
    auto k = [&](int16_t item) -> const LStr255& {
        MakeKey(kBackgroundOptionKeysListID, item, key);
        return key;
    };
    list.GetBoolean(k(1), mDaylight);
    list.GetBoolean(k(2), mDaylightBand);
    list.GetBoolean(k(3), mStrong);
    list.GetRGBColor(k(4), mStrongColour);
    list.GetShort(k(5), mStrongMagnitude);
    list.GetBoolean(k(6), mMild);
    list.GetRGBColor(k(7), mMildColour);
    list.GetShort(k(8), mMildMagnitude);
}

void TBackgroundOptions::WriteToValueList(TValueList& list) const {
    TOptions::WriteToValueList(list);
    LStr255 key;
    auto k = [&](int16_t item) -> const LStr255& {
        MakeKey(kBackgroundOptionKeysListID, item, key);
        return key;
    };
    list.SetBoolean(k(1), mDaylight, false);
    list.SetBoolean(k(2), mDaylightBand, false);
    list.SetBoolean(k(3), mStrong, false);
    list.SetRGBColor(k(4), mStrongColour, false);
    list.SetShort(k(5), mStrongMagnitude, false);
    list.SetBoolean(k(6), mMild, false);
    list.SetRGBColor(k(7), mMildColour, false);
    list.SetShort(k(8), mMildMagnitude, false);
}

// ---- controls ----

void TBackgroundOptions::ReceiveMessage(TMessage* message) {
    const int32_t number = message->GetNumber();
    if (number == msg_DaylightControl) {
        SetDaylight(message->GetFirstValue() == 1);
    } else if (number == msg_LightPollutionControl) {
        mMild = message->GetFirstValue() == 2;
        mStrong = message->GetFirstValue() == 3;
    } else {
        TOptions::ReceiveMessage(message);
        return;
    }
    RedrawAssociatedScene();
}

// ---- commands ----

void TBackgroundOptions::GetCommandStatus(TSituation* situation, int32_t command, bool& enabled, bool& usesMark,
                                          uint16_t& mark, LString& name) {
    const bool skyCommand = command == cmd_Daylight || (command >= cmd_NoLightPollution &&
                                                         command <= cmd_StrongLightPollution);
    if (!skyCommand && command != cmd_LightPollutionMenu) {
        TOptions::GetCommandStatus(situation, command, enabled, usesMark, mark, name);
        return;
    }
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
        SetDaylightUndoably(*situation, !mDaylight, mDaylight ? kDaylightOffUndoItem : kDaylightOnUndoItem);
        return true;
    }
    if (command < cmd_NoLightPollution || command > cmd_StrongLightPollution)
        return TOptions::HandleCommand(situation, command);
    const bool already = command == cmd_NoLightPollution    ? !mMild && !mStrong
                         : command == cmd_MildLightPollution ? mMild && !mStrong
                                                             : mStrong && !mMild;
    if (already) return true;
    if (situation == nullptr) {
        SetPollutionCommand(command);
        return true;
    }
    situation->SubmitUndoableAction(
        new TToggleLightPollutionAction(situation, this, command, TOptionsAction::kUndoTextsListID, kPollutionUndoItem));
    situation->SetModified(true);
    return true;
}
