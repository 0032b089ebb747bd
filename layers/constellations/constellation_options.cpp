/*
 * Holds the switches, colours, picture settings and figure set of the constellation display, and
 * moves them between copies, value lists, versioned streams and menu commands. One field table
 * drives copying, resetting and both stored forms; the figure set is handled by hand beside it, as
 * an id in memory and as a name when stored. The data interface turns names into ids and back, so
 * it must exist before a stored name can take effect. Part switches from the panel's rows, like
 * the figure, boundary, illustration and auto-identify commands, pass through ChangeUndoably,
 * which snapshots the situation's option sets before the change.
 */
#include "layers/constellations/constellation_options.h"

#include <algorithm>
#include <array>
#include <limits>

#include "foundation/io/memory_streams.h"
#include "foundation/io/stream.h"
#include "foundation/values/value_list.h"
#include "framework/commander/commander.h"
#include "layers/constellations/constellation_di.h"
#include "layers/layer_string_lists.h"
#include "location/location.h"
#include "scene/options/options_action.h"
#include "scene/scene_string_lists.h"
#include "scene/situation/situation.h"

namespace {

constexpr int16_t kNameItem = 2;
constexpr int16_t kDefaultSetItem = 5;
constexpr int16_t kZodiacSetItem = 6;
constexpr int16_t kAlternateSetItem = 7;
constexpr int16_t kUndoItem = 54;
constexpr int32_t kLabelPointSize = 24;

void SetIdentityOf(TConstellationOptions& set) {
    LStr255 name;
    name.AssignStringListItem(kOptionNamesListID, kNameItem);
    set.SetIdentity(kConstellationLayerKind, name);
}

// The names of the default, zodiac and alternate sets come from the list of data file names, and
// SelectFigureSetByName looks sets up by that text.
LStr255 RoleName(int16_t item) {
    LStr255 name;
    name.AssignStringListItem(kDataFileNamesListID, item);
    return name;
}

// The colour comes in by value, so the inversion for a busy view never reaches the stored option.
TRGBColor Drawn(TRGBColor colour, bool busy) {
    if (busy) InvertRGB(colour);
    return colour;
}

// A figure set's id doubles as its menu command number. Both ends of the range belong to it.
bool IsFigureSetCommand(int32_t command) {
    return command >= int32_t(kFirstFigureSetId) && command <= int32_t(kLastFigureSetCommand);
}

}  // namespace

// If the data interface does not exist yet, no set is looked up here, and the choice is left to a
// later read, reset or command.
TConstellationOptions::TConstellationOptions() : TLabelOptions(kOptionsGroup) {
    SetIdentityOf(*this);
    GetTextStyle().size = kLabelPointSize;
    SetLabelColour(kLabelColour);
    SetSecondLabelColour(kSecondLabelColour);
    if (const TConstellationDI* di = GetConstellationDI()) mFigureSet = di->GetDefaultFigureSet();
}

TConstellationOptions::~TConstellationOptions() = default;

// The answer comes from the drawn parts, not from the switch kept in TOptions. Auto-identify alone
// does not make the set enabled.
bool TConstellationOptions::IsEnabled() const {
    return mFiguresShown || mBoundariesShown || AreLabelsShown() || mIllustrationsShown;
}

// Sent on every call, even when the enabled answer stayed the same. The message lives on the
// stack, so a listener must not keep its address.
void TConstellationOptions::Changed() {
    TMessage message(msg_OptionsEnabledChanged);
    SendToListeners(&message);
}

void TConstellationOptions::SetBoundariesShown(bool on) {
    mBoundariesShown = on;
    Changed();
}

void TConstellationOptions::SetIllustrationsShown(bool on) {
    mIllustrationsShown = on;
    Changed();
}

// The field table fills mIntensity directly, past this clamp, so the readers pass the value they
// have just read through here again.
void TConstellationOptions::SetIntensity(int32_t intensity) { mIntensity = std::clamp(intensity, 0, kFullIntensity); }

