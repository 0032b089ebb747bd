/*
 * Holds the settings of five guide families in one base class, with a TGuideFamily constant
 * supplying what differs: identity, colours, label styles and commands. A field table drives
 * reset, copying, value lists and most of the stream, and the version-dependent pieces are slotted
 * in by hand between stretches of it. Both ways of reading end in the same repairs of label
 * styles, centre mode, plane grid and enabled state. Switch commands change a set through
 * SetToggleUndoably when there is a situation and directly when there is none. TEclipticOptions
 * puts two more switches on top and passes everything else down.
 */
#include "layers/guides/guide_options.h"

#include <array>
#include <limits>
#include <memory>

#include "foundation/foundation_string_lists.h"
#include "foundation/io/memory_streams.h"
#include "foundation/io/stream.h"
#include "foundation/text/angle_text.h"
#include "foundation/values/value_list.h"
#include "framework/commander/commander.h"
#include "layers/layer_string_lists.h"
#include "location/location.h"
#include "panels/panel_string_lists.h"
#include "render/colour/colour_tweaks.h"
#include "scene/options/options_action.h"
#include "scene/scene_string_lists.h"
#include "scene/situation/situation.h"

namespace {

constexpr int16_t kTitleSeparatorItem = 20;   // list 10014
constexpr int32_t kMaxLabelStyle = 14;
constexpr uint8_t kMaxCentreMode = 5;

// Works on its own copy, so the colour passed in stays as it was.
TRGBColor Inverted(TRGBColor colour) {
    InvertLightness(&colour);
    return colour;
}

// Codes beyond the formatter's read as no label; centre modes beyond the last as the default.
int32_t CheckedStyle(int32_t style) { return style >= 0 && style <= kMaxLabelStyle ? style : 0; }
// The mode is unsigned, so the upper end is the only one to test: 5 stays 5, and 6 becomes 0.
uint8_t CheckedCentreMode(uint8_t mode) { return mode <= kMaxCentreMode ? mode : 0; }

}  // namespace

// clang-format off
const TGuideFamily kHorizonGuides{'LSOp', 3000, 3000, 1, 4, 11, 20130, 2, cmd_HorizonLine, 1118, 4, 9, 10,
    {0x4444, 0x4444, 0x4444}, {0x8888, 0x8888, 0x8888}, false, {}, {}, false, {}, false, 0, {4, 3, 12, 11}, true};
const TGuideFamily kEquatorialGuides{'CSOp', 5000, 5000, 5, 5, 12, 20131, 3, cmd_CelestialEquator, 1119, 2, 3, 4,
    {0x5555, 0, 0}, {0xCCCC, 0, 0}, false, {}, {}, false, {}, false, 0, {1, 2, 6, 5}, false};
// This family brings its own two alternative colours, so SetFamilyDefaults does not derive them by
// inversion.
const TGuideFamily kEclipticGuides{'ESOp', 7000, 7000, 3, 6, 13, 20132, 4, 5040, 1120, 4, 5, 6,
    {0, 0x6000, 0}, {0, 0xBBBB, 0}, true, {0, 0x7A7A, 0}, {0, 0x3333, 0}, false, {}, false, 0, {4, 3, 8, 7}, false};
const TGuideFamily kGalacticGuides{'GSOp', 5500, 5500, 2, 7, 14, 20133, 5, cmd_GalacticEquator, 1121, 5, 7, 8,
    {0x4444, 0x2222, 0x9999}, {0x5555, 0x5858, 0xC5C5}, false, {}, {}, false, {}, false, 0, {4, 3, 10, 9}, false};
// This family has a plane colour of its own, starts with the indicator switch on, and uses centre
// mode 5, the highest that CheckedCentreMode lets through.
const TGuideFamily kSupergalacticGuides{'EgOp', 5600, 5500, 7, 23, 15, 20134, 6, cmd_SupergalacticEquator, 1124, 5, 19, 18,
    {0x7878, 0x5858, 0x0F0F}, {0xB8B8, 0xA2A2, 0}, false, {}, {}, true, {0x1515, 0xBEBE, 0xC7C7}, true, 5,
    {4, 3, 14, 13}, false};
