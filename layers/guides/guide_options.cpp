#include "layers/guides/guide_options.h"

#include <memory>

#include "foundation/io/memory_streams.h"
#include "foundation/io/stream.h"
#include "foundation/text/angle_text.h"
#include "foundation/values/value_list.h"
#include "framework/commander/commander.h"
#include "location/location.h"
#include "render/colour/colour_tweaks.h"
#include "scene/options/options_action.h"
#include "scene/situation/situation.h"

namespace {

constexpr int16_t kTitleSeparatorItem = 20;   // list 10014
constexpr int32_t kMaxLabelStyle = 14;
constexpr uint8_t kMaxCentreMode = 5;

TRGBColor Inverted(TRGBColor colour) {
    InvertLightness(&colour);
    return colour;
}

// Codes beyond the formatter's read as no label; centre modes beyond the last as the default.
int32_t CheckedStyle(int32_t style) { return style >= 0 && style <= kMaxLabelStyle ? style : 0; }
uint8_t CheckedCentreMode(uint8_t mode) { return mode <= kMaxCentreMode ? mode : 0; }

}  // namespace

// clang-format off
const TGuideFamily kHorizonGuides{'LSOp', 3000, 3000, 1, 4, 11, 20130, 2, 5020, 1118, 4, 9, 10,
    {0x4444, 0x4444, 0x4444}, {0x8888, 0x8888, 0x8888}, false, {}, {}, false, {}, false, 0, {4, 3, 12, 11}, true};
const TGuideFamily kEquatorialGuides{'CSOp', 5000, 5000, 5, 5, 12, 20131, 3, 5030, 1119, 2, 3, 4,
    {0x5555, 0, 0}, {0xCCCC, 0, 0}, false, {}, {}, false, {}, false, 0, {1, 2, 6, 5}, false};
const TGuideFamily kEclipticGuides{'ESOp', 7000, 7000, 3, 6, 13, 20132, 4, 5040, 1120, 4, 5, 6,
    {0, 0x6000, 0}, {0, 0xBBBB, 0}, true, {0, 0x7A7A, 0}, {0, 0x3333, 0}, false, {}, false, 0, {4, 3, 8, 7}, false};
const TGuideFamily kGalacticGuides{'GSOp', 5500, 5500, 2, 7, 14, 20133, 5, 5050, 1121, 5, 7, 8,
    {0x4444, 0x2222, 0x9999}, {0x5555, 0x5858, 0xC5C5}, false, {}, {}, false, {}, false, 0, {4, 3, 10, 9}, false};
const TGuideFamily kSupergalacticGuides{'EgOp', 5600, 5500, 7, 23, 15, 20134, 6, 5080, 1124, 5, 19, 18,
    {0x7878, 0x5858, 0x0F0F}, {0xB8B8, 0xA2A2, 0}, false, {}, {}, true, {0x1515, 0xBEBE, 0xC7C7}, true, 5,
    {4, 3, 14, 13}, false};
// clang-format on

TGuideOptionsBase::TGuideOptionsBase(const TGuideFamily& family)
    : TLabelOptions(kGuideOptionsGroup), mFamily(family), mPanelId(family.panelId), mGridChoice(family.gridChoice) {
    SetFamilyIdentity();
    ResetToDefaults();
}

TGuideOptionsBase::~TGuideOptionsBase() = default;

void TGuideOptionsBase::SetFamilyIdentity() {
    LStr255 name;
    name.AssignStringListItem(kOptionNamesListID, mFamily.optionNameItem);
    SetIdentity(mFamily.kind, name);
}

void TGuideOptionsBase::Changed() {
    TMessage message(msg_OptionsEnabledChanged);
    SendToListeners(&message);
}

void TGuideOptionsBase::KeepPlaneGridOrAxes() {
    if (!mShowAxes && !mShowPlaneGrid) mShowPlaneGrid = true;
}

bool TGuideOptionsBase::IsEnabled() const { return mShowGrid || mShowEquator || mShowMeridian || mShow3dGuides; }

