/*
 * Holds the star layer's options and carries them through defaults, value lists, streams, copies
 * and menu commands. One field table drives these paths, while the class switches and the spare
 * switch, which have no row in it, are handled by hand beside it. Each path lets TMagnitudeOptions
 * do its part first. Both readers end in ClampStoredValues, so that loaded values are within range
 * before they are used. Commands that flip a mark go through ChangeSwitch, which makes the change
 * undoable when there is a situation.
 */
#include "stars/options/star_options.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "foundation/io/stream.h"
#include "foundation/values/value_list.h"
#include "framework/commander/commander.h"
#include "scene/options/options_action.h"
#include "scene/scene_string_lists.h"
#include "scene/situation/situation.h"
#include "scene/situation/situation_actions.h"
#include "stars/options/star_option_panes.h"

namespace {

constexpr int16_t K = kStarOptionKeysListID;
constexpr int32_t kLargestParallaxCode = 16383 * 20;   // beyond 0.01 light years nothing is nearer
constexpr double kDefaultVectorScale = 0.03;
constexpr TRGBColor kVectorColour{0x6666, 0x5555, 0x4444};
constexpr std::array<bool, 6> kDefaultClasses{true, true, true, false, false, false};
// Six classes take items 10 to 15, and item 16 already belongs to blackStars, so a seventh class
// would need a key elsewhere.
constexpr int16_t kFirstClassItem = 10;       // the class switches' keys, one a class
constexpr int16_t kReservedSwitch1Item = 2;   // of the set's common keys
// Counts the table rows from labelStyle to nearParallaxLimit. It fixes where the class switches
// sit in the stream, so a row added or moved across this point changes the stored layout.
constexpr size_t kFieldsBeforeClasses = 10;
// Rows 7, 8 and 9 of the table, counted from 0: distanceCutOn, farParallaxLimit and
// nearParallaxLimit. They must stay adjacent and in step with this index, or the magnitude reset
// would touch other options.
constexpr size_t kFirstDistanceField = 7;
constexpr size_t kDistanceFields = 3;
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

// In stream order. The class switches (an array) go by hand after the first
// kFieldsBeforeClasses, the spare switch of the value list (in no stream, and not copied)
// after the last. A value a document gives is held to its range in ClampStoredValues.
std::span<const TOptionField<TStarOptions>> TStarOptions::Fields() {
    using S = TStarOptions;
    using namespace star_panes;
    // The rows hold member pointers, not values, so one table built at the first call serves every
    // set. Reordering rows reorders the stream.
    constexpr int16_t K = kStarOptionKeysListID;
    constexpr auto box = TOptionPane::kCheckBox;
    constexpr auto swatch = TOptionPane::kColour;
    static const std::array<TOptionField<S>, 22> fields{{
        {&S::labelStyle, {.listID = K, .item = 2, .defaultValue = 1, .low = 1, .high = 7, .plainRead = true}},
        {&S::maxStarLabels, {.listID = K, .item = 3, .defaultValue = 14, .low = 0, .high = 1000, .plainRead = true}},
        {&S::applyProperMotion, {.listID = K, .item = 4, .defaultValue = 1, .paneId = kApplyProperMotionBox,
                                 .pane = box}},
        {&S::hideShortVectors, {.listID = K, .item = 25, .defaultValue = 1}},
        {&S::shortestVector, {.listID = K, .item = 26, .defaultValue = 5, .low = 0, .high = 100000,
                              .plainRead = true}},
        {&S::showFlatStarsAway, {.listID = K, .item = 5}},
        {&S::nearStarFaintLimit, {.listID = K, .item = 6, .defaultValue = 500, .low = -3000, .high = 23000,
                                  .plainRead = true}},
        // The distance cut: what the magnitude reset button sets as well.
        {&S::distanceCutOn, {.listID = K, .item = 7}},
        // At least 1: a limit of 0 would keep the stars of unknown distance.
        {&S::farParallaxLimit, {.listID = K, .item = 8, .defaultValue = 217, .low = 1, .high = kLargestParallaxCode,
                                .plainRead = true}},
        {&S::nearParallaxLimit, {.listID = K, .item = 9, .defaultValue = 326163, .low = 1,
                                 .high = kLargestParallaxCode, .plainRead = true}},
        {&S::blackStars, {.listID = K, .item = 16}},
        {&S::reservedSwitch2, {.listID = K, .item = 17, .defaultValue = 1}},
        {&S::markVariables, {.listID = K, .item = 18, .paneId = kVariablesBox, .pane = box}},
        {&S::markBinaries, {.listID = K, .item = 19, .paneId = kBinariesBox, .pane = box}},
        {&S::properMotionVectorsOn, {.listID = K, .item = 1}},
        {&S::vectorScale, {.listID = K, .item = 20, .defaultValue = kDefaultVectorScale, .precision = 6,
                           .plainRead = true}},
        {&S::vectorColour, {.listID = K, .item = 21, .defaultColour = kVectorColour, .paneId = kVectorColourSwatch,
                            .pane = swatch, .plainRead = true}},
        {&S::reservedColour1, {.listID = K, .item = 22, .defaultColour = kVectorColour,
                               .paneId = kReservedColour1Swatch, .pane = swatch, .plainRead = true}},
        {&S::binaryMarkColour, {.listID = K, .item = 23, .defaultColour = {0xBBBB, 0x9999, 0x8000},
                                .paneId = kBinaryColourSwatch, .pane = swatch, .plainRead = true}},
        {&S::reservedColour3, {.listID = K, .item = 24, .paneId = kReservedColour3Swatch, .pane = swatch,
                               .plainRead = true}},
        {&S::markExtrasolar, {.listID = K, .item = 27, .paneId = kExtrasolarBox, .pane = box}},
        {&S::planetHostMarkColour, {.listID = K, .item = 28, .defaultColour = {0xFFFF, 0x4444, 0x2222},
                                    .plainRead = true}},
    }};
    // The span outlives the call because the array is static.
    return fields;
}

// Leaves the other star options as they are: the subspan restores the distance cut's switch and
// its two limits, 217 and 326163, and nothing else of the table.
void TStarOptions::SetMagnitudeDefaults() {
    SetDefaults();
    ResetOptionFields(*this, Fields().subspan(kFirstDistanceField, kDistanceFields));
}

void TStarOptions::SetStarDefaults() {
    SetMagnitudeDefaults();
    ResetOptionFields(*this, Fields());
    // Neither of these has a table row, so the reset above does not reach them.
    showClass = kDefaultClasses;
    reservedSwitch1 = true;
}

void TStarOptions::ResetToDefaults() {
    TMagnitudeOptions::ResetToDefaults();
    SetLabelsShown(false);
    SetStarDefaults();
}

void TStarOptions::ReadFromValueList(const TValueList& list) {
    TMagnitudeOptions::ReadFromValueList(list);
    const auto fields = Fields();
    LStr255 key;
    ReadOptionFields(*this, list, fields.first(kFieldsBeforeClasses));
    for (int16_t i = 0; i < int16_t(showClass.size()); ++i) {
        // Starts from the present value and is stored back when the list has the key, so a missing
        // key leaves the class as it was.
        bool on = showClass[size_t(i)];
        if (list.GetBoolean(MakeKey(K, int16_t(kFirstClassItem + i), key), on)) showClass[size_t(i)] = on;
    }
    ReadOptionFields(*this, list, fields.subspan(kFieldsBeforeClasses));
    ClampStoredValues();
    list.GetBoolean(MakeKey(kOptionKeysListID, kReservedSwitch1Item, key), reservedSwitch1);
}

// Called after the table's fields are read, since the limits can be compared once both are known.
void TStarOptions::ClampStoredValues() {
    ClampOptionFields(*this, Fields());
    // A larger parallax means a nearer star, so the near limit must be the larger number. Limits
    // given the wrong way round, near 100 and far 217, become near 217 and far 100. Both rows
    // share the range 1 to kLargestParallaxCode, so the exchange cannot take either out of range.
    if (nearParallaxLimit < farParallaxLimit) std::swap(nearParallaxLimit, farParallaxLimit);
    // The scale's table row names no range, so it is held here: 250 becomes 100 and -1 becomes 0.
    // The finite test comes first because std::clamp would pass a NaN through.
    vectorScale = std::isfinite(vectorScale) ? std::clamp(vectorScale, 0.0, 100.0) : kDefaultVectorScale;
}

// Must read in the order WriteToStream writes: the base part, ten fields, the class switches, then
// the remaining fields.
void TStarOptions::ReadFromStream(LStream& stream, int32_t fileVersion) {
    TMagnitudeOptions::ReadFromStream(stream, fileVersion);
    SetIdentityOf(*this);
    const auto fields = Fields();
    ReadOptionFields(*this, stream, fileVersion, fields.first(kFieldsBeforeClasses));
    // No count is stored before the switches, so the size of showClass is part of the format. A
    // different size would shift every field after it.
    for (bool& on : showClass) on = stream.ReadBoolean();
    // A scale that is not finite keeps the field: it reads as the default.
    vectorScale = kDefaultVectorScale;
    ReadOptionFields(*this, stream, fileVersion, fields.subspan(kFieldsBeforeClasses));
    ClampStoredValues();
    // Sent after the clamping, so listeners that look at the set find the corrected values.
    TMessage changed(msg_OptionsEnabledChanged);
    SendToListeners(&changed);
}

void TStarOptions::WriteToStream(LStream& stream, int32_t fileVersion) const {
    TMagnitudeOptions::WriteToStream(stream, fileVersion);
    const auto fields = Fields();
    WriteOptionFields(*this, stream, fileVersion, fields.first(kFieldsBeforeClasses));
    for (bool on : showClass) stream.WriteBoolean(on);
    WriteOptionFields(*this, stream, fileVersion, fields.subspan(kFieldsBeforeClasses));
}

void TStarOptions::WriteToValueList(TValueList& list) const {
    TMagnitudeOptions::WriteToValueList(list);
    const auto fields = Fields();
    LStr255 key;
    WriteOptionFields(*this, list, fields.first(kFieldsBeforeClasses));
    // Uses the same keys as ReadFromValueList: class 0 goes under item 10 and class 5 under item
    // 15.
    for (int16_t i = 0; i < int16_t(showClass.size()); ++i)
        list.SetBoolean(MakeKey(K, int16_t(kFirstClassItem + i), key), showClass[size_t(i)], false);
    WriteOptionFields(*this, list, fields.subspan(kFieldsBeforeClasses));
    list.SetBoolean(MakeKey(kOptionKeysListID, kReservedSwitch1Item, key), reservedSwitch1, false);
}

void TStarOptions::CopyFrom(const TOptions& other) {
    TMagnitudeOptions::CopyFrom(other);
    const auto* o = dynamic_cast<const TStarOptions*>(&other);
    // A set of another kind still hands over its magnitude part; the star fields here then keep
    // their values.
    if (o == nullptr) return;
    CopyOptionFields(*this, *o, Fields());
    showClass = o->showClass;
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
            // The two marks can be chosen while the layer is on, which matches HandleCommand
            // refusing them when it is off. The check mark still shows the stored switch.
            enabled = IsEnabled();
            usesMark = true;
            mark = (command == cmd_MarkVariableStars ? markVariables : markBinaries) ? kCheckMark : 0;
            return;
        case cmd_StarOptions:
        case cmd_OptionsDialog: enabled = true; return;
        // Renamed and passed on, so the star labels entry gets its status from the base class's
        // label toggle.
        case cmd_StarLabels: command = cmd_ToggleLabels; break;
        default: break;
    }
    TMagnitudeOptions::GetCommandStatus(situation, command, enabled, usesMark, mark, name);
}

