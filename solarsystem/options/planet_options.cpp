#include "solarsystem/options/planet_options.h"
#include "scene/options/option_pane_messages.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <type_traits>
#include <variant>

#include "foundation/io/stream.h"
#include "foundation/values/value_list.h"
#include "scene/options/option_values.h"
#include "solarsystem/options/planet_option_panes.h"
#include "solarsystem/planet_handler.h"
#include "solarsystem/selection/planet_selection_graph.h"
#include "solarsystem/surface/planet_mapper.h"

namespace {

constexpr int16_t K = 10105;   // the key suffixes of the planet set
constexpr uint8_t kSpareStreamByte = 7;
constexpr int16_t kOlderDarkSideItem = 30;
constexpr int16_t kHideDarkSideItem = 33;

using O = TPlanetOptions;
using ValueField = std::variant<bool O::*, int16_t O::*, TRGBColor O::*, double O::*>;

struct ValueKey {
    int16_t item;
    ValueField field;
};

// The value-list keys; streamOnlyFlag has none, and item 30 is only read.
const ValueKey kValueKeys[] = {
    {1, &O::showNameLabels},  {2, &O::alternateLabels},     {3, &O::surfaceDetail},      {4, &O::gridLines},
    {5, &O::gridLabels},      {6, &O::primeMeridian},       {7, &O::equator},            {8, &O::rotationAxis},
    {10, &O::alternateTextures}, {12, &O::showTargets},     {18, &O::savedFlag18},       {19, &O::trailDots},
    {20, &O::trailDates},     {21, &O::trailLines},         {22, &O::trailLabelStep},    {23, &O::localTrailColour},
    {24, &O::savedColour24},  {25, &O::skyTrailColour},     {26, &O::savedColour26},     {27, &O::labelType6Bodies},
    {28, &O::labelFaintPlanets}, {29, &O::pointBrightnessOffset}, {31, &O::trailTimesInUT},
    {32, &O::darkSideBrightness}, {33, &O::hideDarkSide},
};

const TRGBColor kPlanetLabelColour{0xF0F0, 0x6464, 0x4848};

}  // namespace

const TSolarOptionsIdentity TPlanetOptions::kIdentity{
    'PlOp', kPlanetLayerKind, 15, 0, kPlanetOptionsLayout, cmd_PlanetOptions, 5124, 5204, 37, 36, 20500, 20556};

TPlanetOptions::TPlanetOptions() : TSolarSystemOptions(kIdentity) {
    SetPlanetLabelDefaults();
    SetPlanetDefaults();
}

void TPlanetOptions::SetPlanetDefaults() {
    showNameLabels = true;
    alternateLabels = false;
    surfaceDetail = false;
    gridLines = true;
    gridLabels = false;
    primeMeridian = true;
    equator = true;
    rotationAxis = true;
    alternateTextures = false;
    showTargets = false;
    savedFlag18 = true;
    trailDots = true;
    trailDates = true;
    trailLabelStep = 10;
    localTrailColour = TRGBColor(0x0000, 0xCCCC, 0x0000);
    skyTrailColour = TRGBColor(0xCCCC, 0x3333, 0x0000);
    streamOnlyFlag = false;
    labelType6Bodies = true;
    labelFaintPlanets = true;
    trailLines = true;
    pointBrightnessOffset = 0;
    savedColour24 = TRGBColor(0x0000, 0x7070, 0x0000);
    savedColour26 = TRGBColor(0x8585, 0x2121, 0x0000);
    trailTimesInUT = false;
    darkSideBrightness = 1.0 / 31.0;
    hideDarkSide = false;
}

void TPlanetOptions::SetPlanetLabelDefaults() {
    TextStyle& style = GetTextStyle();
    style.size = 14;
    style.SetName(LStr255("Verdana"));
    style.style = 3;
    SetLabelColour(kPlanetLabelColour);
    SetSecondLabelColour(TRGBColor(0, 0, 0));
}