// clang-format on

TGuideOptionsBase::TGuideOptionsBase(const TGuideFamily& family)
    : TLabelOptions(kGuideOptionsGroup), mFamily(family), mPanelId(family.panelId), mGridChoice(family.gridChoice) {
    SetFamilyIdentity();
    // While this constructor runs, the call reaches this class's version, not an override in a
    // derived class. The ecliptic's two extra switches are therefore not reset from here.
    ResetToDefaults();
}

TGuideOptionsBase::~TGuideOptionsBase() = default;

// Also called after reading from a stream, so that kind and name are the family's own whatever was
// read.
void TGuideOptionsBase::SetFamilyIdentity() {
    LStr255 name;
    name.AssignStringListItem(kOptionNamesListID, mFamily.optionNameItem);
    SetIdentity(mFamily.kind, name);
}

// The message lives on the stack, so a listener must not keep its address. Callers change all
// their fields first and send this last, so listeners find a finished state.
void TGuideOptionsBase::Changed() {
    TMessage message(msg_OptionsEnabledChanged);
    SendToListeners(&message);
}

// Of the plane grid and the axes at least one stays on: when both were read as off, the plane grid
// comes back.
void TGuideOptionsBase::KeepPlaneGridOrAxes() {
    if (!mShowAxes && !mShowPlaneGrid) mShowPlaneGrid = true;
}

// Poles do not count: a set that shows nothing but its poles answers false.
bool TGuideOptionsBase::IsEnabled() const { return mShowGrid || mShowEquator || mShowMeridian || mShow3dGuides; }

namespace {

// The stream's hand-written pieces go before the fields of these indices of the table.
constexpr size_t kBeforeOldLabelsSwitch = 4;
// These numbers are positions in the table of Fields, not key items: 8 is the place after
// mCircleColour, 19 the one after mMarkObjects, and 26 that of mCentreMode. A field inserted
// earlier in the table shifts them, and they have to be moved with it.
constexpr size_t kBeforeOldCircleCopy = 8;
constexpr size_t kBeforeSpareValues = 19;
constexpr size_t kBeforeCentreMode = 26;
// The two spare values are written as constants and thrown away on reading; they just hold their
// place in the stream.
constexpr bool kSpareSwitch = true;
constexpr int32_t kSpareLong = 3;

}  // namespace

