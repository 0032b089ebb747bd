/*
 * Gives the solar-system option sets their common behaviour from a table of ids. The constructor
 * stores the identity and applies its kind and name; the command methods then compare each menu
 * command with the identity's three and pass the rest to TLabelOptions. The label-part helpers
 * serve the derived sets' own stream and reset methods.
 */
#include "solarsystem/options/solar_system_options.h"

#include "foundation/io/stream.h"
#include "render/colour/colour_tweaks.h"
#include "scene/scene_string_lists.h"
#include "scene/situation/situation_actions.h"
#include "scene/situation/situation.h"

TSolarSystemOptions::TSolarSystemOptions(const TSolarOptionsIdentity& identity)
    : TLabelOptions(kSolarOptionsGroup), mIdentity(identity) {
    // Has to wait for the body, since it reads mIdentity, which is initialised after the base
    // class.
    ApplyIdentity();
    SetOnOffPaneId(identity.onOffPane);
}

void TSolarSystemOptions::ApplyIdentity() {
    LStr255 name;
    name.AssignStringListItem(kOptionNamesListID, mIdentity.nameItem);
    SetIdentity(mIdentity.kindId, name);
}

void TSolarSystemOptions::GetHandlerName(LString& text) const {
    if (mIdentity.handlerNameItem == 0) {
        TLabelOptions::GetHandlerName(text);
        return;
    }
    LStr255 name;
    name.AssignStringListItem(kLayerNamesListID, mIdentity.handlerNameItem);
    text.Assign(name);
}

void TSolarSystemOptions::ReadFromStream(LStream& stream, int32_t fileVersion) {
    TLabelOptions::ReadFromStream(stream, fileVersion);
    // Puts back the table's kind and name, whatever the label part's read left there.
    ApplyIdentity();
}

void TSolarSystemOptions::WriteLabelPart(LStream& stream, int32_t fileVersion) const {
    TLabelOptions::WriteToStream(stream, fileVersion);
    // Up to version 7 the switch follows the label record; from version 8 nothing is added.
    // ReadLabelPart must use the same limit, or all later fields shift.
    if (fileVersion <= 7) stream.WriteBoolean(AreLabelsShown());
}

void TSolarSystemOptions::ReadLabelPart(LStream& stream, int32_t fileVersion) {
    // The class is named on purpose: a virtual call would reach a derived override that itself
    // calls ReadLabelPart, and never end.
    TSolarSystemOptions::ReadFromStream(stream, fileVersion);
    if (fileVersion <= 7) SetLabelsShown(stream.ReadBoolean());
}

void TSolarSystemOptions::ResetLabelPart() {
    TLabelOptions::ResetToDefaults();
    SetEnabled(true);
    TRGBColor second = kDefaultLabelColour;
    // Works on a copy because the colour is changed in place.
    InvertLightness(&second);
    SetLabelColour(kDefaultLabelColour);
    SetSecondLabelColour(second);
}

void TSolarSystemOptions::GetCommandStatus(TSituation* situation, int32_t command, bool& enabled, bool& usesMark,
                                           uint16_t& mark, LString& name) {
    // The set's own labels command is turned into the general one, so the base class answers for
    // it.
    if (command == mIdentity.labelsCommand) command = cmd_ToggleLabels;
    if (command == mIdentity.dialogCommand) {
        enabled = true;
        return;
    }
    if (command != mIdentity.toggleCommand) {
        TLabelOptions::GetCommandStatus(situation, command, enabled, usesMark, mark, name);
        return;
    }
    enabled = true;
    usesMark = true;
    mark = IsEnabled() ? kSolarCheckMark : 0;
}

bool TSolarSystemOptions::HandleCommand(TSituation* situation, int32_t command) {
    if (command == mIdentity.labelsCommand) return TLabelOptions::HandleCommand(situation, cmd_ToggleLabels);
    if (command == mIdentity.dialogCommand) {
        RunDialog(situation, GetDialogId());
        return true;
    }
    if (command != mIdentity.toggleCommand) return TLabelOptions::HandleCommand(situation, command);
    ToggleLayer(situation);
    return true;
}

void TSolarSystemOptions::ToggleLayer(TSituation* situation) {
    // With no situation to hold an undo step, the switch is flipped directly.
    if (situation == nullptr) {
        ToggleEnabled();
        return;
    }
    // Chosen before the action is posted, because posting changes IsEnabled. The planet set uses
    // text 37 when being hidden and 36 when being shown.
    const int16_t text = IsEnabled() ? mIdentity.undoWhileShown : mIdentity.undoWhileHidden;
    // Posting the action is what shows or hides the layer.
    situation->SubmitUndoableAction(new TToggleLayerAction(situation, this, kRedoTextsListID, text));
}