TRGBColor TConstellationOptions::FigureDrawColour(bool busy) const { return Drawn(mFigureColour, busy); }
TRGBColor TConstellationOptions::BoundaryDrawColour(bool busy) const { return Drawn(mBoundaryColour, busy); }
TRGBColor TConstellationOptions::LabelDrawColour(bool busy) const { return Drawn(TLabelOptions::GetLabelColour(), busy); }

// ---- figure sets ----

void TConstellationOptions::SelectFigureSetByName(const LString& name) {
    // Without a data interface the set stays as it was. A name of zero or one character counts as
    // no name and picks the default set; from two characters on, the id the lookup gives is taken
    // as it is.
    const TConstellationDI* di = GetConstellationDI();
    if (di == nullptr) return;
    if (name.Length() >= 2) mFigureSet = di->FindFigureSetId(name);
    else mFigureSet = di->FindFigureSetId(RoleName(kDefaultSetItem));
}

void TConstellationOptions::GetFigureSetName(LString& out) const {
    // Emptied first, so that without a data interface the caller gets an empty name and not
    // leftover text.
    out.AssignRaw(nullptr, 0);
    if (const TConstellationDI* di = GetConstellationDI()) di->GetFigureSetName(mFigureSet, out);
}

bool TConstellationOptions::IsZodiacFigureSetCurrent() const {
    const TConstellationDI* di = GetConstellationDI();
    // The test against 0 keeps "no set chosen" from matching a data interface id that is also 0;
    // the alternate set's test below does the same.
    return di != nullptr && mFigureSet != 0 && mFigureSet == di->GetZodiacFigureSet();
}

bool TConstellationOptions::IsAlternateFigureSetCurrent() const {
    const TConstellationDI* di = GetConstellationDI();
    return di != nullptr && mFigureSet != 0 && mFigureSet == di->GetAlternateFigureSet();
}

// ---- the fields ----

namespace {

// The stream's hand-written pieces go before the fields of these indices of the table.
constexpr size_t kBeforeFigureColour = 2;
// These indices count rows of the table in Fields: rows 0 and 1 come before the two old set
// switches, rows 2 to 6 follow them, and rows 7 to 9 end the stream. A row inserted or moved there
// shifts the cut points.
constexpr size_t kBeforeAutoIdentify = 7;
// An item of the option keys list. kAlternateSetItem is also 7 but belongs to the data file names
// list, so the two must not be mixed up.
constexpr int16_t kAlternateSetSwitchItem = 7;
constexpr int16_t kZodiacSetSwitchItem = 8;
constexpr int16_t kFigureSetNameItem = 12;

}  // namespace

// Streams before version 6 lack the illustration fields and read them as a full intensity
// (by hand); the second colours streams lack are the inverted first ones.
std::span<const TOptionField<TConstellationOptions>> TConstellationOptions::Fields() {
    using C = TConstellationOptions;
    // Row order is stream order, so moving a row changes how existing streams are read. Value
    // lists find a field by its item number instead, which does not follow the row order. The
    // table is static, so the returned span stays valid.
    constexpr int16_t K = kConstellationOptionKeysListID;
    static const std::array<TOptionField<C>, 10> fields{{
        {&C::mBoundariesShown, {.listID = K, .item = 1}},
        {&C::mFiguresShown, {.listID = K, .item = 4}},
        {&C::mFigureColour, {.listID = K, .item = 5, .defaultColour = kFigureColour, .plainRead = true}},
        {&C::mBoundaryColour, {.listID = K, .item = 2, .defaultColour = kBoundaryColour, .plainRead = true}},
        {&C::mIllustrationsShown, {.listID = K, .item = 9, .versions = FromVersionKept(6)}},
        {&C::mDetail, {.listID = K, .item = 10, .defaultValue = 3, .versions = FromVersionKept(6), .plainRead = true}},
        {&C::mIntensity, {.listID = K, .item = 11, .defaultValue = 32768, .versions = FromVersionKept(6),
                          .plainRead = true}},
        {&C::mAutoIdentify, {.listID = K, .item = 13, .versions = FromVersion(27)}},
        {&C::mSecondFigureColour, {.listID = K, .item = 6, .defaultColour = kSecondFigureColour,
                                   .versions = FromVersionKept(29), .plainRead = true}},
        {&C::mSecondBoundaryColour, {.listID = K, .item = 3, .defaultColour = kSecondBoundaryColour,
                                     .versions = FromVersionKept(29), .plainRead = true}},
    }};
    return fields;
}