// Each colour, the indicator switch, the centre mode and the label styles default to the
// family's (SetFamilyDefaults); the plane colours older streams lack are the grid's, and the
// alternative colours they lack the inverted ones (by hand in ReadFromStream). The centre
// mode is a byte in the value list and a long in the stream (by hand).
std::span<const TOptionField<TGuideOptionsBase>> TGuideOptionsBase::Fields() {
    using G = TGuideOptionsBase;
    constexpr int16_t K = kGuideOptionKeysListID;
    // The position in this table sets the order in the stream, while the item names the key in a
    // value list. That is why item 8 can stand between 4 and 5, and why reordering the entries
    // would break existing streams but not value lists. Items 27 and 28 are taken by the
    // ecliptic's own table.
    static const std::array<TOptionField<G>, 28> fields{{
        {&G::mShowGrid, {.listID = K, .item = 1}},
        {&G::mShowEquator, {.listID = K, .item = 2}},
        {&G::mShowMeridian, {.listID = K, .item = 3}},
        {&G::mShowPoles, {.listID = K, .item = 4}},
        {&G::mShow3dGuides, {.listID = K, .item = 8}},
        {&G::mGridDensity, {.listID = K, .item = 5, .defaultValue = 4}},
        {&G::mGridColour, {.listID = K, .item = 6, .plainRead = true}},
        {&G::mCircleColour, {.listID = K, .item = 7, .plainRead = true}},
        {&G::mShowAxes, {.listID = K, .item = 9, .defaultValue = 1, .versions = FromVersion(21)}},
        {&G::mShowPlaneGrid, {.listID = K, .item = 10, .defaultValue = 1, .versions = FromVersion(21)}},
        {&G::mPlaneGridColour, {.listID = K, .item = 11, .versions = FromVersionKept(21), .plainRead = true}},
        {&G::mPlaneGridColourAlt, {.listID = K, .item = 12, .versions = FromVersionKept(21), .plainRead = true}},
        {&G::mAxisColourX, {.listID = K, .item = 13, .defaultColour = kAxisColours[0], .versions = FromVersion(21),
                            .plainRead = true}},
        {&G::mAxisColourY, {.listID = K, .item = 14, .defaultColour = kAxisColours[1], .versions = FromVersion(21),
                            .plainRead = true}},
        {&G::mAxisColourZ, {.listID = K, .item = 15, .defaultColour = kAxisColours[2], .versions = FromVersion(21),
                            .plainRead = true}},
        {&G::mAxisColourAltX, {.listID = K, .item = 16, .defaultColour = kAxisColours[0],
                               .versions = FromVersion(21), .plainRead = true}},
        {&G::mAxisColourAltY, {.listID = K, .item = 17, .defaultColour = kAxisColours[1],
                               .versions = FromVersion(21), .plainRead = true}},
        {&G::mAxisColourAltZ, {.listID = K, .item = 18, .defaultColour = kAxisColours[2],
                               .versions = FromVersion(21), .plainRead = true}},
        {&G::mMarkObjects, {.listID = K, .item = 19, .defaultValue = 1, .versions = FromVersion(21)}},
        {&G::mUseLabelRegistry, {.listID = K, .item = 22, .defaultValue = 1, .versions = FromVersion(21)}},
        {&G::mLongitudeLabelStyle, {.listID = K, .item = 23, .versions = FromVersionKept(21), .plainRead = true}},
        {&G::mLatitudeLabelStyle, {.listID = K, .item = 24, .versions = FromVersionKept(21), .plainRead = true}},
        {&G::mMeridianLabelStyle, {.listID = K, .item = 25, .versions = FromVersionKept(21), .plainRead = true}},
        {&G::mEquatorLabelStyle, {.listID = K, .item = 26, .versions = FromVersionKept(21), .plainRead = true}},
        {&G::mGridColourAlt, {.listID = K, .item = 29, .versions = FromVersionKept(26), .plainRead = true}},
        {&G::mCircleColourAlt, {.listID = K, .item = 30, .versions = FromVersionKept(26), .plainRead = true}},
        {&G::mCentreMode, {.listID = K, .item = 31, .versions = kNoStream}},
        {&G::mIndicatorOnly, {.listID = K, .item = 32, .versions = FromVersion(31)}},
    }};
    return fields;
}

void TGuideOptionsBase::SetFamilyDefaults() {
    mGridColour = mFamily.grid;
    mCircleColour = mFamily.circle;
    // The base colours have to be set before this line and the alternatives before the plane
    // colours, since each is derived from the one before. A family without colours of its own ends
    // with the plane grid matching the grid in both variants.
    mGridColourAlt = mFamily.ownAlternatives ? mFamily.gridAlt : Inverted(mGridColour);
    mCircleColourAlt = mFamily.ownAlternatives ? mFamily.circleAlt : Inverted(mCircleColour);
    mPlaneGridColour = mFamily.ownPlaneColour ? mFamily.plane : mGridColour;
    mPlaneGridColourAlt = mFamily.ownPlaneColour ? Inverted(mFamily.plane) : mGridColourAlt;
    mIndicatorOnly = mFamily.indicatorOnly;
    mCentreMode = mFamily.centreMode;
    mLongitudeLabelStyle = mFamily.labelStyles[0];
    mLatitudeLabelStyle = mFamily.labelStyles[1];
    mMeridianLabelStyle = mFamily.labelStyles[2];
    mEquatorLabelStyle = mFamily.labelStyles[3];
}

void TGuideOptionsBase::CheckLabelStyles() {
    // Walks over pointers to the members so that the correction lands in the set itself.
    for (int32_t* style : {&mLongitudeLabelStyle, &mLatitudeLabelStyle, &mMeridianLabelStyle, &mEquatorLabelStyle})
        *style = CheckedStyle(*style);
}

