#include "stars/options/star_options.h"

#include <algorithm>
#include <cmath>

#include "foundation/io/stream.h"
#include "foundation/values/value_list.h"
#include "framework/commander/commander.h"
#include "scene/options/options_action.h"
#include "scene/situation/situation.h"
#include "scene/situation/situation_actions.h"

namespace {

constexpr int32_t kLargestParallaxCode = 16383 * 20;   // beyond 0.01 light years nothing is nearer
constexpr int16_t kStarsShownUndoItem = 39;
constexpr int16_t kStarsHiddenUndoItem = 38;
constexpr int16_t kOptionsChangeUndoItem = 62;

void SetIdentityOf(TStarOptions& set) {
    LStr255 name;
    name.AssignStringListItem(kOptionNamesListID, 17);
    set.SetIdentity(kStarLayerKind, name);
}

}  // namespace

TStarOptions::TStarOptions() : TMagnitudeOptions(3000) {
    SetIdentityOf(*this);
    SetStarDefaults();
}

void TStarOptions::SetMagnitudeDefaults() {
    SetDefaults();
    distanceCutOn = false;
    farParallaxLimit = 217;
    nearParallaxLimit = 326163;
}

void TStarOptions::SetStarDefaults() {
    SetMagnitudeDefaults();
    showClass = {true, true, true, false, false, false};
    reservedSwitch1 = true;
    showFlatStarsAway = false;
    nearStarFaintLimit = 500;
    maxStarLabels = 14;
    labelStyle = 1;
    applyProperMotion = true;
    hideShortVectors = true;
    shortestVector = 5;
    properMotionVectorsOn = false;
    vectorScale = 0.03;
    vectorColour = reservedColour1 = TRGBColor(0x6666, 0x5555, 0x4444);
    markExtrasolar = false;
    planetHostMarkColour = TRGBColor(0xFFFF, 0x4444, 0x2222);
    blackStars = false;
    reservedSwitch2 = true;
    markVariables = markBinaries = false;
    binaryMarkColour = TRGBColor(0xBBBB, 0x9999, 0x8000);
    reservedColour3 = TRGBColor(0, 0, 0);
}

void TStarOptions::ResetToDefaults() {
    TMagnitudeOptions::ResetToDefaults();
    SetLabelsShown(false);
    SetStarDefaults();
}

void TStarOptions::ReadFromValueList(const TValueList& list) {
    TMagnitudeOptions::ReadFromValueList(list);
    LStr255 key;
    auto k = [&](int16_t item) -> const LStr255& {
        MakeKey(kStarOptionKeysListID, item, key);
        return key;
    };
    list.GetShort(k(2), labelStyle);
    list.GetShort(k(3), maxStarLabels);
    list.GetBoolean(k(4), applyProperMotion);
    list.GetBoolean(k(25), hideShortVectors);
    list.GetLong(k(26), shortestVector);
    list.GetBoolean(k(5), showFlatStarsAway);
    list.GetLong(k(6), nearStarFaintLimit);
    list.GetBoolean(k(7), distanceCutOn);
    list.GetLong(k(8), farParallaxLimit);
    list.GetLong(k(9), nearParallaxLimit);
    for (int16_t i = 0; i < 6; ++i) {
        bool on = showClass[size_t(i)];
        if (list.GetBoolean(k(int16_t(10 + i)), on)) showClass[size_t(i)] = on;
    }
    list.GetBoolean(k(16), blackStars);
    list.GetBoolean(k(17), reservedSwitch2);
    list.GetBoolean(k(18), markVariables);
    list.GetBoolean(k(19), markBinaries);
    list.GetBoolean(k(1), properMotionVectorsOn);
    list.GetDouble(k(20), vectorScale);
    list.GetRGBColor(k(21), vectorColour);
    list.GetRGBColor(k(22), reservedColour1);
    list.GetRGBColor(k(23), binaryMarkColour);
    list.GetRGBColor(k(24), reservedColour3);
    list.GetBoolean(k(27), markExtrasolar);
    list.GetRGBColor(k(28), planetHostMarkColour);
    ClampStoredValues();
    MakeKey(kOptionKeysListID, 2, key);
    list.GetBoolean(key, reservedSwitch1);
}