// ---- copies and defaults ----

void TConstellationOptions::CopyFrom(const TOptions& other) {
    TLabelOptions::CopyFrom(other);
    // Options of another class give only their base part; the table's fields and the figure set
    // need a TConstellationOptions. Listeners are told either way.
    if (const auto* o = dynamic_cast<const TConstellationOptions*>(&other)) {
        CopyOptionFields(*this, *o, Fields());
        mFigureSet = o->mFigureSet;
    }
    Changed();
}

void TConstellationOptions::ResetToDefaults() {
    // The base resets first, so the label size and colours set below are what remains. The set id
    // is cleared before the lookups: without a data interface it ends as 0 and not as the old
    // choice.
    TLabelOptions::ResetToDefaults();
    GetTextStyle().size = kLabelPointSize;
    ResetOptionFields(*this, Fields());
    SetLabelsShown(false);
    SetLabelColour(kLabelColour);
    SetSecondLabelColour(kSecondLabelColour);
    mFigureSet = 0;
    if (const TConstellationDI* di = GetConstellationDI()) mFigureSet = di->GetDefaultFigureSet();
    SelectFigureSetByName(RoleName(kDefaultSetItem));
    Changed();
}

// ---- value lists ----

// The set's own switch off stands for every part off: the set stays on, and is shown or not
// by its parts alone, whichever form it was read from.
void TConstellationOptions::TakeSwitchedOffAsPartsOff() {
    // The qualified call reads the stored switch; this class's override would look at the parts
    // instead. A set stored as off with boundaries and figures on comes out switched on with both
    // parts off, so the override still answers false. Callers run this after reading the parts, or
    // the reading would turn them on again. Auto-identify keeps its value.
    if (TOptions::IsEnabled()) return;
    mBoundariesShown = false;
    mIllustrationsShown = false;
    SetLabelsShown(false);
    mFiguresShown = false;
    SetEnabled(true);
}

// The list keeps the figure set by name; older lists said alternate or zodiac instead.
void TConstellationOptions::ReadFromValueList(const TValueList& list) {
    TLabelOptions::ReadFromValueList(list);
    ReadOptionFields(*this, list, Fields());
    SetIntensity(mIntensity);
    TakeSwitchedOffAsPartsOff();
    LStr255 key;
    bool alternate = false, zodiac = false;
    const bool hasAlternate = list.GetBoolean(MakeKey(kConstellationOptionKeysListID, kAlternateSetSwitchItem, key),
                                              alternate);
    const bool hasZodiac = list.GetBoolean(MakeKey(kConstellationOptionKeysListID, kZodiacSetSwitchItem, key), zodiac);
    LStr255 setName;
    // The name wins over the two old switches. Without a name both switches must be present to
    // count. If both are on, the zodiac wins because it is looked up last; if both are off, the
    // current set stays.
    if (list.GetString(MakeKey(kConstellationOptionKeysListID, kFigureSetNameItem, key), setName)) {
        SelectFigureSetByName(setName);
    } else if (hasAlternate && hasZodiac) {
        if (alternate) SelectFigureSetByName(RoleName(kAlternateSetItem));
        if (zodiac) SelectFigureSetByName(RoleName(kZodiacSetItem));
    }
    Changed();
}

void TConstellationOptions::WriteToValueList(TValueList& list) const {
    TLabelOptions::WriteToValueList(list);
    WriteOptionFields(*this, list, Fields());
    LStr255 key;
    // The set is told by its name below, and ReadFromValueList ignores these two switches once it
    // finds that name.
    list.SetBoolean(MakeKey(kConstellationOptionKeysListID, kAlternateSetSwitchItem, key), false, false);
    list.SetBoolean(MakeKey(kConstellationOptionKeysListID, kZodiacSetSwitchItem, key), false, false);
    LStr255 name;
    GetFigureSetName(name);
    list.SetString(MakeKey(kConstellationOptionKeysListID, kFigureSetNameItem, key), name, false);
}