bool TStarOptions::HandleCommand(TSituation* situation, int32_t command) {
    switch (command) {
        case cmd_ToggleStars:
            // Without a situation there is nothing to hold an undo action, so the layer is
            // switched directly.
            if (situation == nullptr) {
                ToggleEnabled();
                return true;
            }
            // Posting the action is what shows or hides the layer.
            situation->SubmitUndoableAction(new TToggleLayerAction(
                situation, this, kRedoTextsListID, IsEnabled() ? kStarsShownUndoItem : kStarsHiddenUndoItem));
            return true;
        case cmd_MarkVariableStars:
        case cmd_MarkBinaryStars:
            // False reports the command as not handled, and the switch stays unchanged.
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

// The field is a reference into this set, so the assignment changes the live option. The caller
// passes the wanted value, not a request to flip: a menu command passes the opposite of the
// present value, a browser row the state of its box.
void TStarOptions::ChangeSwitch(TSituation* situation, bool& field, bool value) {
    if (situation == nullptr) {
        field = value;
        RedrawAssociatedScene();
        return;
    }
    // Taken before the assignment, because this snapshot is the state that undo returns to; taken
    // later, it would already hold the new value. The action then owns it.
    std::unique_ptr<TFastHandleStream> before = SnapshotOptionSets(*situation);
    field = value;
    situation->SubmitUndoableAction(
        new TOptionsAction(std::move(before), situation, kOptionsChangeUndoItem));
    situation->SetModified(true);
    situation->BroadcastRefresh(false);
}