void TGuideOptionsBase::ResetToDefaults() {
    TLabelOptions::ResetToDefaults();
    for (int32_t index : {2, 0, 1, 3}) {
        SetToggle(index, false);
    }
    mGridDensity = 4;
    mGridColour = mFamily.grid;
    mCircleColour = mFamily.circle;
    mGridColourAlt = mFamily.ownAlternatives ? mFamily.gridAlt : Inverted(mGridColour);
    mCircleColourAlt = mFamily.ownAlternatives ? mFamily.circleAlt : Inverted(mCircleColour);
    SetToggle(4, false);
    mShowAxes = true;
    mShowPlaneGrid = true;
    mPlaneGridColour = mFamily.ownPlaneColour ? mFamily.plane : mGridColour;
    mPlaneGridColourAlt = mFamily.ownPlaneColour ? Inverted(mFamily.plane) : mGridColourAlt;
    for (int i = 0; i < 3; ++i) mAxisColours[size_t(i)] = mAxisColoursAlt[size_t(i)] = kAxisColours[i];
    mMarkObjects = true;
    mUseLabelRegistry = true;
    mIndicatorOnly = mFamily.indicatorOnly;
    mCentreMode = mFamily.centreMode;
    SetLabelsShown(true);
    GetTextStyle().size = 13;
    SetLabelColour(TRGBColor{0x6666, 0x6666, 0x6666});
    SetSecondLabelColour(TRGBColor{0x3333, 0x3333, 0x3333});
    mLongitudeLabelStyle = mFamily.labelStyles[0];
    mLatitudeLabelStyle = mFamily.labelStyles[1];
    mMeridianLabelStyle = mFamily.labelStyles[2];
    mEquatorLabelStyle = mFamily.labelStyles[3];
    Changed();
}

void TGuideOptionsBase::CopyFrom(const TOptions& other) {
    TLabelOptions::CopyFrom(other);
    const auto* o = dynamic_cast<const TGuideOptionsBase*>(&other);
    if (o == nullptr) return;
    mShowGrid = o->mShowGrid;
    mShowEquator = o->mShowEquator;
    mShowMeridian = o->mShowMeridian;
    mShowPoles = o->mShowPoles;
    mGridDensity = o->mGridDensity;
    mShow3dGuides = o->mShow3dGuides;
    mGridColour = o->mGridColour;
    mCircleColour = o->mCircleColour;
    mGridColourAlt = o->mGridColourAlt;
    mCircleColourAlt = o->mCircleColourAlt;
    mShowAxes = o->mShowAxes;
    mShowPlaneGrid = o->mShowPlaneGrid;
    mPlaneGridColour = o->mPlaneGridColour;
    mPlaneGridColourAlt = o->mPlaneGridColourAlt;
    mAxisColours = o->mAxisColours;
    mAxisColoursAlt = o->mAxisColoursAlt;
    mMarkObjects = o->mMarkObjects;
    mUseLabelRegistry = o->mUseLabelRegistry;
    mIndicatorOnly = o->mIndicatorOnly;
    mCentreMode = o->mCentreMode;
    mLongitudeLabelStyle = o->mLongitudeLabelStyle;
    mLatitudeLabelStyle = o->mLatitudeLabelStyle;
    mMeridianLabelStyle = o->mMeridianLabelStyle;
    mEquatorLabelStyle = o->mEquatorLabelStyle;
    Changed();
}

// ---- persistence ----

void TGuideOptionsBase::WriteToStream(LStream& stream, int32_t version) const {
    TLabelOptions::WriteToStream(stream, version);
    stream.WriteBoolean(mShowGrid);
    stream.WriteBoolean(mShowEquator);
    stream.WriteBoolean(mShowMeridian);
    stream.WriteBoolean(mShowPoles);
    if (version < 21) stream.WriteBoolean(AreLabelsShown());
    stream.WriteBoolean(mShow3dGuides);
    stream.WriteByte(int8_t(mGridDensity));
    stream.WriteRGBColor(mGridColour);
    stream.WriteRGBColor(mCircleColour);
    if (version < 3) stream.WriteRGBColor(mCircleColour);
    if (version >= 21) {
        stream.WriteBoolean(mShowAxes);
        stream.WriteBoolean(mShowPlaneGrid);
        stream.WriteRGBColor(mPlaneGridColour);
        stream.WriteRGBColor(mPlaneGridColourAlt);
        for (const TRGBColor& c : mAxisColours) stream.WriteRGBColor(c);
        for (const TRGBColor& c : mAxisColoursAlt) stream.WriteRGBColor(c);
        stream.WriteBoolean(mMarkObjects);
        stream.WriteBoolean(true);
        stream.WriteLong(3);
        stream.WriteBoolean(mUseLabelRegistry);
        stream.WriteLong(mLongitudeLabelStyle);
        stream.WriteLong(mLatitudeLabelStyle);
        stream.WriteLong(mMeridianLabelStyle);
        stream.WriteLong(mEquatorLabelStyle);
    }
    if (version >= 26) {
        stream.WriteRGBColor(mGridColourAlt);
        stream.WriteRGBColor(mCircleColourAlt);
    }
    if (version >= 31) {
        stream.WriteLong(int32_t(mCentreMode));
        stream.WriteBoolean(mIndicatorOnly);
    }
}