// ---- streams ----

// Streams up to version 7 keep the labels switch first, before version 30 two spare
// switches; the alternate and zodiac switches stay written as off. Before version 6 the
// label colour stood where the illustration fields are; from version 27 the figure set's
// name comes before the auto-identify switch.
void TConstellationOptions::WriteToStream(LStream& stream, int32_t version) const {
    TLabelOptions::WriteToStream(stream, version);
    // The walk goes on from where its last call stopped, so the pieces written by hand must stay
    // between its calls in exactly the order ReadFromStream takes them.
    TOptionFieldStretches walk(Fields(), stream, version);
    if (version <= 7) stream.WriteBoolean(AreLabelsShown());
    if (version < 30) {
        stream.WriteBoolean(true);
        stream.WriteBoolean(false);
    }
    walk.WriteTo(*this, kBeforeFigureColour);
    stream.WriteBoolean(false);
    stream.WriteBoolean(false);
    walk.WriteTo(*this, kBeforeAutoIdentify);
    if (version < 6) stream.WriteRGBColor(TLabelOptions::GetLabelColour());
    if (version >= 27) {
        LStr255 name;
        GetFigureSetName(name);
        // A Pascal string begins with its length byte, which sits just before the text.
        stream.WritePascalString(name.TextPtr() - 1);
    }
    walk.WriteTo(*this);
}

void TConstellationOptions::ReadFromStream(LStream& stream, int32_t version) {
    TLabelOptions::ReadFromStream(stream, version);
    // Kind and name are set again once the base has read its part, so they are this class's own
    // whatever the stream held.
    SetIdentityOf(*this);
    TOptionFieldStretches walk(Fields(), stream, version);
    if (version <= 7) SetLabelsShown(stream.ReadBoolean());
    if (version < 30) {
        (void)stream.ReadBoolean();
        (void)stream.ReadBoolean();
    }
    walk.ReadTo(*this, kBeforeFigureColour);
    // Both switches are read in every version to keep the stream position, but they choose a set
    // only below version 27, where no name follows.
    const bool alternate = stream.ReadBoolean();
    const bool zodiac = stream.ReadBoolean();
    walk.ReadTo(*this, kBeforeAutoIdentify);
    if (version >= 6) {
        // A stored intensity outside 0..65536 would scale the pictures' alpha past opaque.
        SetIntensity(mIntensity);
    } else {
        // Read only to move past its bytes; the illustration fields then get fixed values, since
        // this stream holds none.
        TRGBColor discarded;
        stream.ReadRGBColor(discarded);
        mIllustrationsShown = false;
        mIntensity = kFullIntensity;
        mDetail = 3;
    }
    if (const TConstellationDI* di = GetConstellationDI()) mFigureSet = di->GetDefaultFigureSet();
    // The part switches are all in by now. Only auto-identify and the second colours are still to
    // come, and this step touches neither.
    TakeSwitchedOffAsPartsOff();
    SelectFigureSetByName(RoleName(kDefaultSetItem));
    if (version >= 27) {
        // One length byte and up to 255 characters fill the buffer exactly. An empty stored name
        // selects the default set.
        unsigned char name[256] = {0};
        stream.ReadPascalString(name);
        LStr255 text;
        text.AssignRaw(name + 1, name[0]);
        SelectFigureSetByName(text);
    } else {
        if (alternate) SelectFigureSetByName(RoleName(kAlternateSetItem));
        if (zodiac) SelectFigureSetByName(RoleName(kZodiacSetItem));
    }
    // Has to stand between the two stretches: the first colours are already read, and a stream
    // that holds second colours replaces these in the last ReadTo.
    mSecondFigureColour = InvertedLightness(mFigureColour);
    mSecondBoundaryColour = InvertedLightness(mBoundaryColour);
    walk.ReadTo(*this);
    Changed();
}

