#include "layers/universe3d/universe_options.h"

#include <algorithm>
#include <cmath>

#include "foundation/geometry/clamps.h"
#include "foundation/io/stream.h"
#include "foundation/values/value_list.h"
#include "framework/commander/commander.h"
#include "layers/universe3d/universe_handler.h"
#include "scene/layers/handler_list.h"
#include "scene/situation/situation.h"
#include "scene/situation/situation_actions.h"

namespace {

constexpr int16_t kNameItem = 22;
constexpr int16_t kKeysList = 10130;
constexpr int16_t kShowUndoItem = 28;
constexpr int16_t kHideUndoItem = 29;
constexpr TRGBColor kLabelColour{0xDEDE, 0x8D8D, 0x0000};

// Read values outside these would make the layer draw nothing sensible (or divide by 0).
struct Range {
    double low, high;
};
constexpr Range kBrightnessRange{0.0, 100.0};
constexpr Range kSizeScaleRange{0.001, 1000.0};
constexpr Range kOffsetRange{-100.0, 100.0};
constexpr Range kSaturationRange{0.0, 10.0};
constexpr int32_t kMostLabels = 10000;

bool InRange(double value, Range range) { return std::isfinite(value) && value >= range.low && value <= range.high; }

void ReadChecked(const TValueList& list, const LString& key, Range range, double& value) {
    double read = 0.0;
    if (list.GetDouble(key, read) && InRange(read, range)) value = read;
}

double Checked(double read, Range range, double kept) { return InRange(read, range) ? read : kept; }

}  // namespace

T3dOptions::T3dOptions(int32_t kind) : TLabelOptions(kUniverseOptionsGroup) { SetIdentityFromKind(kind); }

T3dOptions::~T3dOptions() = default;

void T3dOptions::SetIdentityFromKind(int32_t kind) {
    LStr255 name;
    name.AssignStringListItem(kOptionNamesListID, kNameItem);
    name.AppendLong(kind);
    SetIdentity(kind, name);
}

void T3dOptions::Changed() {
    TMessage message(msg_OptionsEnabledChanged);
    SendToListeners(&message);
}

T3dLayerHandler* T3dOptions::FindHandler() const {
    TLHList* list = GetHandlerList();
    return list != nullptr ? dynamic_cast<T3dLayerHandler*>(list->FindHandler(GetId())) : nullptr;
}

double T3dOptions::GetMagnitudeOffsetFactor() const {
    double f = 1.0 + (magnitudeOffset - (-1.5)) / (4.0 - (-5.0));
    ClampDouble(&f, 0.0, 3.0);
    return f;
}

void T3dOptions::ResetToDefaults() {
    TLabelOptions::ResetToDefaults();
    SetLabelsShown(false);
    TextStyle& style = GetTextStyle();
    style.SetName(LStr255("Verdana"));
    style.size = 14;
    style.style = 2;
    SetLabelColour(kLabelColour);
    brightness = 5.0;
    greatestLabelCount = 12;
    imageSwitch = true;
    sizeScale = 1.0;
    magnitudeOffset = -1.5;
    mFilter.ResetToDefaults();
    originCube = false;
    cellAxes = false;
    attributeNames = true;
    attributeBoxes = false;
    distanceFont = true;
    nameStyle = kShowCommonName;
    tintSaturation = 1.0;
    Changed();
}

void T3dOptions::CopyFrom(const TOptions& other) {
    TLabelOptions::CopyFrom(other);
    if (const auto* o = dynamic_cast<const T3dOptions*>(&other)) {
        greatestLabelCount = o->greatestLabelCount;
        imageSwitch = o->imageSwitch;
        sizeScale = o->sizeScale;
        magnitudeOffset = o->magnitudeOffset;
        originCube = o->originCube;
        cellAxes = o->cellAxes;
        attributeBoxes = o->attributeBoxes;
        attributeNames = o->attributeNames;
        brightness = o->brightness;
        distanceFont = o->distanceFont;
        tintSaturation = o->tintSaturation;
        mFilter.CopyFrom(o->mFilter);
    }
    Changed();
}

void T3dOptions::WriteToValueList(TValueList& list) const {
    TLabelOptions::WriteToValueList(list);
    LStr255 key;
    list.SetBoolean(MakeKey(kKeysList, 1, key), imageSwitch, false);
    list.SetLong(MakeKey(kKeysList, 2, key), greatestLabelCount, false);
    list.SetDouble(MakeKey(kKeysList, 3, key), sizeScale, 1, 18, false);
    list.SetDouble(MakeKey(kKeysList, 4, key), magnitudeOffset, 1, 18, false);
    list.SetBoolean(MakeKey(kKeysList, 9, key), originCube, false);
    list.SetBoolean(MakeKey(kKeysList, 22, key), cellAxes, false);
    list.SetBoolean(MakeKey(kKeysList, 23, key), attributeBoxes, false);
    list.SetBoolean(MakeKey(kKeysList, 24, key), attributeNames, false);
    list.SetDouble(MakeKey(kKeysList, 10, key), brightness, 1, 18, false);
    list.SetBoolean(MakeKey(kKeysList, 11, key), distanceFont, false);
    list.SetDouble(MakeKey(kKeysList, 27, key), tintSaturation, 1, 18, false);
    mFilter.WriteToValueList(list, *this);
}