void TGuideOptionsBase::ResetToDefaults() {
    TLabelOptions::ResetToDefaults();
    ResetOptionFields(*this, Fields());
    // Runs after the table's reset, which would otherwise overwrite the family's colours, label
    // styles and modes with the table's general defaults.
    SetFamilyDefaults();
    SetLabelsShown(true);
    GetTextStyle().size = 13;
    SetLabelColour(TRGBColor{0x6666, 0x6666, 0x6666});
    SetSecondLabelColour(TRGBColor{0x3333, 0x3333, 0x3333});
    Changed();
}

void TGuideOptionsBase::CopyFrom(const TOptions& other) {
    TLabelOptions::CopyFrom(other);
    const auto* o = dynamic_cast<const TGuideOptionsBase*>(&other);
    // Options of another class hand over what TLabelOptions copies and nothing more. Between two
    // guide families the fields are copied, but the family itself stays, so the target keeps its
    // own kind and commands.
    if (o == nullptr) return;
    CopyOptionFields(*this, *o, Fields());
    Changed();
}

// ---- persistence ----

// Streams before version 21 keep the labels switch after the poles', before version 3 the
// circle colour twice; from version 21 two spare values follow the object markers' switch.
void TGuideOptionsBase::WriteToStream(LStream& stream, int32_t version) const {
    TLabelOptions::WriteToStream(stream, version);
    // The walk remembers its place: each WriteTo continues where the last one stopped and ends
    // before the index given. The reader has to use the same stops and the same version tests, or
    // every later value is read from the wrong place.
    TOptionFieldStretches walk(Fields(), stream, version);
    walk.WriteTo(*this, kBeforeOldLabelsSwitch);
    if (version < 21) stream.WriteBoolean(AreLabelsShown());
    walk.WriteTo(*this, kBeforeOldCircleCopy);
    if (version < 3) stream.WriteRGBColor(mCircleColour);
    walk.WriteTo(*this, kBeforeSpareValues);
    if (version >= 21) {
        stream.WriteBoolean(kSpareSwitch);
        stream.WriteLong(kSpareLong);
    }
    walk.WriteTo(*this, kBeforeCentreMode);
    // The table marks this field as absent from the stream, so it is written here as a long, and
    // the last stretch adds what follows it.
    if (version >= 31) stream.WriteLong(int32_t(mCentreMode));
    walk.WriteTo(*this);
}

void TGuideOptionsBase::ReadFromStream(LStream& stream, int32_t version) {
    TLabelOptions::ReadFromStream(stream, version);
    TOptionFieldStretches walk(Fields(), stream, version);
    walk.ReadTo(*this, kBeforeOldLabelsSwitch);
    // The version is tested first, so nothing is taken from a newer stream. In an older one the
    // value is consumed even when it is false.
    if (version < 21 && stream.ReadBoolean()) SetLabelsShown(true);
    walk.ReadTo(*this, kBeforeOldCircleCopy);
    if (version < 3) {
        TRGBColor ignored;
        // The second copy of the circle colour is read only to move the stream past it.
        stream.ReadRGBColor(ignored);
    }
    // Has to stand after the base colours are read and before the next stretch. Streams from
    // version 26 on overwrite both values later; older ones keep the inversions made here.
    mGridColourAlt = Inverted(mGridColour);
    mCircleColourAlt = Inverted(mCircleColour);
    walk.ReadTo(*this, kBeforeSpareValues);
    if (version >= 21) {
        (void)stream.ReadBoolean();
        (void)stream.ReadLong();
    } else {
        // Before version 21 the stream has no plane colours, so they are taken from the grid,
        // using the alternative just derived above. Three-dimensional guides are switched off and
        // labels on for such streams.
        mShow3dGuides = false;
        mPlaneGridColour = mGridColour;
        mPlaneGridColourAlt = mGridColourAlt;
        SetLabelsShown(true);
    }
    walk.ReadTo(*this, kBeforeCentreMode);
    // The four styles lie before the centre mode in the table, so all of them have been read by
    // now.
    CheckLabelStyles();
    KeepPlaneGridOrAxes();
    // Only the low byte counts, and it is checked after the cut: 0x105 gives 5, 0x106 gives 6 and
    // so becomes 0. Streams before version 31 hold no mode and get 0.
    mCentreMode = version >= 31 ? CheckedCentreMode(uint8_t(stream.ReadLong() & 0xFF)) : 0;
    walk.ReadTo(*this);
    // Has to wait until all the guide switches are read, since it may clear them again.
    TakeSwitchedOffAsGuidesOff();
    SetFamilyIdentity();
    Changed();
}