// ---- commands ----

void TConstellationOptions::GetCommandStatus(TSituation* situation, int32_t command, bool& enabled, bool& usesMark,
                                             uint16_t& mark, LString& name) {
    // This also enables the item, so a case that may disable it, as the illustrations do, must set
    // enabled afterwards.
    auto marked = [&](bool on) {
        enabled = true;
        usesMark = true;
        mark = on ? kCheckMark : 0;
    };
    if (IsFigureSetCommand(command)) {
        // The current set loses its check while the figures are hidden. HandleCommand agrees with
        // that: choosing it then shows them again.
        marked(uint32_t(command) == mFigureSet && mFiguresShown);
        return;
    }
    switch (command) {
        case cmd_ConstellationOptions:
        case cmd_ExportArtwork: enabled = true; return;
        case cmd_AutoIdentify: marked(mAutoIdentify); return;
        case cmd_ConstellationFigures: marked(mFiguresShown); return;
        // Checked for what it names: figures without names are not "figures and names".
        case cmd_FiguresWithLabels: marked(mFiguresShown && AreLabelsShown()); return;
        case cmd_ConstellationBoundaries: marked(mBoundariesShown); return;
        case cmd_ConstellationLabels: marked(AreLabelsShown()); return;
        case cmd_ConstellationIllustrations: {
            marked(mIllustrationsShown);
            // The item needs a sky that is not white and an observer nearer than
            // kIllustrationDistanceLimit; exactly at the limit is already too far. A missing
            // situation or location does not disable it.
            TLocation* location = situation != nullptr ? situation->GetLocation() : nullptr;
            const bool whiteSky = situation != nullptr && situation->GetOptions().whiteSky;
            enabled = !whiteSky && (location == nullptr || location->GetDistance() < kIllustrationDistanceLimit);
            return;
        }
        default: TLabelOptions::GetCommandStatus(situation, command, enabled, usesMark, mark, name);
    }
}

bool TConstellationOptions::ChangeUndoably(TSituation* situation, void (*change)(TConstellationOptions&, int32_t),
                                           int32_t command) {
    // An undo step needs the situation whose sets it puts back. Without one (a command no
    // document took) only this set, a scratch set, changes.
    if (situation == nullptr) {
        change(*this, command);
        return true;
    }
    // The snapshot must come before the change, or undo would put back the new state. The action
    // takes over the snapshot, and the refresh goes out last so that listeners meet the changed
    // set.
    std::unique_ptr<TFastHandleStream> before = SnapshotOptionSets(*situation);
    change(*this, command);
    situation->SubmitUndoableAction(new TOptionsAction(std::move(before), situation, kUndoItem));
    situation->SetModified(true);
    situation->BroadcastRefresh(false);
    return true;
}

bool TConstellationOptions::IsPartShown(TConstellationPart part) const {
    switch (part) {
        case TConstellationPart::kLabels: return AreLabelsShown();
        case TConstellationPart::kBoundaries: return mBoundariesShown;
        case TConstellationPart::kIllustrations: return mIllustrationsShown;
        case TConstellationPart::kFigures: return mFiguresShown;
        case TConstellationPart::kAutoIdentify: return mAutoIdentify;
    }
    return false;
}

void TConstellationOptions::SetPartUndoably(TSituation* situation, TConstellationPart part, bool on) {
    // The part and the value travel in one number: the change is a plain function.
    const int32_t packed = int32_t(part) * 2 + (on ? 1 : 0);
    // A part numbered 3 and switched on travels as 3 * 2 + 1 = 7: the lowest bit gives back "on",
    // and 7 / 2 gives back 3.
    const auto change = [](TConstellationOptions& o, int32_t p) {
        const bool value = (p & 1) != 0;
        switch (TConstellationPart(p / 2)) {
            case TConstellationPart::kLabels: o.SetLabelsShown(value); break;
            case TConstellationPart::kBoundaries: o.SetBoundariesShown(value); break;
            case TConstellationPart::kIllustrations: o.SetIllustrationsShown(value); break;
            case TConstellationPart::kFigures: o.mFiguresShown = value; break;
            case TConstellationPart::kAutoIdentify: o.mAutoIdentify = value; break;
        }
    };
    if (!ChangeUndoably(situation, change, packed)) change(*this, packed);
}