void T3dOptions::ReadFromValueList(const TValueList& list) {
    TLabelOptions::ReadFromValueList(list);
    LStr255 key;
    list.GetBoolean(MakeKey(kKeysList, 1, key), imageSwitch);
    int32_t count = greatestLabelCount;
    if (list.GetLong(MakeKey(kKeysList, 2, key), count) && count >= 0 && count <= kMostLabels)
        greatestLabelCount = count;
    ReadChecked(list, MakeKey(kKeysList, 3, key), kSizeScaleRange, sizeScale);
    ReadChecked(list, MakeKey(kKeysList, 4, key), kOffsetRange, magnitudeOffset);
    list.GetBoolean(MakeKey(kKeysList, 9, key), originCube);
    list.GetBoolean(MakeKey(kKeysList, 22, key), cellAxes);
    list.GetBoolean(MakeKey(kKeysList, 23, key), attributeBoxes);
    list.GetBoolean(MakeKey(kKeysList, 24, key), attributeNames);
    ReadChecked(list, MakeKey(kKeysList, 10, key), kBrightnessRange, brightness);
    list.GetBoolean(MakeKey(kKeysList, 11, key), distanceFont);
    ReadChecked(list, MakeKey(kKeysList, 27, key), kSaturationRange, tintSaturation);
    mFilter.ReadFromValueList(list, *this);
    Changed();
}

void T3dOptions::WriteToStream(LStream& stream, int32_t version) const {
    TLabelOptions::WriteToStream(stream, version);
    stream.WriteLong(GetId());
    stream.WriteBoolean(imageSwitch);
    stream.WriteLong(greatestLabelCount);
    stream.WriteDouble(sizeScale);
    stream.WriteDouble(magnitudeOffset);
    stream.WriteBoolean(originCube);
    stream.WriteBoolean(cellAxes);
    stream.WriteBoolean(attributeBoxes);
    stream.WriteBoolean(attributeNames);
    stream.WriteDouble(brightness);
    stream.WriteBoolean(distanceFont);
    stream.WriteDouble(tintSaturation);
    mFilter.WriteToStream(stream);
}

void T3dOptions::ReadFromStream(LStream& stream, int32_t version) {
    TLabelOptions::ReadFromStream(stream, version);
    SetIdentityFromKind(stream.ReadLong());
    imageSwitch = stream.ReadBoolean();
    const int32_t count = stream.ReadLong();
    if (count >= 0 && count <= kMostLabels) greatestLabelCount = count;
    sizeScale = Checked(stream.ReadDouble(), kSizeScaleRange, sizeScale);
    magnitudeOffset = Checked(stream.ReadDouble(), kOffsetRange, magnitudeOffset);
    originCube = stream.ReadBoolean();
    cellAxes = stream.ReadBoolean();
    attributeBoxes = stream.ReadBoolean();
    attributeNames = stream.ReadBoolean();
    brightness = Checked(stream.ReadDouble(), kBrightnessRange, brightness);
    distanceFont = stream.ReadBoolean();
    tintSaturation = Checked(stream.ReadDouble(), kSaturationRange, tintSaturation);
    mFilter.ReadFromStream(stream);
    Changed();
}

int32_t T3dOptions::GetDialogCommand() const {
    const T3dLayerHandler* handler = FindHandler();
    return handler != nullptr ? handler->GetDialogCommand() : 0;
}

int32_t T3dOptions::GetSecondMenuCommand() const {
    const T3dLayerHandler* handler = FindHandler();
    return handler != nullptr ? handler->GetLabelsCommand() : 0;
}

void T3dOptions::GetCommandStatus(TSituation* situation, int32_t command, bool& enabled, bool& usesMark,
                                  uint16_t& mark, LString& name) {
    const T3dLayerHandler* handler = FindHandler();
    if (handler == nullptr) {
        enabled = false;
        usesMark = false;
        mark = 0;
        name.AssignRaw(nullptr, 0);
        return;
    }
    if (command == handler->GetToggleCommand()) {
        enabled = true;
        usesMark = true;
        mark = IsEnabled() ? kCheckMark : 0;
    } else if (command == handler->GetDialogCommand()) {
        enabled = true;
    } else if (command == handler->GetLabelsCommand()) {
        TLabelOptions::GetCommandStatus(situation, cmd_ToggleLabels, enabled, usesMark, mark, name);
    } else {
        TLabelOptions::GetCommandStatus(situation, command, enabled, usesMark, mark, name);
    }
}

bool T3dOptions::HandleCommand(TSituation* situation, int32_t command) {
    const T3dLayerHandler* handler = FindHandler();
    if (handler == nullptr) return false;
    if (command == handler->GetToggleCommand()) {
        if (situation == nullptr) {
            ToggleEnabled();
            return true;
        }
        situation->SubmitUndoableAction(
            new TToggleLayerAction(situation, this, kSituationUndoTextsListID, IsEnabled() ? kHideUndoItem : kShowUndoItem));
        situation->SetModified(true);
        return true;
    }
    if (command == handler->GetDialogCommand()) return true;
    if (command == handler->GetLabelsCommand()) return TLabelOptions::HandleCommand(situation, cmd_ToggleLabels);
    return TLabelOptions::HandleCommand(situation, command);
}

void Register3dOptionsClass() {
    RegisterOptionsClass('3dOp', [] {
        auto set = std::make_unique<T3dOptions>(kUniverseLayerKind);
        return set;
    });
}