// The set's own switch off stands for every guide off: the set stays on, and is shown or not
// by its guides alone, whichever form it was read from (the stream holds no switch of its own).
void TGuideOptionsBase::TakeSwitchedOffAsGuidesOff() {
    // The qualified call asks for the set's stored switch; this class's own IsEnabled would answer
    // from the guides instead.
    if (TOptions::IsEnabled()) return;
    // The poles' switch keeps its value, as it has no part in IsEnabled.
    mShowGrid = mShowEquator = mShowMeridian = mShow3dGuides = false;
    TOptions::SetEnabled(true);   // the set's own switch (this class's SetEnabled is the grid's)
}

void TGuideOptionsBase::ReadFromValueList(const TValueList& list) {
    TLabelOptions::ReadFromValueList(list);
    ReadOptionFields(*this, list, Fields());
    // A value list can hold any number, so it gets the same corrections as a stream before
    // listeners hear of the change.
    mCentreMode = CheckedCentreMode(mCentreMode);
    CheckLabelStyles();
    KeepPlaneGridOrAxes();
    TakeSwitchedOffAsGuidesOff();
    Changed();
}

void TGuideOptionsBase::WriteToValueList(TValueList& list) const {
    TLabelOptions::WriteToValueList(list);
    WriteOptionFields(*this, list, Fields());
}

// Joins the names of the guides that are on, in the fixed order below. With grid and poles on, the
// text is item 19, the separator and item 16; with none on it is empty.
void TGuideOptionsBase::GetTitle(LString& text) const {
    text.AssignRaw(nullptr, 0);
    const std::pair<bool, int16_t> parts[] = {
        {mShowGrid, 19}, {mShow3dGuides, 20}, {mShowEquator, 18}, {mShowMeridian, 17}, {mShowPoles, 16}};
    for (const auto& [shown, item] : parts) {
        if (!shown) continue;
        if (text.Length() > 0) text.Append(LStr255().AssignStringListItem(kGuideTextsListID, kTitleSeparatorItem));
        text.Append(LStr255().AssignStringListItem(kOptionRowNamesListID, item));
    }
}

// ---- commands ----

int32_t TGuideOptionsBase::ToggleIndexOf(int32_t command) const {
    // The five switch commands of a family are consecutive numbers in the order of the toggle
    // indices. For the ecliptic, whose first is 5040, command 5042 gives 2, the grid, and 5045
    // gives -1.
    const int32_t index = command - mFamily.firstCommand;
    return index >= 0 && index < 5 ? index : -1;
}

bool TGuideOptionsBase::GetBaseToggle(int32_t index) const {
    switch (index) {
        case 0: return mShowEquator;
        case 1: return mShowMeridian;
        case 2: return mShowGrid;
        case 3: return mShowPoles;
        case 4: return mShow3dGuides;
        default: return false;
    }
}

void TGuideOptionsBase::SetToggle(int32_t index, bool on) {
    switch (index) {
        case 0: mShowEquator = on; break;
        case 1: mShowMeridian = on; break;
        case 2: mShowGrid = on; break;
        case 3: mShowPoles = on; break;
        case 4: mShow3dGuides = on; break;
        // An unknown index changes nothing, so no message goes out either.
        default: return;
    }
    Changed();
}

void TGuideOptionsBase::SetToggleUndoably(TSituation& situation, int32_t index, bool on) {
    // The snapshot must be taken before the switch changes; taken later it would hold the new
    // state, and undoing would restore nothing.
    std::unique_ptr<TFastHandleStream> before = SnapshotOptionSets(situation);
    SetToggle(index, on);
    situation.SubmitUndoableAction(new TOptionsAction(std::move(before), &situation, kGuideUndoItem));
    situation.SetModified(true);
    situation.BroadcastRefresh(false);
}