void TGuideOptionsBase::ReadFromStream(LStream& stream, int32_t version) {
    TLabelOptions::ReadFromStream(stream, version);
    mShowGrid = stream.ReadBoolean();
    mShowEquator = stream.ReadBoolean();
    mShowMeridian = stream.ReadBoolean();
    mShowPoles = stream.ReadBoolean();
    if (version < 21 && stream.ReadBoolean()) SetLabelsShown(true);
    mShow3dGuides = stream.ReadBoolean();
    mGridDensity = stream.ReadUByte();
    stream.ReadRGBColor(mGridColour);
    stream.ReadRGBColor(mCircleColour);
    if (version < 3) {
        TRGBColor ignored;
        stream.ReadRGBColor(ignored);
    }
    mGridColourAlt = Inverted(mGridColour);
    mCircleColourAlt = Inverted(mCircleColour);
    if (version >= 21) {
        mShowAxes = stream.ReadBoolean();
        mShowPlaneGrid = stream.ReadBoolean();
        stream.ReadRGBColor(mPlaneGridColour);
        stream.ReadRGBColor(mPlaneGridColourAlt);
        for (TRGBColor& c : mAxisColours) stream.ReadRGBColor(c);
        for (TRGBColor& c : mAxisColoursAlt) stream.ReadRGBColor(c);
        mMarkObjects = stream.ReadBoolean();
        (void)stream.ReadBoolean();
        (void)stream.ReadLong();
        mUseLabelRegistry = stream.ReadBoolean();
        mLongitudeLabelStyle = CheckedStyle(stream.ReadLong());
        mLatitudeLabelStyle = CheckedStyle(stream.ReadLong());
        mMeridianLabelStyle = CheckedStyle(stream.ReadLong());
        mEquatorLabelStyle = CheckedStyle(stream.ReadLong());
        KeepPlaneGridOrAxes();
    } else {
        mShow3dGuides = false;
        mShowAxes = mShowPlaneGrid = true;
        mPlaneGridColour = mGridColour;
        mPlaneGridColourAlt = mGridColourAlt;
        for (int i = 0; i < 3; ++i) mAxisColours[size_t(i)] = mAxisColoursAlt[size_t(i)] = kAxisColours[i];
        mMarkObjects = mUseLabelRegistry = true;
        SetLabelsShown(true);
    }
    if (version >= 26) {
        stream.ReadRGBColor(mGridColourAlt);
        stream.ReadRGBColor(mCircleColourAlt);
    }
    if (version >= 31) {
        mCentreMode = CheckedCentreMode(uint8_t(stream.ReadLong() & 0xFF));
        mIndicatorOnly = stream.ReadBoolean();
    } else {
        mCentreMode = 0;
        mIndicatorOnly = false;
    }
    if (!TOptions::IsEnabled()) mShowGrid = mShowEquator = mShowMeridian = mShow3dGuides = false;
    SetFamilyIdentity();
    Changed();
}

void TGuideOptionsBase::ReadFromValueList(const TValueList& list) {
    TLabelOptions::ReadFromValueList(list);
    LStr255 key;
    auto k = [&](int16_t item) -> const LStr255& {
        MakeKey(kGuideOptionKeysListID, item, key);
        return key;
    };
    auto byteField = [&](int16_t item, uint8_t& field) {
        int32_t value = 0;
        if (list.GetLong(k(item), value)) field = uint8_t(value & 0xFF);
    };
    auto styleField = [&](int16_t item, int32_t& field) {
        int32_t value = 0;
        if (list.GetLong(k(item), value)) field = CheckedStyle(value);
    };
    list.GetBoolean(k(1), mShowGrid);
    list.GetBoolean(k(2), mShowEquator);
    list.GetRGBColor(k(7), mCircleColour);
    list.GetRGBColor(k(30), mCircleColourAlt);
    list.GetBoolean(k(3), mShowMeridian);
    list.GetBoolean(k(4), mShowPoles);
    byteField(5, mGridDensity);
    list.GetRGBColor(k(6), mGridColour);
    list.GetRGBColor(k(29), mGridColourAlt);
    list.GetBoolean(k(8), mShow3dGuides);
    list.GetBoolean(k(9), mShowAxes);
    list.GetBoolean(k(10), mShowPlaneGrid);
    list.GetRGBColor(k(11), mPlaneGridColour);
    list.GetRGBColor(k(12), mPlaneGridColourAlt);
    for (int i = 0; i < 3; ++i) {
        list.GetRGBColor(k(int16_t(13 + i)), mAxisColours[size_t(i)]);
        list.GetRGBColor(k(int16_t(16 + i)), mAxisColoursAlt[size_t(i)]);
    }
    list.GetBoolean(k(19), mMarkObjects);
    list.GetBoolean(k(22), mUseLabelRegistry);
    list.GetBoolean(k(32), mIndicatorOnly);
    byteField(31, mCentreMode);
    mCentreMode = CheckedCentreMode(mCentreMode);
    styleField(23, mLongitudeLabelStyle);
    styleField(24, mLatitudeLabelStyle);
    styleField(25, mMeridianLabelStyle);
    styleField(26, mEquatorLabelStyle);
    KeepPlaneGridOrAxes();
    Changed();
}