void TPlanetOptions::BroadcastChanged() {
    TMessage message(msg_OptionsEnabledChanged);
    SendToListeners(&message);
}

void TPlanetOptions::ResetToDefaults() {
    TLabelOptions::ResetToDefaults();
    SetEnabled(true);
    alternateTextures = false;
    SetLabelsShown(false);
    SetPlanetLabelDefaults();
    SetPlanetDefaults();
    BroadcastChanged();
}

void TPlanetOptions::CopyFrom(const TOptions& other) {
    TLabelOptions::CopyFrom(other);
    const auto* o = dynamic_cast<const TPlanetOptions*>(&other);
    if (o == nullptr) return;
    showNameLabels = o->showNameLabels;
    alternateLabels = o->alternateLabels;
    surfaceDetail = o->surfaceDetail;
    gridLines = o->gridLines;
    gridLabels = o->gridLabels;
    primeMeridian = o->primeMeridian;
    equator = o->equator;
    rotationAxis = o->rotationAxis;
    alternateTextures = o->alternateTextures;
    showTargets = o->showTargets;
    savedFlag18 = o->savedFlag18;
    trailDots = o->trailDots;
    trailDates = o->trailDates;
    trailLabelStep = o->trailLabelStep;
    localTrailColour = o->localTrailColour;
    skyTrailColour = o->skyTrailColour;
    streamOnlyFlag = o->streamOnlyFlag;
    labelType6Bodies = o->labelType6Bodies;
    labelFaintPlanets = o->labelFaintPlanets;
    trailLines = o->trailLines;
    pointBrightnessOffset = o->pointBrightnessOffset;
    savedColour24 = o->savedColour24;
    savedColour26 = o->savedColour26;
    trailTimesInUT = o->trailTimesInUT;
    darkSideBrightness = o->darkSideBrightness;
    hideDarkSide = o->hideDarkSide;
    BroadcastChanged();
}

// ---- value list ----

void TPlanetOptions::WriteToValueList(TValueList& list) const {
    TLabelOptions::WriteToValueList(list);
    LStr255 key;
    for (const ValueKey& k : kValueKeys) {
        MakeKey(K, k.item, key);
        std::visit(
            [&](auto&& field) {
                using F = std::decay_t<decltype(field)>;
                if constexpr (std::is_same_v<F, bool O::*>) list.SetBoolean(key, this->*field, false);
                else if constexpr (std::is_same_v<F, int16_t O::*>) list.SetShort(key, this->*field, false);
                else if constexpr (std::is_same_v<F, TRGBColor O::*>) list.SetRGBColor(key, this->*field, false);
                else list.SetDouble(key, this->*field, 'f', 18, false);
            },
            k.field);
    }
}

void TPlanetOptions::ReadFromValueList(const TValueList& list) {
    TLabelOptions::ReadFromValueList(list);
    LStr255 key;
    for (const ValueKey& k : kValueKeys) {
        MakeKey(K, k.item, key);
        std::visit(
            [&](auto&& field) {
                using F = std::decay_t<decltype(field)>;
                if constexpr (std::is_same_v<F, bool O::*>) {
                    list.GetBoolean(key, this->*field);
                } else if constexpr (std::is_same_v<F, int16_t O::*>) {
                    int32_t value = this->*field;
                    if (ReadBoundedLong(list, key, INT16_MIN, INT16_MAX, value)) this->*field = int16_t(value);
                } else if constexpr (std::is_same_v<F, TRGBColor O::*>) {
                    ReadCheckedColour(list, key, this->*field);
                } else {
                    LStr255 text;
                    // A brightness that is not a finite number keeps the one we had.
                    if (list.GetString(key, text) && std::isfinite(text.ToDouble())) this->*field = text.ToDouble();
                }
            },
            k.field);
    }
    int32_t older = 0;
    ReadBoundedLong(list, MakeKey(K, kOlderDarkSideItem, key), INT16_MIN, INT16_MAX, older);
    LStr255 present;
    if (!list.GetString(MakeKey(K, kHideDarkSideItem, key), present) && older == 1) hideDarkSide = true;
    BroadcastChanged();
}