bool TGuideOptionsBase::CommandsApply(TSituation* situation) const {
    // Restricts only a family marked as on-planet, here the horizon's, and only when the situation
    // has a location that is not on a surface. A missing situation or location counts as no
    // restriction.
    if (!mFamily.onPlanetOnly || situation == nullptr) return true;
    const TLocation* location = situation->GetLocation();
    return location == nullptr || location->GetKind() == kLocationKindSurface;
}

void TGuideOptionsBase::GetCommandStatus(TSituation* situation, int32_t command, bool& enabled, bool& usesMark,
                                         uint16_t& mark, LString& name) {
    if (command == cmd_AllGridsOff || command == cmd_All3dGuidesOff) {
        enabled = true;   // every family answers them, so that the menu offers them
        return;
    }
    const int32_t index = ToggleIndexOf(command);
    // Commands of this family are its five switches, its dialog and, for the horizon, the command
    // that does nothing. The rest goes to the label options.
    const bool own = index >= 0 || command == GetDialogCommand() ||
                     (mFamily.onPlanetOnly && command == cmd_HorizonGuidesNothing);
    if (!own) {
        TLabelOptions::GetCommandStatus(situation, command, enabled, usesMark, mark, name);
        // The label command is answered by the base class first and then switched off where this
        // family's commands do not apply.
        if (command == cmd_ToggleLabels && !CommandsApply(situation)) enabled = false;
        return;
    }
    enabled = CommandsApply(situation);
    // Only the switches carry a check mark; for the dialog command the mark arguments stay as the
    // caller set them.
    if (index >= 0) {
        usesMark = true;
        mark = GetToggle(index) ? kCheckMark : 0;
    }
}

bool TGuideOptionsBase::HandleCommand(TSituation* situation, int32_t command) {
    if (command == cmd_AllGridsOff || command == cmd_All3dGuidesOff) {
        // Index 2 is the grid and 4 the three-dimensional guides. The switch is set to off, not
        // flipped, so repeating the command has no further effect.
        SetToggle(command == cmd_AllGridsOff ? 2 : 4, false);
        return false;   // every family hears it
    }
    // Reported as handled without doing anything, so it is not passed on to the label options.
    if (mFamily.onPlanetOnly && command == cmd_HorizonGuidesNothing) return true;
    if (command == GetDialogCommand()) {
        // Without a situation the dialog edits the default sets.
        RunDialog(situation, GetDialogId());
        return true;
    }
    const int32_t index = ToggleIndexOf(command);
    // Anything that is not one of the five switches is left to the label options, whose answer
    // also tells whether it was handled.
    if (index < 0) return TLabelOptions::HandleCommand(situation, command);
    // Without a situation (a command no document took) only this set, a scratch set,
    // changes: there is nothing to snapshot, undo or mark modified.
    if (situation == nullptr) {
        SetToggle(index, !GetToggle(index));
        return true;
    }
    // The new value is the opposite of the current one, read through GetToggle before the change.
    SetToggleUndoably(*situation, index, !GetToggle(index));
    return true;
}

// ---- the ecliptic's points ----

std::span<const TOptionField<TEclipticOptions>> TEclipticOptions::Fields() {
    using E = TEclipticOptions;
    constexpr int16_t K = kGuideOptionKeysListID;
    // A table apart from the base's: its two fields follow all base fields in the stream and do
    // not shift the positions used there.
    static const std::array<TOptionField<E>, 2> fields{{
        {&E::mShowEquinoxes, {.listID = K, .item = 27, .versions = FromVersion(21)}},
        {&E::mShowSolstices, {.listID = K, .item = 28, .versions = FromVersion(21)}},
    }};
    return fields;
}

void TEclipticOptions::ResetToDefaults() {
    TGuideOptionsBase::ResetToDefaults();
    ResetOptionFields(*this, Fields());
    // The base class has already sent one message, before these two switches were reset; this one
    // lets listeners see the final state.
    Changed();
}

bool TGuideOptionsBase::GetToggle(int32_t index) const { return GetBaseToggle(index); }