bool TConstellationOptions::HandleCommand(TSituation* situation, int32_t command) {
    if (IsFigureSetCommand(command)) {
        // Choosing the current set flips its figures off or on. Choosing another set makes that
        // one current and shows its figures, even if figures were hidden before. Both cases are
        // one undo step.
        return ChangeUndoably(situation, [](TConstellationOptions& o, int32_t c) {
            if (uint32_t(c) == o.mFigureSet) {
                o.mFiguresShown = !o.mFiguresShown;
            } else {
                o.mFigureSet = uint32_t(c);
                o.mFiguresShown = true;
            }
        }, command);
    }
    switch (command) {
        case cmd_ConstellationOptions:
            RunDialog(situation, GetDialogId());
            return true;
        case cmd_AutoIdentify:
            return ChangeUndoably(situation, [](TConstellationOptions& o, int32_t) { o.mAutoIdentify = !o.mAutoIdentify; },
                                  command);
        case cmd_ConstellationFigures:
            return ChangeUndoably(situation, [](TConstellationOptions& o, int32_t) { o.mFiguresShown = !o.mFiguresShown; },
                                  command);
        case cmd_ConstellationBoundaries:
            return ChangeUndoably(
                situation, [](TConstellationOptions& o, int32_t) { o.SetBoundariesShown(!o.mBoundariesShown); }, command);
        case cmd_ConstellationIllustrations:
            return ChangeUndoably(
                situation, [](TConstellationOptions& o, int32_t) { o.SetIllustrationsShown(!o.mIllustrationsShown); },
                command);
        case cmd_ConstellationLabels: return TLabelOptions::HandleCommand(situation, cmd_ToggleLabels);
        case cmd_ExportArtwork:
            if (const TConstellationDI* di = GetConstellationDI()) di->ExportArtworkFile();
            return true;
        case cmd_FiguresWithLabels: {
            // Both go on unless both show (as the item's check says), each switch its own undo
            // step; with only the figures showing, the figures went off and the names stayed off.
            const bool show = !(mFiguresShown && AreLabelsShown());
            // With only the names showing, show is true: the names are left alone and the figures
            // come on. With both showing, show is false and both are switched off.
            if (AreLabelsShown() != show) TLabelOptions::HandleCommand(situation, cmd_ToggleLabels);
            if (mFiguresShown == show) return true;
            return ChangeUndoably(situation, [](TConstellationOptions& o, int32_t) { o.mFiguresShown = !o.mFiguresShown; },
                                  command);
        }
        default: return TLabelOptions::HandleCommand(situation, command);
    }
}

void RegisterConstellationOptionsClass() {
    // The factory returns a set as its constructor leaves it.
    RegisterOptionsClass('CoOp', [] { return std::make_unique<TConstellationOptions>(); });
}

// Each channel moves by 0xFFFF minus the largest and the smallest channel.
TRGBColor InvertedLightness(const TRGBColor& colour) {
    const int32_t r = colour.Red(), g = colour.Green(), b = colour.Blue();
    // The largest channel becomes 0xFFFF minus the smallest and the reverse, so results stay in
    // range and the differences between channels survive. For 0x2000, 0x4000, 0x6000 the shift is
    // 0x7FFF, giving 0x9FFF, 0xBFFF, 0xDFFF. The shift is negative for light colours, hence the
    // signed arithmetic; inverting twice gives the first colour back.
    const int32_t shift = 0xFFFF - std::max({r, g, b}) - std::min({r, g, b});
    return TRGBColor(uint16_t(r + shift), uint16_t(g + shift), uint16_t(b + shift));
}

TConstellationHighlight& ConstellationHighlight() {
    // Built on the first call and shared by all callers; a change made through the reference is
    // seen by whoever asks next.
    static TConstellationHighlight highlight;
    return highlight;
}