// ---- stream ----

void TPlanetOptions::WriteToStream(LStream& stream, int32_t fileVersion) const {
    TLabelOptions::WriteToStream(stream, fileVersion);
    for (bool flag : {showNameLabels, alternateLabels, surfaceDetail, gridLines, gridLabels, primeMeridian, equator,
                      rotationAxis})
        stream.WriteBoolean(flag);
    stream.WriteUByte(kSpareStreamByte);
    for (bool flag : {alternateTextures, showTargets, savedFlag18, trailDots, trailDates}) stream.WriteBoolean(flag);
    stream.WriteShort(trailLabelStep);
    stream.WriteRGBColor(localTrailColour);
    stream.WriteRGBColor(skyTrailColour);
    for (bool flag : {streamOnlyFlag, labelType6Bodies, labelFaintPlanets, trailLines}) stream.WriteBoolean(flag);
    stream.WriteShort(pointBrightnessOffset);
    stream.WriteRGBColor(savedColour24);
    stream.WriteRGBColor(savedColour26);
    stream.WriteBoolean(trailTimesInUT);
    stream.WriteDouble(darkSideBrightness);
    stream.WriteBoolean(hideDarkSide);
}

void TPlanetOptions::ReadFromStream(LStream& stream, int32_t fileVersion) {
    TSolarSystemOptions::ReadFromStream(stream, fileVersion);
    for (bool* flag : {&showNameLabels, &alternateLabels, &surfaceDetail, &gridLines, &gridLabels, &primeMeridian,
                       &equator, &rotationAxis})
        *flag = stream.ReadBoolean();
    (void)stream.ReadUByte();
    for (bool* flag : {&alternateTextures, &showTargets, &savedFlag18, &trailDots, &trailDates})
        *flag = stream.ReadBoolean();
    trailLabelStep = stream.ReadShort();
    stream.ReadRGBColor(localTrailColour);
    stream.ReadRGBColor(skyTrailColour);
    for (bool* flag : {&streamOnlyFlag, &labelType6Bodies, &labelFaintPlanets, &trailLines}) *flag = stream.ReadBoolean();
    pointBrightnessOffset = stream.ReadShort();
    stream.ReadRGBColor(savedColour24);
    stream.ReadRGBColor(savedColour26);
    trailTimesInUT = stream.ReadBoolean();
    const double brightness = stream.ReadDouble();
    if (std::isfinite(brightness)) darkSideBrightness = brightness;
    hideDarkSide = stream.ReadBoolean();
    BroadcastChanged();
}

// ---- commands ----

namespace {

int16_t OptionsWindowOf(int32_t command) {
    switch (command) {
        case cmd_PlanetPathOptions: return kPlanetPathOptionsLayout;
        case cmd_PlanetSecondOptions: return kPlanetSecondOptionsLayout;
        default: return 0;
    }
}

}  // namespace

void TPlanetOptions::GetCommandStatus(TSituation* situation, int32_t command, bool& enabled, bool& usesMark,
                                      uint16_t& mark, LString& name) {
    if (command == cmd_PlanetOptions || OptionsWindowOf(command) != 0) {
        enabled = true;
        return;
    }
    TSolarSystemOptions::GetCommandStatus(situation, command, enabled, usesMark, mark, name);
}

bool TPlanetOptions::HandleCommand(TSituation* situation, int32_t command) {
    if (command == cmd_PlanetOptions) {
        RunDialog(situation, GetDialogId());
        return true;
    }
    if (const int16_t layout = OptionsWindowOf(command); layout != 0) {
        RunOptionsDialog(layout, situation);
        return true;
    }
    return TSolarSystemOptions::HandleCommand(situation, command);
}

// ---- labels ----

int32_t TPlanetOptions::ChooseLabelStyle() {
    if (showNameLabels && alternateLabels) return 2;
    if (alternateLabels) return 1;
    showNameLabels = true;
    return 0;
}