void TGuideOptionsBase::WriteToValueList(TValueList& list) const {
    TLabelOptions::WriteToValueList(list);
    LStr255 key;
    auto k = [&](int16_t item) -> const LStr255& {
        MakeKey(kGuideOptionKeysListID, item, key);
        return key;
    };
    list.SetBoolean(k(1), mShowGrid, false);
    list.SetBoolean(k(2), mShowEquator, false);
    list.SetRGBColor(k(7), mCircleColour, false);
    list.SetRGBColor(k(30), mCircleColourAlt, false);
    list.SetBoolean(k(3), mShowMeridian, false);
    list.SetBoolean(k(4), mShowPoles, false);
    list.SetLong(k(5), int32_t(mGridDensity), false);
    list.SetRGBColor(k(6), mGridColour, false);
    list.SetRGBColor(k(29), mGridColourAlt, false);
    list.SetBoolean(k(8), mShow3dGuides, false);
    list.SetBoolean(k(9), mShowAxes, false);
    list.SetBoolean(k(10), mShowPlaneGrid, false);
    list.SetRGBColor(k(11), mPlaneGridColour, false);
    list.SetRGBColor(k(12), mPlaneGridColourAlt, false);
    for (int i = 0; i < 3; ++i) list.SetRGBColor(k(int16_t(13 + i)), mAxisColours[size_t(i)], false);
    for (int i = 0; i < 3; ++i) list.SetRGBColor(k(int16_t(16 + i)), mAxisColoursAlt[size_t(i)], false);
    list.SetBoolean(k(19), mMarkObjects, false);
    list.SetBoolean(k(22), mUseLabelRegistry, false);
    list.SetBoolean(k(32), mIndicatorOnly, false);
    list.SetLong(k(31), int32_t(mCentreMode), false);
    list.SetLong(k(23), mLongitudeLabelStyle, false);
    list.SetLong(k(24), mLatitudeLabelStyle, false);
    list.SetLong(k(25), mMeridianLabelStyle, false);
    list.SetLong(k(26), mEquatorLabelStyle, false);
}

void TGuideOptionsBase::GetTitle(LString& text) const {
    text.AssignRaw(nullptr, 0);
    const std::pair<bool, int16_t> parts[] = {
        {mShowGrid, 19}, {mShow3dGuides, 20}, {mShowEquator, 18}, {mShowMeridian, 17}, {mShowPoles, 16}};
    for (const auto& [shown, item] : parts) {
        if (!shown) continue;
        if (text.Length() > 0) text.Append(LStr255().AssignStringListItem(kGuideTextsID, kTitleSeparatorItem));
        text.Append(LStr255().AssignStringListItem(kGuidePartNamesListID, item));
    }
}

// ---- commands ----

int32_t TGuideOptionsBase::ToggleIndexOf(int32_t command) const {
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
        default: return;
    }
    Changed();
}

void TGuideOptionsBase::SetToggleUndoably(TSituation& situation, int32_t index, bool on) {
    std::unique_ptr<TFastHandleStream> before = SnapshotOptionSets(situation);
    SetToggle(index, on);
    situation.SubmitUndoableAction(new TOptionsAction(std::move(before), &situation, kGuideUndoItem));
    situation.SetModified(true);
    situation.BroadcastRefresh(false);
}

bool TGuideOptionsBase::CommandsApply(TSituation* situation) const {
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
    const bool own = index >= 0 || command == GetDialogCommand() ||
                     (mFamily.onPlanetOnly && command == cmd_HorizonGuidesNothing);
    if (!own) {
        TLabelOptions::GetCommandStatus(situation, command, enabled, usesMark, mark, name);
        if (command == cmd_ToggleLabels && !CommandsApply(situation)) enabled = false;
        return;
    }
    enabled = CommandsApply(situation);
    if (index >= 0) {
        usesMark = true;
        mark = GetToggle(index) ? kCheckMark : 0;
    }
}