// Indices 5 and 6 exist in this class alone; the others go to the base. The inherited
// SetToggleUndoably and the option rows rely on SetToggle and GetToggle agreeing on them.
bool TEclipticOptions::GetToggle(int32_t index) const {
    if (index == 5) return mShowEquinoxes;
    if (index == 6) return mShowSolstices;
    return TGuideOptionsBase::GetToggle(index);
}

void TEclipticOptions::SetToggle(int32_t index, bool on) {
    if (index == 5 || index == 6) {
        (index == 5 ? mShowEquinoxes : mShowSolstices) = on;
        // Needed here because the early return skips the base's SetToggle, which sends the message
        // for its own switches.
        Changed();
        return;
    }
    TGuideOptionsBase::SetToggle(index, on);
}

void TEclipticOptions::WriteToStream(LStream& stream, int32_t version) const {
    TGuideOptionsBase::WriteToStream(stream, version);
    // Written after everything of the base class, and ReadFromStream takes it back in the same
    // order.
    WriteOptionFields(*this, stream, version, Fields());
}

void TEclipticOptions::ReadFromStream(LStream& stream, int32_t version) {
    TGuideOptionsBase::ReadFromStream(stream, version);
    ReadOptionFields(*this, stream, version, Fields());
    SetFamilyIdentity();
}

void TEclipticOptions::WriteToValueList(TValueList& list) const {
    TGuideOptionsBase::WriteToValueList(list);
    WriteOptionFields(*this, list, Fields());
}

void TEclipticOptions::ReadFromValueList(const TValueList& list) {
    TGuideOptionsBase::ReadFromValueList(list);
    ReadOptionFields(*this, list, Fields());
}

void TEclipticOptions::CopyFrom(const TOptions& other) {
    TGuideOptionsBase::CopyFrom(other);
    const auto* o = dynamic_cast<const TEclipticOptions*>(&other);
    // A source that is another kind of guide set has been copied as far as the base goes; the
    // equinox and solstice switches then keep their values.
    if (o == nullptr) return;
    CopyOptionFields(*this, *o, Fields());
    Changed();
}

void TEclipticOptions::GetCommandStatus(TSituation* situation, int32_t command, bool& enabled, bool& usesMark,
                                        uint16_t& mark, LString& name) {
    // These two commands lie outside the base's run of five, so ToggleIndexOf would not find them.
    // They are offered in any situation, as the points are not tied to a place on a surface.
    if (command == cmd_EquinoxPoints || command == cmd_SolsticePoints) {
        enabled = true;
        usesMark = true;
        mark = GetToggle(command == cmd_EquinoxPoints ? 5 : 6) ? kCheckMark : 0;
        return;
    }
    if (command == cmd_EclipticNothing) {
        enabled = true;
        usesMark = false;
        return;
    }
    TGuideOptionsBase::GetCommandStatus(situation, command, enabled, usesMark, mark, name);
}

bool TEclipticOptions::HandleCommand(TSituation* situation, int32_t command) {
    if (command != cmd_EquinoxPoints && command != cmd_SolsticePoints)
        return TGuideOptionsBase::HandleCommand(situation, command);
    const int32_t index = command == cmd_EquinoxPoints ? 5 : 6;
    // Same rule as in the base class: with no situation there is nothing to snapshot, so the
    // switch flips without an undo step.
    if (situation == nullptr) {
        SetToggle(index, !GetToggle(index));
        return true;
    }
    SetToggleUndoably(*situation, index, !GetToggle(index));
    return true;
}

void RegisterGuideOptionClasses() {
    // The initialiser of a local static runs once, so calling this function again registers
    // nothing twice.
    static const bool registered = [] {
        // The codes have to match the kind in each family constant, which SetFamilyIdentity gives
        // to the set.
        RegisterOptionsClass('LSOp', [] { return std::make_unique<TLocalOptions>(); });
        RegisterOptionsClass('CSOp', [] { return std::make_unique<TEquatorialOptions>(); });
        RegisterOptionsClass('ESOp', [] { return std::make_unique<TEclipticOptions>(); });
        RegisterOptionsClass('GSOp', [] { return std::make_unique<TGalacticOptions>(); });
        RegisterOptionsClass('EgOp', [] { return std::make_unique<TExtragalacticOptions>(); });
        return true;
    }();
    (void)registered;
}