bool TPlanetOptions::LabelsBodyType(int32_t bodyType) const {
    if (bodyType == 1 || bodyType == 7) return showNameLabels;
    if (bodyType == 6) return labelType6Bodies;
    return true;
}

// ---- dialog panes ----

namespace {

// A slider's shown value; a message from another sender carries its value itself.
double SliderValue(const TMessage& message) {
    double value = 0.0;
    return GetSliderMessageValue(message, value) ? value : double(message.GetFirstValue());
}

int16_t Truncated16(double value) {
    if (!std::isfinite(value)) return 0;
    return int16_t(std::clamp(std::trunc(value), double(INT16_MIN), double(INT16_MAX)));
}

}  // namespace

void TPlanetOptions::ReceiveMessage(TMessage* message) {
    using namespace planet_panes;
    if (DyingBroadcaster(message) != nullptr) return;
    const int32_t pane = message->GetNumber();
    const intptr_t value = message->GetFirstValue();
    for (const FlagPane& p : kFlagPanes) {
        if (p.pane != pane) continue;
        this->*p.field = value != 0;
        if (pane == kSurfaceDetail) EnablePaneBesideSender(*message, kGlobeDetailGroup, surfaceDetail);
        RedrawAssociatedScene();
        return;
    }
    for (const ColourPane& p : kColourPanes) {
        if (p.pane != pane) continue;
        if (auto* colour = dynamic_cast<TColourMessage*>(message)) this->*p.field = colour->GetColour();
        RedrawAssociatedScene();
        return;
    }
    TSolarSystemPreferences* preferences = gPlanetHandler != nullptr ? &gPlanetHandler->GetPreferences() : nullptr;
    // The handler's preferences that every scene shows: all of them redraw.
    auto shared = [&](auto&& set) {
        if (preferences != nullptr) set(*preferences);
        RedrawAllPlanetScenes();
    };
    switch (pane) {
        case kNamesOnly:
        case kSecondStyleOnly:
        case kBothStyles:
            if (value == 1) {
                showNameLabels = pane != kSecondStyleOnly;
                alternateLabels = pane != kNamesOnly;
            }
            break;
        case kPointBrightness: pointBrightnessOffset = Truncated16(SliderValue(*message)); break;
        case kDarkSideBrightness:
            if (const double v = SliderValue(*message); std::isfinite(v)) darkSideBrightness = v;
            break;
        case kSurfaceContrast:
            if (const double v = SliderValue(*message); std::isfinite(v)) TPlanetMapper::SetSurfaceContrast(v);
            break;
        case kLitDarkSide:
            hideDarkSide = value == 0;
            EnablePaneBesideSender(*message, kDarkSideBrightness, !hideDarkSide);
            break;
        case kTrailLabelStep: trailLabelStep = int16_t(ClampLong(int32_t(value), INT16_MIN, INT16_MAX)); break;
        case kSuppressBodyLabels:
            if (preferences != nullptr) preferences->suppressBodyLabels = value != 0;
            break;
        case kTrailLength:
            if (const double v = SliderValue(*message); preferences != nullptr && std::isfinite(v))
                preferences->trailLength = int32_t(
                    std::clamp(std::trunc(v), 1.0, double(TSolarSystemPreferences::kMaxTrailLength)));
            break;
        case kEnlargeMoon: shared([&](TSolarSystemPreferences& p) { p.enlargeMoon = value == 1; }); break;
        case kGlare: shared([&](TSolarSystemPreferences& p) { p.glareMode = ClampLong(int32_t(value), 1, 3); }); break;
        default:
            if (pane >= kFirstSmallBodyColour && pane <= kLastSmallBodyColour) {
                auto* colour = dynamic_cast<TColourMessage*>(message);
                if (colour == nullptr) return;
                shared([&](TSolarSystemPreferences& p) {
                    p.*kSmallBodyColours[pane - kFirstSmallBodyColour] = colour->GetColour();
                });
                break;
            }
            TLabelOptions::ReceiveMessage(message);
            return;
    }
    RedrawAssociatedScene();
}