bool TGuideOptionsBase::HandleCommand(TSituation* situation, int32_t command) {
    if (command == cmd_AllGridsOff || command == cmd_All3dGuidesOff) {
        SetToggle(command == cmd_AllGridsOff ? 2 : 4, false);
        return false;   // every family hears it
    }
    if (mFamily.onPlanetOnly && command == cmd_HorizonGuidesNothing) return true;
    if (command == GetDialogCommand()) {
        // Without a situation the dialog edits the default sets.
        RunDialog(situation, GetDialogId());
        return true;
    }
    const int32_t index = ToggleIndexOf(command);
    if (index < 0) return TLabelOptions::HandleCommand(situation, command);
    // Without a situation (a command no document took) only this set, a scratch set,
    // changes: there is nothing to snapshot, undo or mark modified.
    if (situation == nullptr) {
        SetToggle(index, !GetToggle(index));
        return true;
    }
    SetToggleUndoably(*situation, index, !GetToggle(index));
    return true;
}

// ---- the ecliptic's points ----

void TEclipticOptions::ResetToDefaults() {
    TGuideOptionsBase::ResetToDefaults();
    SetToggle(5, false);
    SetToggle(6, false);
}

bool TGuideOptionsBase::GetToggle(int32_t index) const { return GetBaseToggle(index); }

bool TEclipticOptions::GetToggle(int32_t index) const {
    if (index == 5) return mShowEquinoxes;
    if (index == 6) return mShowSolstices;
    return TGuideOptionsBase::GetToggle(index);
}

void TEclipticOptions::SetToggle(int32_t index, bool on) {
    if (index == 5 || index == 6) {
        (index == 5 ? mShowEquinoxes : mShowSolstices) = on;
        Changed();
        return;
    }
    TGuideOptionsBase::SetToggle(index, on);
}

void TEclipticOptions::WriteToStream(LStream& stream, int32_t version) const {
    TGuideOptionsBase::WriteToStream(stream, version);
    if (version < 21) return;
    stream.WriteBoolean(mShowEquinoxes);
    stream.WriteBoolean(mShowSolstices);
}

void TEclipticOptions::ReadFromStream(LStream& stream, int32_t version) {
    TGuideOptionsBase::ReadFromStream(stream, version);
    mShowEquinoxes = mShowSolstices = false;
    if (version >= 21) {
        mShowEquinoxes = stream.ReadBoolean();
        mShowSolstices = stream.ReadBoolean();
    }
    SetFamilyIdentity();
}

void TEclipticOptions::WriteToValueList(TValueList& list) const {
    TGuideOptionsBase::WriteToValueList(list);
    LStr255 key;
    list.SetBoolean(MakeKey(kGuideOptionKeysListID, 27, key), mShowEquinoxes, false);
    list.SetBoolean(MakeKey(kGuideOptionKeysListID, 28, key), mShowSolstices, false);
}

void TEclipticOptions::ReadFromValueList(const TValueList& list) {
    TGuideOptionsBase::ReadFromValueList(list);
    LStr255 key;
    list.GetBoolean(MakeKey(kGuideOptionKeysListID, 27, key), mShowEquinoxes);
    list.GetBoolean(MakeKey(kGuideOptionKeysListID, 28, key), mShowSolstices);
}

void TEclipticOptions::CopyFrom(const TOptions& other) {
    TGuideOptionsBase::CopyFrom(other);
    const auto* o = dynamic_cast<const TEclipticOptions*>(&other);
    if (o == nullptr) return;
    mShowSolstices = o->mShowSolstices;
    mShowEquinoxes = o->mShowEquinoxes;
    Changed();
}

void TEclipticOptions::GetCommandStatus(TSituation* situation, int32_t command, bool& enabled, bool& usesMark,
                                        uint16_t& mark, LString& name) {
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
    if (situation == nullptr) {
        SetToggle(index, !GetToggle(index));
        return true;
    }
    SetToggleUndoably(*situation, index, !GetToggle(index));
    return true;
}

void RegisterGuideOptionClasses() {
    static const bool registered = [] {
        RegisterOptionsClass('LSOp', [] { return std::make_unique<TLocalOptions>(); });
        RegisterOptionsClass('CSOp', [] { return std::make_unique<TEquatorialOptions>(); });
        RegisterOptionsClass('ESOp', [] { return std::make_unique<TEclipticOptions>(); });
        RegisterOptionsClass('GSOp', [] { return std::make_unique<TGalacticOptions>(); });
        RegisterOptionsClass('EgOp', [] { return std::make_unique<TExtragalacticOptions>(); });
        return true;
    }();
    (void)registered;
}