void TStarOptions::ClampStoredValues() {
    labelStyle = std::clamp<int16_t>(labelStyle, 1, 7);
    maxStarLabels = std::clamp<int16_t>(maxStarLabels, 0, 1000);
    shortestVector = std::clamp(shortestVector, 0, 100000);
    nearStarFaintLimit = std::clamp(nearStarFaintLimit, -3000, 23000);
    // Parallax limits: at least 1 (a limit of 0 would keep stars of unknown distance) and in order.
    farParallaxLimit = std::clamp(farParallaxLimit, 1, kLargestParallaxCode);
    nearParallaxLimit = std::clamp(nearParallaxLimit, 1, kLargestParallaxCode);
    if (nearParallaxLimit < farParallaxLimit) std::swap(nearParallaxLimit, farParallaxLimit);
    vectorScale = std::isfinite(vectorScale) ? std::clamp(vectorScale, 0.0, 100.0) : 0.03;
}

void TStarOptions::ReadFromStream(LStream& stream, int32_t fileVersion) {
    TMagnitudeOptions::ReadFromStream(stream, fileVersion);
    SetIdentityOf(*this);
    labelStyle = stream.ReadShort();
    maxStarLabels = stream.ReadShort();
    applyProperMotion = stream.ReadBoolean();
    hideShortVectors = stream.ReadBoolean();
    shortestVector = stream.ReadLong();
    showFlatStarsAway = stream.ReadBoolean();
    nearStarFaintLimit = stream.ReadLong();
    distanceCutOn = stream.ReadBoolean();
    farParallaxLimit = stream.ReadLong();
    nearParallaxLimit = stream.ReadLong();
    for (bool& on : showClass) on = stream.ReadBoolean();
    blackStars = stream.ReadBoolean();
    reservedSwitch2 = stream.ReadBoolean();
    markVariables = stream.ReadBoolean();
    markBinaries = stream.ReadBoolean();
    properMotionVectorsOn = stream.ReadBoolean();
    vectorScale = stream.ReadDouble();
    stream.ReadRGBColor(vectorColour);
    stream.ReadRGBColor(reservedColour1);
    stream.ReadRGBColor(binaryMarkColour);
    stream.ReadRGBColor(reservedColour3);
    markExtrasolar = stream.ReadBoolean();
    stream.ReadRGBColor(planetHostMarkColour);
    ClampStoredValues();
    TMessage changed(msg_OptionsEnabledChanged);
    SendToListeners(&changed);
}

void TStarOptions::WriteToStream(LStream& stream, int32_t fileVersion) const {
    TMagnitudeOptions::WriteToStream(stream, fileVersion);
    stream.WriteShort(labelStyle);
    stream.WriteShort(maxStarLabels);
    stream.WriteBoolean(applyProperMotion);
    stream.WriteBoolean(hideShortVectors);
    stream.WriteLong(shortestVector);
    stream.WriteBoolean(showFlatStarsAway);
    stream.WriteLong(nearStarFaintLimit);
    stream.WriteBoolean(distanceCutOn);
    stream.WriteLong(farParallaxLimit);
    stream.WriteLong(nearParallaxLimit);
    for (bool on : showClass) stream.WriteBoolean(on);
    stream.WriteBoolean(blackStars);
    stream.WriteBoolean(reservedSwitch2);
    stream.WriteBoolean(markVariables);
    stream.WriteBoolean(markBinaries);
    stream.WriteBoolean(properMotionVectorsOn);
    stream.WriteDouble(vectorScale);
    stream.WriteRGBColor(vectorColour);
    stream.WriteRGBColor(reservedColour1);
    stream.WriteRGBColor(binaryMarkColour);
    stream.WriteRGBColor(reservedColour3);
    stream.WriteBoolean(markExtrasolar);
    stream.WriteRGBColor(planetHostMarkColour);
}

void TStarOptions::WriteToValueList(TValueList& list) const {
    TMagnitudeOptions::WriteToValueList(list);
    LStr255 key;
    auto k = [&](int16_t item) -> const LStr255& {
        MakeKey(kStarOptionKeysListID, item, key);
        return key;
    };
    list.SetShort(k(2), labelStyle, false);
    list.SetShort(k(3), maxStarLabels, false);
    list.SetBoolean(k(4), applyProperMotion, false);
    list.SetBoolean(k(25), hideShortVectors, false);
    list.SetLong(k(26), shortestVector, false);
    list.SetBoolean(k(5), showFlatStarsAway, false);
    list.SetLong(k(6), nearStarFaintLimit, false);
    list.SetBoolean(k(7), distanceCutOn, false);
    list.SetLong(k(8), farParallaxLimit, false);
    list.SetLong(k(9), nearParallaxLimit, false);
    for (int16_t i = 0; i < 6; ++i) list.SetBoolean(k(int16_t(10 + i)), showClass[size_t(i)], false);
    list.SetBoolean(k(16), blackStars, false);
    list.SetBoolean(k(17), reservedSwitch2, false);
    list.SetBoolean(k(18), markVariables, false);
    list.SetBoolean(k(19), markBinaries, false);
    list.SetBoolean(k(1), properMotionVectorsOn, false);
    list.SetDouble(k(20), vectorScale, 1, 6, false);
    list.SetRGBColor(k(21), vectorColour, false);
    list.SetRGBColor(k(22), reservedColour1, false);
    list.SetRGBColor(k(23), binaryMarkColour, false);
    list.SetRGBColor(k(24), reservedColour3, false);
    list.SetBoolean(k(27), markExtrasolar, false);
    list.SetRGBColor(k(28), planetHostMarkColour, false);
    MakeKey(kOptionKeysListID, 2, key);
    list.SetBoolean(key, reservedSwitch1, false);
}

void TStarOptions::CopyFrom(const TOptions& other) {
    TMagnitudeOptions::CopyFrom(other);
    const auto* o = dynamic_cast<const TStarOptions*>(&other);
    if (o == nullptr) return;
    showClass = o->showClass;
    showFlatStarsAway = o->showFlatStarsAway;
    nearStarFaintLimit = o->nearStarFaintLimit;
    distanceCutOn = o->distanceCutOn;
    farParallaxLimit = o->farParallaxLimit;
    nearParallaxLimit = o->nearParallaxLimit;
    maxStarLabels = o->maxStarLabels;
    labelStyle = o->labelStyle;
    applyProperMotion = o->applyProperMotion;
    hideShortVectors = o->hideShortVectors;
    shortestVector = o->shortestVector;
    properMotionVectorsOn = o->properMotionVectorsOn;
    vectorScale = o->vectorScale;
    vectorColour = o->vectorColour;
    reservedColour1 = o->reservedColour1;
    markExtrasolar = o->markExtrasolar;
    planetHostMarkColour = o->planetHostMarkColour;
    blackStars = o->blackStars;
    reservedSwitch2 = o->reservedSwitch2;
    markVariables = o->markVariables;
    markBinaries = o->markBinaries;
    binaryMarkColour = o->binaryMarkColour;
    reservedColour3 = o->reservedColour3;
}

// ---- commands ----

void TStarOptions::GetCommandStatus(TSituation* situation, int32_t command, bool& enabled, bool& usesMark,
                                    uint16_t& mark, LString& name) {
    switch (command) {
        case cmd_ToggleStars:
            enabled = true;
            usesMark = true;
            mark = IsEnabled() ? kCheckMark : 0;
            return;
        case cmd_MarkVariableStars:
        case cmd_MarkBinaryStars:
            enabled = IsEnabled();
            usesMark = true;
            mark = (command == cmd_MarkVariableStars ? markVariables : markBinaries) ? kCheckMark : 0;
            return;
        case cmd_StarOptions:
        case cmd_OptionsDialog: enabled = true; return;
        case cmd_StarLabels: command = cmd_ToggleLabels; break;
        default: break;
    }
    TMagnitudeOptions::GetCommandStatus(situation, command, enabled, usesMark, mark, name);
}

bool TStarOptions::HandleCommand(TSituation* situation, int32_t command) {
    switch (command) {
        case cmd_ToggleStars:
            if (situation == nullptr) {
                ToggleEnabled();
                return true;
            }
            // Posting the action is what shows or hides the layer.
            situation->SubmitUndoableAction(new TToggleLayerAction(
                situation, this, kSituationUndoTextsListID, IsEnabled() ? kStarsShownUndoItem : kStarsHiddenUndoItem));
            return true;
        case cmd_MarkVariableStars:
        case cmd_MarkBinaryStars:
            if (!IsEnabled()) return false;
            if (command == cmd_MarkVariableStars) ChangeSwitch(situation, markVariables, !markVariables);
            else ChangeSwitch(situation, markBinaries, !markBinaries);
            return true;
        case cmd_StarOptions: RunDialog(situation, GetDialogId()); return true;
        case cmd_OptionsDialog: RunOptionsDialog(kOptionsDialogLayoutID, situation); return true;
        case cmd_StarLabels: return TMagnitudeOptions::HandleCommand(situation, cmd_ToggleLabels);
        default: return TMagnitudeOptions::HandleCommand(situation, command);
    }
}

void TStarOptions::ChangeSwitch(TSituation* situation, bool& field, bool value) {
    if (situation == nullptr) {
        field = value;
        RedrawAssociatedScene();
        return;
    }
    std::unique_ptr<TFastHandleStream> before = SnapshotOptionSets(*situation);
    field = value;
    situation->SubmitUndoableAction(
        new TOptionsAction(std::move(before), situation, kOptionsChangeUndoItem));
    situation->SetModified(true);
    situation->BroadcastRefresh(false);
}
